#pragma once

#include <string>
#include <vector>

// The geometry of the print preview, without any window: page sizes on the
// screen, the zoom and its fit modes, the scroll position and range, page
// rectangles, hit tests and the page indicator. Every page occupies a slot
// of equal height (the tallest page) below a gap that grows with the zoom.
class CPreviewLayout
{
public:
    struct CRect
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        int Width() const { return right - left; }
        int Height() const { return bottom - top; }
        bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    struct CSize
    {
        int cx = 0, cy = 0;
    };

    enum EZoomMode
    {
        kPercent = 0,
        kWholePage = -1,
        kFullWidth = -2,
        kKeepZoom = -3
    };

    // The pages' frames in 0.01 mm and the screen's resolution as pixels
    // per size in mm on each axis; computes every page's size at 100 %.
    void SetPages(const std::vector<CSize>& framesMm100, int resX, int sizeMmX, int resY, int sizeMmY);
    int GetPageCount() const { return static_cast<int>(m_pages100.size()); }

    void SetClientSize(int cx, int cy);
    CSize GetClientSize() const { return {m_clientW, m_clientH}; }

    // Page size at the current zoom (screen pixels).
    CSize GetPageSize(int index) const;
    // The largest page at 100 % (scaled false) or at the current zoom.
    CSize GetMaxPageSize(bool scaled) const;

    // Sets mode and zoom: kKeepZoom keeps both (after a size change), 0
    // means 100 %, the fit modes compute the fit zoom; then resets the
    // scroll position. Returns the previous zoom.
    int SetZoomInternal(int zoom);
    // The zoom that fits the client: never divides by an empty page size.
    int FitZoom(int mode) const;
    // Changes the zoom keeping the document point under `x, y` centred as
    // far as the scroll range allows; returns the previous zoom.
    int ApplyZoomAt(int zoom, int x, int y);
    // Public zoom entry: values outside 1..9999 that are not a fit mode become 100.
    static int NormaliseZoom(int zoom);

    int GetZoom() const { return m_zoom; }
    int GetZoomMode() const { return m_mode; }
    int GetGap() const { return m_gap; }
    int GetMargin() const { return m_margin; }
    int GetSlotHeight() const { return GetMaxPageSize(true).cy + m_gap; }
    CSize GetTotalSize() const;

    int GetScrollX() const { return m_scrollX; }
    int GetScrollY() const { return m_scrollY; }
    int GetScrollMaxX() const;
    int GetScrollMaxY() const;
    // Clamps to the range; returns whether the position changed.
    bool ScrollTo(int x, int y);
    bool NeedsHScroll() const { return m_clientW < GetTotalSize().cx; }
    bool NeedsVScroll() const { return m_clientH < GetTotalSize().cy; }

    CRect GetPageRect(int index) const;
    // The first page whose rectangle holds the point (client coordinates).
    bool HitTest(int x, int y, int& index) const;
    // The index of the first page whose slot is in view.
    int FirstVisiblePage() const;

    // Scrolls to the page (clamped; 0 without pages) and makes it current.
    void GoToPage(int index);
    int GetCurrentPage() const { return m_currentPage; }
    void SetCurrentPage(int index) { m_currentPage = index; }

    // "n" or "n-m" for the pages in view; makes the first shown page current.
    std::string UpdatePageIndicator();

    // The zoom text of the combo: "75%", or "Hel sida (47%)" / "Full bredd
    // (120%)" in a fit mode.
    std::string FormatZoomText() const;
    // The zoom a combo text asks for: a leading number, F full width, H whole
    // page, anything else 100.
    static int ZoomFromText(const std::string& text);

    // The step of the click zoom cycle (the control's SetZoomStep applies it).
    int GetClickStep() const { return m_clickStep; }
    void SetClickStep(int step) { m_clickStep = step; }

private:
    std::vector<CSize> m_pages100;
    CSize m_base;
    int m_clientW = 0;
    int m_clientH = 0;
    int m_mode = kPercent;
    int m_zoom = 100;
    int m_gap = 0;
    int m_margin = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_currentPage = 0;
    int m_clickStep = 0;
};
