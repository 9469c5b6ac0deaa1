#pragma once

#include <functional>
#include <string>
#include <vector>

// A rectangle of the tab strip in strip pixels; right and bottom exclusive.
struct STabRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const STabRect&) const = default;
};

// One tab of the strip.
struct CPageTabItem
{
    std::string caption;
    std::string bitmapName; // empty: no bitmap
    bool bitmapLeft = true;
    STabRect rect;          // empty: not shown
    STabRect previousRect;
    int fullWidth = -1;     // -1: not measured yet
};

// The owner of a tab strip decides about every change of the selected tab.
class IPageTabOwner
{
public:
    virtual ~IPageTabOwner() = default;
    // False refuses the change to `tab`.
    virtual bool OnPageChanging(int tab) = 0;
    virtual void OnPageChanged(int tab, bool focus) = 0;
};

// The layout and selection rules of the page tab strip, without drawing:
// the window measures texts through the callbacks and paints the result.
class CPageTabLayout
{
public:
    static constexpr int kHitNone = -1;
    static constexpr int kHitBack = -5;
    static constexpr int kHitForward = -6;
    static constexpr int kNoArrow = -7;

    struct SMetrics
    {
        // Caption width in the bold (selected) or light font.
        std::function<int(const std::string& caption, bool bold)> textWidth;
        int lightHeight = 13; // height of "M" in the light font
        int boldHeight = 13;  // height of "M" in the bold font
        int arrowWidth = 32;  // the pair of scroll arrows
        int arrowHeight = 14;
    };

    CPageTabLayout(SMetrics metrics, bool multiRow) : m_metrics(std::move(metrics)), m_multiRow(multiRow) {}

    void SetOwner(IPageTabOwner* owner) { m_owner = owner; }
    void SetWidth(int width);
    int GetWidth() const { return m_width; }
    bool IsMultiRow() const { return m_multiRow; }
    void SetStretchTabs(bool stretch) { m_stretchTabs = stretch; }

    void AddTab(const std::string& caption, const std::string& bitmapName = std::string(), bool bitmapLeft = true);
    // Throws std::out_of_range for an index outside the tabs.
    void RemoveTab(int index);
    int GetTabCount() const { return static_cast<int>(m_items.size()); }
    const CPageTabItem& GetTab(int index) const { return m_items.at(static_cast<size_t>(index)); }

    bool SelectTab(int index, bool focus);
    bool SelectNext(bool focus = true);
    bool SelectPrevious(bool focus = true);
    int GetCurrent() const { return m_current; }
    int GetFirstVisible() const { return m_firstVisible; }

    bool IsTabVisible(int index, bool fully) const;
    void EnsureVisible(int index);
    void Layout() { m_multiRow ? LayoutMultiRow() : LayoutSingleRow(m_firstVisible); }
    int GetStripHeight() const { return m_stripHeight; }

    // The single-row strip's scroll arrows.
    bool ArrowsNeeded() const;
    STabRect GetArrowRect() const;
    // Forward: -6, back: -5; false when nothing moved.
    bool Scroll(int arrow);
    bool CanScroll(int arrow) const;
    // 0 both usable, 1 back pressed, 2 back unusable, 3 forward pressed, 4 forward unusable.
    int GetArrowImage(int pressedArrow, bool pointerOnArrow) const;
    // A tab index, kHitNone, kHitBack or kHitForward.
    int HitTest(int x, int y) const;

    // A tab narrower than its full width is drawn cut (saw-tooth edge).
    bool IsTabCut(int index) const;

private:
    void LayoutSingleRow(int first);
    void LayoutMultiRow();
    int Measure(CPageTabItem& item);

    SMetrics m_metrics;
    bool m_multiRow;
    bool m_stretchTabs = true;
    IPageTabOwner* m_owner = nullptr;
    int m_width = 0;
    int m_stripHeight = 0;
    int m_current = 0;
    int m_firstVisible = 0;
    std::vector<CPageTabItem> m_items;
};
