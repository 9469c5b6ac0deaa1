/*
 * Wraps the POSIX file calls so that tests can log them, make them fail or cut them off at a
 * chosen call. A hooked wrapper first records its operation, then asks InjectedFault, and only
 * then makes the system call; a faked failure looks like a real one, with errno set. Log, fault
 * and stop are process-wide statics without locks, installed and cleared by the CScoped objects.
 * For that reason the code that syncs on several threads consults the hooks on the calling thread,
 * before the work is handed over.
 */
#include "platform/posix_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace posix
{
namespace
{
// One armed fault: the calls of kind `op` fail with `error` after `skip` of them have passed, once
// or, when sticky, until it is cleared.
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

// Counts hooked calls of whatever kind and makes call number `stopAt` fail. With `stopThere` the
// later ones fail as well, as if the program had ended at that point.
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

struct CLog
{
    bool active = false;
    std::vector<COperation> operations;
};

CLog& Log()
{
    static CLog log;
    return log;
}

// Runs before the fault check, so the log also holds calls that were made to fail.
void Record(EFileOp op, const std::string& path)
{
    if (Log().active)
        Log().operations.push_back({op, path});
}

// Finds the path behind a descriptor through /proc. readlink adds no terminating zero, hence the
// explicit length; if the link can't be read, the operation is logged with an empty path.
void RecordFd(EFileOp op, int fd)
{
    if (!Log().active)
        return;
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
    Record(op, length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string());
}

// Gives "." for "a.txt", "/" for "/a" and "/x" for "/x/a".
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
    // An early sync changes nothing a crash could see: it is no numbered call.
    if (stop.active && op != EFileOp::EarlySync)
    {
        ++stop.calls;
        // With stopAt 3, calls 1 and 2 pass and 3 fails; 4 and later fail only with stopThere.
        // With stopAt 0 and stopThere false no call fails, which merely counts them.
        if (stop.calls == stop.stopAt || (stop.stopThere && stop.calls > stop.stopAt))
        {
            errno = EIO;
            return true;
        }
    }
    CFault& fault = Fault();
    if (!fault.active || fault.op != op)
        return false;
    // Only calls of the matching kind use up the skip count. With skip 2, the third such call
    // fails.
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
    // Clears the fault instead of restoring an earlier one, so an inner scope's end also disarms
    // the outer scope.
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

// Valid only while this object lives, because the destructor resets the counter.
int CScopedOperationStop::Calls() const
{
    return Stop().calls;
}

CScopedOperationLog::CScopedOperationLog()
{
    Log() = CLog{true, {}};
}

CScopedOperationLog::~CScopedOperationLog()
{
    Log() = CLog{};
}

const std::vector<COperation>& CScopedOperationLog::Operations() const
{
    // Refers to the shared log itself: it grows with further operations and is emptied when the
    // scope ends.
    return Log().operations;
}

int Open(const std::string& path, int flags, mode_t mode)
{
    Record(EFileOp::Open, path);
    if (InjectedFault(EFileOp::Open))
        return -1;
    int fd;
    do
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Counts as one operation however many write calls it takes. On failure, part of the data may
// already be in the file.
bool WriteAll(int fd, const void* data, size_t count)
{
    RecordFd(EFileOp::Write, fd);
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
            // write sets no errno when it returns 0, and trying again could loop for ever, so an
            // error is supplied.
            errno = EIO;
            return false;
        }
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// A result below `count` means the file ended; -1 means an error, even if some bytes had been read
// before it.
ssize_t ReadFull(int fd, void* data, size_t count)
{
    RecordFd(EFileOp::Read, fd);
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
    RecordFd(EFileOp::Fsync, fd);
    if (InjectedFault(EFileOp::Fsync))
        return false;
    return ::fsync(fd) == 0;
}

// Only asks the kernel to begin writing dirty pages. It doesn't wait, reports nothing and gives no
// durability; a `count` of 0 means up to the end of the file.
void StartWriteback(int fd, uint64_t offset, uint64_t count)
{
    ::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(count), SYNC_FILE_RANGE_WRITE);
}

void StartWriteback(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

CEarlySync::~CEarlySync()
{
    // The threads write into the jobs, so these must outlive them. An error found here is lost to
    // the caller; call Wait() to see it.
    Wait();
}

void CEarlySync::Start(const std::string& path)
{
    CJob* work = nullptr;
    try
    {
        // Jobs are held by pointer because the vector may move its elements as it grows, while a
        // running thread keeps using the address in `work`.
        m_jobs.push_back(std::make_unique<CJob>());
        work = m_jobs.back().get();
        work->path = path;
    }
    catch (const std::exception&)
    {
        StartWriteback(path); // no room for the job: nothing to wait for
        return;
    }
    // Decided here rather than on the thread, so that a test's fault falls
    // on the file it means whatever order the threads run in.
    if (InjectedFault(EFileOp::EarlySync))
    {
        // An error of 0 stands for success in Wait(), so a failure must never be stored as 0.
        work->error = errno != 0 ? errno : EIO;
        return;
    }
    const bool started = m_threads.Start([work] {
        const int fd = ::open(work->path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
        {
            work->error = errno != 0 ? errno : EIO;
            return;
        }
        while (::fsync(fd) != 0)
        {
            if (errno != EINTR)
            {
                work->error = errno != 0 ? errno : EIO;
                break;
            }
        }
        ::close(fd);
    });
    // The job keeps error 0 in this case, so Wait() reports nothing for the file.
    if (!started)
        StartWriteback(path);
}

bool CEarlySync::Wait()
{
    // Must come first: until the threads are done, `error` may still be written and the jobs can't
    // be freed.
    m_threads.Wait();
    int error = 0;
    for (const std::unique_ptr<CJob>& job : m_jobs)
    {
        if (error == 0)
            error = job->error;
    }
    m_jobs.clear();
    if (error == 0)
        return true;
    // Set last, so that freeing the jobs can't overwrite it. With several failures, the one
    // started first is reported.
    errno = error;
    return false;
}

bool FsyncAll(const std::vector<int>& fds)
{
    // The faults are decided here, in order, so that a test's count of
    // operations does not depend on how the threads run.
    std::vector<int> errors(fds.size(), 0);
    for (size_t i = 0; i < fds.size(); ++i)
    {
        RecordFd(EFileOp::Fsync, fds[i]);
        if (InjectedFault(EFileOp::Fsync))
            errors[i] = errno != 0 ? errno : EIO;
    }
    // Each call touches only its own element of `errors`, which is not resized meanwhile, so no
    // lock is needed. A descriptor with an injected error is not synced.
    const auto sync = [&](size_t i) {
        if (errors[i] == 0 && ::fsync(fds[i]) != 0)
            errors[i] = errno != 0 ? errno : EIO;
    };
    std::vector<std::thread> threads;
    threads.reserve(fds.size());
    // For three descriptors, threads take 0 and 1 and this thread takes 2. If the thread for 1
    // can't be started, this thread syncs 1 and 2. An empty list starts nothing and returns true.
    size_t next = 0;
    // The last one is synced on this thread; where no thread can be started
    // the rest are too, one after another.
    for (; next + 1 < fds.size(); ++next)
    {
        try
        {
            threads.emplace_back(sync, next);
        }
        catch (const std::system_error&)
        {
            break;
        }
    }
    for (; next < fds.size(); ++next)
        sync(next);
    // The errors may be read only after the joins, and destroying a thread that was not joined
    // would end the program.
    for (std::thread& thread : threads)
        thread.join();
    for (const int error : errors)
    {
        if (error != 0)
        {
            errno = error;
            return false;
        }
    }
    return true;
}

bool Close(int fd)
{
    RecordFd(EFileOp::Close, fd);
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
    Record(EFileOp::Rename, from);
    if (InjectedFault(EFileOp::Rename))
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Unlink(const std::string& path)
{
    Record(EFileOp::Unlink, path);
    if (InjectedFault(EFileOp::Unlink))
        return false;
    return ::unlink(path.c_str()) == 0;
}

// Best effort: failures are ignored, and the call is neither logged nor counted. Use SyncFolder
// where the result matters.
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
    Record(EFileOp::Exchange, first);
    if (InjectedFault(EFileOp::Exchange))
        return false;
    // Swaps the two names in one atomic step, so both must exist; Rename would replace the target
    // instead.
    return ::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0;
}

// Fails with EEXIST if `newPath` is there, so unlike Rename it never replaces a file. The log
// holds the new name, not the existing one.
bool Link(const std::string& existing, const std::string& newPath)
{
    Record(EFileOp::Link, newPath);
    if (InjectedFault(EFileOp::Link))
        return false;
    return ::link(existing.c_str(), newPath.c_str()) == 0;
}

// Makes one level only; an existing path is a failure with EEXIST.
bool MakeFolder(const std::string& path, mode_t mode)
{
    Record(EFileOp::MakeFolder, path);
    if (InjectedFault(EFileOp::MakeFolder))
        return false;
    return ::mkdir(path.c_str(), mode) == 0;
}

bool RemoveFolder(const std::string& path)
{
    Record(EFileOp::RemoveFolder, path);
    if (InjectedFault(EFileOp::RemoveFolder))
        return false;
    return ::rmdir(path.c_str()) == 0;
}

// Takes the folder itself, not a file in it, and counts as two operations, Open and Fsync, since
// the close goes straight to the system.
bool SyncFolder(const std::string& folder)
{
    const int fd = Open(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = Fsync(fd);
    // close may change errno, and the caller needs the one from Fsync.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}
} // namespace posix
