#pragma once

#include <sys/types.h>

#include <string>

// Thin wrappers over the POSIX calls that saving code must check (write,
// fsync, close, rename, unlink). They retry on EINTR and, for tests, can be
// made to fail on demand, so that the "old file survives a failed save" paths
// are exercised without relying on permissions (tests often run as root).
namespace posix
{
enum class EFileOp
{
    Open,
    Write,
    Read,
    Fsync,
    Close,
    Rename,
    Unlink,
    Copy,
};

// open(2) with O_CLOEXEC added; -1 and errno on failure.
int Open(const std::string& path, int flags, mode_t mode = 0644);
// Writes all bytes (looping over short writes); false and errno on failure.
bool WriteAll(int fd, const void* data, size_t count);
// read(2), looping until count bytes or end of file; -1 and errno on failure.
ssize_t ReadFull(int fd, void* data, size_t count);
bool Fsync(int fd);
// close(2); false and errno when the close reported an error.
bool Close(int fd);
bool Rename(const std::string& from, const std::string& to);
bool Unlink(const std::string& path);
// Flushes the folder entry of a rename to disk; failures are ignored by callers.
void FsyncFolderOf(const std::string& path);

// Counts calls to one operation and fails one of them; for tests.
// `skip` calls succeed first, then the next call fails with `error`
// (and every later one when `sticky` is set).
class CScopedFileFault
{
public:
    CScopedFileFault(EFileOp op, int error, int skip = 0, bool sticky = false);
    ~CScopedFileFault();
    CScopedFileFault(const CScopedFileFault&) = delete;
    CScopedFileFault& operator=(const CScopedFileFault&) = delete;
};

// True when an installed fault says this call of `op` must fail (sets errno).
// Used by the wrappers above and by other code that performs one of the ops.
bool InjectedFault(EFileOp op);
} // namespace posix
