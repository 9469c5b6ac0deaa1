/*
 * Checks when the tip for a cell's text appears, how wide it is and where it lands, using plain
 * numbers and no window.
 */
#include "ui/ctrl/title_tip_layout.h"

#include <gtest/gtest.h>

TEST(TitleTipLayoutTest, ShownOnlyForCutText)
{
    struct Case
    {
        int textWidth, offset, cellLeftInOwner;
        bool force, shown;
        int tipWidth;
    };
    // The cell is 100 wide, so 120 of text is cut and 80 fits. The width is worked out even for a
    // tip that stays hidden: 80 + 4 = 84 in the first case.
    const Case cases[] = {
        {80, 0, 10, false, false, 84},
        {80, 0, 10, true, true, 84},
        {120, 0, 10, false, true, 124},
        {120, 2, 10, false, true, 125},
        {80, 0, -5, false, true, 84}, // scrolled out at the left
    };
    for (const Case& c : cases)
    {
        const STitleTipPlacement p = PlaceTitleTip(SRect{200, 50, 300, 66}, c.cellLeftInOwner, c.textWidth,
                                                   c.offset, c.force);
        EXPECT_EQ(c.shown, p.show) << c.textWidth << " " << c.offset;
        EXPECT_EQ(c.tipWidth, p.tipRect.Width()) << c.textWidth << " " << c.offset;
    }
}

TEST(TitleTipLayoutTest, ScreenEdgeAndRightAlignedText)
{
    STitleTipPlacement p = PlaceTitleTip(SRect{-20, 0, 80, 16}, 0, 120, 0, false);
    EXPECT_EQ(0, p.tipRect.left);
    // With a negative offset the tip keeps the cell's right edge, 300, and grows to the left.
    p = PlaceTitleTip(SRect{200, 0, 300, 16}, 10, 120, -3, false);
    EXPECT_EQ(300, p.tipRect.right);
    EXPECT_EQ(1, p.textX);
    EXPECT_EQ("a b", TitleTipText("a\r\nb"));
}
