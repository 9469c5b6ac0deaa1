#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CPCacheFile;
class CLong;
class CPDate;
class CBlkDate;

// Little-endian byte I/O of the block section. A block record is built in
// memory and handed to the file only when the whole record was built, so a
// block that cannot be written leaves nothing half-written behind. Reading
// runs either on the record file itself or on bytes in memory (a record
// whose length is known, and the fuzz programs); every read is checked, and
// the first short read leaves the reader failed for good.

// Texts are UTF-8 in memory and Windows-1252 in the file; lengths count the
// bytes in the file.
std::string ToFileText(std::string_view utf8);
std::string FromFileText(std::string_view bytes);

class CBlkWriter
{
public:
    void U8(std::uint8_t v) { m_bytes.push_back(v); }
    void I16(int v) { U16(static_cast<std::uint16_t>(v)); }
    void U16(std::uint16_t v);
    void I32(std::int32_t v);
    void U32(std::uint32_t v) { I32(static_cast<std::int32_t>(v)); }
    void Bytes(const void* data, std::size_t n);
    void Zeros(std::size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }
    // u16 length without the zero, the text, its zero (the extra data's
    // counted text). False when the text is longer than 65535 bytes.
    bool CountedText(std::string_view text);
    // u16 size with the zero, the text, its zero (a cell payload).
    bool SizedText(std::string_view text);
    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Data() const { return m_bytes; }
    void PatchU32(std::size_t at, std::uint32_t v);

private:
    std::vector<std::uint8_t> m_bytes;
};

class CBlkReader
{
public:
    CBlkReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit CBlkReader(CPCacheFile& file) : m_file(&file) {}

    bool Ok() const { return !m_failed; }
    // Bytes left: in memory exact, on a file what remains of it.
    std::uint64_t Remaining() const;
    // Bytes read so far.
    std::uint64_t Consumed() const { return m_consumed; }
    bool Read(void* out, std::size_t n);
    bool Skip(std::size_t n);
    // n bytes into `out`; fails without allocating when fewer remain.
    bool ReadBlock(std::vector<std::uint8_t>& out, std::size_t n);
    std::uint8_t U8();
    std::int16_t I16();
    std::uint16_t U16() { return static_cast<std::uint16_t>(I16()); }
    std::int32_t I32();
    std::uint32_t U32() { return static_cast<std::uint32_t>(I32()); }
    // u16 length L, then L characters and a zero; the text is taken up to
    // its first zero.
    std::string CountedText();
    void Fail() { m_failed = true; }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_pos = 0;
    CPCacheFile* m_file = nullptr;
    std::uint64_t m_consumed = 0;
    bool m_failed = false;
};

// Field forms of the blocks' extra data.
void WriteLongField(CBlkWriter& out, const CLong& value);
// From version 9 a counted text ("#" invalid); before, 12 bytes of which
// bytes 4-7 are the value and 8-11 the state.
void ReadLongField(CBlkReader& in, CLong& value, int version);
void WriteDateField(CBlkWriter& out, const CPDate& date);
// From version 9 a counted text YYYYMMDD; before, u16 year, u8 month, u8
// day and an i32 valid flag.
void ReadDateField(CBlkReader& in, CPDate& date, int version);
void WriteBoolField(CBlkWriter& out, bool value);
bool ReadBoolField(CBlkReader& in);
