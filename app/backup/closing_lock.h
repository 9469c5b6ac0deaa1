#pragma once

#include <string>

// The lock of a closing folder, taken the way an open closing takes it (a
// write lock on the open description of its lock file), so that no instance
// opens or saves the closing while the backup copies or the restore replaces
// its files. Released by the destructor.
class CClosingFolderLock
{
public:
    CClosingFolderLock() = default;
    ~CClosingFolderLock() { Unlock(); }
    CClosingFolderLock(const CClosingFolderLock&) = delete;
    CClosingFolderLock& operator=(const CClosingFolderLock&) = delete;

    // False when another holder has it (or the lock file cannot be made).
    bool Lock(const std::string& closingFolder);
    void Unlock();
    bool IsLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
