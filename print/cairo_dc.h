#pragma once

#include "print/print_dc.h"

#include <cairo.h>

#include <memory>
#include <string>
#include <unordered_map>

struct CCairoFontEntry;
class CPageDrawing;

// Whether the file is a picture the print contexts can draw (it decodes).
bool IsDrawablePicture(const std::string& file);

// A print context on cairo with Pango text. Text is measured in a fixed
// Pango context (no hinting, no rounding of glyph positions, twips as its
// units) and therefore measures the same whatever the target: the layout
// made against a measuring context draws identically into a recording, a
// PDF page, an image or the print context.
class CCairoDC : public CPrintDC
{
public:
    // `cr` (not owned; may be null for a context that only measures) must
    // have user units of twips with the paper's top-left at 0, 0. While a
    // context that only measures is open (a print job's), every text shaped
    // stays cached, so that drawing the job's pages shapes nothing again.
    CCairoDC(cairo_t* cr, const CDeviceCaps& caps);
    // A context that draws into a page's list (page_drawing.h) rather than
    // onto cairo; it measures like the others. When the page draws what a
    // list cannot hold, the list says so.
    CCairoDC(CPageDrawing& drawing, const CDeviceCaps& caps);
    ~CCairoDC() override;
    CCairoDC(const CCairoDC&) = delete;
    CCairoDC& operator=(const CCairoDC&) = delete;

    CDeviceCaps GetDeviceCaps() const override { return m_caps; }
    void SetDeviceCaps(const CDeviceCaps& caps) { m_caps = caps; }
    cairo_t* GetCairo() const { return m_cr; }

    // With batching on, consecutive text lines in one font and colour are
    // shown as one glyph run: every glyph keeps its place, but the target
    // (a recording, above all one replayed into a PDF) handles one drawing
    // operation instead of one per line. Anything else drawn, turning it off
    // and the end of the context show what is pending first; a caller that
    // draws on the cairo context itself turns it off before.
    void SetTextBatching(bool on);

    int TextWidth(std::string_view text) override;
    CPrintTextMetrics GetTextMetrics() override;
    void DrawTextLine(std::string_view text, int x, int top) override;
    void DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width) override;
    void FillRect(const CPrintRect& rect, PrintColor color) override;
    bool DrawPicture(const std::string& file, const CPrintRect& box, int alignment) override;

    // A device description of A4 (or the given size in twips) at 1440 dpi
    // with no unprintable border.
    static CDeviceCaps PaperCaps(int widthTwips = 11906, int heightTwips = 16838);

protected:
    void OnFontSelected() override;

private:
    struct CTextBatch;

    void SetColor(PrintColor color);
    // Draws an enhanced metafile's bytes fitted into the box.
    bool DrawMetafile(const std::string& metafile, const CPrintRect& box, int alignment);
    // Shows the batched texts, if any.
    void FlushTexts();

    cairo_t* m_cr;
    CPageDrawing* m_drawing = nullptr;
    CDeviceCaps m_caps;
    CCairoFontEntry* m_fontEntry = nullptr;
    CPrintTextMetrics m_metrics;
    std::unique_ptr<CTextBatch> m_batch; // null: batching off
};
