/*
 * Works out where the preview's pages lie on the screen. SetPages turns the frames into pixel
 * sizes at 100 % and keeps the largest width and height in m_base; SetZoomInternal then fixes the
 * mode, zoom, gap and margin. Page sizes, rectangles, totals and hit tests are computed on demand
 * from these and the scroll position. Neither SetPages nor SetClientSize refits the zoom, so a fit
 * mode needs SetZoomInternal(kKeepZoom) after them. Gap and margin are 0 until SetZoomInternal has
 * first run.
 */
#include "print/view/preview_layout.h"

#include <algorithm>
#include <cstdlib>

#include "util/value/res_string.h"

namespace
{
// Multiplies in 64 bits so large products do not overflow, and cuts the fraction: 333 * 75 / 100
// gives 249. A zero divisor gives 0.
int MulDiv(int value, int mul, int div)
{
    return div == 0 ? 0 : static_cast<int>(static_cast<long long>(value) * mul / div);
}

// The factor 100 brings the screen size in mm to the frame's 0.01 mm: a frame of 21000 on 1920
// pixels over 508 mm gives 793.
int FramePixels(int frame, int res, int sizeMm)
{
    if (sizeMm <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(frame) * res / (static_cast<double>(sizeMm) * 100.0));
}
}

void CPreviewLayout::SetPages(const std::vector<CSize>& framesMm100, int resX, int sizeMmX, int resY, int sizeMmY)
{
    m_pages100.clear();
    m_base = {};
    for (const CSize& frame : framesMm100)
    {
        CSize px{FramePixels(frame.cx, resX, sizeMmX), FramePixels(frame.cy, resY, sizeMmY)};
        m_pages100.push_back(px);
        // Width and height are maximised separately, so m_base may match no single page: 800 x 600
        // and 600 x 800 give 800 x 800.
        m_base.cx = std::max(m_base.cx, px.cx);
        m_base.cy = std::max(m_base.cy, px.cy);
    }
    if (m_currentPage >= GetPageCount())
        m_currentPage = 0;
}

void CPreviewLayout::SetClientSize(int cx, int cy)
{
    m_clientW = std::max(0, cx);
    m_clientH = std::max(0, cy);
    // A larger client shrinks the scroll range, so the old position is clamped again.
    ScrollTo(m_scrollX, m_scrollY);
}

CPreviewLayout::CSize CPreviewLayout::GetPageSize(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return {};
    const CSize& px = m_pages100[index];
    return {MulDiv(px.cx, m_zoom, 100), MulDiv(px.cy, m_zoom, 100)};
}

CPreviewLayout::CSize CPreviewLayout::GetMaxPageSize(bool scaled) const
{
    if (!scaled)
        return m_base;
    return {MulDiv(m_base.cx, m_zoom, 100), MulDiv(m_base.cy, m_zoom, 100)};
}

// One percent is taken off so that the page stays just inside the client: width 900 over a page of
// 800 gives 112 - 1 = 111, a page 888 wide. A result of zero or less, as with an empty client,
// becomes 100.
int CPreviewLayout::FitZoom(int mode) const
{
    // Without a measurable page there is nothing to fit.
    if (m_base.cx <= 0 || (mode == kWholePage && m_base.cy <= 0))
        return 100;
    double r = static_cast<double>(m_clientW) / m_base.cx;
    if (mode == kWholePage)
        r = std::min(r, static_cast<double>(m_clientH) / m_base.cy);
    const int zoom = static_cast<int>(100.0 * r) - 1;
    return zoom > 0 ? zoom : 100;
}

int CPreviewLayout::SetZoomInternal(int zoom)
{
    const int previous = m_zoom;
    if (zoom == kKeepZoom)
    {
        if (m_mode != kPercent)
            m_zoom = FitZoom(m_mode);
    }
    else if (zoom == 0)
    {
        m_mode = kPercent;
        m_zoom = 100;
    }
    else if (zoom == kWholePage || zoom == kFullWidth)
    {
        m_mode = zoom;
        m_zoom = FitZoom(zoom);
    }
    else
    {
        m_mode = kPercent;
        m_zoom = zoom;
    }
    // The gap is 16 pixels at 100 % and cut to whole pixels: 12 at 75 %, 0 at 5 %.
    m_gap = 16 * m_zoom / 100;
    m_margin = 1;
    m_scrollX = 0;
    m_scrollY = 0;
    return previous;
}

// SetZoomInternal does no range check of its own, so outside values come through here first.
// kKeepZoom is not let through; it becomes 100 like 0 does.
int CPreviewLayout::NormaliseZoom(int zoom)
{
    if (zoom == kWholePage || zoom == kFullWidth)
        return zoom;
    return (zoom < 1 || zoom > 9999) ? 100 : zoom;
}

int CPreviewLayout::ApplyZoomAt(int zoom, int x, int y)
{
    const int previous = m_zoom;
    // The point in a zoom-independent form (document pixels at 10000 %).
    const long long docX = (static_cast<long long>(x) + m_scrollX) * 10000 / std::max(1, m_zoom);
    const long long docY = (static_cast<long long>(y) + m_scrollY) * 10000 / std::max(1, m_zoom);
    // This overwrites the zoom and clears the scroll position, so the document point had to be
    // taken before it. From 100 % to 200 % at x = 300, unscrolled, docX is 30000 and newX 600; a
    // client 800 wide then scrolls to 200.
    SetZoomInternal(zoom);
    const int newX = static_cast<int>(docX * m_zoom / 10000);
    const int newY = static_cast<int>(docY * m_zoom / 10000);
    ScrollTo(newX - m_clientW / 2, newY - m_clientH / 2);
    return previous;
}

CPreviewLayout::CSize CPreviewLayout::GetTotalSize() const
{
    const CSize max = GetMaxPageSize(true);
    const int n = GetPageCount();
    // There is a gap above each page and one below the last: three pages of 500 with a gap of 16
    // take 1500 + 64 = 1564.
    return {max.cx + 2 * m_margin, n * max.cy + (n + 1) * m_gap};
}

int CPreviewLayout::GetScrollMaxX() const { return std::max(0, GetTotalSize().cx - m_clientW); }
int CPreviewLayout::GetScrollMaxY() const { return std::max(0, GetTotalSize().cy - m_clientH); }

bool CPreviewLayout::ScrollTo(int x, int y)
{
    x = std::clamp(x, 0, GetScrollMaxX());
    y = std::clamp(y, 0, GetScrollMaxY());
    // Compared after clamping, so a scroll past the end from the end reports no change.
    const bool changed = x != m_scrollX || y != m_scrollY;
    m_scrollX = x;
    m_scrollY = y;
    return changed;
}

// An index out of range gives an empty rectangle, which contains no point.
CPreviewLayout::CRect CPreviewLayout::GetPageRect(int index) const
{
    const CSize size = GetPageSize(index);
    CRect r{0, 0, size.cx, size.cy};
    int dx = -m_scrollX;
    int dy = -m_scrollY;
    // A page narrower than the client is centred; a wider one starts at the margin and moves with
    // the horizontal scroll.
    if (size.cx < m_clientW)
        dx += (m_clientW - size.cx) / 2;
    else
        dx += m_margin;
    // Uses the tallest page, not this one, so a shorter page sits at the top of its slot.
    dy += m_gap + index * (m_gap + GetMaxPageSize(true).cy);
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

int CPreviewLayout::FirstVisiblePage() const
{
    const int slot = GetSlotHeight();
    return slot > 0 ? m_scrollY / slot : 0;
}

// Points in a gap belong to no page, and `index` is left untouched when nothing is hit. The search
// ends at the first slot that starts below the client.
bool CPreviewLayout::HitTest(int x, int y, int& index) const
{
    const int slot = GetSlotHeight();
    for (int i = FirstVisiblePage(); i < GetPageCount(); ++i)
    {
        if (slot > 0 && i * slot - m_scrollY >= m_clientH)
            break;
        if (GetPageRect(i).Contains(x, y))
        {
            index = i;
            return true;
        }
        if (slot <= 0)
            break;
    }
    return false;
}

void CPreviewLayout::GoToPage(int index)
{
    const int n = GetPageCount();
    m_currentPage = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    const int h = GetMaxPageSize(true).cy;
    // This is the page's top as GetPageRect computes it, so the page lands on the client's upper
    // edge unless the range ends first.
    ScrollTo(m_scrollX, m_currentPage * h + (m_currentPage + 1) * m_gap);
}

// Overwrites the current page, including one set by GoToPage, with the first page shown. With slot
// 516, gap 16 and client height 520 at the top, `last` starts as 1, but that page begins at 532,
// so the text is "1". Without pages the text is "0" and the current page 0.
std::string CPreviewLayout::UpdatePageIndicator()
{
    const int slot = GetSlotHeight();
    const int n = GetPageCount();
    int first = slot > 0 ? m_scrollY / slot : 0;
    int last = slot > 0 ? (m_scrollY + m_clientH) / slot : 0;
    last = std::min(last, n - 1);
    // A page that only starts at the lower edge is not in view.
    if (last > 0 && GetPageRect(last).top >= m_clientH)
        --last;
    std::string text;
    int shown;
    if (first >= last)
    {
        shown = first > last ? last + 1 : first + 1;
        text = std::to_string(shown);
    }
    else
    {
        shown = first + 1;
        text = std::to_string(first + 1) + "-" + std::to_string(last + 1);
    }
    m_currentPage = std::max(0, shown - 1);
    return text;
}

std::string CPreviewLayout::FormatZoomText() const
{
    // A fit mode is named as the combo's own item names it, the zoom it
    // gives beside it; the name's first letter tells the mode when the text
    // is read back (ZoomFromText).
    const std::string percent = std::to_string(m_zoom) + "%";
    if (m_mode == kWholePage)
        return LoadResString(767) + " (" + percent + ")";
    if (m_mode == kFullWidth)
        return LoadResString(768) + " (" + percent + ")";
    return percent;
}

// atoi stops at the percent sign, so "75%" gives 75, while a text starting with a letter gives 0
// and goes on to the letter tests. The number is not range-checked here.
int CPreviewLayout::ZoomFromText(const std::string& text)
{
    const int number = std::atoi(text.c_str());
    if (number != 0)
        return number;
    if (!text.empty() && text[0] == 'F')
        return kFullWidth;
    if (!text.empty() && text[0] == 'H')
        return kWholePage;
    return 100;
}
