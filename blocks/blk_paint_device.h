#pragma once

#include <cstdint>
#include <string_view>

struct BlkFont;

// A rectangle in the units of a paint device: right and bottom exclusive.
struct BlkRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const BlkRect&) const = default;
};

// Colours 0x00BBGGRR; the top byte set means "none".
using BlkColor = std::uint32_t;
inline constexpr BlkColor kBlkNoColor = 0xFF000000u;
inline constexpr BlkColor kBlkBlack = 0x000000;
inline constexpr BlkColor kBlkWhite = 0xFFFFFF;

// A pen: width 0 is one device pixel.
struct BlkPen
{
    int width = 0;
    bool dotted = false;
    bool operator==(const BlkPen&) const = default;
};

// What the layout page drawing needs of a screen, preview or printer
// surface. Units are the device's: pixels on screen, twips on paper. The
// block pages are drawn through it, and blocks draw their own page
// decorations on it.
class IBlkPaintDevice
{
public:
    virtual ~IBlkPaintDevice() = default;

    virtual bool IsPrinting() const = 0;
    // Pixels per inch horizontally.
    virtual int GetDpiX() const = 0;
    // Whether any part of the rectangle lies in the area being drawn.
    virtual bool IsVisible(const BlkRect& rect) const = 0;

    // Outline inside the rectangle with the pen, filled with `fill` (or
    // hollow with kBlkNoColor).
    virtual void Rectangle(const BlkRect& rect, const BlkPen& pen, BlkColor fill) = 0;
    // As Rectangle with corners rounded by an ellipse `corner` units wide.
    virtual void RoundRect(const BlkRect& rect, int corner, const BlkPen& pen, BlkColor fill) = 0;
    virtual void Ellipse(const BlkRect& rect, const BlkPen& pen) = 0;
    virtual void FillRect(const BlkRect& rect, BlkColor color) = 0;
    // A black line from the first point up to (not including) the second.
    virtual void Line(int x1, int y1, int x2, int y2, const BlkPen& pen) = 0;
    virtual void SetPixel(int x, int y, BlkColor color) = 0;

    virtual void SelectFont(const BlkFont& font) = 0;
    virtual int TextWidth(std::string_view text) = 0;
    // The character height of the selected font (without internal leading).
    virtual int CharHeight() = 0;
    // Text (UTF-8) laid out in the rectangle with DrawText flags.
    virtual void DrawText(std::string_view text, const BlkRect& rect, unsigned flags, BlkColor color) = 0;

    // The warning sound of a refused request.
    virtual void Beep() {}
};
