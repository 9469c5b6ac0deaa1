#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A block layout resource (resource type 257): one form part of framed
// boxes, labels, value cells and buttons on an A4 page, in twips.
//
// Binary form, little-endian, byte-packed:
//   0  i16  new-page flag        2 i16 page-anchored flag   4 8 reserved bytes
//   12 i16  S, size of the string block; 14 S bytes of NUL-terminated
//           Windows-1252 strings, addressed by byte offset
//   14+S i16 N; then N items of 21 bytes:
//     0 i16 left, 2 u16 top, 4 i16 right, 6 u16 bottom, 8 u8 section,
//     9 u16 item word (bits 0-3 kind, 4-5 background, 6-9 content kind,
//       10-14 font, 15 spare), 11 u16 cell id, 13 u16 frame flags,
//     15 u16 display flags, 17 i16 text offset, 19 i16 second text offset.
// The resource ends right after the last item.

inline constexpr int kLayoutItemSize = 21;
inline constexpr int kLayoutFontCount = 29;
inline constexpr std::uint8_t kSectionRemoved = 255;

// Item kinds.
inline constexpr int kItemBox = 0;
inline constexpr int kItemText = 1;
inline constexpr int kItemButton = 2;
inline constexpr int kItemPageBreak = 3;
inline constexpr int kItemSplitValue = 4;
inline constexpr int kItemAsIs = 5;
inline constexpr int kItemGroupStart = 7;
inline constexpr int kItemGroupEnd = 8;

struct BlkLayoutItem
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    std::uint8_t section = 0;
    std::uint16_t word = 0;
    std::uint16_t cell = 0;
    std::uint16_t frame = 0;
    std::uint16_t display = 0;
    std::int16_t text = 0;
    std::int16_t text2 = 0;

    int Kind() const { return word & 0x0F; }
    int Background() const { return (word >> 4) & 0x03; }
    int Content() const { return (word >> 6) & 0x0F; }
    int Font() const { return (word >> 10) & 0x1F; }
    void SetKind(int kind) { word = static_cast<std::uint16_t>((word & ~0x0F) | (kind & 0x0F)); }
    void SetContent(int content)
    {
        word = static_cast<std::uint16_t>((word & ~0x03C0) | ((content & 0x0F) << 6));
    }
    bool IsRemoved() const { return section == kSectionRemoved; }
};

struct CBlkLayout
{
    int newPage = 0;
    int anchored = 0;
    std::uint8_t reserved[8] = {};
    std::vector<std::uint8_t> strings;
    std::vector<BlkLayoutItem> items;

    // The string at `offset` of the string block (Windows-1252 bytes), up to
    // its NUL or the block's end; empty outside the block.
    std::string StringAt(int offset) const;
};

// Parses the binary form; false (with `error` set) for anything that is not
// exactly a layout: short, sizes that disagree, text offsets outside the
// string block, fonts beyond the 29.
bool ParseLayout(std::span<const std::uint8_t> bytes, CBlkLayout& layout, std::string* error = nullptr);
std::vector<std::uint8_t> SerializeLayout(const CBlkLayout& layout);
// The readable text form of a layout (the form of resources/layouts/), so
// that a binary layout can be read back and compared with its source.
std::string LayoutToText(const CBlkLayout& layout, int number);

// The layouts the program carries, compiled from resources/layouts/ by the
// build: the bytes of resource `number`, empty when there is none.
std::span<const std::uint8_t> FindLayoutResource(int number);
// Tests put their own layouts in place of the program's (null restores).
using LayoutResourceFinder = std::span<const std::uint8_t> (*)(int number);
void SetLayoutResourceFinder(LayoutResourceFinder finder);
std::span<const std::uint8_t> LookupLayoutResource(int number);

// The numbers of the compiled layouts, ascending.
std::vector<int> GetCompiledLayoutNumbers();

// The 29 layout fonts.
struct BlkFontDef
{
    const char* face;
    int points;
    int weight; // 400 normal, 700 bold
    bool italic;
    int pitchAndFamily;
};
extern const BlkFontDef kBlkFonts[kLayoutFontCount];

// One font of a font set as the drawing asks for it.
struct BlkFont
{
    std::string face;
    int height = 0; // negative: the character height in device units
    int weight = 400;
    bool italic = false;
    int pitchAndFamily = 0x20;
};

// The 29 layout fonts for the screen (mode 0) or a printer (mode 1). A
// face can be replaced through the settings ("ScreenFont" or
// "PrinterFont", keyed by the default face); sizes become pixels of the
// display or twips.
class BlkFontSet
{
public:
    using FaceReader = std::string (*)(const std::string& section, const std::string& face);
    void Create(int mode, int logPixelsY, FaceReader reader = nullptr);
    void Destroy();
    bool IsLoaded() const { return m_loaded; }
    int GetMode() const { return m_mode; }
    int GetCount() const { return m_loaded ? kLayoutFontCount : 0; }
    const BlkFont& Get(int index) const { return m_fonts[index < 0 || index >= kLayoutFontCount ? 0 : index]; }

private:
    int m_mode = 0;
    bool m_loaded = false;
    BlkFont m_fonts[kLayoutFontCount];
};
