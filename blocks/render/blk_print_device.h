#pragma once

#include "blocks/blk_paint_device.h"

class CPrintDC;

// The paint device of a print context: paper and preview in twips, or a
// screen surface whose cairo context has pixel units. Shapes are made of the
// context's lines and fills, so every context (recording, PDF, image,
// measuring) gets the same drawing.
class CBlkPrintDevice : public IBlkPaintDevice
{
public:
    CBlkPrintDevice(CPrintDC& dc, bool printing, int dpiX, const BlkRect& visible)
        : m_dc(dc), m_printing(printing), m_dpiX(dpiX), m_visible(visible)
    {
    }

    bool IsPrinting() const override { return m_printing; }
    int GetDpiX() const override { return m_dpiX; }
    bool IsVisible(const BlkRect& rect) const override;
    void Rectangle(const BlkRect& rect, const BlkPen& pen, BlkColor fill) override;
    void RoundRect(const BlkRect& rect, int corner, const BlkPen& pen, BlkColor fill) override;
    void Ellipse(const BlkRect& rect, const BlkPen& pen) override;
    void FillRect(const BlkRect& rect, BlkColor color) override;
    void Line(int x1, int y1, int x2, int y2, const BlkPen& pen) override;
    void SetPixel(int x, int y, BlkColor color) override;
    void SelectFont(const BlkFont& font) override;
    int TextWidth(std::string_view text) override;
    int CharHeight() override;
    void DrawText(std::string_view text, const BlkRect& rect, unsigned flags, BlkColor color) override;

private:
    int Width(const BlkPen& pen) const;
    void Arc(int cx, int cy, int rx, int ry, double from, double to, const BlkPen& pen);

    CPrintDC& m_dc;
    bool m_printing;
    int m_dpiX;
    BlkRect m_visible;
};
