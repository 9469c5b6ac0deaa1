/*
 * Tests and creates file-system entries without following a link at the last step of a path. The
 * tests trim trailing slashes and use lstat, so they see the entry itself; FindLinkFrom repeats
 * the link test on each step from a root down to a path.
 */
#include "util/file/no_follow.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/posix_file.h"
#include "util/value/format.h"

namespace
{
constexpr int kTextWriteThroughLink = 786;

// lstat of the entry itself: a trailing '/' would make lstat follow a link.
bool EntryStatus(const std::string& path, struct stat& info)
{
    std::string entry = path;
    while (entry.size() > 1 && entry.back() == '/')
        entry.pop_back();
    return !entry.empty() && ::lstat(entry.c_str(), &info) == 0;
}
} // namespace

bool IsRealFolder(const std::string& path)
{
    struct stat info{};
    return EntryStatus(path, info) && S_ISDIR(info.st_mode);
}

bool IsSymbolicLink(const std::string& path)
{
    struct stat info{};
    return EntryStatus(path, info) && S_ISLNK(info.st_mode);
}

bool EnsureRealFolder(const std::string& path)
{
    struct stat info{};
    if (!EntryStatus(path, info))
    {
        std::string folder = path;
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        // EEXIST is no failure yet: something else may have made the entry since the first lstat,
        // so the second EntryStatus decides what stands there.
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (!EntryStatus(path, info))
            return false;
    }
    if (S_ISDIR(info.st_mode))
        return true;
    errno = S_ISLNK(info.st_mode) ? ELOOP : ENOTDIR;
    return false;
}

int CreateFreshFile(const std::string& path, mode_t mode)
{
    // unlink removes a link itself, never what it points to.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return -1;
    // An entry that appears after the unlink makes O_EXCL fail the open instead of being reused.
    return posix::Open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
}

std::string FindLinkFrom(const std::string& root, const std::string& path)
{
    std::string base = root;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string entry = path;
    while (entry.size() > 1 && entry.back() == '/')
        entry.pop_back();
    // The '/' after the root's text keeps "/a/bc" from counting as below "/a/b".
    const bool below = !base.empty() && entry.compare(0, base.size(), base) == 0 &&
                       (entry.size() == base.size() || entry[base.size()] == '/');
    if (!below)
        return IsSymbolicLink(entry) ? entry : std::string();
    // With root "/a/b" and path "/a/b/c/d" the steps tested are "/a/b", "/a/b/c" and "/a/b/c/d".
    for (std::size_t end = base.size();;)
    {
        const std::string step = entry.substr(0, end);
        if (IsSymbolicLink(step))
            return step;
        if (end >= entry.size())
            return {};
        end = entry.find('/', end + 1);
        if (end == std::string::npos)
            end = entry.size();
    }
}

std::string LinkRefusalText(const std::string& path)
{
    return FormatResArgs(kTextWriteThroughLink, path);
}
