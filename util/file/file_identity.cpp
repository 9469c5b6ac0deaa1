#include "util/file/file_identity.h"

#include <sys/stat.h>

#include <ctime>

namespace
{
std::int64_t Nanoseconds(const timespec& t)
{
    return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
} // namespace

bool GetFileIdentity(const std::string& path, CFileIdentity& identity)
{
    struct stat st{};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    identity.device = static_cast<std::uint64_t>(st.st_dev);
    identity.inode = static_cast<std::uint64_t>(st.st_ino);
    identity.size = static_cast<std::int64_t>(st.st_size);
    identity.modifiedNs = Nanoseconds(st.st_mtim);
    identity.changedNs = Nanoseconds(st.st_ctim);
    return true;
}

bool IsFileIdentitySettled(const CFileIdentity& identity, int milliseconds)
{
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return false;
    const std::int64_t limit = Nanoseconds(now) - static_cast<std::int64_t>(milliseconds) * 1000000;
    return identity.modifiedNs < limit && identity.changedNs < limit;
}
