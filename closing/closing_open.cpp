#include "closing/closing_open.h"

#include <vector>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_texts.h"
#include "closing/record_io.h"
#include "closing/set_manifest.h"
#include "util/file/cache_file.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/format.h"

namespace
{
// "Säkerhetskopian före konverteringen av tamrellet misslyckades. Tamrellet
// öppnas inte, ..." (the main frame's text; resources/strings/app_mainframe.tsv)
constexpr int kTextNotConvertedWithoutBackup = 23012;

// The closing's name is its folder's.
std::string FolderName(std::string folder)
{
    RemoveTrailingSlash(folder);
    return GetFileNamePart(folder);
}

// Files of the bin folder that the last save did not write as they are
// (another closing's, another save's) are named, and the user decides
// whether to open. Without anyone to ask the closing opens as it did before
// there were manifests, with a log line.
bool AcceptForeignSetFiles(const CStandardGetBin& locator, const CClosingOpenRequest& request)
{
    std::string binFolder = locator.GetBinFilePath(std::string());
    RemoveTrailingSlash(binFolder);
    const std::vector<std::string> foreign = FindForeignSetFiles(binFolder);
    if (foreign.empty())
        return true;
    std::string names;
    for (const std::string& name : foreign)
        names += "    " + name + "\n";
    if (request.silent || !request.interactive)
    {
        WriteAppLog("Opened " + binFolder + " with files that do not belong to its last save: " + names);
        return true;
    }
    return PMessageBoxQuestion(FormatResArgs(kStrForeignSetFiles, binFolder, names), std::string("&Ja;&Nej"), 2,
                               2) == 1;
}

void Reset(CBokfData& closing, bool keepLock)
{
    if (keepLock)
        closing.ClearKeepingLock();
    else
        closing.Clear(); // also releases the lock
}
}

namespace
{
bool g_readingBasis = false;
}

bool IsReadingBasisOfNewClosing()
{
    return g_readingBasis;
}

int OpenClosingFolder(CBokfData& closing, const CClosingOpenRequest& request)
{
    const auto Fail = [&](int result) {
        Reset(closing, request.keepLock);
        return result;
    };
    Reset(closing, request.keepLock && closing.IsLockHeld());
    std::string folder = request.closingFolder;
    AddTrailingSlash(folder);
    closing.Environment().closingFolder = folder;
    closing.Environment().companyFolder = request.companyFolder;
    if (!closing.LockFolder())
        return Fail(kReadStopped);

    const CStandardGetBin locator(folder);
    // A bin folder that is a link is refused before anything settles or
    // reads in it: every save would be written wherever it points.
    std::string binFolder = locator.GetBinFilePath(std::string());
    RemoveTrailingSlash(binFolder);
    if (IsSymbolicLink(binFolder))
    {
        if (!request.silent)
            ShowWarningBox(LinkRefusalText(binFolder));
        return Fail(kReadFailed);
    }
    if (!closing.RecoverInterruptedSave(locator, request.prompt))
        return Fail(kReadStopped);

    // A record file that links out of the folder is refused before anything
    // opens it (the set's check below reads every file of the set).
    const std::string path = locator.GetBinFilePath(kRecordFileName);
    if (RefusesLinkOutside(path, folder, request.silent))
        return Fail(kReadFailed);

    if (!AcceptForeignSetFiles(locator, request))
        return Fail(kReadStopped);

    CPReadFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
    {
        if (!request.silent)
            ShowWarningBox(FormatResArgs(kStrCannotOpenFile, path));
        return Fail(kReadFailed);
    }
    int version = -1;
    closing.PeekVersion(file, version);
    if (request.backup && version >= kOldestRecordFileVersion && version < kConvertBelowRecordFileVersion &&
        !request.backup->BackupBeforeConvert(folder, version))
    {
        if (!request.silent)
            ShowWarningBoxRes(kTextNotConvertedWithoutBackup);
        return Fail(kReadStopped);
    }

    bool refused = false;
    const unsigned long reportedBefore = ReportedMessageCount();
    g_readingBasis = request.basisOfNewClosing;
    const int result = closing.Open(file, request.interactive, request.allowOtherMode, request.silent, &refused,
                                    request.errorTextOut, false, request.caption, request.companyFolder,
                                    request.fetchOnly);
    g_readingBasis = false;
    if (request.refusedOut)
        *request.refusedOut = refused;
    if (result != kReadOk)
    {
        // One message per failed read: the reader's own (a damaged or
        // foreign header names the file), else this one.
        const bool reported = refused || ReportedMessageCount() != reportedBefore;
        if (result < 0 && result != kReadTooNew && !reported && !request.silent)
            ShowWarningBox(TextNamingFile(kStrCannotReadDataFile, path));
        return Fail(result);
    }
    closing.m_closingName = FolderName(folder);
    return kReadOk;
}
