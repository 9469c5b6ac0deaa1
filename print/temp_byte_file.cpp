#include "print/temp_byte_file.h"

#include "platform/posix_file.h"
#include "util/file/path.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

CTempByteFile::~CTempByteFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CTempByteFile::Append(const std::string& bytes, std::uint64_t& offset)
{
    if (m_fd < 0 && !m_failed)
    {
        const std::string folder = GetTempFolder();
        std::string pattern = folder + "pages-XXXXXX";
        const bool refused = folder.empty() || posix::InjectedFault(posix::EFileOp::Open);
        m_fd = refused ? -1 : ::mkostemp(pattern.data(), O_CLOEXEC);
        if (m_fd >= 0)
            ::unlink(pattern.c_str());
        m_failed = m_fd < 0;
    }
    if (m_fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size())
    {
        const ssize_t n = posix::InjectedFault(posix::EFileOp::Write)
                              ? -1
                              : ::pwrite(m_fd, bytes.data() + written, bytes.size() - written,
                                         static_cast<off_t>(m_end + written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false; // the part written is overwritten by the next block
        written += static_cast<std::size_t>(n);
    }
    offset = m_end;
    m_end += bytes.size();
    return true;
}

bool CTempByteFile::Read(std::uint64_t offset, std::uint64_t length, std::string& bytes) const
{
    if (m_fd < 0 || offset + length > m_end || posix::InjectedFault(posix::EFileOp::Read))
        return false;
    bytes.resize(length);
    std::size_t read = 0;
    while (read < bytes.size())
    {
        const ssize_t n = ::pread(m_fd, bytes.data() + read, bytes.size() - read, static_cast<off_t>(offset + read));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        read += static_cast<std::size_t>(n);
    }
    return true;
}
