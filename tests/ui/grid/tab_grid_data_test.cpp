/*
 * Exercises two kinds of grid data without opening a window. The first answers the grid's queries
 * from a list of column descriptors, optionally through a map that picks and reorders them. The
 * second wraps another model and puts an action row and a separator above its rows; a click
 * expands it into a new entry, which is cancelled or committed when the cell is left. A recording
 * link takes the grid's place, so the tests can read which messages, commits and cursor moves the
 * data asked for.
 */
#include "ui/grid/tab_grid_data.h"

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"
#include "ui/grid/click_here_grid_data.h"

namespace
{
class CRows : public CPTabGridData
{
public:
    int GetRowCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override { out = std::to_string(r) + ":" + std::to_string(c); }
    bool IsListMode() override { return listMode; }
    bool listMode = false;
};

std::vector<CTabColumn> Columns()
{
    return {{"Konto", 0, GRIDKIND_TEXT, 30, true, 0, GRIDCTRL_EDIT, 0},
            {"", 604, GRIDKIND_NUM2, 0, false, 0, 700, 2},
            {"Val", 0, GRIDKIND_TEXT, 20, false, 5, GRIDCTRL_COMBO, 0}};
}
} // namespace

TEST(TabGridData, DescriptorsAnswerTheQueries)
{
    CRows data;
    data.SetColumns(Columns());
    EXPECT_EQ(data.GetColCount(), 3);
    EXPECT_EQ(data.GetFillColumn(), 1);
    std::string title;
    data.GetColumnTitle(title, 1);
    EXPECT_EQ(title, "Återställ kolumnbredder");
    data.GetColumnTitle(title, 7);
    EXPECT_EQ(title, "?");
    EXPECT_TRUE(data.IsCellReadOnly(0, 0));
    // Column 9 has no descriptor. It counts as read-only, just as a title asked for past the end
    // comes back as "?".
    EXPECT_TRUE(data.IsCellReadOnly(0, 9));
    // Column 2 carries its own limit of 5. Column 1 has 0 in that place and still answers 23, so a
    // zero there does not mean that no text fits.
    EXPECT_EQ(data.GetCellMaxLength(0, 1), 23);
    EXPECT_EQ(data.GetCellMaxLength(0, 2), 5);
    EXPECT_EQ(data.GetCellControl(0, 1), GRIDCTRL_EDIT); // 700 counts as an edit cell
    EXPECT_EQ(data.GetDefaultRowHeightPercent(), 125);   // a combo column makes rows taller
    std::vector<CTabColumn> plain = Columns();
    plain.pop_back();
    data.SetColumns(plain);
    EXPECT_EQ(data.GetDefaultRowHeightPercent(), 100);
}

TEST(TabGridData, ColumnMap)
{
    CRows data;
    data.SetColumns(Columns());
    // The order of the calls is the order on screen: position 0 shows descriptor 2 and position 1
    // shows descriptor 0. MapColumn goes from position to descriptor and FindMappedColumn goes
    // back, with -1 for a descriptor that is not in the map.
    data.AddMappedColumn(2);
    data.AddMappedColumn(0);
    EXPECT_EQ(data.GetColCount(), 2);
    EXPECT_EQ(data.MapColumn(1), 0);
    EXPECT_EQ(data.FindMappedColumn(1), -1);
    EXPECT_EQ(data.FindMappedColumn(0), 1);
    EXPECT_EQ(data.GetFillColumn(), -1); // the fill descriptor is not shown
    data.ClearColumnMap();
    EXPECT_EQ(data.GetColCount(), 3);
}

TEST(TabGridData, ListModeDoubleClickCommandsTheDialog)
{
    CRows data;
    data.SetColumns(Columns());
    CRecordingLink link;
    data.BindGrid(&link);
    EXPECT_FALSE(data.OnCellDoubleClicked(0, 0));
    EXPECT_TRUE(link.sent.empty());
    data.listMode = true;
    EXPECT_TRUE(data.OnCellDoubleClicked(1, 0));
    ASSERT_EQ(link.sent.size(), 1u);
    // The parameter packs two values: 2 in the high word and 1164 in the low word, 2 * 65536 +
    // 1164 = 132236.
    EXPECT_EQ(link.sent[0], std::make_pair(static_cast<int>(GRIDMSG_COMMAND), (2L << 16) | 1164L));
    EXPECT_EQ(link.commits, 1);
    EXPECT_EQ(data.GetCellActivateFlags(0, 0), 8); // read-only cell
    EXPECT_EQ(data.GetCellActivateFlags(0, 1), 4);
    EXPECT_FALSE(data.CanMoveOnKey(9, 0, 1, 0, 0));
    // Locals are destroyed in reverse order, so link goes before data. Unbinding first leaves data
    // without a pointer to a link that is gone.
    data.BindGrid(nullptr);
}

namespace
{
class CEntries : public CPEntryGridData
{
public:
    int GetRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = rows[r] + std::to_string(c); }
    bool IsCellReadOnly(int, int) override { return false; }
    bool BeginEntry() override
    {
        if (!allowBegin)
            return false;
        rows.insert(rows.begin(), "new");
        return true;
    }
    // Relies on BeginEntry having put the new row in front; without that, the first real row would
    // be erased.
    void CancelEntry() override
    {
        rows.erase(rows.begin());
        ++cancelled;
    }
    int CommitEntry() override
    {
        rows.front() = "saved";
        return 0;
    }
    void GetActionText(std::string& out) override { out = "Klicka här för att lägga till"; }
    std::vector<std::string> rows{"a", "b", "c"};
    bool allowBegin = true;
    int cancelled = 0;
};
} // namespace

TEST(ClickHereGridData, RowLayoutCollapsedAndExpanded)
{
    CEntries wrapped;
    CPClickHereGridData wrapper(&wrapped);
    EXPECT_EQ(wrapper.GetRowCount(), 5);
    std::string text;
    wrapper.GetCellText(text, 0, 0);
    EXPECT_EQ(text, "Klicka här för att lägga till");
    wrapper.GetCellText(text, 1, 0);
    EXPECT_EQ(text, "");
    // Two rows stand above the wrapped ones while collapsed, so wrapper row 2 is wrapped row 0.
    wrapper.GetCellText(text, 2, 1);
    EXPECT_EQ(text, "a1");
    EXPECT_EQ(wrapper.GetRowHeight(1), 5);
    EXPECT_TRUE(wrapper.IsCellReadOnly(1, 0));
    EXPECT_FALSE(wrapper.StoreCellText(0, 0, "x"));
    EXPECT_EQ(wrapper.GetCoveredCells(1, 2), (CGridRange{1, 1, 1, 2}));
    EXPECT_EQ(wrapper.GetCoveredCells(3, 2), (CGridRange{3, 2, 3, 2}));

    CRecordingLink link;
    wrapper.BindGrid(&link);
    EXPECT_TRUE(wrapper.OnCellClicked(0, 0, 0, 0));
    EXPECT_TRUE(wrapper.IsExpanded());
    // The count is 5 in both states, 3 + 2 collapsed and 4 + 1 expanded, so only IsExpanded tells
    // them apart here.
    EXPECT_EQ(wrapper.GetRowCount(), 5); // 4 wrapped rows + separator
    wrapper.GetCellText(text, 0, 0);
    EXPECT_EQ(text, "new0");
    EXPECT_EQ(link.curRow, 0);

    // Leaving the entry without a change cancels it.
    EXPECT_TRUE(wrapper.OnCellLeft(0, 0, 3, 0));
    EXPECT_FALSE(wrapper.IsExpanded());
    EXPECT_EQ(wrapped.cancelled, 1);
    EXPECT_EQ(wrapper.GetRowCount(), 5);

    // A modified entry is committed when it is left.
    ASSERT_TRUE(wrapper.OnCellClicked(0, 0, 0, 0));
    wrapper.OnCellModified(0, 0);
    EXPECT_TRUE(wrapper.IsPending());
    wrapper.OnCellLeft(0, 0, 3, 0);
    EXPECT_FALSE(wrapper.IsPending());
    EXPECT_EQ(wrapped.rows.front(), "saved");
    // CommitEntry answered 0, the saved row's place in the wrapped data. With the two rows above
    // it again, the cursor belongs on 0 + 2 = 2, although the user was heading for row 3.
    EXPECT_EQ(link.curRow, 2);
    wrapper.BindGrid(nullptr);
}

TEST(ClickHereGridData, RefusedExpansionIsReported)
{
    CEntries wrapped;
    CPClickHereGridData wrapper(&wrapped);
    CRecordingLink link;
    // The refusal comes from the link's answer, since allowBegin stays true. The click still
    // counts as handled, and the wrapped rows remain three.
    link.ownerAnswer = 0;
    wrapper.BindGrid(&link);
    EXPECT_TRUE(wrapper.OnCellClicked(0, 0, 0, 0));
    EXPECT_FALSE(wrapper.IsExpanded());
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(link.sent[1].first, UM_CTRLREFUSED);
    EXPECT_EQ(wrapped.rows.size(), 3u);
    wrapper.BindGrid(nullptr);
}
