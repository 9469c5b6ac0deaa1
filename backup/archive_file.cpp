/*
 * Puts a 64 KiB buffer in front of a file descriptor, used in one direction at a time as fixed on
 * opening. While writing, the buffer holds bytes the system has not received yet; while reading,
 * the part between its two indexes has still to be handed out. The logical position counts bytes
 * that passed through the interface, so it can differ from the descriptor's own offset. Buffered
 * output reaches the file through a flush, which closing performs and aborting or destruction does
 * not.
 */
#include "backup/archive_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string ErrorText(const std::string& what, const std::string& path)
{
    // Reads errno, so it has to run straight after the failed system call.
    return what + " " + path + ": " + std::strerror(errno);
}

} // namespace

CArchiveFile::~CArchiveFile()
{
    Abort();
}

bool CArchiveFile::Open(const std::string& path, EOpen mode)
{
    Abort();
    // O_NOFOLLOW refuses a link only as the last part of the path; folders on the way may still be
    // links.
    int flags = O_CLOEXEC | O_NOFOLLOW;
    switch (mode) {
    case EOpen::Read: flags |= O_RDONLY; break;
    case EOpen::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL; break;
    case EOpen::CreateReplace: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    }
    m_fd = ::open(path.c_str(), flags, 0666);
    if (m_fd < 0)
        return false;
    m_path = path;
    m_writing = mode != EOpen::Read;
    m_position = 0;
    m_length = 0;
    m_bufferStart = m_bufferEnd = 0;
    m_buffer.clear();
    m_buffer.reserve(kBufferSize);
    if (!m_writing) {
        struct stat st {};
        // A folder can be opened read-only too, hence the type check. errno is set after Abort,
        // because closing may change it.
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            Abort();
            errno = EINVAL;
            return false;
        }
        m_length = static_cast<uint64_t>(st.st_size);
        // Reading fills the vector by index and needs its full size; writing uses size() as the
        // fill level and so only reserves.
        m_buffer.resize(kBufferSize);
    }
    return true;
}

void CArchiveFile::Write(const void* data, std::size_t size)
{
    if (!m_writing)
        throw CBackupFileError("write to a file not open for writing");
    const auto* bytes = static_cast<const uint8_t*>(data);
    // With 60000 bytes buffered, 10000 more would make 70000, over 65536, so the old ones go out
    // first. A block of 65536 or more therefore meets an empty buffer and cannot overtake earlier
    // bytes.
    if (m_buffer.size() + size > kBufferSize)
        FlushWrite();
    if (size >= kBufferSize) {
        std::size_t done = 0;
        while (done < size) {
            ssize_t n = ::write(m_fd, bytes + done, size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw CBackupFileError(ErrorText("cannot write", m_path));
            done += static_cast<std::size_t>(n);
        }
    } else {
        m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    }
    m_position += size;
}

void CArchiveFile::FlushWrite()
{
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw CBackupFileError(ErrorText("cannot write", m_path));
        done += static_cast<std::size_t>(n);
    }
    m_buffer.clear();
}

void CArchiveFile::WriteAt(uint64_t offset, const std::string& bytes)
{
    // The flush puts all earlier bytes into the file before they are overwritten. pwrite leaves
    // the descriptor's offset alone, so the next Write still appends.
    FlushWrite();
    if (::pwrite(m_fd, bytes.data(), bytes.size(), static_cast<off_t>(offset)) !=
        static_cast<ssize_t>(bytes.size()))
        throw CBackupFileError(ErrorText("cannot write", m_path));
}

std::size_t CArchiveFile::Read(void* data, std::size_t size)
{
    if (m_fd < 0 || m_writing)
        throw CBackupFileError("read from a file not open for reading");
    auto* out = static_cast<uint8_t*>(data);
    std::size_t done = 0;
    while (done < size) {
        if (m_bufferStart == m_bufferEnd) {
            // A large request skips the buffer; whatever remains below 65536 bytes is served
            // through it.
            if (size - done >= kBufferSize) {
                ssize_t n = ::read(m_fd, out + done, size - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    throw CBackupFileError(ErrorText("cannot read", m_path));
                if (n == 0)
                    break;
                done += static_cast<std::size_t>(n);
                m_position += static_cast<uint64_t>(n);
                continue;
            }
            ssize_t n = ::read(m_fd, m_buffer.data(), kBufferSize);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw CBackupFileError(ErrorText("cannot read", m_path));
            if (n == 0)
                break;
            m_bufferStart = 0;
            m_bufferEnd = static_cast<std::size_t>(n);
        }
        const std::size_t take = std::min(size - done, m_bufferEnd - m_bufferStart);
        std::memcpy(out + done, m_buffer.data() + m_bufferStart, take);
        m_bufferStart += take;
        done += take;
        m_position += take;
    }
    return done;
}

void CArchiveFile::ReadExact(void* data, std::size_t size)
{
    if (Read(data, size) != size)
        throw CBackupFileError("unexpected end of " + m_path);
}

void CArchiveFile::Seek(uint64_t offset)
{
    if (m_fd < 0 || m_writing)
        throw CBackupFileError("seek in a file not open for reading");
    if (::lseek(m_fd, static_cast<off_t>(offset), SEEK_SET) < 0)
        throw CBackupFileError(ErrorText("cannot seek in", m_path));
    m_position = offset;
    // Buffered bytes belong to the old place and must go, even for a short step back.
    m_bufferStart = m_bufferEnd = 0;
}

uint64_t CArchiveFile::Length() const
{
    return m_writing ? m_position : m_length;
}

void CArchiveFile::Close()
{
    if (m_fd < 0)
        return;
    if (m_writing) {
        try {
            FlushWrite();
        } catch (...) {
            Abort();
            throw;
        }
    }
    const int fd = m_fd;
    // Cleared before closing, so that the destructor cannot close the same descriptor again if
    // this throws.
    m_fd = -1;
    if (::close(fd) != 0 && m_writing)
        throw CBackupFileError(ErrorText("cannot close", m_path));
}

void CArchiveFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_buffer.clear();
    m_bufferStart = m_bufferEnd = 0;
}
