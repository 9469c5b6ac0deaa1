/*
 * Checks how controls follow the edges of a resized dialog. SetTable supplies a row for each
 * control, Capture records the designed rectangles and their distances to the client edges, and
 * Apply computes a new rectangle from a row and its capture. Capture therefore has to run after
 * SetTable and before Apply.
 */
#include "ui/dialog/resize_layout.h"

#include <map>

#include <gtest/gtest.h>

namespace
{
// A dialog of 300 x 200 with a list that fills it, an OK button at the
// bottom right and a note below the list.
const CtrlResizeEntry kTable[] = {{10, 1, 1}, {1, -1, -1}, {20, 0, -1}, {0, 1, 1}, {99, 1, 1}, {-1, 0, 0}};

class ResizeLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controls = {{10, {10, 10, 290, 150}}, {1, {220, 170, 290, 190}}, {20, {10, 160, 200, 175}}};
        layout.SetTable(kTable);
        layout.Capture({0, 0, 300, 200}, -1, -1, Lookup());
    }
    CResizeLayout::CtrlRectLookup Lookup()
    {
        // Ids 0 and 99 have rows but no control, so they get nullopt and no resize information.
        return [this](int id) -> std::optional<SRect> {
            auto it = controls.find(id);
            if (it == controls.end())
                return std::nullopt;
            return it->second;
        };
    }
    SRect Resized(int id, SRect client, int scrollY = 0, bool vScroll = false)
    {
        // The row indexes both the table and the captures, so the id must be one that is in the
        // table.
        const int row = layout.FindRow(id);
        return layout.Apply(layout.GetTable()[row], layout.GetCaptured(row), controls[id], client, -1, -1, 0,
                            scrollY, false, vScroll);
    }
    std::map<int, SRect> controls;
    CResizeLayout layout;
};

TEST_F(ResizeLayoutTest, MovesAndStretchesWithTheEdges)
{
    // The client grows by 100 each way. A 1 stretches the far edge, so 290 becomes 390; a -1 moves
    // the control whole; a 0 leaves that direction alone.
    EXPECT_EQ(Resized(10, {0, 0, 400, 300}), (SRect{10, 10, 390, 250}));
    EXPECT_EQ(Resized(1, {0, 0, 400, 300}), (SRect{320, 270, 390, 290}));
    EXPECT_EQ(Resized(20, {0, 0, 400, 300}), (SRect{10, 260, 200, 275}));
}

TEST_F(ResizeLayoutTest, NeverGoesBelowTheDesignedGeometry)
{
    EXPECT_EQ(Resized(10, {0, 0, 100, 100}), (SRect{10, 10, 290, 150}));
    EXPECT_EQ(Resized(1, {0, 0, 100, 100}), (SRect{220, 170, 290, 190}));
}

TEST_F(ResizeLayoutTest, ScrollingDialogKeepsVerticalPositions)
{
    // The growth in height is ignored when the dialog scrolls vertically; only the scroll offset
    // counts, 170 - 40 = 130.
    EXPECT_EQ(Resized(1, {0, 0, 300, 500}, 40, true).top, 130);
}

TEST_F(ResizeLayoutTest, SkipsRowsWithoutControlAndEndsAtMinusOne)
{
    // The -1 row ends the table and is not counted.
    EXPECT_EQ(layout.GetTable().size(), 5u);
    EXPECT_EQ(layout.GetResizeInfo(0), nullptr);
    EXPECT_EQ(layout.GetResizeInfo(99), nullptr);
    ASSERT_NE(layout.GetResizeInfo(1), nullptr);
    EXPECT_EQ(layout.GetResizeInfo(1)->distRight, 10);
    EXPECT_EQ(layout.GetResizeInfo(1)->distBottom, 10);
    EXPECT_EQ(layout.GetResizeInfo(12345), nullptr);
}

TEST_F(ResizeLayoutTest, SecondCaptureTakesTheNewGeometry)
{
    controls[1] = {200, 150, 280, 170};
    layout.Capture({0, 0, 300, 200}, -1, -1, Lookup());
    ASSERT_NE(layout.GetResizeInfo(1), nullptr);
    EXPECT_EQ(layout.GetResizeInfo(1)->rect, (SRect{200, 150, 280, 170}));
    // The distance is measured afresh: 300 - 280 = 20.
    EXPECT_EQ(layout.GetResizeInfo(1)->distRight, 20);
    EXPECT_EQ(layout.GetResizeInfo(10)->rect, (SRect{10, 10, 290, 150}));
}

TEST_F(ResizeLayoutTest, MaximumSizeLimitsTheClient)
{
    // The client is cut to 400 by 300 first, so the list ends up as in a dialog of that size.
    EXPECT_EQ(Resized(10, LimitClientRect({0, 0, 800, 800}, 400, 300)), (SRect{10, 10, 390, 250}));
    // With true, the 5 is added to the captured distance of 10; an id without a row is refused.
    EXPECT_TRUE(layout.SetResizeInfo(1, 5, 5, nullptr, true));
    EXPECT_EQ(layout.GetResizeInfo(1)->distRight, 15);
    EXPECT_FALSE(layout.SetResizeInfo(77, 0, 0, nullptr, false));
}
} // namespace
