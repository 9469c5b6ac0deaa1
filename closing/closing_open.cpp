#include "closing/closing_open.h"

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_texts.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"

namespace
{
// The closing's name is its folder's.
std::string FolderName(std::string folder)
{
    RemoveTrailingSlash(folder);
    return GetFileNamePart(folder);
}

int Fail(CBokfData& closing, int result)
{
    closing.Clear(); // also releases the lock
    return result;
}
}

int OpenClosingFolder(CBokfData& closing, const CClosingOpenRequest& request)
{
    closing.Clear();
    std::string folder = request.closingFolder;
    AddTrailingSlash(folder);
    closing.Environment().closingFolder = folder;
    closing.Environment().companyFolder = request.companyFolder;
    if (!closing.LockFolder())
        return Fail(closing, kReadStopped);

    const CStandardGetBin locator(folder);
    if (!closing.RecoverInterruptedSave(locator, request.prompt))
        return Fail(closing, kReadStopped);

    const std::string path = locator.GetBinFilePath(kRecordFileName);
    CPReadFile file;
    if (!file.Open(path, CPCacheFile::modeRead))
    {
        if (!request.silent)
            ShowWarningBox(FormatResArgs(kStrCannotOpenFile, path));
        return Fail(closing, kReadFailed);
    }
    int version = -1;
    closing.PeekVersion(file, version);
    if (request.backup && version >= kOldestRecordFileVersion && version < kRecordFileVersion &&
        !request.backup->BackupBeforeConvert(folder, version))
        return Fail(closing, kReadStopped);

    bool refused = false;
    const int result = closing.Open(file, request.interactive, request.allowOtherMode, request.silent, &refused,
                                    request.errorTextOut, false, request.caption, request.companyFolder,
                                    request.fetchOnly);
    if (request.refusedOut)
        *request.refusedOut = refused;
    if (result != kReadOk)
    {
        if (result < 0 && result != kReadTooNew && !refused && !request.silent)
            ShowWarningBoxRes(kStrCannotReadDataFile);
        return Fail(closing, result);
    }
    closing.m_closingName = FolderName(folder);
    return kReadOk;
}
