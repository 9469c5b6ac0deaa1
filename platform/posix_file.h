#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/thread_jobs.h"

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
    Exchange,
    Link,
    MakeFolder,
    RemoveFolder,
    // The sync of a CEarlySync, decided when it starts; only a fault set
    // for it fails it, and it is neither numbered nor recorded.
    EarlySync,
};

// open(2) with O_CLOEXEC added; -1 and errno on failure.
int Open(const std::string& path, int flags, mode_t mode = 0644);
// Writes all bytes (looping over short writes); false and errno on failure.
bool WriteAll(int fd, const void* data, size_t count);
// read(2), looping until count bytes or end of file; -1 and errno on failure.
ssize_t ReadFull(int fd, void* data, size_t count);
bool Fsync(int fd);
// Starts writing the file's dirty pages to disk and returns at once; it
// promises nothing (a later Fsync does), it only shortens that sync's wait.
// Not counted as an operation: it changes nothing a crash could see.
void StartWriteback(const std::string& path);
// The same for the bytes from `offset` on, `count` of them, of an open file.
void StartWriteback(int fd, uint64_t offset, uint64_t count);
// Syncs files on threads of their own while the caller writes the next
// ones, so that the caller's own sync of them later (the one that counts)
// finds little left to wait for. Not counted as operations: a sync changes
// nothing a crash could see; a fault set for EFileOp::EarlySync fails them
// as a failed sync would. Where no thread can be started, the file's
// writeback is only started (StartWriteback).
class CEarlySync
{
public:
    CEarlySync() = default;
    // Waits for the syncs.
    ~CEarlySync();
    CEarlySync(const CEarlySync&) = delete;
    CEarlySync& operator=(const CEarlySync&) = delete;

    void Start(const std::string& path);
    // Waits for the syncs started so far; false and errno when one failed.
    // The system tells of a failed write only once, to the first sync that
    // asks, so a failure here must fail the caller's sync of the file too.
    bool Wait();

private:
    struct CJob
    {
        std::string path;
        int error = 0;
    };
    std::vector<std::unique_ptr<CJob>> m_jobs;
    CThreadJobs m_threads; // joined before the jobs they fill go
};
// Syncs every descriptor, the syncs running side by side: a journaling file
// system then puts them on disk in one commit instead of one after another.
// Each counts as one Fsync for the faults below, in the order given. False
// and errno of the first failure; the others are synced all the same.
bool FsyncAll(const std::vector<int>& fds);
// close(2); false and errno when the close reported an error.
bool Close(int fd);
bool Rename(const std::string& from, const std::string& to);
bool Unlink(const std::string& path);
// Flushes the folder entry of a rename to disk; failures are ignored by callers.
void FsyncFolderOf(const std::string& path);
// Swaps two existing paths atomically (renameat2 with RENAME_EXCHANGE); false
// and errno when it failed, EINVAL or ENOSYS where the file system cannot.
bool Exchange(const std::string& first, const std::string& second);
// link(2), mkdir(2) and rmdir(2).
bool Link(const std::string& existing, const std::string& newPath);
bool MakeFolder(const std::string& path, mode_t mode = 0777);
bool RemoveFolder(const std::string& path);
// Opens the folder and syncs its entries; false and errno on failure.
bool SyncFolder(const std::string& folder);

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

// Numbers every call of every operation above from 1 and fails call `stopAt`
// with EIO; for tests. With `stopThere` every later call fails too and does
// nothing, so the files stay as a process killed at that call leaves them.
class CScopedOperationStop
{
public:
    explicit CScopedOperationStop(int stopAt, bool stopThere = true);
    ~CScopedOperationStop();
    CScopedOperationStop(const CScopedOperationStop&) = delete;
    CScopedOperationStop& operator=(const CScopedOperationStop&) = delete;
    // The calls counted so far.
    int Calls() const;
    // Whether the stop was reached.
    bool Reached() const { return Calls() >= m_stopAt; }

private:
    int m_stopAt;
};

// One operation of the wrappers above as a log records it: the path it named
// (a descriptor's as the system names its file, a rename's or a swap's first
// path, a link's new one).
struct COperation
{
    EFileOp op;
    std::string path;
};

// Records the operations of the wrappers above, in the order they were
// asked for (a synced descriptor's when FsyncAll was called); for tests of
// the order in which a save puts things on disk.
class CScopedOperationLog
{
public:
    CScopedOperationLog();
    ~CScopedOperationLog();
    CScopedOperationLog(const CScopedOperationLog&) = delete;
    CScopedOperationLog& operator=(const CScopedOperationLog&) = delete;
    const std::vector<COperation>& Operations() const;
};

// True when an installed fault says this call of `op` must fail (sets errno).
// Used by the wrappers above and by other code that performs one of the ops.
bool InjectedFault(EFileOp op);
} // namespace posix
