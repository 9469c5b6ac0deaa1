/*
 * Checks what CPGridData answers on its own, and how it searches, stores and talks to a grid link.
 * Tiny subclasses override just the operations a test needs, and CRecordingLink plays the window:
 * the data reads the current cell and focus from it, and the tests then look at what was recorded.
 * Stores go through StoreThroughData, which stands between the caller and StoreCellText and tells
 * done, read-only, refused and busy apart.
 */
#include "ui/grid/grid_data.h"

#include <gtest/gtest.h>

#include "tests/ui/grid/grid_test_support.h"

namespace
{
// Only the three required operations: the base answers everything else.
class CMinimalData : public CPGridData
{
public:
    int GetRowCount() override { return 3; }
    int GetColCount() override { return 2; }
    // The text encodes the position, so cell (1,1) gives "11" and (2,1) gives "21", and a mixed-up
    // row and column would show.
    void GetCellText(std::string& out, int r, int c) override { out = std::to_string(r * 10 + c); }
};

class CKindData : public CMinimalData
{
public:
    int GetCellValueKind(int, int c) override { return kind + c * 0; }
    int kind = 1;
};

CTableData Accounts()
{
    // The search test depends on this order and on the leading blanks in row 1: rows 1 and 3 both
    // match "vik" in the second column.
    return CTableData({"Konto", "Namn"}, {{"1910", "Kassa"},
                                          {"1930", "  Wikbanken"},
                                          {"2440", "Leverantörsskulder"},
                                          {"3010", "vikarier"}});
}
} // namespace

TEST(GridDataDefaults, MinimalSubclassIsReadOnlyTextWithZebraRows)
{
    CMinimalData data;
    EXPECT_TRUE(data.IsCellReadOnly(0, 0));
    EXPECT_FALSE(data.HasColumnTitles());
    EXPECT_EQ(data.GetCellControl(0, 0), GRIDCTRL_EDIT);
    EXPECT_EQ(data.GetGridLineColor(), 0xC0C0C0u);
    EXPECT_EQ(data.GetReadOnlyCellBackColor(0, 0), 0xFFFFFFu);
    EXPECT_EQ(data.GetReadOnlyCellBackColor(1, 0), 0xF4F4F4u);
    EXPECT_EQ(data.GetReadOnlyCellBackColor(2, 0), 0xFFFFFFu);
    const CGridCellStyle style = BuildDataCellStyle(data, 1, 1, false);
    EXPECT_EQ(style.value, "11");
    EXPECT_EQ(style.horzAlignment, 0);
    EXPECT_TRUE(style.readOnly);
}

TEST(GridDataDefaults, ZebraOnlyOnWhiteWindowAndMarksWinOverEverything)
{
    // The settings are shared state, so white has to be put back below; the zebra colours expected
    // elsewhere in these tests appear only on a white window.
    GetGridSettings().windowColor = 0xEEEEEE;
    CMinimalData grey;
    EXPECT_EQ(grey.GetReadOnlyCellBackColor(1, 0), 0xEEEEEEu);
    GetGridSettings().windowColor = kGridWhite;

    CMinimalData data;
    CRecordingLink link;
    data.BindGrid(&link);
    CGridMarkList marks;
    // The mark covers (1,0) and (1,1) and carries the control id of the link. Cell (1,1) is also
    // the current cell with focus, so the first expectation shows that the mark colour wins over
    // the current-cell colour.
    marks.m_marks.push_back({0, "note", link.controlId, {1, 0, 1, 1}});
    data.SetMarkList(&marks);
    link.focused = true;
    link.curRow = 1;
    link.curCol = 1;
    EXPECT_EQ(data.GetEditableCellBackColor(1, 1), kGridMarked);
    EXPECT_EQ(data.GetReadOnlyCellBackColor(1, 0), kGridMarked);
    EXPECT_EQ(data.GetEditableCellBackColor(2, 1), kGridWhite);
    // A kind-1 mark counts only when the list says so.
    marks.m_marks[0].kind = 1;
    EXPECT_EQ(data.GetEditableCellBackColor(1, 1), GetGridSettings().currentCellColor);
    marks.m_countKind1 = true;
    EXPECT_EQ(data.GetEditableCellBackColor(1, 1), kGridMarked);
    // The link is declared after the data and is therefore destroyed first. Unbinding here keeps
    // the data's destructor, which notifies a bound link, from calling an object that is already
    // gone.
    data.BindGrid(nullptr);
}

TEST(GridDataDefaults, MaxLengthAndAlignmentFollowTheValueKind)
{
    struct Case
    {
        int kind;
        int maxLength;
        int alignment;
    } cases[] = {{1, -1, 0}, {2, 14, 2}, {4, 14, 2}, {6, 10, 0}, {7, 8, 0},
                 {10, 23, 2}, {14, 23, 2}, {16, 13, 0}, {19, 23, 2}, {15, -1, 0}};
    for (const Case& c : cases)
    {
        CKindData data;
        data.kind = c.kind;
        EXPECT_EQ(data.GetCellMaxLength(0, 0), c.maxLength) << "kind " << c.kind;
        EXPECT_EQ(BuildDataCellStyle(data, 0, 0, false).horzAlignment, c.alignment) << "kind " << c.kind;
    }
    // For a check control the last argument decides: true centres the cell with 1, false falls
    // back to the alignment of value kind 10, which is 2.
    EXPECT_EQ(DefaultHorzAlignment(10, GRIDCTRL_CHECK, true), 1);
    EXPECT_EQ(DefaultHorzAlignment(10, GRIDCTRL_CHECK, false), 2);
}

TEST(GridDataDefaults, SortMarkOnlyOnTheSortColumn)
{
    CMinimalData data;
    std::string mark;
    data.m_sortColumn = 1;
    data.GetSortMark(mark, 1);
    // The descending flag still has its initial value here and gives " (f)"; setting it to 0 gives
    // " (s)".
    EXPECT_EQ(mark, " (f)");
    data.m_descending = 0;
    data.GetSortMark(mark, 1);
    EXPECT_EQ(mark, " (s)");
    // The string still holds " (s)" from the call before, so this also shows that a column without
    // the mark clears it.
    data.GetSortMark(mark, 0);
    EXPECT_EQ(mark, "");
}

TEST(GridDataDefaults, ComboChoicesOnlyForTheCurrentCell)
{
    class CComboData : public CMinimalData
    {
    public:
        int GetCellControl(int, int) override { return GRIDCTRL_COMBO; }
        void GetChoiceList(std::string& out, int, int) override { out = "A\nB"; }
    } data;
    // The last argument says whether the cell is the current one. For another cell the list stays
    // unset, which differs from being set but empty.
    EXPECT_FALSE(BuildDataCellStyle(data, 0, 0, false).choiceList.has_value());
    EXPECT_EQ(BuildDataCellStyle(data, 0, 0, true).choiceList.value_or(""), "A\nB");
}

TEST(GridDataDefaults, TitleTipIsNeverAskedForAMissingCell)
{
    CMinimalData data;
    std::string text = "stale";
    bool suppress = true, force = true;
    // CMinimalData would compute r * 10 for this row and overflow int, so the range has to be
    // checked before GetCellText is called. The stale text must be cleared all the same.
    data.GetTitleTipText(text, 2147483647, 2147483647, suppress, force);
    EXPECT_EQ(text, "");
    data.GetTitleTipText(text, 2, 1, suppress, force);
    EXPECT_EQ(text, "21");
}

TEST(GridDataSearch, FindInColumnWrapsAndIgnoresCaseAndVW)
{
    CTableData data = Accounts();
    CRecordingLink link;
    data.BindGrid(&link);
    std::string found;
    link.curRow = 2;
    link.curCol = 0;
    // "vik" matches "  Wikbanken" (trimmed, V equals W) only after wrapping past row 3's "vikarier".
    data.FindInColumn(found, "VIK", 1);
    EXPECT_EQ(found, "vikarier");
    EXPECT_EQ(link.curRow, 3);
    EXPECT_EQ(link.lastFlags, kCurCellSearch);
    // From row 3 the search wraps to row 0 and stops at row 1. The text handed back is trimmed as
    // well.
    data.FindInColumn(found, "vik", 1);
    EXPECT_EQ(found, "Wikbanken");
    EXPECT_EQ(link.curRow, 1);
    // A search without a hit empties the result but leaves the current cell at row 1; an empty
    // search text does the same.
    data.FindInColumn(found, "zz", 1);
    EXPECT_EQ(found, "");
    EXPECT_EQ(link.curRow, 1);
    data.FindInColumn(found, "", 1);
    EXPECT_EQ(found, "");
    data.BindGrid(nullptr);
}

TEST(GridDataStore, RefusedReadOnlyAndReentrantStoresAreNotReportedAsDone)
{
    CTableData data = Accounts();
    data.readOnlyCols = {true, false};
    // Only the address of this variable matters: it identifies the grid that is being stored into.
    int grid = 0;
    EXPECT_EQ(StoreThroughData(data, &grid, 0, 1, "Bank"), EStoreResult::Stored);
    EXPECT_EQ(data.rows[0][1], "Bank");
    EXPECT_EQ(StoreThroughData(data, &grid, 0, 0, "9999"), EStoreResult::ReadOnly);
    EXPECT_EQ(data.rows[0][0], "1910");
    // The table calls column 1 editable whatever the row is, so ReadOnly for row 9 must come from
    // a range check made before rows[9] is touched.
    EXPECT_EQ(StoreThroughData(data, &grid, 9, 1, "x"), EStoreResult::ReadOnly);
    data.refuseStores = true;
    EXPECT_EQ(StoreThroughData(data, &grid, 0, 1, "Nej"), EStoreResult::Refused);

    // A data object that stores again into the same grid while storing.
    class CReentrant : public CTableData
    {
    public:
        using CTableData::CTableData;
        bool StoreCellText(int r, int c, const std::string& text) override
        {
            // The nested call names the same grid while the outer store is still running, so it
            // must return Busy without reaching StoreCellText; otherwise this override would call
            // itself without end. The outer store then writes "y", not "y!".
            inner = StoreThroughData(*this, grid, r, c, text + "!");
            return CTableData::StoreCellText(r, c, text);
        }
        const void* grid = nullptr;
        EStoreResult inner = EStoreResult::Stored;
    } reentrant({"A"}, {{"x"}});
    reentrant.grid = &grid;
    EXPECT_EQ(StoreThroughData(reentrant, &grid, 0, 0, "y"), EStoreResult::Stored);
    EXPECT_EQ(reentrant.inner, EStoreResult::Busy);
    EXPECT_EQ(reentrant.rows[0][0], "y");
}

TEST(GridDataBinding, EitherSideMayGoFirst)
{
    // Declared outside the inner block so that it outlives the data, whose destructor reports to
    // it through DataDestroyed.
    CRecordingLink link;
    {
        CMinimalData data;
        data.BindGrid(&link);
        EXPECT_EQ(data.GetGrid(), &link);
    }
    EXPECT_TRUE(link.dataGone);

    CMinimalData unbound;
    int r, c;
    // Both variables are uninitialised, so GetCurCell has to write -1 even when it returns false.
    EXPECT_FALSE(unbound.GetCurCell(r, c));
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(unbound.SetCurCell(0, 0));
    // Without a grid there is no edit to commit, and that counts as success.
    EXPECT_TRUE(unbound.CommitCurrentCell());
    EXPECT_TRUE(unbound.CanGoFirstRow());
    EXPECT_FALSE(unbound.CanGoNextRow());
    EXPECT_FALSE(unbound.IsHighlightedRow(0));
}

TEST(GridDataBinding, RowMovesAndListModeNotifications)
{
    class CListData : public CTableData
    {
    public:
        using CTableData::CTableData;
        bool IsListMode() override { return true; }
        bool GetHighlightColors(GridColor& a, GridColor& b, GridColor& c, GridColor& d, GridColor& e) override
        {
            a = 0xFFFFFF;
            b = c = 0x800000;
            d = 0;
            e = 0xC0C0C0;
            return true;
        }
    } data({"A"}, {{"1"}, {"2"}, {"3"}});
    CRecordingLink link;
    data.BindGrid(&link);
    link.curRow = 0;
    link.curCol = 0;
    EXPECT_TRUE(data.GoLastRow());
    EXPECT_EQ(link.curRow, 2);
    EXPECT_FALSE(data.GoNextRow());
    EXPECT_TRUE(data.GoPrevRow());
    EXPECT_EQ(link.curRow, 1);

    // The recording link only notes a new current cell, so the test reports the move from row 0 to
    // row 1 itself. Both rows need repainting, as the highlight leaves one and enters the other.
    data.OnCurrentRowMoved(0, 0, 1, 0);
    EXPECT_EQ(link.invalidatedRows, (std::vector<int>{0, 1}));
    ASSERT_EQ(link.sent.size(), 2u);
    // The first parameter holds the control id in its low 16 bits and 1 above them: 1164 + 65536 =
    // 66700.
    EXPECT_EQ(link.sent[0], std::make_pair(static_cast<int>(UM_CTRLCHANGED), 1164L + 0x10000));
    EXPECT_EQ(link.sent[1].first, UM_CTRLSELCHANGED);

    // Highlighted row: focused text white, unfocused black on silver.
    EXPECT_EQ(data.GetCellTextColor(1, 0), 0u);
    EXPECT_EQ(data.GetReadOnlyCellBackColor(1, 0), 0xC0C0C0u);
    link.focused = true;
    EXPECT_EQ(data.GetCellTextColor(1, 0), 0xFFFFFFu);
    link.editing = true;
    // While the cell is being edited its text goes back to black, although the row is highlighted
    // and has focus.
    EXPECT_EQ(data.GetCellTextColor(1, 0), 0u);
    data.BindGrid(nullptr);
}
