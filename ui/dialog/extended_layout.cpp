/*
 * Computes margins, content size, window placement, scroll ranges and scroll positions for dialogs
 * as plain integer arithmetic on rectangles. Nothing is kept between calls: the caller passes in
 * the current scroll offset and the bar flags and stores what comes back. Margins come first,
 * because the content rectangle is built from them, and the content's size in turn feeds the
 * scroll ranges. Results are clamped against the limits the caller gives, so the order of the
 * steps inside a function matters.
 */
#include "ui/dialog/extended_layout.h"

#include <algorithm>
#include <climits>

#include "ui/dialog/base_dialog_model.h"

SMargins ComputeMargins(const std::vector<SRect>& children, int clientWidth, int clientHeight,
                        unsigned placementFlags)
{
    SMargins margins;
    // A navigation dialog that is not a hosted page skips measuring and gets fixed margins,
    // whatever its children are.
    if ((placementFlags & PLACEMENT_NAVIGATION) && !(placementFlags & PLACEMENT_HOSTED_PAGE))
        return {0, 0, 6, 6};
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (const SRect& child : children)
    {
        left = std::min(left, child.left);
        top = std::min(top, child.top);
        right = std::max(right, child.right);
        bottom = std::max(bottom, child.bottom);
    }
    // Without children the minimum search leaves INT_MAX behind, which must not get out as a
    // margin. The right margin then becomes the client width, since right is still 0.
    if (children.empty())
        left = top = 0;
    margins.left = left;
    margins.top = top;
    // The gap to the client edge is the margin, but at least 6: in a client 200 wide, a child
    // ending at 190 gives 10 and one ending at 197 gives 6.
    margins.right = std::max(clientWidth - right, 6);
    margins.bottom = clientHeight - bottom <= 5 ? 6 : clientHeight - bottom;
    return margins;
}

SRect ComputeContentRect(const std::vector<SRect>& children, const SMargins& margins, int scrollX, int scrollY)
{
    int right = 0, bottom = 0;
    for (const SRect& child : children)
    {
        right = std::max(right, child.right);
        bottom = std::max(bottom, child.bottom);
    }
    // Children's positions are already shifted by scrolling, so the offset is added back. A right
    // edge of 300 scrolled by 40 is seen at 260; with a margin of 10 the width is 260 + 10 + 40 =
    // 310, the same as unscrolled.
    return {0, 0, right + margins.right + scrollX, bottom + margins.bottom + scrollY};
}

SRect LimitContentRect(const SRect& content, const SRect& initialClient, bool stretchesH, bool stretchesV)
{
    SRect result = content;
    // Only a larger content is cut back to the template's edges; a smaller one passes unchanged.
    if (stretchesH && result.Width() > initialClient.Width())
    {
        result.left = initialClient.left;
        result.right = initialClient.right;
    }
    if (stretchesV && result.Height() > initialClient.Height())
    {
        result.top = initialClient.top;
        result.bottom = initialClient.bottom;
    }
    return result;
}

SRect FitRectIntoWorkArea(SRect rect, const SRect& workArea, bool& vBarFlag, bool& hBarFlag)
{
    if (rect.top < 0)
        rect.MoveTo(rect.left, 0);
    if (rect.left < 0)
        rect.MoveTo(0, rect.top);
    const int dy = rect.bottom - workArea.bottom;
    if (dy > 0)
    {
        // Moving is preferred to shrinking. In a work area from 0 to 1000, a window from 300 to
        // 1100 moves to 200 to 1000, while one from 50 to 1100 would start at -50 and is cut to 0
        // to 1000.
        if (rect.top - dy > workArea.top)
            rect.Offset(0, -dy);
        else
        {
            rect.top = workArea.top;
            rect.bottom = workArea.bottom;
            hBarFlag = false;
        }
    }
    const int dx = rect.right - workArea.right;
    if (dx > 0)
    {
        if (rect.left - dx > workArea.left)
            rect.Offset(-dx, 0);
        else
        {
            rect.left = workArea.left;
            rect.right = workArea.right;
            vBarFlag = false;
        }
    }
    return rect;
}

SScrollRanges ComputeScrollRanges(int contentWidth, int contentHeight, const SRect& window, const SRect& client,
                                  const SRect& workArea, int vBarWidth, int hBarHeight)
{
    // The frame around the client counts too: content 900 high with a 40 pixel frame overshoots a
    // work area of 800 by 140.
    const int dy = contentHeight + (window.Height() - client.Height()) - workArea.Height();
    const int dx = contentWidth + (window.Width() - client.Width()) - workArea.Width();
    SScrollRanges ranges;
    bool both = false;
    if (dy > 0 && dx <= 0)
    {
        if (dx + hBarHeight > 0)
            both = true;
        else
            ranges.vertical = contentHeight;
    }
    else if (dx > 0 && dy <= 0)
    {
        if (dy + hBarHeight > 0)
            both = true;
        else
            ranges.horizontal = contentWidth;
    }
    else if (dx > 0 && dy > 0)
        both = true;
    if (both)
    {
        // Each bar covers a strip of the content, so the other direction's range grows by its
        // size: content of 1200 x 900 with bars of 16 gives 1216 and 916.
        ranges.horizontal = contentWidth + vBarWidth;
        ranges.vertical = contentHeight + hBarHeight;
    }
    return ranges;
}

SScrollDelta EnsureVisibleDelta(SRect rect, const SRect& c, int scrollX, int scrollY, int limitX, int limitY)
{
    SScrollDelta delta;
    if (c.IsEmpty())
        return delta;
    const SRect inner{c.left + 15, c.top + 15, c.right - 15, c.bottom - 15};
    if (inner.Contains(rect.left, rect.top))
        return delta;
    if (rect.bottom > c.bottom)
    {
        // A rectangle shorter than half the client is lifted until its top is at the middle. For a
        // client from 0 to 400 and a rectangle from 420 to 440 that is 40 + 180 = 220, so it lands
        // at 200. A taller one just gets its bottom edge in.
        int amount = (rect.bottom - c.bottom) + std::max(0, rect.top + c.Height() / 2 - rect.bottom);
        amount = std::min(amount, std::max(0, limitY - scrollY));
        delta.dy += amount;
        // The later left and top tests must see the rectangle where this scroll puts it.
        rect.Offset(0, -amount);
    }
    if (rect.right > c.right)
    {
        int amount = (rect.right - c.right) + std::max(0, rect.left + c.Width() / 2 - rect.right);
        amount = std::min(amount, std::max(0, limitX - scrollX));
        delta.dx += amount;
        rect.Offset(-amount, 0);
    }
    // Scrolling back aims at the middle as well, but stops at position 0, counting the movement
    // already decided above. At scroll position 50, a wish for 230 becomes 50.
    if (rect.left < c.left)
        delta.dx -= std::min(c.left + c.Width() / 2 - rect.left, scrollX + delta.dx);
    if (rect.top < c.top)
        delta.dy -= std::min(c.top + c.Height() / 2 - rect.top, scrollY + delta.dy);
    return delta;
}

int ScrollPositionAfter(int code, int position, int thumb, int line, int page, int maximum)
{
    int delta = 0;
    switch (code)
    {
    case SCROLL_LINEUP:
        delta = -line;
        break;
    case SCROLL_LINEDOWN:
        delta = line;
        break;
    case SCROLL_PAGEUP:
        delta = page == line ? -1 : -(page - line);
        break;
    case SCROLL_PAGEDOWN:
        delta = page == line ? 1 : page - line;
        break;
    case SCROLL_TOP:
        delta = -position;
        break;
    case SCROLL_BOTTOM:
        delta = maximum - position;
        break;
    case SCROLL_THUMBPOSITION:
    case SCROLL_THUMBTRACK:
        delta = thumb - position;
        break;
    default:
        break;
    }
    int result = position + delta;
    // The upper limit goes first, so that a page larger than the maximum ends at 0 and not below.
    // With maximum 900 and page 400, SCROLL_BOTTOM ends at 500.
    result = std::min(result, maximum - page);
    return std::max(result, 0);
}

int CountRadioPairs(const int* pairs)
{
    if (pairs == nullptr)
        return -1;
    int count = 0;
    // The end mark is tested before the limit, so 19 pairs followed by -1 are accepted and a
    // twentieth pair gives -1. The array must be terminated, and -1 cannot serve as a button's
    // value.
    for (; pairs[2 * count] != -1 && pairs[2 * count + 1] != -1; ++count)
        if (count == kMaxRadioPairs)
            return -1;
    return count;
}
