/*
 * Converts block layouts between their binary resource form, the CBlkLayout structure and a
 * readable text, and prepares the fonts that layout items refer to by index. ParseLayout checks
 * the sizes before it reads the parts they describe, then each item's text offsets and font, so
 * later code can use them as indices. SerializeLayout writes the same fields in the same order,
 * and LayoutToText prints them with the string offsets the items use. LookupLayoutResource
 * supplies the bytes, from a replacement finder if one is set. BlkFontSet derives its sizes from
 * the same font table that bounds the item fonts.
 */
#include "blocks/blk_layout.h"

#include <cstdio>

#include "util/value/codepage.h"
#include "util/value/utf8.h"

// The position in this table is the font number stored in bits 10-14 of an item's word, so entries
// must not be reordered or removed: existing layouts would be drawn in other fonts. Equal entries
// therefore have to stay separate too.
const BlkFontDef kBlkFonts[kLayoutFontCount] = {
    {"Arial", 8, 700, false, 0x20},          {"Arial", 11, 400, false, 0x20},
    {"Arial", 15, 700, false, 0x20},         {"Arial", 12, 700, false, 0x20},
    {"Arial", 7, 400, false, 0x20},          {"Arial", 9, 400, false, 0x20},
    {"Arial", 8, 400, false, 0x20},          {"Arial", 12, 400, false, 0x20},
    {"Arial", 11, 400, false, 0x20},         {"Arial", 27, 700, false, 0x20},
    {"Arial", 7, 700, false, 0x20},          {"Arial", 9, 700, false, 0x20},
    {"Arial", 7, 700, false, 0x20},          {"MS Sans Serif", 8, 700, false, 0x20},
    {"Courier New", 10, 400, false, 0x30},   {"Arial", 8, 700, false, 0x20},
    {"Arial", 8, 700, true, 0x20},           {"Arial", 9, 400, true, 0x20},
    {"Arial", 10, 400, false, 0x20},         {"Arial", 10, 700, false, 0x20},
    {"Arial", 9, 700, false, 0x20},          {"Courier New", 10, 700, false, 0x30},
    {"Arial", 12, 400, false, 0x20},         {"Arial", 7, 400, true, 0x20},
    {"Arial", 20, 700, false, 0x20},         {"Arial", 8, 400, true, 0x20},
    {"Arial", 14, 700, true, 0x20},          {"Arial", 10, 700, false, 0x20},
    {"Arial", 9, 400, false, 0x20},
};

namespace
{
// Neither this nor U16At checks the range; ParseLayout must have proved that at + 1 lies inside
// the bytes.
int I16At(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

int U16At(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8);
}

// Keeps the low 16 bits, which serves signed and unsigned fields alike: 40000 becomes the bytes 40
// 9C, which U16At reads as 40000 and I16At as -25536.
void Put16(std::vector<std::uint8_t>& out, int v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

bool Fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// These five bytes have no character in Windows-1252, so Quote writes them as \xNN to keep the
// byte visible in the text.
bool IsUndefined1252(unsigned char c)
{
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// The quoted text form of Windows-1252 bytes: UTF-8 for the printable
// characters, \\ \" and \xNN for the rest.
std::string Quote(const std::string& bytes)
{
    std::string out = "\"";
    for (unsigned char c : bytes)
    {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c < 0x20 || c == 0x7F || IsUndefined1252(c))
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
        else if (c < 0x80)
            out += static_cast<char>(c);
        else
            out += DecodeToUtf8(std::string(1, static_cast<char>(c)), ECodePage::Windows1252);
    }
    return out + "\"";
}

LayoutResourceFinder g_finder = nullptr;
} // namespace

// An offset need not be the start of a string: in "Amount", NUL, "Date", offset 7 gives "Date" and
// offset 8 gives "ate".
std::string CBlkLayout::StringAt(int offset) const
{
    if (offset < 0 || static_cast<std::size_t>(offset) >= strings.size())
        return {};
    std::string text;
    for (std::size_t i = static_cast<std::size_t>(offset); i < strings.size() && strings[i] != 0; ++i)
        text += static_cast<char>(strings[i]);
    return text;
}

bool ParseLayout(std::span<const std::uint8_t> bytes, CBlkLayout& layout, std::string* error)
{
    // Cleared first so that nothing of an earlier layout survives. After a failure the structure
    // can hold the parts read so far and should not be used.
    layout = CBlkLayout();
    // The smallest layout is 14 bytes up to the string block plus the 2 bytes of the item count.
    if (bytes.size() < 16)
        return Fail(error, "shorter than a layout header");
    layout.newPage = I16At(bytes, 0);
    layout.anchored = I16At(bytes, 2);
    for (int i = 0; i < 8; ++i)
        layout.reserved[i] = bytes[4 + i];
    const int s = I16At(bytes, 12);
    // The 16 includes the item count behind the strings, so the read at 14 + s stays inside the
    // resource.
    if (s < 0 || static_cast<std::size_t>(s) + 16 > bytes.size())
        return Fail(error, "string block size outside the resource");
    layout.strings.assign(bytes.begin() + 14, bytes.begin() + 14 + s);
    const int n = I16At(bytes, 14 + static_cast<std::size_t>(s));
    // An exact match, not a minimum: with 10 string bytes and 2 items the resource must have 16 +
    // 10 + 42 = 68 bytes. This is what keeps the item reads below in range.
    if (n < 0 || bytes.size() != 16 + static_cast<std::size_t>(s) + static_cast<std::size_t>(n) * kLayoutItemSize)
        return Fail(error, "item count does not match the resource size");
    layout.items.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
    {
        const std::size_t at = 16 + static_cast<std::size_t>(s) + static_cast<std::size_t>(i) * kLayoutItemSize;
        BlkLayoutItem& item = layout.items[static_cast<std::size_t>(i)];
        item.left = I16At(bytes, at);
        item.top = U16At(bytes, at + 2);
        item.right = I16At(bytes, at + 4);
        item.bottom = U16At(bytes, at + 6);
        item.section = bytes[at + 8];
        item.word = static_cast<std::uint16_t>(U16At(bytes, at + 9));
        item.cell = static_cast<std::uint16_t>(U16At(bytes, at + 11));
        item.frame = static_cast<std::uint16_t>(U16At(bytes, at + 13));
        item.display = static_cast<std::uint16_t>(U16At(bytes, at + 15));
        item.text = static_cast<std::int16_t>(I16At(bytes, at + 17));
        item.text2 = static_cast<std::int16_t>(I16At(bytes, at + 19));
        // Without a string block the only offset allowed is 0, for which StringAt returns an empty
        // text.
        if (item.text < 0 || item.text2 < 0 || (s > 0 && (item.text >= s || item.text2 >= s))
            || (s == 0 && (item.text != 0 || item.text2 != 0)))
            return Fail(error, "item " + std::to_string(i) + ": text offset outside the string block");
        // Five bits can hold 0 to 31, so 29 to 31 have to be refused before they are used as a
        // font index.
        if (item.Font() >= kLayoutFontCount)
            return Fail(error, "item " + std::to_string(i) + ": font index beyond the 29 fonts");
    }
    return true;
}

// The field order must stay that of ParseLayout. The string size and the item count may each be at
// most 32767, because they are read back as signed 16-bit numbers.
std::vector<std::uint8_t> SerializeLayout(const CBlkLayout& layout)
{
    std::vector<std::uint8_t> out;
    Put16(out, layout.newPage);
    Put16(out, layout.anchored);
    out.insert(out.end(), layout.reserved, layout.reserved + 8);
    Put16(out, static_cast<int>(layout.strings.size()));
    out.insert(out.end(), layout.strings.begin(), layout.strings.end());
    Put16(out, static_cast<int>(layout.items.size()));
    for (const BlkLayoutItem& item : layout.items)
    {
        Put16(out, item.left);
        Put16(out, item.top);
        Put16(out, item.right);
        Put16(out, item.bottom);
        out.push_back(item.section);
        Put16(out, item.word);
        Put16(out, item.cell);
        Put16(out, item.frame);
        Put16(out, item.display);
        Put16(out, item.text);
        Put16(out, item.text2);
    }
    return out;
}

std::string LayoutToText(const CBlkLayout& layout, int number)
{
    std::string out;
    char line[256];
    std::snprintf(line, sizeof line, "layout %d\nnewpage %d\nanchored %d\nreserved ", number, layout.newPage,
                  layout.anchored);
    out += line;
    for (std::uint8_t b : layout.reserved)
    {
        std::snprintf(line, sizeof line, "%02X", b);
        out += line;
    }
    out += "\n";
    std::size_t start = 0;
    const auto& s = layout.strings;
    while (start < s.size())
    {
        std::size_t end = start;
        // Each string is listed with its start offset, the number the items' text fields hold. The
        // bytes A, NUL, NUL, B, NUL give string 0 "A", string 2 "" and string 3 "B".
        while (end < s.size() && s[end] != 0)
            ++end;
        const std::string text(s.begin() + static_cast<std::ptrdiff_t>(start), s.begin() + static_cast<std::ptrdiff_t>(end));
        if (end == s.size())
        {
            // A string block that does not end with a NUL.
            out += "tail " + Quote(text) + "\n";
            break;
        }
        out += "string " + std::to_string(start) + " " + Quote(text) + "\n";
        start = end + 1;
    }
    for (const BlkLayoutItem& item : layout.items)
    {
        // The item word is printed split into its bit fields; 0x0941 shows as kind 1, background
        // 0, content 5, font 2 and spare 0.
        std::snprintf(line, sizeof line,
                      "item %d %d %d %d section=%d kind=%d bg=%d content=%d font=%d spare=%d cell=%d "
                      "frame=0x%04X display=0x%04X text=%d text2=%d\n",
                      item.left, item.top, item.right, item.bottom, item.section, item.Kind(), item.Background(),
                      item.Content(), item.Font(), (item.word >> 15) & 1, item.cell, item.frame, item.display,
                      item.text, item.text2);
        out += line;
    }
    return out;
}

void SetLayoutResourceFinder(LayoutResourceFinder finder)
{
    g_finder = finder;
}

std::span<const std::uint8_t> LookupLayoutResource(int number)
{
    return g_finder ? g_finder(number) : FindLayoutResource(number);
}

void BlkFontSet::Create(int mode, int logPixelsY, FaceReader reader)
{
    m_mode = mode;
    for (int i = 0; i < kLayoutFontCount; ++i)
    {
        const BlkFontDef& def = kBlkFonts[i];
        BlkFont& font = m_fonts[i];
        font.face = def.face;
        if (reader)
        {
            const std::string face = reader(mode == 0 ? "ScreenFont" : "PrinterFont", def.face);
            // An empty answer keeps the default face; a replacement is cut to 31 characters.
            if (!face.empty())
                font.face = face.substr(0, 31);
        }
        // Multiplied before dividing, to lose only the final fraction. 8 points become -10 on a 96
        // dpi screen and -160 twips on a printer, where logPixelsY plays no part.
        font.height = mode == 0 ? -(def.points * logPixelsY / 72) : -(def.points * 1440 / 72);
        font.weight = def.weight;
        font.italic = def.italic;
        font.pitchAndFamily = def.pitchAndFamily;
    }
    m_loaded = true;
}

void BlkFontSet::Destroy()
{
    // The font entries stay in place and Get still returns them; GetCount drops to 0 until the
    // next Create.
    m_loaded = false;
}
