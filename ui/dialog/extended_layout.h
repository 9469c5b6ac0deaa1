#pragma once

#include <vector>

#include "ui/dialog/lib_rect.h"

// The layout arithmetic of the extended dialog, without any window code:
// margins measured from the template, the content rectangle, fitting into
// the work area, scroll ranges, keeping a rectangle in view, scroll steps.

struct SMargins
{
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;
};

// children: rectangles of the visible children in client coordinates.
// A dialog without visible children gets left and top 0.
SMargins ComputeMargins(const std::vector<SRect>& children, int clientWidth, int clientHeight,
                        unsigned placementFlags);

// (0, 0, largest right + right margin + scrollX, largest bottom + bottom margin + scrollY).
SRect ComputeContentRect(const std::vector<SRect>& children, const SMargins& margins, int scrollX, int scrollY);

// The content rectangle as stored: a dialog whose controls stretch with it
// in a direction never gets more content than its template in that direction.
SRect LimitContentRect(const SRect& content, const SRect& initialClient, bool stretchesH, bool stretchesV);

// Moves (or shrinks) a window rectangle into the work area, as a dialog that
// fits itself does. The bar flags are cleared when the window had to take
// the whole width (vertical bar) or height (horizontal bar).
SRect FitRectIntoWorkArea(SRect rect, const SRect& workArea, bool& vBarFlag, bool& hBarFlag);

// Scroll ranges for content of that size in a window W with client C on the
// work area; 0 means no bar. vBarWidth / hBarHeight: the bars' sizes.
struct SScrollRanges
{
    int horizontal = 0;
    int vertical = 0;
};
SScrollRanges ComputeScrollRanges(int contentWidth, int contentHeight, const SRect& window, const SRect& client,
                                  const SRect& workArea, int vBarWidth, int hBarHeight);

// How far to scroll so that (left, top, right, bottom) comes into view in the
// client rectangle C; positive: the content moves up / left.
struct SScrollDelta
{
    int dx = 0;
    int dy = 0;
};
SScrollDelta EnsureVisibleDelta(SRect rect, const SRect& client, int scrollX, int scrollY, int limitX, int limitY);

// The scroll codes of the bars.
enum EScrollCode : int
{
    SCROLL_LINEUP = 0,
    SCROLL_LINEDOWN = 1,
    SCROLL_PAGEUP = 2,
    SCROLL_PAGEDOWN = 3,
    SCROLL_THUMBPOSITION = 4,
    SCROLL_THUMBTRACK = 5,
    SCROLL_TOP = 6,
    SCROLL_BOTTOM = 7,
};
// The new position for a scroll code, kept within 0 .. maximum - page.
int ScrollPositionAfter(int code, int position, int thumb, int line, int page, int maximum);
// Pixels per wheel delta (120 per notch gives 24); positive scrolls back.
inline int WheelScrollPixels(int delta)
{
    return delta / 5;
}

// A radio group's (control id, value) pairs, ended by a pair whose id or
// value is -1: their count, or -1 when there are more than 19 (or none given).
inline constexpr int kMaxRadioPairs = 19;
int CountRadioPairs(const int* pairs);
