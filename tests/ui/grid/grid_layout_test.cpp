/*
 * Checks the arithmetic that turns percentages or text widths into column widths, and the rules
 * that turn an arrow key into a move. The functions take the data object and plain numbers and
 * return a result, so no window or link is needed. The width mode, percentages and fill column
 * steer ComputeColumnLayout, while ComputeMove asks the data about read-only and refused cells on
 * its way.
 */
#include "ui/grid/grid_layout.h"

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"

namespace
{
class CLayoutData : public CTableData
{
public:
    // Each percentage makes one column with a dummy title, and there are no rows. The size is read
    // for the base class before the vector is moved away in the body.
    CLayoutData(int mode, std::vector<int> percent, int fill = -1)
        : CTableData(std::vector<std::string>(percent.size(), "T"), {}), fill(fill)
    {
        widthMode = mode;
        percents = std::move(percent);
    }
    int GetFillColumn() override { return fill; }
    int fill;
};

class CNavData : public CTableData
{
public:
    CNavData() : CTableData({"A", "B", "C"}, {{"", "", ""}, {"", "", ""}}) {}
    // With the initial -1 for row and column no target is refused.
    bool CanMoveOnKey(int, int, int, int toR, int toC) override { return !(toR == refusedRow && toC == refusedCol); }
    int SkipReadOnlyCells() override { return skip; }
    int refusedRow = -1, refusedCol = -1;
    int skip = 1;
};
} // namespace

TEST(GridLayout, LastColumnEndsOnePixelBeforeTheEdge)
{
    // 34 % + 33 % + 34 % of 300 add up to 303 (W + 3).
    CLayoutData mode2(2, {34, 33, 34});
    // Mode 2 gives the last column 300 - 1 - 102 - 99 = 98. Mode 4, with the same percentages,
    // lets the sum of 303 stand.
    EXPECT_EQ(ComputeColumnLayout(mode2, 300).widths, (std::vector<int>{102, 99, 98}));
    CLayoutData mode4(4, {34, 33, 34});
    EXPECT_EQ(ComputeColumnLayout(mode4, 300).widths, (std::vector<int>{102, 99, 102}));
    CLayoutData mode4b(4, {34, 33, 33}); // W + 1: corrected in mode 4 too
    EXPECT_EQ(ComputeColumnLayout(mode4b, 300).widths, (std::vector<int>{102, 99, 98}));
}

TEST(GridLayout, FillColumnTakesTheRestButAtLeastThree)
{
    CLayoutData data(1, {30, 0, 20}, 1);
    // 30 % and 20 % of 400 are 120 and 80, which leaves 200 for the fill column.
    EXPECT_EQ(ComputeColumnLayout(data, 400).widths, (std::vector<int>{120, 200, 80}));
    CLayoutData full(1, {60, 0, 50}, 1);
    // The others already need 240 + 200 = 440 of 400, so the remainder is negative and the minimum
    // of 3 applies.
    EXPECT_EQ(ComputeColumnLayout(full, 400).widths[1], 3);
}

TEST(GridLayout, ModeZeroUsesPercentagesOnlyUpToHundred)
{
    CLayoutData fits(0, {50, 30}, -1);
    EXPECT_FALSE(ComputeColumnLayout(fits, 200).fitToContent);
    EXPECT_EQ(ComputeColumnLayout(fits, 200).widths, (std::vector<int>{100, 60}));
    CLayoutData over(0, {70, 40}, -1);
    EXPECT_TRUE(ComputeColumnLayout(over, 200).fitToContent);
    CLayoutData none(0, {0, 0}, -1);
    // A sum of zero says nothing about the widths, so it leads to fitting by content just as a sum
    // above 100 does.
    EXPECT_TRUE(ComputeColumnLayout(none, 200).fitToContent);
}

TEST(GridNavigation, ArrowsWrapAtRowEndsAndLeaveAtTheCorners)
{
    CNavData data;
    data.readOnlyCols = {false, false, false};
    // The table has two rows and three columns. Left and right run on across row ends and hand the
    // focus over at the first and last cell, while up and down stop at the top and bottom row.
    struct Case
    {
        int row, col, direction;
        CGridMove::EKind kind;
        int toRow, toCol;
    } cases[] = {
        {0, 2, GRIDDIR_RIGHT, CGridMove::Cell, 1, 0},
        {1, 2, GRIDDIR_RIGHT, CGridMove::FocusNext, -1, -1},
        {0, 0, GRIDDIR_LEFT, CGridMove::FocusPrev, -1, -1},
        {1, 0, GRIDDIR_LEFT, CGridMove::Cell, 0, 2},
        {0, 1, GRIDDIR_UP, CGridMove::None, -1, -1},
        {1, 1, GRIDDIR_DOWN, CGridMove::None, -1, -1},
        {0, 1, GRIDDIR_DOWN, CGridMove::Cell, 1, 1},
    };
    for (const Case& c : cases)
    {
        const CGridMove move = ComputeMove(data, c.row, c.col, c.direction, 0);
        EXPECT_EQ(move.kind, c.kind) << c.row << "," << c.col << " dir " << c.direction;
        if (c.kind == CGridMove::Cell)
        {
            EXPECT_EQ(std::make_pair(move.row, move.col), std::make_pair(c.toRow, c.toCol));
        }
    }
}

TEST(GridNavigation, ReadOnlyAndRefusedCellsAreSkipped)
{
    CNavData data;
    data.readOnlyCols = {false, true, false};
    CGridMove move = ComputeMove(data, 0, 0, GRIDDIR_RIGHT, 0);
    EXPECT_EQ(move.col, 2);
    data.skip = 0;
    // With skipping turned off, the read-only column 1 can be entered.
    EXPECT_EQ(ComputeMove(data, 0, 0, GRIDDIR_RIGHT, 0).col, 1);
    data.refusedRow = 0;
    data.refusedCol = 1;
    // A target refused by CanMoveOnKey is passed over even when read-only cells are not skipped.
    EXPECT_EQ(ComputeMove(data, 0, 0, GRIDDIR_RIGHT, 0).col, 2);

    CTableData empty({"A"}, {});
    // Without rows there is no cell to stay in, so even the down arrow passes the focus on.
    EXPECT_EQ(ComputeMove(empty, 0, 0, GRIDDIR_DOWN, 0).kind, CGridMove::FocusNext);
}

TEST(GridLayout, TextColumnsFitAndTheFillColumnTakesTheFreeWidth)
{
    struct CCase
    {
        std::vector<int> wanted;
        int available;
        int fill;
        std::vector<int> expected;
    } cases[] = {
        {{120, 40, 200}, 600, 0, {360, 40, 200}},  // the names' column widens
        {{120, 40, 200}, 600, 7, {120, 40, 440}},  // no fill column: the last one
        {{500, 40, 90}, 600, 2, {360, 40, 200}},   // a long text is cut at 3/5, the rest fills
        {{300, 300, 300}, 500, 1, {300, 300, 300}}, // too wide: nothing shrinks below its text or cap
        {{0, 50}, 20, 0, {1, 40}},                 // every column at least 1, the cap at least 40
    };
    // Each wanted width is first capped at 3/5 of the available width, 360 of 600, and the fill
    // column then gets what is left. In the first case 600 - 360 = 240 is free, and 120 grows to
    // 360. In the last case 3/5 of 20 is 12, so the lower bound of 40 for the cap takes over.
    for (const CCase& c : cases)
        EXPECT_EQ(FitTextColumnWidths(c.wanted, c.available, c.fill), c.expected) << c.available << " " << c.fill;
    EXPECT_TRUE(FitTextColumnWidths({}, 100, 0).empty());
    // A second fill column takes half the free width, at any width.
    EXPECT_EQ(FitTextColumnWidths({120, 40, 55}, 615, 0, 2), (std::vector<int>{320, 40, 255}));
    EXPECT_EQ(FitTextColumnWidths({120, 40, 55}, 1015, 0, 2), (std::vector<int>{520, 40, 455}));
    EXPECT_EQ(FitTextColumnWidths({120, 40, 55}, 200, 0, 2), (std::vector<int>{120, 40, 55}));
}
