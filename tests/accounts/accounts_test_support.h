#pragma once

#include <cstdint>
#include <string>

#include "tests/closing/closing_test_support.h"
#include "util/file/cache_file.h"

// The record file's field encodings written by hand, as their layout is
// described (little-endian ints, u16 length + bytes + NUL for texts and
// amounts), so that readers are checked against bytes they did not write.
class CBytes
{
public:
    CBytes& Int(int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
        return *this;
    }
    CBytes& Text(const std::string& latin1)
    {
        m_bytes += static_cast<char>(latin1.size() & 0xff);
        m_bytes += static_cast<char>((latin1.size() >> 8) & 0xff);
        m_bytes += latin1;
        m_bytes += '\0';
        return *this;
    }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A file of `bytes` opened for reading.
inline void OpenBytes(CTmpDirectory& tmp, const std::string& bytes, CPCacheFile& file)
{
    const std::string path = tmp.Create() + "section.bin";
    WriteFileAtomically(path, bytes);
    file.Open(path, CPCacheFile::modeRead);
}

// Everything a writer put into a file.
template <class Write> std::string WrittenBytes(CTmpDirectory& tmp, Write write)
{
    const std::string path = tmp.Create() + "written.bin";
    {
        CPCacheFile file;
        file.Open(path, CPCacheFile::modeWrite | CPCacheFile::modeCreate);
        write(file);
        file.Close();
    }
    return FileBytes(path);
}
