/*
 * Writes two separate logs. The program log lies in the state folder, is opened on the first
 * message and keeps its descriptor for later ones. The other log takes its path from the settings
 * or a CLogFile constructor, and is opened, locked and closed again for every write. Both keep
 * their state in function-local statics shared by the whole process, and neither is written
 * through a link in the log file's place.
 */
#include "util/file/log_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/posix_file.h"
#include "util/file/file_ops.h"
#include "util/file/ini_file.h"
#include "util/file/no_follow.h"
#include "util/file/path.h"
#include "util/value/app_support.h"
#include "util/value/clock.h"
#include "util/value/res_string.h"

#ifndef TAMRELL_VERSION
#define TAMRELL_VERSION ""
#endif

namespace
{
struct CAppLog
{
    int fd = -1;
    bool linkRefused = false; // a link stood in the log's place
    std::string product = "Tamrell2025";
    std::string version = TAMRELL_VERSION;
};

CAppLog& AppLog()
{
    static CAppLog log;
    return log;
}

// Process-wide paths of the settings-named log.
struct CLogSetting
{
    std::string logPath;
    std::string iniName;
};

CLogSetting& LogSetting()
{
    static CLogSetting setting;
    return setting;
}

std::string LogName()
{
    std::string name;
    if (const CAppSupport* app = GetAppSupport())
        name = app->GetLogName();
    else
    {
        name = LoadResString(CAppSupport::kAppTitleId);
        // A slash in the title would otherwise turn part of the log's file name into a folder.
        for (char& c : name)
            if (c == '/')
                c = '_';
    }
    return name.empty() ? std::string("Tamrell2025") : name;
}

std::string ProgramLogStamp()
{
    const CClockReading now = GetClock().Now();
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d.%02d.%02d", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    return text;
}

long TickCount()
{
    struct timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Milliseconds on the monotonic clock, which setting the time of day does not move: 12 s and
    // 345678901 ns give 12345.
    return static_cast<long>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

std::string ProgramName()
{
    char path[4096];
    // readlink adds no terminating zero, so one byte is held back for the one set below.
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "tamrell2025";
    path[n] = '\0';
    return GetFileNamePart(path);
}
} // namespace

namespace
{
// A link on the program log's way: the log itself or its state folder.
std::string LinkOnLogPath(const std::string& path)
{
    std::string root;
    if (!GetAppFolderPath(root, EShellFolder::State))
        root.clear();
    return FindLinkFrom(root, path);
}
} // namespace

std::string GetAppLogPath()
{
    std::string folder;
    if (!GetAppFolderPath(folder, EShellFolder::State))
        return {};
    return folder + LogName() + ".log";
}

// Also lifts an earlier refusal, so the next message tries to open the log again. Product and
// version stay as set.
void ResetAppLog()
{
    CAppLog& log = AppLog();
    if (log.fd >= 0)
        posix::Close(log.fd);
    log.fd = -1;
    log.linkRefused = false;
}

std::vector<std::string> FindLinkedLogs()
{
    std::vector<std::string> linked;
    const std::string programLog = GetAppLogPath();
    if (const std::string link = programLog.empty() ? std::string() : LinkOnLogPath(programLog); !link.empty())
        linked.push_back(link);
    // The path may not have been read yet, so the setting is loaded before it is looked at.
    CLogFile::ReadLogFileSetting();
    const std::string named = LogSetting().logPath;
    // The comparison keeps one file from being reported twice when the setting names the program
    // log itself.
    if (!named.empty() && named != programLog && IsSymbolicLink(named))
        linked.push_back(named);
    return linked;
}

// Takes effect in the opening line only, so it has to be called before the first message to show
// there.
void SetAppLogProduct(const std::string& name, const std::string& version)
{
    AppLog().product = name;
    AppLog().version = version;
}

void WriteAppLog(const std::string& message)
{
    CAppLog& log = AppLog();
    if (log.fd < 0)
    {
        const std::string path = GetAppLogPath();
        if (path.empty() || log.linkRefused)
            return;
        // Nor is it made in a state folder that is a link.
        if (!LinkOnLogPath(path).empty())
        {
            log.linkRefused = true;
            return;
        }
        if (!CreateFolderTree(GetFolderPart(path)))
            return;
        // Never appended through a link in the log's place: what it points
        // to is no log of the program's. It is not tried again this run.
        log.fd = posix::Open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
        if (log.fd < 0)
        {
            // With O_NOFOLLOW a link in the log's place makes the open fail with ELOOP. After any
            // other error the flag stays false and the next message tries again.
            log.linkRefused = errno == ELOOP;
            return;
        }
        const std::string opening = "File created by " + log.product + " " + log.version + ": " +
                                    ProgramLogStamp() + " (TickCount = " +
                                    std::to_string(TickCount()) + ")\r\n";
        posix::WriteAll(log.fd, opening.data(), opening.size());
        // An empty first message just creates the log with its opening line. Once the log is open,
        // an empty message writes a line with the time stamp alone.
        if (message.empty())
            return;
    }
    std::string line = ProgramLogStamp() + ": " + message;
    if (message.empty() || message.back() != '\n')
        line += "\r\n";
    posix::WriteAll(log.fd, line.data(), line.size());
}

CLogFile::CLogFile(const std::string& logPath)
{
    // The path is shared by all CLogFile objects, so the latest one constructed with a path
    // decides where every one of them writes.
    LogSetting().logPath = logPath;
}

void CLogFile::Reset()
{
    m_overwrite = false;
    m_timeStamps = true;
    // Makes the next write count as the first again, which matters once overwriting is switched
    // on.
    m_written = false;
}

void CLogFile::ReadLogFileSetting()
{
    CLogSetting& setting = LogSetting();
    // A filled iniName marks the setting as read even when it named no log, so the ini file is not
    // read again until ResetLogFileSetting.
    if (!setting.logPath.empty() || !setting.iniName.empty())
        return;
    std::string name = ProgramName();
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.resize(dot);
    // "tool.bin" gives "tool.ini"; a program name without a dot just gets the ending added. The
    // name is relative and so is looked up in the settings folder.
    setting.iniName = name + ".ini";
    setting.logPath = GetIniString("Log", "LogFile", "", setting.iniName.c_str());
}

void CLogFile::ResetLogFileSetting()
{
    LogSetting() = CLogSetting{};
}

bool CLogFile::Write(const std::string& text)
{
    if (LogSetting().logPath.empty())
        ReadLogFileSetting();
    const std::string path = LogSetting().logPath;
    // No configured path means this log is off, which is not a failure.
    if (path.empty())
        return true;
    // A link in the log's place is not followed.
    int flags = O_RDWR | O_CREAT | O_SYNC | O_NOFOLLOW;
    // Overwriting empties the file at this object's first write only; later writes add to it.
    if (m_overwrite && !m_written)
        flags |= O_TRUNC;
    const int fd = posix::Open(path, flags, 0600);
    if (fd < 0)
        return false;
    // One writer at a time, as the file is meant to be held exclusively.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        posix::Close(fd);
        return false;
    }
    m_written = true;
    std::string line;
    if (m_timeStamps)
    {
        const CClockReading now = GetClock().Now();
        char stamp[40];
        std::snprintf(stamp, sizeof stamp, "%02d%02d%02d %02d:%02d:%02d, ", now.year % 100,
                      now.month, now.day, now.hour, now.minute, now.second);
        line = stamp;
    }
    line += text + "\r\n";
    // The file is opened without O_APPEND, so the position is moved to the end, and only once the
    // lock is held, when no other locking writer can still add lines.
    bool ok = lseek(fd, 0, SEEK_END) >= 0 && posix::WriteAll(fd, line.data(), line.size());
    // Close stands first so that it runs even after a failed write; it also gives up the lock, and
    // its own failure makes the result false.
    ok = posix::Close(fd) && ok;
    return ok;
}
