/*
 * Tests the list header's layout: widths from percentages or fixed pixels, dragging of edges,
 * sorting by title clicks and saving the layout as text. A header starts in percent layout and
 * changes to fixed widths through a drag or stored widths; ResetWidths goes back. Columns must be
 * added and OnSize called before rectangles, hits or drags mean anything. Sort requests go out to
 * a target, which reports the order back to the header.
 */
#include "ui/ctrl/list_header_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
// Plays the list's part in sorting. Reporting back through SetSortColumn is what lets the next
// click on the same title flip the direction; without a header it only records.
class SortRecorder : public IListSortTarget
{
public:
    void OnSortRequest(int column, bool descending) override
    {
        requests.emplace_back(column, descending);
        if (header)
            header->SetSortColumn(column, descending); // as the list does when it sorts
    }
    CListHeaderLayout* header = nullptr;
    std::vector<std::pair<int, bool>> requests;
};

// The account summary: 24 %, eight of 9 %, 4 %.
std::vector<CPColumnDef> AccountColumns()
{
    std::vector<CPColumnDef> defs;
    // The shares add up to 24 + 8 * 9 + 4 = 100.
    defs.push_back({COLALIGN_LEFT, 24, 1, 1, 0, "Konto", nullptr, 2});
    for (int i = 0; i < 8; ++i)
        defs.push_back({COLALIGN_RIGHT, 9, 1, 1, 0, nullptr, nullptr, 10});
    defs.push_back({COLALIGN_RIGHT, 4, 1, 1, 0, "Klar", nullptr, 1});
    // AddColumns gets only a pointer and no count, so the COLALIGN_END entry has to close the
    // array.
    defs.push_back({COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0});
    return defs;
}

std::vector<CPColumnDef> ThreeColumns(int resizable = 1)
{
    return {{COLALIGN_LEFT, 40, resizable, 1, 0, nullptr, nullptr, 0},
            {COLALIGN_LEFT, 30, resizable, 1, 0, nullptr, nullptr, 0},
            {COLALIGN_LEFT, 30, resizable, 0, 0, nullptr, nullptr, 0},
            {COLALIGN_END, 0, 0, 0, 0, nullptr, nullptr, 0}};
}

std::vector<int> Widths(const CListHeaderLayout& header)
{
    std::vector<int> widths;
    for (int i = 0; i < header.GetColumnCount(); ++i)
        widths.push_back(header.GetColumnRect(i).Width());
    return widths;
}
} // namespace

TEST(ListHeaderLayoutTest, PercentLayout)
{
    const std::vector<CPColumnDef> defs = AccountColumns();
    CListHeaderLayout header;
    header.AddColumns(defs.data());
    header.OnSize(400, 22);
    EXPECT_EQ(367, header.GetUsableArea().Width());
    // 24 % of 367 is 88.08, so the column is 88 wide. It covers 2 to 90, and after a one-pixel gap
    // the next starts at 91.
    EXPECT_EQ(88, header.GetColumnRect(0).Width());
    EXPECT_EQ(2, header.GetColumnRect(0).left);
    EXPECT_EQ(91, header.GetColumnRect(1).left); // one-pixel gaps
    // The columns use up the whole usable width in spite of rounding: 2 + 367 + 9 gaps = 378.
    EXPECT_EQ(378, header.GetColumnRect(9).right);
    EXPECT_EQ(378, header.GetColumnsRight());
    EXPECT_EQ(10, header.GetColumn(0)->HitTest(2, 5));
}

TEST(ListHeaderLayoutTest, GrowingSpreadsOverTheResizableColumns)
{
    const std::vector<CPColumnDef> defs = ThreeColumns();
    CListHeaderLayout header;
    header.AddColumns(defs.data());
    header.OnSize(300, 22);
    // Fixed widths after a drag; then growing by 11 gives 4, 4 and 3.
    ASSERT_TRUE(header.BeginDrag(HEADERHIT_RIGHT_EDGE * 65536 + 0, 0));
    header.EndDrag(header.GetColumnRect(0).right);
    const std::vector<int> before = Widths(header);
    header.OnSize(311, 22);
    const std::vector<int> after = Widths(header);
    // 11 over three columns is 3 each with 2 left over, which go to the leftmost columns one pixel
    // at a time.
    EXPECT_EQ(4, after[0] - before[0]);
    EXPECT_EQ(4, after[1] - before[1]);
    EXPECT_EQ(3, after[2] - before[2]);
}

TEST(ListHeaderLayoutTest, DraggingKeepsBothNeighboursAtTheMinimum)
{
    const std::vector<CPColumnDef> defs = ThreeColumns();
    CListHeaderLayout header;
    header.AddColumns(defs.data());
    header.OnSize(300, 22);
    const int hit = header.HitTest(header.GetColumnRect(1).left, 5);
    // The left edge of column 1 is the border it shares with column 0, so a drag there trades
    // width between the two. Column 0 has no left neighbour, hence no drag at its own left edge.
    ASSERT_EQ(HEADERHIT_LEFT_EDGE * 65536 + 1, hit);
    EXPECT_FALSE(header.CanDragAt(HEADERHIT_LEFT_EDGE * 65536 + 0));
    ASSERT_TRUE(header.BeginDrag(hit, 0));
    // Far outside the header, the drop point is limited so that the shrinking column keeps 5
    // pixels: column 0 here, column 1 for the drop at 1000.
    header.EndDrag(-50);
    EXPECT_EQ(5, header.GetColumnRect(0).Width());
    // The code from before the first drag still works because it names an edge, not a position.
    ASSERT_TRUE(header.BeginDrag(hit, 0));
    header.EndDrag(1000);
    EXPECT_EQ(5, header.GetColumnRect(1).Width());
    EXPECT_FALSE(header.IsPercentLayout());
    header.ResetWidths();
    EXPECT_TRUE(header.IsPercentLayout());

    CListHeaderLayout flat;
    flat.AddColumns(defs.data());
    flat.SetFlags(LISTSTYLE_FLAT_HEADER);
    flat.OnSize(300, 22);
    EXPECT_FALSE(flat.BeginDrag(hit, 0));
}

TEST(ListHeaderLayoutTest, NarrowHeaderWidensColumnsToTheMinimum)
{
    const std::vector<CPColumnDef> defs = AccountColumns();
    CListHeaderLayout header;
    header.AddColumns(defs.data());
    // Even 4 % of the full 120 pixels is 4.8, so percentages alone would put the last column below
    // the minimum of 5.
    header.OnSize(120, 22);
    for (int width : Widths(header))
        EXPECT_GE(width, 5);
}

TEST(ListHeaderLayoutTest, ClicksSortAscendingThenFlip)
{
    const std::vector<CPColumnDef> defs = ThreeColumns();
    CListHeaderLayout header;
    SortRecorder target;
    target.header = &header;
    header.SetSortTarget(&target);
    header.AddColumns(defs.data());
    header.OnSize(300, 22);
    EXPECT_TRUE(header.ClickTitle(1));
    EXPECT_TRUE(header.ClickTitle(1));
    EXPECT_TRUE(header.ClickTitle(1));
    EXPECT_FALSE(header.ClickTitle(2)); // not sortable
    // Three entries for four clicks: the title that cannot be sorted sends no request.
    const std::vector<std::pair<int, bool>> expected{{1, false}, {1, true}, {1, false}};
    EXPECT_EQ(expected, target.requests);
    // A column index outside the header is answered with -1.
    EXPECT_EQ(-1, header.RequestSort(7, 1));
}

TEST(ListHeaderLayoutTest, LayoutTextRoundTrip)
{
    const std::vector<CPColumnDef> defs = ThreeColumns();
    CListHeaderLayout header;
    SortRecorder target;
    target.header = &header;
    header.SetSortTarget(&target);
    header.AddColumns(defs.data());
    header.OnSize(300, 22);

    // The text holds the column count, the sort column and the direction, where -1 is descending,
    // optionally followed by one width per column. Applying it sends a sort request to the target.
    header.SetLayoutText("3;1;-1");
    ASSERT_EQ(1u, target.requests.size());
    EXPECT_EQ(std::make_pair(1, true), target.requests[0]);
    EXPECT_TRUE(header.IsPercentLayout());
    EXPECT_EQ("3;1;-1", header.GetLayoutText());

    header.SetLayoutText("3;1;-1;100;50;50");
    EXPECT_FALSE(header.IsPercentLayout());
    const std::vector<int> widths = Widths(header);
    // Stored widths count as proportions and are fitted to the current size, so 100 to 50 stays
    // two to one within a pixel of rounding. The text read back still has the stored numbers.
    EXPECT_NEAR(widths[0], 2 * widths[1], 1);
    EXPECT_EQ("3;1;-1;100;50;50", header.GetLayoutText());

    header.SetLayoutText("2;0;1"); // wrong column count: ignored
    header.SetLayoutText("");
    // Still the two requests from the accepted texts; the ignored ones must not trigger a sort.
    EXPECT_EQ(2u, target.requests.size());
}

TEST(ListHeaderLayoutTest, StoredWidthsSummingToZeroFallBackToPercentages)
{
    for (int resizable : {1, 0})
    {
        const std::vector<CPColumnDef> defs = ThreeColumns(resizable);
        CListHeaderLayout header;
        header.AddColumns(defs.data());
        header.OnSize(300, 22);
        const std::vector<int> percent = Widths(header);
        // Widths that sum to zero give no proportions to scale by, so the percentages stay in
        // force and the columns do not move.
        header.SetLayoutText("3;0;1;0;0;0");
        EXPECT_TRUE(header.IsPercentLayout());
        EXPECT_EQ(percent, Widths(header));
        // -10 + 5 + 5 is also zero, so checking for zeros one by one would not be enough. With
        // columns that cannot be resized, even the usable widths 10, 20 and 30 leave the percent
        // layout in place.
        header.SetLayoutText(resizable ? "3;0;1;-10;5;5" : "3;0;1;10;20;30");
        EXPECT_TRUE(header.IsPercentLayout()) << resizable;
    }
}
