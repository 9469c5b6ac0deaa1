/*
 * Converts between the file system's times and modes and the local readings and attribute byte
 * that archives hold. Times are handled in whole seconds and on a link itself, while
 * SetFileAttributes accepts regular files only.
 */
#include "backup/file_times.h"

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

CClockReading ToLocal(time_t seconds)
{
    struct tm t {};
    localtime_r(&seconds, &t);
    CClockReading r;
    r.year = t.tm_year + 1900;
    r.month = t.tm_mon + 1;
    r.day = t.tm_mday;
    r.hour = t.tm_hour;
    r.minute = t.tm_min;
    r.second = t.tm_sec;
    return r;
}

time_t FromLocal(const CClockReading& r)
{
    struct tm t {};
    t.tm_year = r.year - 1900;
    t.tm_mon = r.month - 1;
    t.tm_mday = r.day;
    t.tm_hour = r.hour;
    t.tm_min = r.minute;
    t.tm_sec = r.second;
    // -1 lets mktime work out whether summer time applied; 0 would shift summer readings by an
    // hour.
    t.tm_isdst = -1;
    return mktime(&t);
}

} // namespace

bool GetFileTimes(const std::string& path, CFileTimes& times)
{
    struct statx sx {};
    if (::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return false;
    times.modification = ToLocal(static_cast<time_t>(sx.stx_mtime.tv_sec));
    // The mask tells whether the file system supplied a birth time; without the bit, stx_btime
    // holds nothing usable.
    times.creation = (sx.stx_mask & STATX_BTIME) ? ToLocal(static_cast<time_t>(sx.stx_btime.tv_sec))
                                                 : times.modification;
    times.attributes = kAttrArchive;
    if ((sx.stx_mode & S_IWUSR) == 0)
        times.attributes |= kAttrReadOnly;
    return true;
}

bool SetFileTimes(const std::string& path, const CClockReading&, const CClockReading& modification)
{
    struct timespec ts[2] {};
    ts[0].tv_sec = ts[1].tv_sec = FromLocal(modification);
    return ::utimensat(AT_FDCWD, path.c_str(), ts, AT_SYMLINK_NOFOLLOW) == 0;
}

bool SetFileAttributes(const std::string& path, uint8_t attributes)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    mode_t mode = st.st_mode & 07777;
    // Read-only turns 0644 into 0444. The way back restores the owner's bit alone, so 0666 ends as
    // 0644 after both steps.
    mode = (attributes & kAttrReadOnly) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
    return ::chmod(path.c_str(), mode) == 0;
}
