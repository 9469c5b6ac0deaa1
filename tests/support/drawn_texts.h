#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "print/line_print.h"
#include "print/print_data.h"
#include "print/print_dc.h"
#include "tests/print/fixed_metrics_dc.h"

// The texts a line-print engine draws, in drawing order, played on a print
// context of fixed metrics: the whole document or one page (from 1).
namespace testsupport
{
// Lays a printout out on a print context of fixed metrics in 10 point
// Arial: its contents, after its page top when `withHead`.
inline void LayOutOnFixedMetrics(CPrintData& print, CLinePrint& engine, CFixedMetricsDC& dc, bool withHead = false)
{
    engine.BeginDocument(&dc);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    print.SetEngine(&engine);
    if (withHead)
        print.OnPageTop(0, 0);
    print.PrintContents(0);
    print.SetEngine(nullptr);
}

// The same with the printout's own page top on every page, as a print job
// binds it, and without an empty last page.
inline void LayOutWithPageTops(CPrintData& print, CLinePrint& engine, CFixedMetricsDC& dc)
{
    engine.BeginDocument(&dc);
    engine.SetPageHeader(false, "", "", "", false, false, &print, 0, 0);
    engine.SetFont("Arial", 0x20, 10, false, false, false, false);
    engine.ApplyPendingPageBreak();
    print.SetEngine(&engine);
    print.PrintContents(0);
    print.SetEngine(nullptr);
    engine.DropEmptyLastPage();
}

inline std::vector<std::string> DrawnTexts(CLinePrint& engine, int page)
{
    CFixedMetricsDC target;
    engine.PlayPage(target, page, 0);
    std::vector<std::string> texts;
    for (const auto& drawn : target.drawn)
        texts.push_back(drawn.text);
    return texts;
}

inline std::vector<std::string> DrawnTexts(CLinePrint& engine)
{
    std::vector<std::string> texts;
    for (int page = 1; page <= engine.GetPageCount(); ++page)
    {
        const std::vector<std::string> onPage = DrawnTexts(engine, page);
        texts.insert(texts.end(), onPage.begin(), onPage.end());
    }
    return texts;
}

// One drawn line of text: its box by the context's metrics (from the top of
// the characters to the bottom of the descenders) and the rectangle the
// drawing code laid it out in (empty when it gave none).
struct SDrawnBox
{
    std::string text;
    CPrintRect box;
    CPrintRect cell;
};

// A print context that draws through another one (a cairo context for a
// picture, or a measuring one) and records every text line with its box.
// The drawing code may name the rectangle of the texts that follow
// (SetCell), so that a text can be checked against its cell.
class CBoxRecordingDC : public CPrintDC
{
public:
    explicit CBoxRecordingDC(CPrintDC& target) : m_target(target) { m_target.SelectFont(GetFont()); }

    CDeviceCaps GetDeviceCaps() const override { return m_target.GetDeviceCaps(); }
    int TextWidth(std::string_view text) override { return m_target.TextWidth(text); }
    CPrintTextMetrics GetTextMetrics() override { return m_target.GetTextMetrics(); }
    void DrawTextLine(std::string_view text, int x, int top) override
    {
        const CPrintTextMetrics m = m_target.GetTextMetrics();
        drawn.push_back({std::string(text), {x, top + m.internalLeading, x + m_target.TextWidth(text), top + m.height},
                         m_cell});
        m_target.SetTextColor(GetTextColor());
        m_target.DrawTextLine(text, x, top);
    }
    void DrawLine(int x1, int y1, int x2, int y2, PrintColor color, int style, int width) override
    {
        m_target.DrawLine(x1, y1, x2, y2, color, style, width);
    }
    void FillRect(const CPrintRect& rect, PrintColor color) override { m_target.FillRect(rect, color); }
    bool DrawPicture(const std::string& file, const CPrintRect& box, int alignment) override
    {
        return m_target.DrawPicture(file, box, alignment);
    }
    void SetCell(const CPrintRect& cell) { m_cell = cell; }

    std::vector<SDrawnBox> drawn;

protected:
    void OnFontSelected() override { m_target.SelectFont(GetFont()); }

private:
    CPrintDC& m_target;
    CPrintRect m_cell;
};

// What is wrong with the drawn texts, one line each: two texts whose boxes
// overlap by more than `slack` both ways, a text that runs more than `slack`
// out of its cell sideways, and a text outside `page`.
inline std::vector<std::string> DrawnTextFaults(const std::vector<SDrawnBox>& drawn, const CPrintRect& page,
                                                int slack)
{
    std::vector<std::string> faults;
    const auto where = [](const SDrawnBox& d) {
        return "'" + d.text + "' (" + std::to_string(d.box.left) + "," + std::to_string(d.box.top) + "-" +
               std::to_string(d.box.right) + "," + std::to_string(d.box.bottom) + ")";
    };
    for (std::size_t i = 0; i < drawn.size(); ++i)
    {
        const SDrawnBox& a = drawn[i];
        if (a.box.left < page.left || a.box.right > page.right || a.box.top < page.top || a.box.bottom > page.bottom)
            faults.push_back("off the page: " + where(a));
        if (a.cell.right > a.cell.left && (a.box.left < a.cell.left - slack || a.box.right > a.cell.right + slack))
            faults.push_back("out of its cell " + std::to_string(a.cell.left) + "-" + std::to_string(a.cell.right) +
                             ": " + where(a));
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
        {
            const SDrawnBox& b = drawn[j];
            const int across = std::min(a.box.right, b.box.right) - std::max(a.box.left, b.box.left);
            const int down = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
            if (across > slack && down > slack)
                faults.push_back("overlap: " + where(a) + " and " + where(b));
        }
    }
    return faults;
}
} // namespace testsupport
