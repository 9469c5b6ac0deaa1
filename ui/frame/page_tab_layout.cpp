/*
 * Works out where each tab of the strip lies and which one is selected, as plain rectangles and
 * indices. A new width or a changed set of tabs reruns the layout, which fills every item's rect;
 * the visibility, arrow and hit tests then read those rects. An empty rect means the tab is not
 * shown, and one narrower than fullWidth means it is cut. A new selection is put to the owner
 * first and then scrolled into view.
 */
#include "ui/frame/page_tab_layout.h"

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr int kTabGap = 2;
constexpr int kCaptionPadding = 20;
}

void CPageTabLayout::SetWidth(int width)
{
    // The layout has to run before EnsureVisible, which judges by the rects it leaves; a narrower
    // strip may have pushed the current tab out.
    m_width = std::max(0, width);
    Layout();
    EnsureVisible(m_current);
}

int CPageTabLayout::Measure(CPageTabItem& item)
{
    // Measured once in the light font and kept; a negative value means not yet taken. A caption 40
    // pixels wide gives 60.
    if (item.fullWidth < 0)
    {
        const int text = m_metrics.textWidth ? m_metrics.textWidth(item.caption, false) : 0;
        item.fullWidth = text + kCaptionPadding;
    }
    return item.fullWidth;
}

void CPageTabLayout::AddTab(const std::string& caption, const std::string& bitmapName, bool bitmapLeft)
{
    CPageTabItem item;
    item.caption = caption;
    item.bitmapName = bitmapName;
    item.bitmapLeft = bitmapLeft;
    m_items.push_back(std::move(item));
    Layout();
}

void CPageTabLayout::RemoveTab(int index)
{
    if (index < 0 || index >= GetTabCount())
        throw std::out_of_range("page tab index");
    m_items.erase(m_items.begin() + index);
    // The selection follows its tab: with tab 3 current, removing tab 1 makes it 2. Removing the
    // current tab leaves the index, which then names the following tab, or tab 0 if there is none.
    // The owner is not called.
    if (index < m_current)
        --m_current;
    if (m_current >= GetTabCount())
        m_current = 0;
    m_firstVisible = 0;
    Layout();
}

bool CPageTabLayout::SelectTab(int index, bool focus)
{
    if (index < 0 || index >= GetTabCount())
        return false;
    if (index == m_current)
    {
        if (!IsTabVisible(m_current, true))
            EnsureVisible(m_current);
        return true;
    }
    if (m_owner && !m_owner->OnPageChanging(index))
        return false;
    // Set before OnPageChanged, so that an owner reading the current tab there gets the new one.
    m_current = index;
    if (m_owner)
        m_owner->OnPageChanged(index, focus);
    EnsureVisible(m_current);
    return true;
}

bool CPageTabLayout::SelectNext(bool focus)
{
    if (m_items.empty())
        return false;
    return SelectTab((m_current + 1) % GetTabCount(), focus);
}

bool CPageTabLayout::SelectPrevious(bool focus)
{
    if (m_items.empty())
        return false;
    // Adding the count first keeps the operand from going negative: from tab 0 of 3, (0 + 3 - 1) %
    // 3 is 2.
    return SelectTab((m_current + GetTabCount() - 1) % GetTabCount(), focus);
}

bool CPageTabLayout::IsTabVisible(int index, bool fully) const
{
    if (index < 0 || index >= GetTabCount())
        return false;
    const CPageTabItem& item = m_items[static_cast<size_t>(index)];
    if (item.rect.IsEmpty())
        return false;
    return !fully || item.rect.Width() >= item.fullWidth;
}

bool CPageTabLayout::IsTabCut(int index) const
{
    return IsTabVisible(index, false) && !IsTabVisible(index, true);
}

void CPageTabLayout::EnsureVisible(int index)
{
    if (m_multiRow)
    {
        LayoutMultiRow();
        return;
    }
    if (index < 0 || index >= GetTabCount() || m_width <= 0)
        return;
    // Steps of one tab, so that the strip scrolls no further than needed.
    while (!IsTabVisible(index, true) && m_firstVisible != index)
    {
        // The loop ends at the latest when the wanted tab is itself the first one shown, since a
        // tab wider than the strip can't become fully visible.
        m_firstVisible += index > m_firstVisible ? 1 : -1;
        LayoutSingleRow(m_firstVisible);
    }
}

void CPageTabLayout::LayoutSingleRow(int first)
{
    m_stripHeight = m_metrics.lightHeight + 10;
    int x = 2;
    for (int i = 0; i < GetTabCount(); ++i)
    {
        CPageTabItem& item = m_items[static_cast<size_t>(i)];
        item.previousRect = item.rect;
        if (i < first)
        {
            item.rect = STabRect{};
            continue;
        }
        const int width = Measure(item);
        item.rect = STabRect{x, 2, x + width, m_stripHeight - 2};
        x += width + kTabGap;
    }
    if (m_items.empty() || m_width <= 0)
        return;
    // The arrows take room whenever they are shown: a scrolled strip, or a
    // last tab beyond the right edge. (Cutting at the bare strip width would
    // leave the last tab under the arrows.)
    const bool lastBeyond = m_items.back().rect.right > m_width;
    if (!lastBeyond && first == 0)
        return;
    // Tabs end a third of an arrow width short of the arrows. With a strip of 200 and arrows of 32
    // the limit is 200 - 10 - 32 = 158.
    const int limit = m_width - m_metrics.arrowWidth / 3 - m_metrics.arrowWidth;
    for (int i = GetTabCount() - 1; i >= first; --i)
    {
        // Going from the right, tabs starting at or past the limit are hidden. The first one that
        // starts before it is the only one that can cross it, so it is cut if need be and the loop
        // ends.
        CPageTabItem& item = m_items[static_cast<size_t>(i)];
        if (item.rect.left >= limit)
            item.rect = STabRect{};
        else
        {
            if (item.rect.right > limit)
                item.rect.right = limit;
            break;
        }
    }
}

void CPageTabLayout::LayoutMultiRow()
{
    const int rowHeight = m_metrics.boldHeight + 8;
    const int count = GetTabCount();
    int widest = 0;
    std::vector<int> captionWidths;
    for (CPageTabItem& item : m_items)
    {
        const int text = m_metrics.textWidth ? m_metrics.textWidth(item.caption, true) : 0;
        captionWidths.push_back(text);
        widest = std::max(widest, text);
    }
    int x = 2;
    int row = 0;
    std::vector<int> rowOf(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i)
    {
        CPageTabItem& item = m_items[static_cast<size_t>(i)];
        item.previousRect = item.rect;
        int width;
        if (m_stretchTabs)
        {
            // Equal shares, with the last tab taking the rest: at width 300 three tabs get 96, 96
            // and 99 and end at 297. A share narrower than the bold caption is widened to it,
            // which can force a second row.
            width = i == count - 1 ? m_width - x - 3 : m_width / count - 4;
            width = std::max(width, captionWidths[static_cast<size_t>(i)]);
        }
        else
            width = widest + 24;
        // The test on x keeps a tab too wide for the strip on the row it starts, instead of
        // leaving an empty row behind.
        if (x > 2 && x + width > m_width - 3)
        {
            ++row;
            x = 2;
            if (m_stretchTabs && i == count - 1)
                width = std::max(m_width - x - 3, captionWidths[static_cast<size_t>(i)]);
        }
        item.rect = STabRect{x, 2 + row * rowHeight, x + width, 2 + (row + 1) * rowHeight};
        item.fullWidth = width;
        rowOf[static_cast<size_t>(i)] = row;
        x += width + kTabGap;
    }
    m_stripHeight = (row + 1) * rowHeight + 2;
    if (row == 0)
        return;
    // Every row ends 3 pixels before the right edge.
    for (int r = 0; r <= row; ++r)
    {
        std::vector<int> members;
        for (int i = 0; i < count; ++i)
            if (rowOf[static_cast<size_t>(i)] == r)
                members.push_back(i);
        if (members.empty())
            continue;
        const int end = m_items[static_cast<size_t>(members.back())].rect.right;
        const int spare = m_width - 3 - end;
        if (spare <= 0)
            continue;
        // The remainder goes to the last tab of the row: 10 spare pixels over three tabs widen
        // them by 3, 3 and 4, and each tab also moves right by what those before it gained.
        const int each = spare / static_cast<int>(members.size());
        int shift = 0;
        for (size_t k = 0; k < members.size(); ++k)
        {
            CPageTabItem& item = m_items[static_cast<size_t>(members[k])];
            item.rect.left += shift;
            const int grow = k + 1 == members.size() ? m_width - 3 - (item.rect.right + shift) : each;
            item.rect.right += shift + grow;
            item.fullWidth = item.rect.Width();
            shift += grow;
        }
    }
}

bool CPageTabLayout::ArrowsNeeded() const
{
    if (m_multiRow || m_items.empty())
        return false;
    return m_items.front().rect.IsEmpty() || !IsTabVisible(GetTabCount() - 1, true);
}

STabRect CPageTabLayout::GetArrowRect() const
{
    const int bottom = m_stripHeight - 1;
    return STabRect{m_width - m_metrics.arrowWidth, bottom - m_metrics.arrowHeight, m_width, bottom};
}

bool CPageTabLayout::CanScroll(int arrow) const
{
    if (m_items.empty())
        return false;
    // Forward works while the last tab is hidden or cut; back needs tab 0 hidden altogether, as
    // scrolling drops whole tabs from the left.
    if (arrow == kHitForward)
        return !IsTabVisible(GetTabCount() - 1, true);
    if (arrow == kHitBack)
        return !IsTabVisible(0, false);
    return false;
}

bool CPageTabLayout::Scroll(int arrow)
{
    if (!CanScroll(arrow))
        return false;
    m_firstVisible += arrow == kHitForward ? 1 : -1;
    LayoutSingleRow(m_firstVisible);
    return true;
}

int CPageTabLayout::GetArrowImage(int pressedArrow, bool pointerOnArrow) const
{
    if (pointerOnArrow && pressedArrow == kHitBack)
        return 1;
    if (pointerOnArrow && pressedArrow == kHitForward)
        return 3;
    if (IsTabVisible(0, true))
        return 2;
    if (IsTabVisible(GetTabCount() - 1, true))
        return 4;
    return 0;
}

int CPageTabLayout::HitTest(int x, int y) const
{
    if (ArrowsNeeded())
    {
        // Arrows of 32 in a strip of 200 cover x 168 to 199; from 184 on, the hit is forward.
        const STabRect arrows = GetArrowRect();
        if (arrows.Contains(x, y))
            return x < arrows.left + arrows.Width() / 2 ? kHitBack : kHitForward;
    }
    for (int i = 0; i < GetTabCount(); ++i)
        if (m_items[static_cast<size_t>(i)].rect.Contains(x, y))
            return i;
    return kHitNone;
}
