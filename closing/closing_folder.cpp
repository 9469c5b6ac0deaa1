#include "closing/closing_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/closing_texts.h"
#include "closing/company_file.h"
#include "platform/posix_file.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// One save at a time in the whole program: a timer's save that starts while a
// message box of another save is shown gives up at once.
bool g_saving = false;

class CSavingGuard
{
public:
    CSavingGuard() { g_saving = true; }
    ~CSavingGuard() { g_saving = false; }
    CSavingGuard(const CSavingGuard&) = delete;
    CSavingGuard& operator=(const CSavingGuard&) = delete;
};

// The entry of `folder` whose name equals `name` without regard to case.
std::string FindEntryNoCase(const std::string& folder, const char* name)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return std::string();
    std::string found;
    while (const dirent* entry = readdir(dir))
    {
        if (strcasecmp(entry->d_name, name) == 0)
        {
            found = CombinePath(folder, entry->d_name);
            break;
        }
    }
    closedir(dir);
    return found;
}

// Makes the file's bytes durable before it takes the place of another.
bool SyncFile(const std::string& path)
{
    const int fd = posix::Open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = posix::Fsync(fd);
    return posix::Close(fd) && synced;
}

struct CStagedFile
{
    std::string temp;
    std::string target;
};

void RemoveStaged(const std::vector<CStagedFile>& staged, size_t from)
{
    for (size_t i = from; i < staged.size(); ++i)
        ::unlink(staged[i].temp.c_str());
}
}

CStandardGetBin::CStandardGetBin(std::string closingFolder) : m_closingFolder(std::move(closingFolder))
{
    AddTrailingSlash(m_closingFolder);
}

std::string CStandardGetBin::GetBinFilePath(const std::string& name) const
{
    return m_closingFolder + kBinFolderName + "/" + name;
}

std::string MakeCompanyFolderPath(const std::string& dataFolder, const std::string& orgNo)
{
    return MakeFolderPath(dataFolder, MakeValidFileName(orgNo));
}

std::string MakeClosingFolderPath(const std::string& companyFolder, const std::string& closingName)
{
    return MakeFolderPath(companyFolder, MakeValidFileName(closingName));
}

bool IsCompanyFolder(const std::string& folder)
{
    const std::string file = FindEntryNoCase(folder, kCompanyFileName);
    return !file.empty() && GetPathState(file) == kPathFile;
}

bool IsClosingFolder(const std::string& folder)
{
    const std::string bin = FindEntryNoCase(folder, kBinFolderName);
    if (bin.empty() || !FolderExists(bin))
        return false;
    const std::string record = FindEntryNoCase(bin, kRecordFileName);
    return !record.empty() && GetPathState(record) == kPathFile;
}

// ---- Lock ----------------------------------------------------------------------

bool CBokfData::LockFolder()
{
    if (m_lockFd >= 0)
        return true;
    // The lock is a write lock on the open file description of TrLock.dat:
    // every instance takes it the same way, so a second one (also one on
    // another computer, where the shared file system passes locks on) is
    // refused while this one holds it. Closing the file releases it.
    const std::string path = m_environment.closingFolder + kLockFileName;
    const int fd = posix::Open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(fd, F_OFD_SETLK, &lock) == 0)
        {
            m_lockFd = fd;
            return true;
        }
        posix::Close(fd);
    }
    if (!m_environment.automationServer)
        ShowWarningBoxRes(kStrFolderLocked);
    return false;
}

void CBokfData::UnlockFolder()
{
    if (m_lockFd < 0)
        return;
    ::close(m_lockFd);
    m_lockFd = -1;
}

bool CBokfData::MoveClosingFolder(const std::string& newFolder, bool companyLevel)
{
    // The lock file moves with the folder; its open description and lock stay.
    std::string from = companyLevel ? m_environment.companyFolder : m_environment.closingFolder;
    std::string to = newFolder;
    RemoveTrailingSlash(from);
    RemoveTrailingSlash(to);
    if (from.empty() || to.empty() || FileExists(to) || std::rename(from.c_str(), to.c_str()) != 0)
        return false;
    if (companyLevel)
    {
        std::string closingName = m_environment.closingFolder;
        RemoveTrailingSlash(closingName);
        closingName = GetFileNamePart(closingName);
        m_environment.companyFolder = MakeFolderPath(to, nullptr);
        m_environment.closingFolder = MakeFolderPath(m_environment.companyFolder, closingName);
    }
    else
    {
        m_environment.closingFolder = MakeFolderPath(to, nullptr);
        m_environment.companyFolder = GetParentFolder(to);
    }
    return true;
}

// ---- Save ------------------------------------------------------------------------

bool CBokfData::Save(const IGetBinDir& locator)
{
    if (g_saving)
        return false;
    CSavingGuard saving;
    if (!IsOpen())
        return false;

    std::string binFolder = locator.GetBinFilePath(std::string());
    RemoveTrailingSlash(binFolder);
    if (!FolderExists(binFolder) && !CreateFolder(CTextOrId(binFolder)))
    {
        ShowWarningBoxRes(kStrCannotCreateBinFolder);
        return false;
    }
    int length = 0;
    const std::string overlong = FindOverlongText(&length);
    if (!overlong.empty())
    {
        ShowWarningBox(FormatResArgs(kStrTextTooLong, overlong, length));
        return false;
    }

    // Every file is written under a temporary name first; the set is put in
    // place only when all of them were written and synced.
    std::vector<CStagedFile> staged;
    const std::string target = locator.GetBinFilePath(kRecordFileName);
    const std::string temp = locator.GetBinFilePath(kRecordTempFileName);
    {
        CPWriteFile file;
        if (!file.Open(temp, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite))
        {
            ShowWarningBox(FormatResArgs(kStrSaveCannotCreate, temp));
            return false;
        }
        bool written = WriteBlkData(file);
        if (!written)
            WriteAppLog("Saving the closing failed: " + file.GetErrorText());
        written = file.Close() && written && SyncFile(temp);
        if (!written)
        {
            ::unlink(temp.c_str());
            ShowWarningBoxRes(kStrSaveNotCompleted);
            return false;
        }
    }
    for (IClosingSideFile* sideFile : m_hooks.sideFiles)
    {
        if (!sideFile)
            continue;
        const std::string name = sideFile->GetFileName();
        CStagedFile side{locator.GetBinFilePath("~" + name + ".tmp"), locator.GetBinFilePath(name)};
        CPWriteFile file;
        bool written = file.Open(side.temp, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite);
        if (written)
        {
            staged.push_back(side);
            written = sideFile->Write(file);
            written = file.Close() && written && SyncFile(side.temp);
        }
        if (!written)
        {
            RemoveStaged(staged, 0);
            ::unlink(temp.c_str());
            ShowWarningBox(FormatResArgs(kStrSaveCannotWrite, side.target));
            return false;
        }
    }
    // The record file goes last: when a rename fails, the complete temporary
    // record file stays and is offered on the next open.
    staged.push_back({temp, target});
    for (size_t i = 0; i < staged.size(); ++i)
    {
        if (!posix::Rename(staged[i].temp, staged[i].target))
        {
            RemoveStaged(staged, i + 1 < staged.size() ? i : staged.size());
            ShowWarningBox(FormatResArgs(kStrCannotRename, staged[i].temp, staged[i].target));
            return false;
        }
    }
    posix::FsyncFolderOf(target);
    return true;
}

bool CBokfData::RecoverInterruptedSave(const IGetBinDir& locator, IClosingOpenPrompt* prompt)
{
    const std::string temp = locator.GetBinFilePath(kRecordTempFileName);
    if (!FileExists(temp))
        return true;
    // Only a record file that reads completely is worth offering.
    bool complete = false;
    {
        CPReadFile file;
        if (file.Open(temp, CPCacheFile::modeRead))
        {
            complete = Open(file, false, true, true, nullptr, nullptr, false, std::string(), std::string(),
                            false) == kReadOk;
        }
        const int lockFd = m_lockFd;
        m_lockFd = -1;
        Clear();
        m_lockFd = lockFd;
    }
    if (!complete)
    {
        WriteAppLog("Dropped the incomplete record file " + temp);
        ShowInfoBox(FormatResArgs(kStrInterruptedSaveIncomplete, temp));
        return posix::Unlink(temp);
    }
    if (!prompt)
        return true;
    if (!prompt->UseInterruptedSave(temp))
        return posix::Unlink(temp);
    const std::string target = locator.GetBinFilePath(kRecordFileName);
    if (!posix::Rename(temp, target))
    {
        ShowWarningBox(FormatResArgs(kStrCannotRename, temp, target));
        return false;
    }
    posix::FsyncFolderOf(target);
    return true;
}

bool CMessageBoxOpenPrompt::UseInterruptedSave(const std::string& tempPath)
{
    return PMessageBoxQuestion(FormatResArgs(kStrInterruptedSaveFound, tempPath),
                               LoadResString(kStrInterruptedSaveButtons), 1, 2) == 1;
}
