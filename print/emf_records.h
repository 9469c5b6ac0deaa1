#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

// Reading enhanced metafiles (the published EMF format) from their bytes:
// the header and the record list, every read checked against the record's
// own size, so that a damaged file is refused and never read past its end.
namespace emf
{
// Record types.
constexpr std::uint32_t EMR_HEADER = 1;
constexpr std::uint32_t EMR_POLYGON = 3;
constexpr std::uint32_t EMR_POLYLINE = 4;
constexpr std::uint32_t EMR_POLYLINETO = 6;
constexpr std::uint32_t EMR_SETWINDOWEXTEX = 9;
constexpr std::uint32_t EMR_SETWINDOWORGEX = 10;
constexpr std::uint32_t EMR_SETVIEWPORTEXTEX = 11;
constexpr std::uint32_t EMR_EOF = 14;
constexpr std::uint32_t EMR_SETMAPMODE = 17;
constexpr std::uint32_t EMR_SETTEXTALIGN = 22;
constexpr std::uint32_t EMR_SETTEXTCOLOR = 24;
constexpr std::uint32_t EMR_MOVETOEX = 27;
constexpr std::uint32_t EMR_INTERSECTCLIPRECT = 30;
constexpr std::uint32_t EMR_SAVEDC = 33;
constexpr std::uint32_t EMR_RESTOREDC = 34;
constexpr std::uint32_t EMR_SELECTOBJECT = 37;
constexpr std::uint32_t EMR_CREATEPEN = 38;
constexpr std::uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr std::uint32_t EMR_DELETEOBJECT = 40;
constexpr std::uint32_t EMR_ELLIPSE = 42;
constexpr std::uint32_t EMR_RECTANGLE = 43;
constexpr std::uint32_t EMR_ROUNDRECT = 44;
constexpr std::uint32_t EMR_ARC = 45;
constexpr std::uint32_t EMR_LINETO = 54;
constexpr std::uint32_t EMR_ARCTO = 55;
constexpr std::uint32_t EMR_SETARCDIRECTION = 57;
constexpr std::uint32_t EMR_EXTSELECTCLIPRGN = 75;
constexpr std::uint32_t EMR_BITBLT = 76;
constexpr std::uint32_t EMR_STRETCHBLT = 77;
constexpr std::uint32_t EMR_STRETCHDIBITS = 81;
constexpr std::uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr std::uint32_t EMR_EXTTEXTOUTA = 83;
constexpr std::uint32_t EMR_EXTTEXTOUTW = 84;
constexpr std::uint32_t EMR_POLYGON16 = 86;
constexpr std::uint32_t EMR_POLYLINE16 = 87;
constexpr std::uint32_t EMR_POLYLINETO16 = 89;

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"

// Map modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_TWIPS = 6;
constexpr int MM_ISOTROPIC = 7;
constexpr int MM_ANISOTROPIC = 8;

struct CRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// What the header record tells.
struct CHeader
{
    CRect bounds;               // device units, inclusive
    CRect frame;                // 0.01 mm, inclusive
    std::uint32_t bytes = 0;    // size of the whole metafile
    std::uint32_t records = 0;
    std::uint16_t handles = 0;
    std::int32_t deviceWidth = 0; // the reference device, in its units
    std::int32_t deviceHeight = 0;
    std::int32_t millimetresWidth = 0; // the same in millimetres
    std::int32_t millimetresHeight = 0;
    std::int32_t micrometresWidth = 0; // 0 when the header is of the short form
    std::int32_t micrometresHeight = 0;
};

// A record that claims more than it holds.
struct CBrokenRecord : std::runtime_error
{
    CBrokenRecord() : std::runtime_error("broken metafile record") {}
};

// One record: its type and its bytes (the type and size fields included).
// Every read is checked; one beyond the record throws CBrokenRecord.
class CRecord
{
public:
    CRecord(std::uint32_t type, std::string_view bytes) : m_type(type), m_bytes(bytes) {}
    std::uint32_t Type() const { return m_type; }
    std::size_t Size() const { return m_bytes.size(); }
    std::string_view Bytes() const { return m_bytes; }
    std::uint32_t U32(std::size_t at) const;
    std::int32_t I32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    std::uint16_t U16(std::size_t at) const;
    std::int16_t I16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint8_t U8(std::size_t at) const;
    CRect Rect(std::size_t at) const;
    // `count` items of `itemSize` bytes from `at`, checked; the view.
    std::string_view Span(std::size_t at, std::uint64_t count, std::size_t itemSize) const;

private:
    std::uint32_t m_type;
    std::string_view m_bytes;
};

// Reads the header record; false when the bytes do not begin with one.
bool ReadHeader(std::string_view bytes, CHeader& header);

// Calls `visit` for each record in order up to the end-of-file record. False
// when the list is broken (no header first, a record shorter than its type
// and size, a size that is not a multiple of four, a record past the
// metafile's end or the metafile's size past the bytes) or when `visit`
// answered false; `visit` is never called past the first broken record.
bool EnumRecords(std::string_view bytes, const std::function<bool(const CRecord&)>& visit);
}
