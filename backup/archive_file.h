#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A file error inside the archive engine; the engine's public operations
// catch it and answer false.
class CBackupFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The user (or a failed step that already told the user) cancelled.
class CBackupCancelled : public std::exception
{
public:
    const char* what() const noexcept override { return "cancelled"; }
};

// One archive volume, source or target file: a buffered file with a
// position, opened without following symbolic links. Every failure throws
// CBackupFileError.
class CArchiveFile
{
public:
    enum class EOpen
    {
        Read,          // existing file
        CreateNew,     // must not exist yet
        CreateReplace, // created or emptied
    };

    CArchiveFile() = default;
    ~CArchiveFile();
    CArchiveFile(const CArchiveFile&) = delete;
    CArchiveFile& operator=(const CArchiveFile&) = delete;

    // False (no throw) when the file cannot be opened; errno tells why.
    bool Open(const std::string& path, EOpen mode);
    bool IsOpen() const { return m_fd >= 0; }
    const std::string& Path() const { return m_path; }

    void Write(const void* data, std::size_t size);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    // Overwrites bytes already written, then carries on at the end.
    void WriteAt(uint64_t offset, const std::string& bytes);

    // Up to size bytes; fewer only at the end of the file.
    std::size_t Read(void* data, std::size_t size);
    // Exactly size bytes or a CBackupFileError.
    void ReadExact(void* data, std::size_t size);
    void Seek(uint64_t offset);

    uint64_t Position() const { return m_position; }
    uint64_t Length() const;

    // Flushes and closes; throws when the data could not be written.
    void Close();
    // Closes without flushing or reporting.
    void Abort();

private:
    void FlushWrite();

    int m_fd = -1;
    std::string m_path;
    bool m_writing = false;
    uint64_t m_position = 0;  // logical position
    uint64_t m_length = 0;    // length when reading
    std::vector<uint8_t> m_buffer;
    std::size_t m_bufferStart = 0; // read: first unread byte in m_buffer
    std::size_t m_bufferEnd = 0;   // read: bytes in m_buffer
};
