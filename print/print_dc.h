#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The drawing context every print command plays onto and the layout engine
// measures with. Logical units are twips (1440 per inch) from the paper's
// top-left corner, y downwards. The base class does all text layout (line
// breaking, alignment, the DrawText-style flags) on top of a few primitives,
// so every context lays text out the same way; the cairo context supplies
// Pango metrics, tests a context with fixed metrics.

// Colours are 0x00BBGGRR; the top byte set means "none".
using PrintColor = std::uint32_t;
constexpr PrintColor kNoColor = 0xFF000000u;

// DrawText flags, with the values the stored layouts use.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

struct CPrintRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CPrintRect&) const = default;
};

// A font as the stored layouts describe it; the height is the character
// (em) height in twips.
struct CPrintFont
{
    std::string face = "Arial";
    std::uint8_t pitchAndFamily = 0x20;
    int height = 200;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const CPrintFont&) const = default;
};

struct CPrintTextMetrics
{
    int height = 0;          // ascent + descent
    int ascent = 0;
    int internalLeading = 0; // height - character height
    int aveCharWidth = 0;
};

// What a device tells about its paper, in its own units (dots).
struct CDeviceCaps
{
    int physWidth = 0;  // whole paper
    int physHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
    int offsetX = 0;    // unprintable left/top strip
    int offsetY = 0;
    int printableWidthMm = 0; // printable area in mm
    int printableHeightMm = 0;
};

// Border and line styles: 0 solid, 5 none, anything else dotted.
constexpr int kLineSolid = 0;
constexpr int kLineNone = 5;

class CPrintDC
{
public:
    virtual ~CPrintDC() = default;

    // Device description (paper, resolution); SetupPage reads it.
    virtual CDeviceCaps GetDeviceCaps() const = 0;

    void SelectFont(const CPrintFont& font);
    const CPrintFont& GetFont() const { return m_font; }
    void SetTextColor(PrintColor color) { m_textColor = color; }
    PrintColor GetTextColor() const { return m_textColor; }

    // Width of one line of text in the current font.
    virtual int TextWidth(std::string_view text) = 0;
    virtual CPrintTextMetrics GetTextMetrics() = 0;

    // Drawing primitives. A context that only measures draws nothing.
    virtual void DrawTextLine(std::string_view text, int x, int top) = 0;
    // width 0 is a hairline.
    virtual void DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width = 0) = 0;
    virtual void FillRect(const CPrintRect& rect, PrintColor color) = 0;
    // Draws the picture file scaled into the box with the alignment (0 left,
    // 1 centre, 2 right); false when the file cannot be read.
    virtual bool DrawPicture(const std::string& file, const CPrintRect& box, int alignment) = 0;

    // Shifts logical 0 by the printing offset (twips).
    void SetPrintingOffset(int dx, int dy);
    int GetOffsetX() const { return m_offsetX; }
    int GetOffsetY() const { return m_offsetY; }

    // DrawText with the flags above: lays the text out in the rectangle and,
    // unless DT_CALCRECT is given, draws it. Returns the height of the text;
    // with DT_CALCRECT the rectangle becomes the text's bounding box.
    int DrawText(std::string_view text, CPrintRect& rect, unsigned flags);

    // The size of a single line (width, tmHeight).
    void GetTextExtent(std::string_view text, int& cx, int& cy);

protected:
    virtual void OnFontSelected() {}

private:
    CPrintFont m_font;
    PrintColor m_textColor = 0;
    int m_offsetX = 0;
    int m_offsetY = 0;
};

namespace print_text
{
// Number of code points of a UTF-8 text.
std::size_t CountChars(std::string_view text);
// Byte length of the first `chars` code points.
std::size_t CharsToBytes(std::string_view text, std::size_t chars);
}
