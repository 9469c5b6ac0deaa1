#include "platform/posix_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace posix
{
namespace
{
struct CFault
{
    bool active = false;
    EFileOp op = EFileOp::Open;
    int error = 0;
    int skip = 0;
    bool sticky = false;
};

CFault& Fault()
{
    static CFault fault;
    return fault;
}

struct CStop
{
    bool active = false;
    int calls = 0;
    int stopAt = 0;
    bool stopThere = true;
};

CStop& Stop()
{
    static CStop stop;
    return stop;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}
} // namespace

bool InjectedFault(EFileOp op)
{
    CStop& stop = Stop();
    if (stop.active)
    {
        ++stop.calls;
        if (stop.calls == stop.stopAt || (stop.stopThere && stop.calls > stop.stopAt))
        {
            errno = EIO;
            return true;
        }
    }
    CFault& fault = Fault();
    if (!fault.active || fault.op != op)
        return false;
    if (fault.skip > 0)
    {
        --fault.skip;
        return false;
    }
    if (!fault.sticky)
        fault.active = false;
    errno = fault.error;
    return true;
}

CScopedFileFault::CScopedFileFault(EFileOp op, int error, int skip, bool sticky)
{
    Fault() = CFault{true, op, error, skip, sticky};
}

CScopedFileFault::~CScopedFileFault()
{
    Fault() = CFault{};
}

CScopedOperationStop::CScopedOperationStop(int stopAt, bool stopThere) : m_stopAt(stopAt)
{
    Stop() = CStop{true, 0, stopAt, stopThere};
}

CScopedOperationStop::~CScopedOperationStop()
{
    Stop() = CStop{};
}

int CScopedOperationStop::Calls() const
{
    return Stop().calls;
}

int Open(const std::string& path, int flags, mode_t mode)
{
    if (InjectedFault(EFileOp::Open))
        return -1;
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const void* data, size_t count)
{
    if (InjectedFault(EFileOp::Write))
        return false;
    const char* bytes = static_cast<const char*>(data);
    while (count > 0)
    {
        const ssize_t n = ::write(fd, bytes, count);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
        {
            errno = EIO;
            return false;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

ssize_t ReadFull(int fd, void* data, size_t count)
{
    if (InjectedFault(EFileOp::Read))
        return -1;
    char* bytes = static_cast<char*>(data);
    size_t done = 0;
    while (done < count)
    {
        const ssize_t n = ::read(fd, bytes + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

bool Fsync(int fd)
{
    if (InjectedFault(EFileOp::Fsync))
        return false;
    return ::fsync(fd) == 0;
}

bool Close(int fd)
{
    if (InjectedFault(EFileOp::Close))
    {
        const int error = errno;
        ::close(fd); // the descriptor must not leak even when the failure is faked
        errno = error;
        return false;
    }
    // close(2) must not be retried on EINTR: the descriptor is gone either way.
    return ::close(fd) == 0;
}

bool Rename(const std::string& from, const std::string& to)
{
    if (InjectedFault(EFileOp::Rename))
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Unlink(const std::string& path)
{
    if (InjectedFault(EFileOp::Unlink))
        return false;
    return ::unlink(path.c_str()) == 0;
}

void FsyncFolderOf(const std::string& path)
{
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
bool Exchange(const std::string& first, const std::string& second)
{
    if (InjectedFault(EFileOp::Exchange))
        return false;
    return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

bool Link(const std::string& existing, const std::string& newPath)
{
    if (InjectedFault(EFileOp::Link))
        return false;
    return ::link(existing.c_str(), newPath.c_str()) == 0;
}

bool MakeFolder(const std::string& path, mode_t mode)
{
    if (InjectedFault(EFileOp::MakeFolder))
        return false;
    return ::mkdir(path.c_str(), mode) == 0;
}

bool RemoveFolder(const std::string& path)
{
    if (InjectedFault(EFileOp::RemoveFolder))
        return false;
    return ::rmdir(path.c_str()) == 0;
}

bool SyncFolder(const std::string& folder)
{
    const int fd = Open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = Fsync(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}
} // namespace posix
