/*
 * Turns the page renderer's shapes and texts into line, fill and text calls on a print context.
 * Outlines are built from straight lines, with curves made of short chords by Arc, and Style and
 * Width translate the pen. Rectangles exclude their right and bottom edges, so the outline methods
 * step one unit in. The font is state of the context and has to be selected before text is
 * measured or drawn.
 */
#include "blocks/render/blk_print_device.h"

#include <cmath>
#include <numbers>

#include "blocks/blk_layout.h"
#include "print/print_dc.h"

namespace
{
int Style(const BlkPen& pen)
{
    return pen.dotted ? 1 : kLineSolid;
}
} // namespace

int CBlkPrintDevice::Width(const BlkPen& pen) const
{
    // Width 0 is one device unit on screen (pixels); on paper the print
    // context's hairline.
    return pen.width > 0 ? pen.width : (m_printing ? 0 : 1);
}

// The comparisons are strict: a rectangle that merely touches the edge of the visible area counts
// as outside.
bool CBlkPrintDevice::IsVisible(const BlkRect& r) const
{
    return r.left < m_visible.right && r.right > m_visible.left && r.top < m_visible.bottom
           && r.bottom > m_visible.top;
}

void CBlkPrintDevice::Rectangle(const BlkRect& r, const BlkPen& pen, BlkColor fill)
{
    if (fill != kBlkNoColor)
        FillRect(r, fill);
    // The outline lies inside: its right and bottom lines one unit in.
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    m_dc.DrawLine(r.left, r.top, right, r.top, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(right, r.top, right, bottom, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(right, bottom, r.left, bottom, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(r.left, bottom, r.left, r.top, kBlkBlack, Style(pen), Width(pen));
}

// Draws the curve as 12 chords, 7.5 degrees each for a quarter. Angles are in radians, and as y
// grows downwards they run clockwise on the page: -pi / 2 is the top, 0 the right. Neighbouring
// arcs round their shared end points the same way, so they meet.
void CBlkPrintDevice::Arc(int cx, int cy, int rx, int ry, double from, double to, const BlkPen& pen)
{
    constexpr int kSteps = 12;
    int px = cx + static_cast<int>(std::lround(rx * std::cos(from)));
    int py = cy + static_cast<int>(std::lround(ry * std::sin(from)));
    for (int i = 1; i <= kSteps; ++i)
    {
        const double a = from + (to - from) * i / kSteps;
        const int x = cx + static_cast<int>(std::lround(rx * std::cos(a)));
        const int y = cy + static_cast<int>(std::lround(ry * std::sin(a)));
        m_dc.DrawLine(px, py, x, y, kBlkBlack, Style(pen), Width(pen));
        px = x;
        py = y;
    }
}

void CBlkPrintDevice::RoundRect(const BlkRect& r, int corner, const BlkPen& pen, BlkColor fill)
{
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    // The corner size is a diameter, so 300 gives a radius of 150, cut to half the side in small
    // boxes to keep the arcs from overlapping.
    const int rx = std::min(corner / 2, (right - r.left) / 2);
    const int ry = std::min(corner / 2, (bottom - r.top) / 2);
    if (fill != kBlkNoColor)
    {
        // Two crossing bands cover the shape except its corner squares, so that no colour sticks
        // out beyond the arcs.
        FillRect({r.left + rx, r.top, r.right - rx, r.bottom}, fill);
        FillRect({r.left, r.top + ry, r.right, r.bottom - ry}, fill);
    }
    const double pi = std::numbers::pi;
    m_dc.DrawLine(r.left + rx, r.top, right - rx, r.top, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(right, r.top + ry, right, bottom - ry, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(right - rx, bottom, r.left + rx, bottom, kBlkBlack, Style(pen), Width(pen));
    m_dc.DrawLine(r.left, bottom - ry, r.left, r.top + ry, kBlkBlack, Style(pen), Width(pen));
    Arc(right - rx, r.top + ry, rx, ry, -pi / 2, 0, pen);
    Arc(right - rx, bottom - ry, rx, ry, 0, pi / 2, pen);
    Arc(r.left + rx, bottom - ry, rx, ry, pi / 2, pi, pen);
    Arc(r.left + rx, r.top + ry, rx, ry, pi, 3 * pi / 2, pen);
}

void CBlkPrintDevice::Ellipse(const BlkRect& r, const BlkPen& pen)
{
    const int rx = (r.right - 1 - r.left) / 2;
    const int ry = (r.bottom - 1 - r.top) / 2;
    const double pi = std::numbers::pi;
    for (int q = 0; q < 4; ++q)
        Arc(r.left + rx, r.top + ry, rx, ry, q * pi / 2, (q + 1) * pi / 2, pen);
}

void CBlkPrintDevice::FillRect(const BlkRect& r, BlkColor color)
{
    if (color != kBlkNoColor && r.right > r.left && r.bottom > r.top)
        m_dc.FillRect({r.left, r.top, r.right, r.bottom}, color);
}

void CBlkPrintDevice::Line(int x1, int y1, int x2, int y2, const BlkPen& pen)
{
    m_dc.DrawLine(x1, y1, x2, y2, kBlkBlack, Style(pen), Width(pen));
}

void CBlkPrintDevice::SetPixel(int x, int y, BlkColor color)
{
    m_dc.FillRect({x, y, x + 1, y + 1}, color);
}

void CBlkPrintDevice::SelectFont(const BlkFont& font)
{
    CPrintFont f;
    f.face = font.face;
    f.pitchAndFamily = static_cast<std::uint8_t>(font.pitchAndFamily);
    // The sign is dropped, so heights of -200 and 200 select the same size.
    f.height = font.height < 0 ? -font.height : font.height;
    f.bold = font.weight >= 700;
    f.italic = font.italic;
    m_dc.SelectFont(f);
}

int CBlkPrintDevice::TextWidth(std::string_view text)
{
    return m_dc.TextWidth(text);
}

int CBlkPrintDevice::CharHeight()
{
    const CPrintTextMetrics m = m_dc.GetTextMetrics();
    return m.height - m.internalLeading;
}

void CBlkPrintDevice::DrawText(std::string_view text, const BlkRect& r, unsigned flags, BlkColor color)
{
    m_dc.SetTextColor(color);
    CPrintRect rect{r.left, r.top, r.right, r.bottom};
    m_dc.DrawText(text, rect, flags);
    // Black is put back so that a red label does not leave its colour on the context for text
    // drawn there by other code.
    m_dc.SetTextColor(kBlkBlack);
}
