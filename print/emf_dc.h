#pragma once

#include "print/cairo_dc.h"

#include <cstdint>
#include <string>

// A print context that writes what is drawn as enhanced-metafile records
// (the published EMF format), for the page blocks other programs read.
// Measuring is the cairo context's, so pages lay out exactly as they print;
// the logical unit is the twip (anisotropic mapping onto the reference
// device). Pictures are not written.
class CEmfDC : public CPrintDC
{
public:
    // `caps` describes the reference device; its resolution maps twips to
    // device units in the header.
    explicit CEmfDC(const CDeviceCaps& caps, const std::string& description);

    CDeviceCaps GetDeviceCaps() const override { return m_caps; }
    int TextWidth(std::string_view text) override { return m_measure.TextWidth(text); }
    CPrintTextMetrics GetTextMetrics() override { return m_measure.GetTextMetrics(); }
    void DrawTextLine(std::string_view text, int x, int top) override;
    void DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width) override;
    void FillRect(const CPrintRect& rect, PrintColor color) override;
    bool DrawPicture(const std::string&, const CPrintRect&, int) override { return false; }

    // Completes the metafile for a frame (0.01 mm) and returns its bytes.
    std::string Finish(int frameWidth, int frameHeight);

protected:
    void OnFontSelected() override;

private:
    void Record(std::uint32_t type, const std::string& body);
    std::uint32_t SelectNew(std::uint32_t type, const std::string& body, std::uint32_t& current);

    CDeviceCaps m_caps;
    std::string m_description;
    CCairoDC m_measure;
    std::string m_records;
    std::uint32_t m_recordCount = 0;
    std::uint32_t m_nextHandle = 1;
    std::uint32_t m_font = 0;
    std::uint32_t m_pen = 0;
    std::uint32_t m_brush = 0;
    bool m_fontDirty = true;
    PrintColor m_lastTextColor = 0xFFFFFFFFu;
};
