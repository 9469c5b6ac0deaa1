#include "print/emf_records.h"

namespace emf
{
namespace
{
std::uint32_t Raw32(std::string_view bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

constexpr std::size_t kShortHeader = 88;
constexpr std::size_t kLongHeader = 108;
}

std::uint32_t CRecord::U32(std::size_t at) const
{
    if (at > m_bytes.size() || m_bytes.size() - at < 4)
        throw CBrokenRecord();
    return Raw32(m_bytes, at);
}

std::uint16_t CRecord::U16(std::size_t at) const
{
    if (at > m_bytes.size() || m_bytes.size() - at < 2)
        throw CBrokenRecord();
    return static_cast<std::uint16_t>(static_cast<unsigned char>(m_bytes[at]) |
                                      (static_cast<unsigned char>(m_bytes[at + 1]) << 8));
}

std::uint8_t CRecord::U8(std::size_t at) const
{
    if (at >= m_bytes.size())
        throw CBrokenRecord();
    return static_cast<std::uint8_t>(m_bytes[at]);
}

CRect CRecord::Rect(std::size_t at) const
{
    return {I32(at), I32(at + 4), I32(at + 8), I32(at + 12)};
}

std::string_view CRecord::Span(std::size_t at, std::uint64_t count, std::size_t itemSize) const
{
    if (at > m_bytes.size() || itemSize == 0 || count > (m_bytes.size() - at) / itemSize)
        throw CBrokenRecord();
    return m_bytes.substr(at, static_cast<std::size_t>(count) * itemSize);
}

bool ReadHeader(std::string_view bytes, CHeader& header)
{
    if (bytes.size() < kShortHeader || Raw32(bytes, 0) != EMR_HEADER)
        return false;
    const std::uint32_t size = Raw32(bytes, 4);
    if (size < kShortHeader || size > bytes.size() || Raw32(bytes, 40) != kSignature)
        return false;
    const CRecord record(EMR_HEADER, bytes.substr(0, size));
    header.bounds = record.Rect(8);
    header.frame = record.Rect(24);
    header.bytes = record.U32(48);
    header.records = record.U32(52);
    header.handles = record.U16(56);
    header.deviceWidth = record.I32(72);
    header.deviceHeight = record.I32(76);
    header.millimetresWidth = record.I32(80);
    header.millimetresHeight = record.I32(84);
    header.micrometresWidth = header.micrometresHeight = 0;
    if (size >= kLongHeader)
    {
        // The long form adds the reference device's size in micrometres.
        header.micrometresWidth = record.I32(100);
        header.micrometresHeight = record.I32(104);
    }
    return true;
}

bool EnumRecords(std::string_view bytes, const std::function<bool(const CRecord&)>& visit)
{
    CHeader header;
    if (!ReadHeader(bytes, header) || header.bytes > bytes.size())
        return false;
    const std::string_view metafile = bytes.substr(0, header.bytes);
    std::size_t at = 0;
    while (at < metafile.size())
    {
        if (metafile.size() - at < 8)
            return false;
        const std::uint32_t type = Raw32(metafile, at);
        const std::uint32_t size = Raw32(metafile, at + 4);
        if (size < 8 || size % 4 != 0 || size > metafile.size() - at)
            return false;
        if (!visit(CRecord(type, metafile.substr(at, size))))
            return false;
        if (type == EMR_EOF)
            return true;
        at += size;
    }
    return true;
}
}
