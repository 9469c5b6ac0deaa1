// Opening a closing: the header and mode checks, the fields and sections, and
// the steps that bring a closing of an older version up to date.

#include <sys/stat.h>

#include <cstdlib>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_texts.h"
#include "closing/record_io.h"
#include "util/file/cache_file.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// True when `path` is a symbolic link whose target lies outside `folder`
// (or cannot be resolved).
bool IsLinkOutside(const std::string& path, const std::string& folder)
{
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    char* target = ::realpath(path.c_str(), nullptr);
    char* root = ::realpath(folder.c_str(), nullptr);
    bool outside = true;
    if (target && root)
    {
        const std::string inside = std::string(root) + "/";
        outside = std::string(target).compare(0, inside.size(), inside) != 0;
    }
    std::free(target);
    std::free(root);
    return outside;
}
} // namespace

bool RefusesLinkOutside(const std::string& path, const std::string& closingFolder, bool silent)
{
    if (closingFolder.empty() || !IsLinkOutside(path, closingFolder))
        return false;
    if (!silent)
        ShowWarningBox(FormatResArgs(kStrSideFileLinksOutside, path));
    return true;
}

namespace
{
constexpr char kSignature[] = "SBD";
constexpr int kStandAloneFlagSince = 51;
// Files from this version on are converted without a question.
constexpr int kConvertWithoutQuestion = 250;
constexpr int kOldestVersionText = 37;

// The program version that saved a record file of version v (below 250).
std::string OlderVersionText(int v)
{
    struct CVersionYear
    {
        int last;
        int year;
    };
    static const CVersionYear kYears[] = {
        {46, 2001},  {53, 2002},  {57, 2003},  {61, 2004},  {69, 2005},  {73, 2006},  {88, 2007},
        {98, 2008},  {102, 2009}, {106, 2010}, {116, 2011}, {119, 2012}, {133, 2013}, {135, 2014},
        {141, 2015}, {145, 2016}, {150, 2017}, {153, 2018}, {172, 2019}, {186, 2020}, {204, 2021},
        {229, 2022}, {244, 2023}, {249, 2024}};
    if (v <= kOldestVersionText)
        return LoadResString(kStrEarlierVersion);
    for (const CVersionYear& entry : kYears)
    {
        if (v <= entry.last)
            return "version " + std::to_string(entry.year);
    }
    return std::string();
}

// Answers of the question before an older closing is converted.
constexpr int kAnswerOpenAnyway = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerHelp = 3;
}

int CBokfData::CheckFileState(CPCacheFile& file, bool silent)
{
    if (file.IsOk())
        return kReadOk;
    // A record file that ends early or cannot be read is never taken half-read.
    if (!silent)
        ShowWarningBox(FormatResArgs(kStrDamagedDataFile, file.GetFilePath()));
    return kReadFailed;
}

int CBokfData::Read(const BlkDataOpenParams& params)
{
    CReadingVersionScope readingVersion;
    CPCacheFile& file = *params.file;
    m_deriveIncomeStatementForm = false;
    // The record file is held to the side files' rule: a link out of the
    // closing's folder is not the closing's, and nothing of it is read.
    if (RefusesLinkOutside(file.GetFilePath(), m_environment.closingFolder, params.silent))
        return kReadFailed;
    file.SetCacheMode(CPCacheFile::kCacheRead);

    const std::string signature = file.ReadString();
    const int v = file.ReadInt();
    if (params.versionOut)
        *params.versionOut = v;
    ReadingFileVersion = v;
    OpenedFileVersion = v;
    file.SetVersion(v);
    if (params.peekOnly)
        return kReadOk;
    if (CheckFileState(file, params.silent) != kReadOk)
        return kReadFailed;
    if (signature != kSignature || v < kOldestRecordFileVersion)
    {
        if (!params.silent)
            ShowWarningBox(TextNamingFile(kStrBadDataFile, file.GetFilePath()));
        return kReadFailed;
    }
    if (!params.headerOnly && v > kRecordFileVersion)
    {
        if (!params.silent)
            ShowWarningBoxRes(kStrNewerVersion);
        return kReadTooNew;
    }
    const bool savedStandAlone = v >= kStandAloneFlagSince && record_io::ReadFlag(file);
    if (CheckFileState(file, params.silent) != kReadOk)
        return kReadFailed;
    if (m_environment.standAlone && !savedStandAlone && !params.allowOtherMode)
    {
        if (!params.silent)
            ShowWarningBoxRes(kStrStandAloneOnly);
        if (params.refusedOut)
            *params.refusedOut = true;
        if (params.errorTextOut)
        {
            const std::string name = m_hooks.startData ? m_hooks.startData->GetClientManagerName() : std::string();
            *params.errorTextOut = FormatResArgs(kStrCannotExportFromClientMode, name);
        }
        return kReadFailed;
    }
    if (params.headerOnly)
    {
        SetOpen(true);
        return kReadOk;
    }
    // A read-only start changes nothing of the closing it opens.
    m_writeAccess = m_environment.standAlone || m_environment.startReadWrite;

    int result = ReadFields(file, v, params);
    if (result == kReadFailed && CheckFileState(file, params.silent) != kReadOk)
        result = kReadFailed;
    if (result != kReadOk)
        return result;

    // Older closings are converted when opened here; the program that saved
    // them cannot be started from this one, so the question is whether to
    // convert at all.
    if ((params.interactive || params.fetchOnly) && v < kConvertWithoutQuestion)
    {
        int answer = kAnswerHelp;
        while (answer == kAnswerHelp)
            answer = PMessageBoxQuestion(FormatResArgs(kStrOpenOlderVersion, OlderVersionText(v)),
                                         LoadResString(kStrOpenOlderButtons), kAnswerOpenAnyway, kAnswerCancel);
        if (answer == kAnswerCancel)
            return kReadStopped;
    }
    if ((params.interactive || params.fetchOnly) && v < kConvertBelowRecordFileVersion && m_closingLocked.GetValue() != 0)
    {
        if (PMessageBoxQuestion(LoadResString(kStrLockedInOlderVersion), LoadResString(kStrLockedInOlderButtons), 1,
                                2) == 2)
            return kReadStopped;
    }

    result = ReadSections(file, v);
    if (CheckFileState(file, params.silent) != kReadOk)
        return kReadFailed;
    if (result != kReadOk)
    {
        // A section reader refused what it found.
        if (!params.silent)
            ShowWarningBox(FormatResArgs(kStrDamagedDataFile, file.GetFilePath()));
        return kReadFailed;
    }
    // The sections lie back to back without lengths: bytes left after the
    // last one mean the file holds sections this reader does not know (or is
    // damaged). Opening it anyway would drop them at the next save.
    if (file.GetPosition() != file.GetLength())
    {
        if (!params.silent)
            ShowWarningBox(FormatResArgs(kStrRecordFileHasMore, file.GetFilePath()));
        return kReadFailed;
    }
    if (!m_environment.closingFolder.empty())
    {
        const CStandardGetBin locator(m_environment.closingFolder);
        for (IClosingSideFile* sideFile : m_hooks.sideFiles)
        {
            if (!sideFile)
                continue;
            const std::string path = locator.GetBinFilePath(sideFile->GetFileName());
            if (RefusesLinkOutside(path, m_environment.closingFolder, params.silent))
                return kReadFailed;
            if (!sideFile->Load(path, v))
                return kReadFailed;
        }
    }
    AfterRead(v, params);
    if (v < kConvertBelowRecordFileVersion && m_hooks.conversion && !m_hooks.conversion->ConvertAfterRead(v))
        return kReadFailed;
    SetOpen(true);
    for (auto* observer : m_hooks.afterRead)
        if (observer)
            observer(*this, v);
    return kReadOk;
}

void CBokfData::AfterRead(int v, const BlkDataOpenParams& params)
{
    if (v < 148 && (m_framework == 2 || m_framework == 3) && !params.silent)
        ShowInfoBoxRes(kStrTemplatesUpdated);
    // Posted and not-posted transactions need series of their own.
    bool renumber = false;
    if (m_numberSeries.Text().empty())
    {
        m_numberSeries = "A";
        renumber = true;
    }
    if (m_notPostedSeries.Text().empty())
    {
        m_notPostedSeries = "BE";
        renumber = true;
    }
    // Series names are compared without letter case, as the vouchers' are.
    if (TextEqualsNoCase(m_numberSeries.Text(), m_notPostedSeries.Text()))
    {
        if (!params.silent)
            ShowInfoBoxRes(kStrSameNumberSeries);
        m_notPostedSeries = TextEqualsNoCase(m_notPostedSeries.Text(), "BE") ? "BEJ" : "BE";
        renumber = true;
    }
    if (renumber && m_hooks.transactions)
        m_hooks.transactions->RenumberTrans();
}

int CBokfData::Open(CPCacheFile& file, bool interactive, bool allowOtherMode, bool silent, bool* refusedOut,
                    std::string* errorTextOut, bool headerOnly, const std::string& caption,
                    const std::string& companyFolder, bool fetchOnly)
{
    BlkDataOpenParams params;
    params.file = &file;
    params.interactive = interactive;
    params.allowOtherMode = allowOtherMode;
    params.silent = silent;
    params.refusedOut = refusedOut;
    params.errorTextOut = errorTextOut;
    params.headerOnly = headerOnly;
    params.caption = caption;
    params.companyFolder = companyFolder;
    params.fetchOnly = fetchOnly;
    const int result = Read(params);
    if (result == kReadFailed || result == kReadTooNew)
    {
        // Nothing of a closing that could not be read stays behind; the
        // folder lock belongs to the caller and stays.
        const int lockFd = m_lockFd;
        m_lockFd = -1;
        Clear();
        m_lockFd = lockFd;
    }
    return result;
}

int CBokfData::PeekVersion(CPCacheFile& file, int& version)
{
    BlkDataOpenParams params;
    params.file = &file;
    params.allowOtherMode = true;
    params.silent = true;
    params.peekOnly = true;
    params.versionOut = &version;
    const int result = Read(params);
    file.SeekToBegin();
    return result;
}
