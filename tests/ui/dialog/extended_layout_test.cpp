/*
 * Checks the arithmetic behind a dialog that sizes itself to its content and scrolls when it
 * cannot fit. Margins come from the children's rectangles, the content rectangle from children
 * plus margins, and the scroll ranges from content, window and work area. Rectangles are left,
 * top, right, bottom, and scroll positions stay between 0 and the range less the page.
 */
#include "ui/dialog/extended_layout.h"

#include <gtest/gtest.h>

namespace
{
TEST(ExtendedLayout, MarginsFromTheChildren)
{
    const SMargins m = ComputeMargins({{7, 9, 100, 40}, {20, 50, 290, 180}}, 300, 184, 0);
    EXPECT_EQ(m.left, 7);
    EXPECT_EQ(m.top, 9);
    EXPECT_EQ(m.right, 10);
    EXPECT_EQ(m.bottom, 6); // 4 is too little
    // Without children the far margins are the full client size, 300 and 200.
    const SMargins none = ComputeMargins({}, 300, 200, 0);
    EXPECT_EQ(none.left, 0);
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.right, 300);
    EXPECT_EQ(none.bottom, 200);
    const SMargins nav = ComputeMargins({{7, 9, 100, 40}}, 300, 200, 1);
    EXPECT_EQ(nav.left, 0);
    EXPECT_EQ(nav.right, 6);
}

TEST(ExtendedLayout, ContentRectAndItsLimits)
{
    // The right edge is 290 + 10; the bottom is 180 + 8, plus the extra 30.
    const SRect content = ComputeContentRect({{7, 9, 100, 40}, {20, 50, 290, 180}}, {7, 9, 10, 8}, 0, 30);
    EXPECT_EQ(content, (SRect{0, 0, 300, 218}));
    EXPECT_EQ(LimitContentRect(content, {0, 0, 250, 150}, true, false), (SRect{0, 0, 250, 218}));
    EXPECT_EQ(LimitContentRect(content, {0, 0, 250, 150}, false, false), content);
}

TEST(ExtendedLayout, FitsWindowsIntoTheWorkArea)
{
    const SRect wa{0, 0, 1000, 700};
    bool vBar = true, hBar = true;
    // A window that fits is moved without changing size; one taller than the area is cut to it and
    // clears hBar.
    EXPECT_EQ(FitRectIntoWorkArea({-10, -5, 290, 195}, wa, vBar, hBar), (SRect{0, 0, 300, 200}));
    EXPECT_EQ(FitRectIntoWorkArea({800, 600, 1100, 800}, wa, vBar, hBar), (SRect{700, 500, 1000, 700}));
    EXPECT_TRUE(vBar && hBar);
    EXPECT_EQ(FitRectIntoWorkArea({100, 0, 400, 900}, wa, vBar, hBar), (SRect{100, 0, 400, 700}));
    EXPECT_FALSE(hBar);
}

TEST(ExtendedLayout, ScrollBarsOnlyWhenContentOverflows)
{
    const SRect wa{0, 0, 1000, 700};
    const SRect window{0, 0, 310, 230};
    const SRect client{0, 0, 300, 200};
    // The frame takes 310 - 300 and 230 - 200 pixels, so the client can grow to 990 by 670 before
    // a bar is needed. When both directions overflow, each range also gains the 16 pixels of the
    // other bar.
    SScrollRanges r = ComputeScrollRanges(300, 200, window, client, wa, 16, 16);
    EXPECT_EQ(r.horizontal, 0);
    EXPECT_EQ(r.vertical, 0);
    r = ComputeScrollRanges(300, 671, window, client, wa, 16, 16); // one pixel too tall
    EXPECT_EQ(r.horizontal, 0);
    EXPECT_EQ(r.vertical, 671);
    r = ComputeScrollRanges(1200, 900, window, client, wa, 16, 16);
    EXPECT_EQ(r.horizontal, 1216);
    EXPECT_EQ(r.vertical, 916);
}

TEST(ExtendedLayout, EnsureVisibleOnlyNearOrPastTheEdges)
{
    const SRect c{0, 0, 300, 200};
    EXPECT_EQ(EnsureVisibleDelta({20, 20, 80, 400}, c, 0, 0, 1000, 1000).dy, 0);
    const SScrollDelta down = EnsureVisibleDelta({20, 190, 80, 210}, c, 0, 0, 1000, 1000);
    // Scrolling by 90 puts the control's top at 100, so 100 pixels from its top down are in view.
    EXPECT_EQ(down.dy, 10 + (190 + 100 - 210));
    // Only 5 remain before the maximum of 1000.
    EXPECT_EQ(EnsureVisibleDelta({20, 190, 80, 210}, c, 0, 995, 1000, 1000).dy, 5);
    EXPECT_EQ(EnsureVisibleDelta({20, 5, 80, 25}, c, 0, 40, 1000, 1000).dy, 0);
    EXPECT_EQ(EnsureVisibleDelta({20, -10, 80, 10}, c, 0, 40, 1000, 1000).dy, -40);
}

TEST(ExtendedLayout, ScrollPositionsStayInRange)
{
    EXPECT_EQ(ScrollPositionAfter(SCROLL_LINEDOWN, 0, 0, 16, 200, 500), 16);
    EXPECT_EQ(ScrollPositionAfter(SCROLL_LINEUP, 5, 0, 16, 200, 500), 0);
    // 250 + 200 would pass the last position, 500 - 200 = 300.
    EXPECT_EQ(ScrollPositionAfter(SCROLL_PAGEDOWN, 250, 0, 16, 200, 500), 300);
    EXPECT_EQ(ScrollPositionAfter(SCROLL_BOTTOM, 0, 0, 16, 200, 500), 300);
    EXPECT_EQ(ScrollPositionAfter(SCROLL_THUMBTRACK, 0, 120, 16, 200, 500), 120);
    EXPECT_EQ(WheelScrollPixels(120), 24);
    EXPECT_EQ(WheelScrollPixels(-240), -48);
}
} // namespace

namespace
{
TEST(ExtendedLayout, RadioGroupsHoldAtMostNineteenPairs)
{
    std::vector<int> pairs;
    for (int i = 0; i < 19; ++i)
        pairs.insert(pairs.end(), {100 + i, i});
    pairs.insert(pairs.end(), {-1, -1});
    EXPECT_EQ(CountRadioPairs(pairs.data()), 19);
    // The new pair goes in before the terminator, making twenty, which is refused as a whole.
    pairs.insert(pairs.end() - 2, {200, 19});
    EXPECT_EQ(CountRadioPairs(pairs.data()), -1);
    // A -1 in either half of a pair ends the list, so 12 and 2 are not reached.
    const int endsAtValue[] = {10, 1, 11, -1, 12, 2};
    EXPECT_EQ(CountRadioPairs(endsAtValue), 1);
    EXPECT_EQ(CountRadioPairs(nullptr), -1);
}
} // namespace
