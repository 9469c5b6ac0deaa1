#include "util/file/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "util/file/file_find.h"
#include "util/file/log_file.h"
#include "util/file/message_box.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "platform/posix_file.h"

namespace
{
constexpr int kTempFolderMessageId = 718;

bool HasWildcard(const std::string& path)
{
    return path.find_first_of("*?") != std::string::npos;
}

std::string AbsolutePath(const std::string& path)
{
    if (!path.empty() && path.front() == '/')
        return path;
    return CombinePath(GetCurrentFolder(), path);
}

bool ToLocalTime(time_t stamp, CPDateTime& value)
{
    struct tm local{};
    if (!localtime_r(&stamp, &local) || local.tm_year + 1900 < 1900 || local.tm_year + 1900 > 9999)
        return false;
    return value.Set(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, local.tm_sec);
}

// When the current directory is `folder` (folder path) or lies inside it,
// moves it to the folder's parent so the folder can be removed.
void LeaveFolder(const std::string& folder)
{
    std::string current = GetCurrentFolder();
    AddTrailingSlash(current);
    if (current.compare(0, folder.size(), folder) != 0)
        return;
    const std::string parent = GetParentFolder(folder);
    if (!parent.empty() && chdir(parent.c_str()) != 0)
        return; // the removal below then fails and says so
}

enum class ERemovePolicy
{
    All,       // delete files too
    EmptyOnly, // stop at the first file
};

bool RemoveTree(const std::string& path, ERemovePolicy policy)
{
    std::string folder = path;
    AddTrailingSlash(folder);
    if (policy == ERemovePolicy::All && IsSymbolicLink(folder))
    {
        // A link standing where the folder was expected goes, its target stays.
        std::string link = folder;
        RemoveTrailingSlash(link);
        return unlink(link.c_str()) == 0;
    }
    if (!IsRealFolder(folder))
        return true;
    CPFileFind find;
    if (find.FindFile(folder + "*.*"))
    {
        while (find.FindNextFile())
        {
            if (find.IsDots())
                continue;
            const std::string entry = folder + find.GetFileName();
            if (find.IsDirectory())
            {
                if (!RemoveTree(entry, policy) && rmdir(entry.c_str()) != 0)
                    return false;
            }
            else if (policy == ERemovePolicy::EmptyOnly)
                return false;
            else if (!DeleteFileNotify(entry, true))
                return false;
        }
    }
    LeaveFolder(folder);
    std::string target = folder;
    RemoveTrailingSlash(target);
    return rmdir(target.c_str()) == 0;
}
} // namespace

int GetPathState(const std::string& path)
{
    struct stat info{};
    if (path.empty())
        return kPathError;
    if (stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode) ? kPathFolder : kPathFile;
    return errno == ENOENT ? kPathNotFound : kPathError;
}

bool FileExists(const std::string& path)
{
    if (path.empty() || HasWildcard(path) || path.size() >= PATH_MAX)
        return false;
    struct stat info{};
    return stat(path.c_str(), &info) == 0;
}

bool FolderExists(const std::string& path)
{
    return GetPathState(path) == kPathFolder;
}

bool IsFolderEmpty(const std::string& folder)
{
    CPFileFind find;
    if (!find.FindFile(MakeFolderPath(folder) + "*.*"))
        return true;
    while (find.FindNextFile())
        if (!find.IsDots())
            return false;
    return true;
}

bool FolderTreeHasNoFiles(const std::string& folder)
{
    if (!FolderExists(folder))
        return true;
    CPFileFind find;
    if (!find.FindFile(CombinePath(folder, "*")))
        return true;
    while (find.FindNextFile())
    {
        if (find.IsDots())
            continue;
        if (!find.IsDirectory() || !FolderTreeHasNoFiles(find.GetFilePath()))
            return false;
    }
    return true;
}

bool GetFileStatus(const std::string& path, CPFileStatus& status)
{
    status.size = 0;
    status.attributes = 0;
    status.fullPath.clear();
    struct statx info{};
    if (path.empty() || statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return false;
    const time_t modified = info.stx_mtime.tv_sec;
    const time_t created = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : modified;
    CPFileStatus result;
    if (!ToLocalTime(created, result.creationTime) ||
        !ToLocalTime(modified, result.modificationTime) ||
        !ToLocalTime(info.stx_atime.tv_sec, result.accessTime))
        return false;
    result.size = info.stx_size;
    if (S_ISDIR(info.stx_mode))
        result.attributes |= kFileAttrDirectory;
    else if (S_ISREG(info.stx_mode))
        result.attributes |= kFileAttrArchive;
    if (!(info.stx_mode & S_IWUSR))
        result.attributes |= kFileAttrReadOnly;
    result.fullPath = AbsolutePath(path);
    status = result;
    return true;
}

bool CreateFolder(const CTextOrId& pathOrId)
{
    std::string path = pathOrId.Resolve();
    RemoveTrailingSlash(path);
    if (path.empty())
        return false;
    if (FolderExists(path))
        return true;
    return mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && FolderExists(path));
}

bool CreateFolderTree(const std::string& path)
{
    std::string target = path;
    RemoveTrailingSlash(target);
    if (target.empty())
        return path == "/";
    if (FolderExists(target))
        return true;
    // Create each level from the top; existing levels are passed over.
    for (size_t cut = target.find('/', 1); ; cut = target.find('/', cut + 1))
    {
        const std::string level = target.substr(0, cut);
        if (!level.empty() && !FolderExists(level) && !CreateFolder(level))
            return false;
        if (cut == std::string::npos)
            break;
    }
    return FolderExists(target);
}

bool RemoveFolderTree(const std::string& path)
{
    if (path.empty())
        return false;
    return RemoveTree(path, ERemovePolicy::All);
}

bool RemoveEmptyFolderTree(const std::string& path)
{
    return RemoveTree(path, ERemovePolicy::EmptyOnly);
}

bool RemoveEmptyFolders(const std::string& path)
{
    if (!IsRealFolder(path))
        return true;
    bool result = true;
    CPFileFind find;
    if (find.FindFile(CombinePath(path, "*")))
    {
        while (find.FindNextFile())
        {
            if (find.IsDots())
                continue;
            if (!find.IsDirectory() || !RemoveEmptyFolders(find.GetFilePath()))
                result = false;
        }
    }
    if (result)
    {
        std::string target = path;
        RemoveTrailingSlash(target);
        LeaveFolder(MakeFolderPath(target));
        rmdir(target.c_str());
    }
    return result;
}

bool DeleteFileNotify(const CTextOrId& pathOrId, bool clearReadOnly)
{
    const std::string path = pathOrId.Resolve();
    struct stat info{};
    if (path.empty() || lstat(path.c_str(), &info) != 0)
        return true; // nothing there
    if (S_ISDIR(info.st_mode))
    {
        errno = EISDIR;
        return false;
    }
    if (!S_ISLNK(info.st_mode) && !(info.st_mode & S_IWUSR))
    {
        if (!clearReadOnly)
        {
            errno = EACCES;
            return false;
        }
        ClearReadOnly(path);
    }
    return posix::Unlink(path);
}

bool DeleteFilesInFolder(const CTextOrId& folderOrId, const std::string& mask, bool recurse)
{
    const std::string folder = MakeFolderPath(folderOrId.Resolve());
    if (!FolderExists(folder))
        return false;
    bool result = true;
    CPFileFind find;
    if (find.FindFile(folder + mask))
    {
        while (find.FindNextFile())
        {
            if (find.IsDirectory())
                continue;
            const std::string path = find.GetFilePath();
            if (!DeleteFileNotify(path, true))
            {
                const int error = errno;
                result = false;
                char line[PATH_MAX + 64];
                std::snprintf(line, sizeof line, "Can't delete file '%s', errorcode %d.",
                              path.c_str(), error);
                WriteAppLog(line);
            }
        }
    }
    if (recurse && find.FindFile(folder + "*.*"))
    {
        while (find.FindNextFile())
            if (find.IsDirectory() && !find.IsDots() &&
                !DeleteFilesInFolder(folder + find.GetFileName(), mask, true))
                result = false;
    }
    return result;
}

int ClearReadOnly(const std::string& path)
{
    struct stat info{};
    if (stat(path.c_str(), &info) != 0)
        return errno;
    if (info.st_mode & S_IWUSR)
        return 0;
    return chmod(path.c_str(), (info.st_mode & 07777) | S_IWUSR) == 0 ? 0 : errno;
}

int SetHiddenAttribute(const std::string& path, bool hide)
{
    struct stat info{};
    if (lstat(path.c_str(), &info) != 0)
        return errno;
    std::string entry = path;
    RemoveTrailingSlash(entry);
    const std::string name = GetFileNamePart(entry);
    const bool hidden = !name.empty() && name[0] == '.';
    return hidden == hide ? 0 : ENOTSUP;
}

bool WaitForFile(const std::string& path)
{
    for (int attempt = 0; attempt < 29; ++attempt)
    {
        if (FileExists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return FileExists(path);
}

const std::string& GetIllegalFileNameChars()
{
    static const std::string chars = "<>:\"/\\|*?\t\r\n";
    return chars;
}

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin]))
        ++begin;
    while (end > begin && IsSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}
} // namespace

bool IsValidFileName(const std::string& name)
{
    if (name.empty() || name.back() == ' ')
        return false;
    const std::string trimmed = Trim(name);
    if (trimmed == "." || trimmed == "..")
        return false;
    return trimmed.find_first_of(GetIllegalFileNameChars()) == std::string::npos;
}

std::string MakeValidFileName(const std::string& name)
{
    std::string result = name;
    // Every illegal character is ASCII, so bytes of multi-byte UTF-8
    // characters are never touched.
    for (char& c : result)
        if (GetIllegalFileNameChars().find(c) != std::string::npos)
            c = '_';
    result = Trim(result);
    if (result.empty())
        result = "_";
    else if (result == ".")
        result = "_._";
    else if (result == "..")
        result = "_.._";
    if (result.size() > 255)
    {
        size_t cut = 255;
        while (cut > 0 && (static_cast<unsigned char>(result[cut]) & 0xC0) == 0x80)
            --cut; // never split a character
        result.resize(cut);
    }
    return result;
}

std::string FindFreeName(const std::string& folderPath, const std::string& base)
{
    const std::string folder = MakeFolderPath(folderPath);
    if (!FolderExists(folder))
        return {};
    for (unsigned n = 1; n < 1000000; ++n)
    {
        const std::string candidate = base + std::to_string(n);
        struct stat info{};
        if (lstat((folder + candidate).c_str(), &info) == 0)
            continue;
        return errno == ENOENT ? candidate : std::string();
    }
    return {};
}

std::string CreateTempFolder(const CTextOrId& nameOrId, int messageId, bool quiet)
{
    const std::string temp = GetTempFolder();
    std::string name = nameOrId.Resolve();
    if (name.empty())
        name = "~tmp";
    std::string path;
    if (!temp.empty() && IsValidFileName(name))
    {
        std::string pattern = temp + name + "XXXXXX";
        if (mkdtemp(pattern.data()))
            path = pattern + "/";
    }
    if (path.empty() && !quiet)
        ShowWarningBoxRes(messageId);
    return path;
}

CTmpDirectory::~CTmpDirectory()
{
    if (!m_path.empty())
        RemoveFolderTree(m_path);
    m_path.clear();
}

std::string CTmpDirectory::Create(const CTextOrId& name)
{
    if (!m_path.empty())
        RemoveFolderTree(m_path);
    m_path = CreateTempFolder(name, kTempFolderMessageId, false);
    return m_path;
}

bool WriteFileAtomically(const std::string& path, const std::string& bytes, int* error, mode_t mode)
{
    std::string temp = GetFolderPart(path) + "." + GetFileNamePart(path) + ".~tmpXXXXXX";
    int fd = -1;
    if (!posix::InjectedFault(posix::EFileOp::Open))
        fd = mkstemp(temp.data());
    if (fd < 0)
    {
        if (error)
            *error = errno;
        return false;
    }
    bool ok = fchmod(fd, mode) == 0 && posix::WriteAll(fd, bytes.data(), bytes.size()) &&
              posix::Fsync(fd);
    int failure = ok ? 0 : errno;
    if (!posix::Close(fd) && ok)
    {
        ok = false;
        failure = errno;
    }
    if (ok && !posix::Rename(temp, path))
    {
        ok = false;
        failure = errno;
    }
    if (!ok)
    {
        unlink(temp.c_str());
        if (error)
            *error = failure;
        errno = failure;
        return false;
    }
    posix::FsyncFolderOf(path);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    bytes.clear();
    const int fd = posix::Open(path, O_RDONLY);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (;;)
    {
        const ssize_t n = posix::ReadFull(fd, buffer, sizeof buffer);
        if (n < 0)
        {
            const int error = errno;
            posix::Close(fd);
            errno = error;
            return false;
        }
        bytes.append(buffer, static_cast<size_t>(n));
        if (static_cast<size_t>(n) < sizeof buffer)
            break;
    }
    posix::Close(fd);
    return true;
}
