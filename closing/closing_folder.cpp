#include "closing/closing_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "closing/bin_folder_set.h"
#include "closing/bokf_data.h"
#include "closing/closing_converter.h"
#include "closing/closing_texts.h"
#include "closing/company_file.h"
#include "closing/set_manifest.h"
#include "platform/posix_file.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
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

// The path of the entry of `folder` named `name` whatever its case (the
// name as given where there is none).
std::string FindEntryNoCase(const std::string& folder, const char* name)
{
    return CombinePath(folder, FindNameNoCase(folder, name));
}

// A new file of the staging folder. It needs neither a temporary name nor a
// sync of its own: the set's commit syncs every file it wrote, and the
// staging folder counts only once its marker is written (bin_folder_set.h).
bool WriteStagedFile(const std::string& path, const std::string& bytes)
{
    const int fd = CreateFreshFile(path);
    if (fd < 0)
        return false;
    // The mode of a file written atomically, whatever the umask.
    const bool written = ::fchmod(fd, 0644) == 0 && posix::WriteAll(fd, bytes.data(), bytes.size());
    return posix::Close(fd) && written;
}
}

CStandardGetBin::CStandardGetBin(std::string closingFolder) : m_closingFolder(std::move(closingFolder))
{
    AddTrailingSlash(m_closingFolder);
}

std::string CStandardGetBin::GetBinFilePath(const std::string& name) const
{
    // Each part of the name as the folder above it spells it.
    std::string path = m_closingFolder + FindNameNoCase(m_closingFolder, kBinFolderName) + "/";
    for (std::size_t start = 0; start < name.size();)
    {
        const std::size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        path += FindNameNoCase(path, part);
        if (slash == std::string::npos)
            break;
        path += "/";
        start = slash + 1;
    }
    return path;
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

bool IsNewClosingTempName(const std::string& name)
{
    const size_t prefix = std::char_traits<char>::length(kNewClosingTempPrefix);
    if (name.size() <= prefix || name.compare(0, prefix, kNewClosingTempPrefix) != 0)
        return false;
    for (size_t i = prefix; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9')
            return false;
    return true;
}

bool IsListedClosingFolder(const std::string& companyFolder, const std::string& name)
{
    return !IsNewClosingTempName(name) && IsClosingFolder(MakeFolderPath(companyFolder, name));
}

// ---- Lock ----------------------------------------------------------------------

namespace
{
// Why a folder cannot be reached, in the user's words.
std::string FolderErrorText(int error)
{
    switch (error)
    {
    case EACCES:
    case EPERM: return LoadResString(kStrNoPermission);
    case EROFS: return LoadResString(kStrReadOnlyFolder);
    case ENOENT:
    case ENOTDIR: return LoadResString(kStrFolderMissing);
    case ENOSPC:
    case EDQUOT: return LoadResString(kStrDiskFull);
    case ENOLCK: return LoadResString(kStrNoLocks);
    default: return FormatResArgs(kStrSystemError, std::to_string(error));
    }
}
} // namespace

bool CBokfData::LockFolder()
{
    if (m_lockFd >= 0)
        return true;
    // The lock is a write lock on the open file description of TrLock.dat:
    // every instance takes it the same way, so a second one (also one on
    // another computer, where the shared file system passes locks on) is
    // refused while this one holds it. Closing the file releases it.
    const std::string path = m_environment.closingFolder + kLockFileName;
    // A link in the lock file's place is not followed: it would lock (or
    // create) a file elsewhere.
    const int fd = posix::Open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    int error = errno;
    bool heldElsewhere = false;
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
        error = errno;
        heldElsewhere = error == EAGAIN || error == EACCES;
        posix::Close(fd);
    }
    if (m_environment.automationServer)
        return false;
    // Only a lock that another process holds means another user; a folder
    // that cannot be reached is named with the reason the system gives.
    if (heldElsewhere)
        ShowWarningBoxRes(kStrFolderLocked);
    else if (error == ELOOP)
        ShowWarningBox(LinkRefusalText(path));
    else
        ShowWarningBox(FormatResArgs(kStrFolderNotReachable, m_environment.closingFolder, FolderErrorText(error)));
    return false;
}

bool CBokfData::LockedFolderInPlace() const
{
    if (m_lockFd < 0)
        return true;
    // The lock file found through the folder's path is the one locked, or
    // the folder (or one above it) was swapped after the open.
    struct stat locked = {};
    struct stat found = {};
    const std::string path = m_environment.closingFolder + kLockFileName;
    return ::fstat(m_lockFd, &locked) == 0 && ::stat(path.c_str(), &found) == 0 && locked.st_dev == found.st_dev &&
           locked.st_ino == found.st_ino;
}

void CBokfData::UnlockFolder()
{
    if (m_lockFd < 0)
        return;
    ::close(m_lockFd);
    m_lockFd = -1;
}

bool CBokfData::MoveClosingFolder(const std::string& newFolder, bool companyLevel, int* systemError)
{
    // The lock file moves with the folder; its open description and lock stay.
    std::string from = companyLevel ? m_environment.companyFolder : m_environment.closingFolder;
    std::string to = newFolder;
    RemoveTrailingSlash(from);
    RemoveTrailingSlash(to);
    const auto failed = [systemError](int error) {
        if (systemError)
            *systemError = error;
        return false;
    };
    if (from.empty() || to.empty())
        return failed(EINVAL);
    if (FileExists(to))
        return failed(EEXIST);
    if (std::rename(from.c_str(), to.c_str()) != 0)
        return failed(errno);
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
    // The folder the closing was opened from must still be the one saved
    // into: swapped for another (or for a link) it would take the set there.
    if (!LockedFolderInPlace())
    {
        std::string folder = m_environment.closingFolder;
        RemoveTrailingSlash(folder);
        ShowWarningBox(IsSymbolicLink(folder) ? LinkRefusalText(folder) : FormatResArgs(kStrFolderReplaced, folder));
        return false;
    }
    if (IsSymbolicLink(binFolder))
    {
        ShowWarningBox(LinkRefusalText(binFolder));
        return false;
    }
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

    // Every file is written into a staging folder beside the bin folder; the
    // set syncs them and takes the bin folder's place in one step when all of
    // them were written (bin_folder_set.h).
    CBinFolderSet set(binFolder);
    // A failure names a folder moved or swapped under the save before
    // anything else: that is why it failed, and nothing went through it.
    const auto fail = [&set](const std::string& text) {
        const std::string& moved = set.MovedFolder();
        if (moved.empty())
            ShowWarningBox(text);
        else
            ShowWarningBox(IsSymbolicLink(moved) ? LinkRefusalText(moved) : FormatResArgs(kStrFolderReplaced, moved));
        return false;
    };
    if (!set.BeginSave())
        return fail(FormatResArgs(kStrSaveCannotCreate, set.StagingFolder()));
    std::vector<std::string> written;
    // Each file is written under the name the bin folder spells it with, so
    // that it replaces the file it was read from.
    const auto nameInSet = [&binFolder](const std::string& name) { return FindNameNoCase(binFolder, name); };
    const std::string recordName = nameInSet(kRecordFileName);
    // Each file is hashed for the manifest while it is written.
    CSetFileDescriber described;
    {
        const std::string path = set.StagedPath(recordName);
        CPWriteFile file;
        if (!file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite))
        {
            set.AbortSave();
            return fail(FormatResArgs(kStrSaveCannotCreate, path));
        }
        file.SetWrittenBytes(described.Follow(recordName, path));
        // The record file is by far the largest: its bytes go to disk while
        // the rest is written, and the sync at the end has little to wait for.
        file.StartWritebackEvery(256 << 10);
        file.GatherWriteOuts(256 << 10);
        bool ok = WriteBlkData(file);
        if (!ok)
            WriteAppLog("Saving the closing failed: " + file.GetErrorText());
        ok = file.Close() && ok;
        if (!ok)
        {
            set.AbortSave();
            return fail(LoadResString(kStrSaveNotCompleted));
        }
        set.FileWritten(recordName);
        described.Start(recordName, path);
        written.push_back(recordName);
    }
    for (IClosingSideFile* sideFile : m_hooks.sideFiles)
    {
        if (!sideFile)
            continue;
        const std::string name = nameInSet(sideFile->GetFileName());
        CPWriteFile file;
        bool ok = file.Open(set.StagedPath(name), CPCacheFile::modeCreate | CPCacheFile::modeReadWrite);
        if (ok)
        {
            file.SetWrittenBytes(described.Follow(name, set.StagedPath(name)));
            ok = sideFile->Write(file);
            ok = file.Close() && ok;
        }
        if (!ok)
        {
            set.AbortSave();
            return fail(FormatResArgs(kStrSaveCannotWrite, locator.GetBinFilePath(name)));
        }
        set.FileWritten(name);
        described.Start(name, set.StagedPath(name));
        written.push_back(name);
    }
    // The manifest of the set comes with it, so that an open can tell a file
    // of another closing or save among them.
    {
        CSetManifest manifest;
        const std::string manifestName = nameInSet(kSetManifestName);
        const std::string path = set.StagedPath(manifestName);
        if (!MakeNextSetManifest(binFolder, set.StagingFolder(), written, manifest, &described) ||
            !WriteStagedFile(path, FormatSetManifest(manifest)))
        {
            set.AbortSave();
            return fail(FormatResArgs(kStrSaveCannotWrite, locator.GetBinFilePath(kSetManifestName)));
        }
        written.push_back(manifestName);
    }
    if (!set.CommitSave(written))
    {
        if (set.CommitFailedToSync())
            return fail(LoadResString(kStrSaveNotCompleted));
        return fail(FormatResArgs(kStrCannotRename, set.StagingFolder(), binFolder));
    }
    // The old tables a converted closing was read from go once it is saved
    // in its own folder: until then they were the only copy of their data.
    if (auto* converter = dynamic_cast<CClosingConverter*>(m_hooks.conversion);
        converter && !m_environment.closingFolder.empty() &&
        CStandardGetBin(m_environment.closingFolder).GetBinFilePath(std::string()) ==
            locator.GetBinFilePath(std::string()))
        converter->AfterSaved();
    return true;
}

bool CBokfData::RecoverInterruptedSet(const IGetBinDir& locator, IClosingOpenPrompt* prompt, bool* taken)
{
    if (taken)
        *taken = false;
    std::string binFolder = locator.GetBinFilePath(std::string());
    RemoveTrailingSlash(binFolder);
    CBinFolderSet set(binFolder);
    if (!set.Settle())
    {
        ShowWarningBox(FormatResArgs(kStrCannotRename, set.StagingFolder(), binFolder));
        return false;
    }
    if (set.FindLeftover() != ELeftoverSet::Complete)
        return true;
    // A save ended after its new set was complete but before it took the bin
    // folder's place. Without a prompt the saved set stays.
    const std::string staged = set.StagedPath(kRecordFileName);
    if (!prompt || !prompt->UseInterruptedSave(staged))
    {
        WriteAppLog("Dropped the complete set of an interrupted save in " + set.StagingFolder());
        set.DropStaged();
        return true;
    }
    if (!set.TakeStaged())
    {
        ShowWarningBox(FormatResArgs(kStrCannotRename, set.StagingFolder(), binFolder));
        return false;
    }
    WriteAppLog("Put the complete set of an interrupted save in place from " + set.StagingFolder());
    if (taken)
        *taken = true;
    return true;
}

int CBokfData::ReloadSaved(const IGetBinDir& locator)
{
    CPReadFile file;
    if (!file.Open(locator.GetBinFilePath(kRecordFileName), CPCacheFile::modeRead))
        return kReadFailed;
    const int lockFd = m_lockFd;
    const CClosingEnvironment environment = m_environment;
    const std::string name = m_closingName.Text();
    m_lockFd = -1;
    Clear();
    m_lockFd = lockFd;
    m_environment = environment;
    const int result =
        Open(file, false, true, true, nullptr, nullptr, false, std::string(), environment.companyFolder, false);
    if (result == kReadOk)
        m_closingName = name;
    return result;
}

bool CBokfData::RecoverInterruptedSave(const IGetBinDir& locator, IClosingOpenPrompt* prompt)
{
    if (!RecoverInterruptedSet(locator, prompt))
        return false;
    std::string binFolder = locator.GetBinFilePath(std::string());
    RemoveTrailingSlash(binFolder);

    // A record file that an earlier save left under its temporary name.
    const std::string temp = locator.GetBinFilePath(kRecordTempFileName);
    // No save leaves a link under that name: it is dropped unread, and what
    // it points to stays as it is.
    if (IsSymbolicLink(temp))
    {
        WriteAppLog("Dropped the link " + temp + " in place of a record file of an interrupted save");
        if (!posix::Unlink(temp))
            return false;
    }
    if (FileExists(temp))
    {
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
            if (!posix::Unlink(temp))
                return false;
        }
        else if (!prompt || !prompt->UseInterruptedSave(temp))
        {
            WriteAppLog("Dropped the complete record file " + temp);
            if (!posix::Unlink(temp))
                return false;
        }
        else
        {
            const std::string target = locator.GetBinFilePath(kRecordFileName);
            if (!posix::Rename(temp, target))
            {
                ShowWarningBox(FormatResArgs(kStrCannotRename, temp, target));
                return false;
            }
            posix::FsyncFolderOf(target);
        }
    }
    // The side files' temporaries of earlier saves belong to no set.
    RemoveSaveTemporaries(binFolder);
    return true;
}

bool CMessageBoxOpenPrompt::UseInterruptedSave(const std::string& tempPath)
{
    return PMessageBoxQuestion(FormatResArgs(kStrInterruptedSaveFound, tempPath),
                               LoadResString(kStrInterruptedSaveButtons), 1, 2) == 1;
}
