#include "export/automation/automation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

CAutomationLock::CAutomationLock(std::string path) : m_path(std::move(path)) {}

CAutomationLock::~CAutomationLock() { Release(); }

std::string CAutomationLock::DefaultPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return std::string(runtime) + "/TrComLock.dat";
    // A folder only this user may enter: another user cannot take the lock
    // from us or plant a file in its place.
    const std::string folder = "/tmp/tamrell-" + std::to_string(::getuid());
    ::mkdir(folder.c_str(), 0700);
    return folder + "/TrComLock.dat";
}

bool CAutomationLock::Take()
{
    if (m_fd >= 0)
        return true;
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void CAutomationLock::Release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
}
