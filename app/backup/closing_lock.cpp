/*
 * Holds a closing folder through an exclusive lock on a file inside it, for as long as the
 * descriptor stays open.
 */
#include "app/backup/closing_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include "closing/closing_folder.h"
#include "util/file/path.h"

bool CClosingFolderLock::Lock(const std::string& closingFolder)
{
    Unlock();
    const std::string path = CombinePath(MakeFolderPath(closingFolder, nullptr), kLockFileName);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // The call does not wait. The lock belongs to this open file, so a second attempt within the
    // same process fails too.
    if (::fcntl(fd, F_OFD_SETLK, &lock) != 0)
    {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CClosingFolderLock::Unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
