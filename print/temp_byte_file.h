#pragma once

#include <cstdint>
#include <string>

// A temporary file that only grows: blocks of bytes are appended and read
// back by their place. It is made on first use in the program's private
// temporary folder and unlinked at once, so it goes away with its owner, or
// with the program if that ends first. When it cannot be made or written,
// Append fails and the caller keeps its bytes in memory.
class CTempByteFile
{
public:
    CTempByteFile() = default;
    ~CTempByteFile();
    CTempByteFile(const CTempByteFile&) = delete;
    CTempByteFile& operator=(const CTempByteFile&) = delete;

    // Appends the bytes; `offset` is where they start. False, and nothing
    // written, when the file cannot be made or is full.
    bool Append(const std::string& bytes, std::uint64_t& offset);
    bool Read(std::uint64_t offset, std::uint64_t length, std::string& bytes) const;
    std::uint64_t GetSize() const { return m_end; }

private:
    int m_fd = -1;
    bool m_failed = false;
    std::uint64_t m_end = 0;
};
