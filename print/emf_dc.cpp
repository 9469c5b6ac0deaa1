/*
 * Builds an enhanced metafile in memory: drawing calls append binary records to one string, and
 * Finish puts a header with the totals in front. The constructor first writes the mapping and text
 * state that later records rely on, so coordinates can stay in twips. A measuring context follows
 * the selected font and supplies text widths and heights. Fonts, pens and brushes pass through
 * SelectNew, which hands out handles and replaces the current object of each kind. Finish belongs
 * last and once, since it adds the end record to the same string.
 */
#include "print/emf_dc.h"

#include "print/utf16.h"

#include <algorithm>

namespace
{
// Record types of the format.
constexpr std::uint32_t EMR_HEADER = 1;
constexpr std::uint32_t EMR_SETWINDOWEXTEX = 9;
constexpr std::uint32_t EMR_SETVIEWPORTEXTEX = 11;
constexpr std::uint32_t EMR_EOF = 14;
constexpr std::uint32_t EMR_SETMAPMODE = 17;
constexpr std::uint32_t EMR_SETBKMODE = 18;
constexpr std::uint32_t EMR_SETTEXTALIGN = 22;
constexpr std::uint32_t EMR_SETTEXTCOLOR = 24;
constexpr std::uint32_t EMR_MOVETOEX = 27;
constexpr std::uint32_t EMR_SELECTOBJECT = 37;
constexpr std::uint32_t EMR_CREATEPEN = 38;
constexpr std::uint32_t EMR_CREATEBRUSHINDIRECT = 39;
constexpr std::uint32_t EMR_DELETEOBJECT = 40;
constexpr std::uint32_t EMR_RECTANGLE = 43;
constexpr std::uint32_t EMR_LINETO = 54;
constexpr std::uint32_t EMR_EXTCREATEFONTINDIRECTW = 82;
constexpr std::uint32_t EMR_EXTTEXTOUTW = 84;
constexpr std::uint32_t kNullPen = 0x80000008u;
constexpr int MM_ANISOTROPIC = 8;

void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutI32(std::string& out, int v) { Put32(out, static_cast<std::uint32_t>(v)); }

void Put16(std::string& out, std::uint16_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>(v >> 8);
}

void PutF32(std::string& out, float f)
{
    std::uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    __builtin_memcpy(&bits, &f, sizeof bits);
    Put32(out, bits);
}
}

CEmfDC::CEmfDC(const CDeviceCaps& caps, const std::string& description)
    : m_caps(caps), m_description(description), m_measure(nullptr, caps)
{
    std::string body;
    // The mapping mode comes before the extents because playback ignores extents set under a fixed
    // mapping mode.
    PutI32(body, MM_ANISOTROPIC);
    Record(EMR_SETMAPMODE, body);
    body.clear();
    // 1440 logical units, an inch in twips, span one inch of device units: at 600 dpi, 720 twips
    // land on 300. An unknown resolution falls back to 1440, one unit per twip.
    PutI32(body, 1440);
    PutI32(body, 1440);
    Record(EMR_SETWINDOWEXTEX, body);
    body.clear();
    PutI32(body, caps.dpiX > 0 ? caps.dpiX : 1440);
    PutI32(body, caps.dpiY > 0 ? caps.dpiY : 1440);
    Record(EMR_SETVIEWPORTEXTEX, body);
    body.clear();
    PutI32(body, 1); // transparent
    Record(EMR_SETBKMODE, body);
    body.clear();
    PutI32(body, 0); // top left
    Record(EMR_SETTEXTALIGN, body);
}

// The size counts the 8 bytes of type and size as well: a 4-byte body gives 12. The format wants
// sizes in multiples of four and nothing is padded here, so callers must hand over a padded body.
void CEmfDC::Record(std::uint32_t type, const std::string& body)
{
    Put32(m_records, type);
    Put32(m_records, static_cast<std::uint32_t>(8 + body.size()));
    m_records += body;
    ++m_recordCount;
}

// Writes create, select, then delete of the object being replaced, whose handle `current` holds (0
// for none). The order matters: an object still selected must not be deleted. Handles count up and
// are not reused.
std::uint32_t CEmfDC::SelectNew(std::uint32_t type, const std::string& body, std::uint32_t& current)
{
    const std::uint32_t handle = m_nextHandle++;
    std::string create;
    Put32(create, handle);
    create += body;
    Record(type, create);
    std::string select;
    Put32(select, handle);
    Record(EMR_SELECTOBJECT, select);
    if (current)
    {
        std::string del;
        Put32(del, current);
        Record(EMR_DELETEOBJECT, del);
    }
    current = handle;
    return handle;
}

void CEmfDC::OnFontSelected()
{
    // The measuring context has to hold the same font, or the widths written with the text would
    // belong to another one. The font record waits for the next text, so a font selected but not
    // used writes nothing.
    m_measure.SelectFont(GetFont());
    m_fontDirty = true;
}

void CEmfDC::DrawTextLine(std::string_view text, int x, int top)
{
    if (text.empty())
        return;
    if (m_fontDirty)
    {
        const CPrintFont& f = GetFont();
        std::string logfont;
        PutI32(logfont, -f.height);
        PutI32(logfont, 0);
        PutI32(logfont, 0);
        PutI32(logfont, 0);
        PutI32(logfont, f.bold ? 700 : 400);
        logfont += static_cast<char>(f.italic);
        logfont += static_cast<char>(f.underline);
        logfont += static_cast<char>(f.strikeout);
        logfont += std::string(4, '\0'); // charset, precisions, quality
        logfont += static_cast<char>(f.pitchAndFamily);
        std::u16string face = utf16::FromUtf8(f.face);
        // Padded with zeros or cut to 31 units; the loop writes the 32nd as the terminator, so the
        // name fills its fixed 64 bytes.
        face.resize(31);
        for (int i = 0; i < 32; ++i)
            Put16(logfont, i < 31 ? static_cast<std::uint16_t>(face[i]) : 0);
        SelectNew(EMR_EXTCREATEFONTINDIRECTW, logfont, m_font);
        m_fontDirty = false;
    }
    if (GetTextColor() != m_lastTextColor)
    {
        std::string body;
        Put32(body, GetTextColor() & 0xFFFFFF);
        Record(EMR_SETTEXTCOLOR, body);
        m_lastTextColor = GetTextColor();
    }
    const std::u16string chars = utf16::FromUtf8(text);
    const std::uint32_t n = static_cast<std::uint32_t>(chars.size());
    const int width = TextWidth(text);
    const int height = GetTextMetrics().height;
    x += GetOffsetX();
    top += GetOffsetY();
    std::string body;
    // Bounds in device units are optional (all zero).
    for (int i = 0; i < 4; ++i)
        PutI32(body, 0);
    Put32(body, 1); // compatible graphics mode
    PutF32(body, 0.0f);
    PutF32(body, 0.0f);
    PutI32(body, x);
    PutI32(body, top);
    Put32(body, n);
    // The text follows the 8-byte record head and 68 bytes of fixed fields. It is padded to four
    // bytes so the advances after it start aligned: 5 units are 10 bytes, padded to 12, and the
    // advances begin at 88.
    const std::uint32_t stringOffset = 76;
    const std::uint32_t stringBytes = (n * 2 + 3) / 4 * 4;
    Put32(body, stringOffset);
    Put32(body, 0); // options
    PutI32(body, x);
    PutI32(body, top);
    PutI32(body, x + width);
    PutI32(body, top + height);
    Put32(body, stringOffset + stringBytes);
    for (char16_t c : chars)
        Put16(body, static_cast<std::uint16_t>(c));
    body.append(stringBytes - n * 2, '\0');
    // Advances spread evenly over the measured width.
    int done = 0;
    // Each advance is the difference of two running totals, so rounding does not pile up and the
    // sum is exactly the width: 100 over 3 units gives 33, 33, 34. The product is taken in 64 bits
    // to avoid overflow.
    for (std::uint32_t i = 0; i < n; ++i)
    {
        const int next = static_cast<int>(static_cast<long long>(width) * (i + 1) / n);
        PutI32(body, next - done);
        done = next;
    }
    Record(EMR_EXTTEXTOUTW, body);
}

void CEmfDC::DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width)
{
    if (style == kLineNone)
        return;
    std::string pen;
    Put32(pen, style == kLineSolid ? 0u : 2u); // solid or dotted
    PutI32(pen, width);
    PutI32(pen, 0);
    Put32(pen, color & 0xFFFFFF);
    SelectNew(EMR_CREATEPEN, pen, m_pen);
    std::string body;
    PutI32(body, x1 + GetOffsetX());
    PutI32(body, y1 + GetOffsetY());
    Record(EMR_MOVETOEX, body);
    body.clear();
    PutI32(body, x2 + GetOffsetX());
    PutI32(body, y2 + GetOffsetY());
    Record(EMR_LINETO, body);
}

void CEmfDC::FillRect(const CPrintRect& rect, PrintColor color)
{
    if (color & kNoColor)
        return;
    std::string brush;
    Put32(brush, 0); // solid
    Put32(brush, color & 0xFFFFFF);
    Put32(brush, 0);
    SelectNew(EMR_CREATEBRUSHINDIRECT, brush, m_brush);
    std::string pen;
    // The stock null pen keeps the rectangle without an outline. It is selected before the old pen
    // is deleted, and m_pen goes back to 0 so that the next DrawLine does not delete that handle
    // again.
    Put32(pen, kNullPen);
    Record(EMR_SELECTOBJECT, pen);
    if (m_pen)
    {
        std::string del;
        Put32(del, m_pen);
        Record(EMR_DELETEOBJECT, del);
        m_pen = 0;
    }
    std::string body;
    PutI32(body, rect.left + GetOffsetX());
    PutI32(body, rect.top + GetOffsetY());
    PutI32(body, rect.right + GetOffsetX());
    PutI32(body, rect.bottom + GetOffsetY());
    Record(EMR_RECTANGLE, body);
}

std::string CEmfDC::Finish(int frameWidth, int frameHeight)
{
    std::string eof;
    Put32(eof, 0);
    Put32(eof, 16);
    Put32(eof, 20);
    Record(EMR_EOF, eof);

    const int dpiX = m_caps.dpiX > 0 ? m_caps.dpiX : 1440;
    const int dpiY = m_caps.dpiY > 0 ? m_caps.dpiY : 1440;
    // Hundredths of a millimetre to device units, 2540 to the inch: 21590 at 600 dpi is 5100.
    const int devWidth = static_cast<int>(static_cast<long long>(frameWidth) * dpiX / 2540);
    const int devHeight = static_cast<int>(static_cast<long long>(frameHeight) * dpiY / 2540);
    std::u16string description = utf16::FromUtf8(m_description);
    description += u'\0';
    description += u'\0';
    const std::uint32_t headerSize = 108;
    // The length includes both terminators: "Doc" makes 5 units, 10 bytes, padded to 12 so the
    // first record starts aligned.
    const std::uint32_t descriptionBytes = (static_cast<std::uint32_t>(description.size()) * 2 + 3) / 4 * 4;
    std::string header;
    PutI32(header, 0); // bounds, device units, inclusive
    PutI32(header, 0);
    PutI32(header, std::max(0, devWidth - 1));
    PutI32(header, std::max(0, devHeight - 1));
    PutI32(header, 0); // frame, 0.01 mm, inclusive
    PutI32(header, 0);
    PutI32(header, std::max(0, frameWidth - 1));
    PutI32(header, std::max(0, frameHeight - 1));
    Put32(header, 0x464D4520); // " EMF"
    Put32(header, 0x10000);
    const std::uint32_t total = headerSize + descriptionBytes + static_cast<std::uint32_t>(m_records.size());
    Put32(header, total);
    Put32(header, m_recordCount + 1);
    // Handle 0 is reserved for the metafile itself, so the next free handle equals the table size:
    // handles 1 to 3 make 4.
    Put16(header, static_cast<std::uint16_t>(m_nextHandle));
    Put16(header, 0);
    Put32(header, static_cast<std::uint32_t>(description.size()));
    Put32(header, headerSize);
    Put32(header, 0); // palette entries
    PutI32(header, devWidth);
    PutI32(header, devHeight);
    PutI32(header, frameWidth / 100);
    PutI32(header, frameHeight / 100);
    Put32(header, 0); // no pixel format
    Put32(header, 0);
    Put32(header, 0); // no OpenGL
    PutI32(header, frameWidth * 10);
    PutI32(header, frameHeight * 10);
    std::string out;
    Put32(out, EMR_HEADER);
    Put32(out, headerSize + descriptionBytes);
    out += header;
    for (char16_t c : description)
        Put16(out, static_cast<std::uint16_t>(c));
    out.append(descriptionBytes - description.size() * 2, '\0');
    out += m_records;
    return out;
}
