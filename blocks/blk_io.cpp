/*
 * Turns typed values into the bytes of a block record and back, low byte first. CBlkWriter appends
 * to its own buffer, while CBlkReader pulls its input through Read, which serves a memory range or
 * a file alike. The typed readers return zeros once a read has failed, so a caller can take
 * several values in a row and test Ok() once before using them. The field functions at the end
 * build on the counted text, and the long and date readers also accept the older binary forms.
 */
#include "blocks/blk_io.h"

#include <cstring>

#include "util/file/cache_file.h"
#include "util/value/codepage.h"
#include "util/value/date.h"
#include "util/value/int_value.h"

void CBlkWriter::U16(std::uint16_t v)
{
    m_bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_bytes.push_back(static_cast<std::uint8_t>(v >> 8));
}

void CBlkWriter::I32(std::int32_t v)
{
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

void CBlkWriter::Bytes(const void* data, std::size_t n)
{
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), p, p + n);
}

std::string ToFileText(std::string_view text)
{
    return EncodeFromUtf8(text, ECodePage::Windows1252);
}

std::string FromFileText(std::string_view bytes)
{
    return DecodeToUtf8(bytes, ECodePage::Windows1252);
}

bool CBlkWriter::CountedText(std::string_view utf8)
{
    const std::string text = ToFileText(utf8);
    // Tested on the converted text, since a character can take several bytes in UTF-8 but one in
    // the file. On failure nothing has been appended.
    if (text.size() > 0xFFFF)
        return false;
    U16(static_cast<std::uint16_t>(text.size()));
    Bytes(text.data(), text.size());
    U8(0);
    return true;
}

bool CBlkWriter::SizedText(std::string_view utf8)
{
    const std::string text = ToFileText(utf8);
    // The stored size includes the closing zero, so the longest text is 65534 bytes, one less than
    // in CountedText.
    if (text.size() + 1 > 0xFFFF)
        return false;
    U16(static_cast<std::uint16_t>(text.size() + 1));
    Bytes(text.data(), text.size());
    U8(0);
    return true;
}

// Overwrites four bytes that must already be in the buffer: `at` + 4 may not exceed Size().
void CBlkWriter::PatchU32(std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF);
}

std::uint64_t CBlkReader::Remaining() const
{
    if (!m_file)
        return m_size - m_pos;
    const std::uint64_t length = m_file->GetLength();
    const std::uint64_t pos = m_file->GetPosition();
    return pos < length ? length - pos : 0;
}

bool CBlkReader::Read(void* out, std::size_t n)
{
    if (m_failed)
    {
        std::memset(out, 0, n);
        return false;
    }
    if (m_file)
    {
        if (m_file->Read(out, static_cast<std::uint32_t>(n)) != n || !m_file->IsOk())
        {
            std::memset(out, 0, n);
            m_failed = true;
            return false;
        }
    }
    else
    {
        // Compared with the bytes left rather than as m_pos + n, which could wrap for a huge n;
        // m_pos never passes m_size.
        if (n > m_size - m_pos)
        {
            std::memset(out, 0, n);
            m_failed = true;
            return false;
        }
        std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
    }
    m_consumed += n;
    return true;
}

bool CBlkReader::Skip(std::size_t n)
{
    std::uint8_t buffer[256];
    while (n > 0 && !m_failed)
    {
        // Goes through Read in pieces so that Consumed() stays right for both sources; 600 bytes
        // are taken as 256, 256 and 88.
        const std::size_t part = n < sizeof buffer ? n : sizeof buffer;
        Read(buffer, part);
        n -= part;
    }
    return !m_failed;
}

bool CBlkReader::ReadBlock(std::vector<std::uint8_t>& out, std::size_t n)
{
    // Checked before the resize, so a damaged length cannot cause a large allocation.
    if (m_failed || n > Remaining())
    {
        m_failed = true;
        return false;
    }
    out.resize(n);
    return n == 0 || Read(out.data(), n);
}

std::uint8_t CBlkReader::U8()
{
    std::uint8_t v = 0;
    Read(&v, 1);
    return v;
}

std::int16_t CBlkReader::I16()
{
    std::uint8_t b[2];
    Read(b, 2);
    return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::int32_t CBlkReader::I32()
{
    std::uint8_t b[4];
    Read(b, 4);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8)
                                     | (static_cast<std::uint32_t>(b[2]) << 16)
                                     | (static_cast<std::uint32_t>(b[3]) << 24));
}

std::string CBlkReader::CountedText()
{
    const std::uint16_t length = U16();
    std::vector<std::uint8_t> bytes;
    // The sum is formed as size_t: a length of 65535 asks for 65536 bytes instead of wrapping to
    // 0.
    if (!ReadBlock(bytes, static_cast<std::size_t>(length) + 1))
        return {};
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    return FromFileText(text);
}

void WriteLongField(CBlkWriter& out, const CLong& value)
{
    out.CountedText(value.ToText());
}

void ReadLongField(CBlkReader& in, CLong& value, int version)
{
    if (version >= 9)
    {
        const std::string text = in.CountedText();
        if (text == "#")
            value.SetInvalid();
        else
            value.ParseText(text);
        return;
    }
    // The first four of the twelve bytes are not used but must be consumed to reach the value.
    in.I32();
    const int v = in.I32();
    const int state = in.I32();
    value.SetValue(v);
    if (state != VALUESTATE_VALUE)
        value.SetState(state == VALUESTATE_EMPTY ? VALUESTATE_EMPTY : VALUESTATE_INVALID);
}

void WriteDateField(CBlkWriter& out, const CPDate& date)
{
    out.CountedText(date.HasValue() ? date.ToText(3, 0) : std::string());
}

void ReadDateField(CBlkReader& in, CPDate& date, int version)
{
    if (version >= 9)
    {
        const std::string text = in.CountedText();
        if (text.empty())
            date = CPDate(EDateInit::Unset);
        else
            date.Parse(text);
        return;
    }
    // All eight bytes are read before the flag is tested, so the reader ends at the same place for
    // an unset date.
    const int year = in.U16();
    const int month = in.U8();
    const int day = in.U8();
    const int valid = in.I32();
    if (valid)
        date.SetDate(year, month, day);
    else
        date = CPDate(EDateInit::Unset);
}

void WriteBoolField(CBlkWriter& out, bool value)
{
    out.CountedText(value ? "1" : "0");
}

bool ReadBoolField(CBlkReader& in)
{
    // Any other text gives false, and so does the empty text of a failed read.
    return in.CountedText() == "1";
}
