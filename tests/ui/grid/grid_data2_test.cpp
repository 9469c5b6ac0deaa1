#include "ui/grid/grid_data2.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "print/line_print.h"
#include "tests/print/fixed_metrics_dc.h"
#include "tests/ui/grid/grid_test_support.h"
#include "ui/grid/ar_grid_model.h"
#include "ui/grid/grid2_move.h"
#include "ui/grid/grid_data2_view.h"
#include "ui/grid/grid_export.h"

namespace fs = std::filesystem;

namespace
{
// A ledger extract on the older interface.
class CLedger2 : public CPGridData2
{
public:
    int GetRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override { out = rows[r][c]; }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override
    {
        static const char* titles[] = {"Konto", "Text", "Belopp"};
        // Titles are logged as -1, -2 and -3, so they cannot be mistaken for the prepared columns
        // 0, 1 and 2 in the same list.
        prepared.push_back(-1 - c); // titles asked after every column was prepared
        out = titles[c];
    }
    // Column 1 is text; the other two have numeric kinds, which makes the export treat them as
    // amounts.
    int GetCellValueKind(int, int c) override { return c == 2 ? GRIDKIND_NUM2 : (c == 0 ? GRIDKIND_LONG : 1); }
    bool IsCellReadOnly(int r, int c) override { return readOnly.count({r, c}) != 0; }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // Refuses before anything is written, so a refused store leaves the row as it was.
        if (refuse)
            return false;
        rows[r][c] = text;
        return true;
    }
    void PrepareExportColumn(int c) override { prepared.push_back(c); }
    bool IsWidthModeFixed() override { return fixed; }
    int GetColumnPercent(int c) override { return percents[c]; }
    int GetColumnMinWidth(int c) override { return c == 0 ? 50 : 0; }
    int GetFillColumn() override { return 1; }
    int GetCellControl(int, int c) override { return c == 1 ? GRID2CTRL_COMBO : GRID2CTRL_EDIT; }

    // The rows hold the awkward cases: an amount with one decimal, a tab and a line break inside a
    // text, letters in an amount column, and empty cells.
    std::vector<std::vector<std::string>> rows{{"1910", "Kassa", "12,5"},
                                               {"2440", "Lev\tskuld\r\nrad 2", "abc"},
                                               {"", "Vikarie", ""}};
    std::set<std::pair<int, int>> readOnly;
    std::vector<int> prepared;
    std::vector<int> percents{10, 0, 30};
    bool fixed = false;
    bool refuse = false;
};

// Plays the user during an export: an empty answer cancels the file choice, and everything else is
// recorded for the test to read.
class CAnswerUi : public CExportUi
{
public:
    bool AskSaveFile(const std::string&, const std::string& extension, const std::string&, std::string& path) override
    {
        ++asked;
        lastExtension = extension;
        if (answer.empty())
            return false;
        path = answer;
        return true;
    }
    bool SetClipboardText(const std::string& text) override
    {
        clipboard = text;
        return true;
    }
    void OfferToOpen(const std::string& path) override { offered = path; }
    void ShowError(const std::string& message) override { error = message; }

    std::string answer, lastExtension, clipboard, offered, error;
    int asked = 0;
};

std::string ReadBytes(const fs::path& path)
{
    // Binary mode keeps the carriage returns, so the line ends can be compared exactly.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GridData2Export : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number in the name keeps test processes that run at the same time out of
        // each other's folders.
        dir = fs::temp_directory_path() / ("grid2_export_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    CLedger2 data;
};
} // namespace

TEST_F(GridData2Export, TextFileWritesAmountsWithTwoDecimalsAndFlattensBreaks)
{
    const fs::path file = dir / "huvudbok.txt";
    ASSERT_TRUE(data.ExportTextFile(file.string()));
    // Every non-text kind is an amount: "12,5" gets two decimals, "abc" is
    // marked "#", empty stays empty; a tab or line break never splits a row.
    EXPECT_EQ(ReadBytes(file), "Konto\tText\tBelopp\r\n"
                               "1910,00\tKassa\t12,50\r\n"
                               "2440,00\tLev skuld rad 2\t#\r\n"
                               "\tVikarie\t\r\n");
}

TEST_F(GridData2Export, TextFileFailureLeavesTheOldFile)
{
    // The parent folder does not exist, so the file cannot be created.
    const fs::path blocked = dir / "saknas" / "fil.txt";
    EXPECT_FALSE(data.ExportTextFile(blocked.string()));
    EXPECT_FALSE(fs::exists(blocked));
}

TEST_F(GridData2Export, ExportPreparesColumnsCancelsAndWritesWorkbooks)
{
    CAnswerUi ui;
    CExportOptions options;
    options.askForFile = true;
    // ExportGrid answers 2 when the user cancels and 1 when the export was done.
    EXPECT_EQ(data.ExportGrid(&ui, options), 2); // the file choice was cancelled
    EXPECT_EQ(ui.lastExtension, "*.txt");
    EXPECT_TRUE(fs::is_empty(dir));

    ui.answer = (dir / "ut.txt").string();
    // Emptied so that the list holds the calls of this export alone.
    data.prepared.clear();
    EXPECT_EQ(data.ExportGrid(&ui, options), 1);
    // All the columns are prepared before the first title is asked for.
    EXPECT_EQ(data.prepared, (std::vector<int>{0, 1, 2, -1, -2, -3}));
    const std::string text = ReadBytes(dir / "ut.txt");
    EXPECT_NE(text.find("Konto\tText\tBelopp"), std::string::npos);
    EXPECT_NE(text.find("Lev skuld rad 2"), std::string::npos);

    options.kind = EXPORT_SPREADSHEET;
    options.offerToOpen = true;
    ui.answer = (dir / "ut.xlsx").string();
    EXPECT_EQ(data.ExportGrid(&ui, options), 1);
    EXPECT_EQ(ui.lastExtension, "*.xlsx");
    // A workbook file is a zip archive, and those start with the letters PK.
    EXPECT_EQ(ReadBytes(dir / "ut.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(ui.offered, ui.answer);

    options.kind = EXPORT_CLIPBOARD;
    EXPECT_EQ(data.ExportGrid(&ui, options), 1);
    EXPECT_NE(ui.clipboard.find("Vikarie"), std::string::npos);
}

TEST(GridData2, SortMarksPrintWidthsAndSearch)
{
    CLedger2 data;
    std::string mark;
    data.GetSortMark(mark, 1);
    EXPECT_EQ(mark, "");
    // The mark appears only on the sorted column; m_descending then chooses between the two texts.
    data.m_sortColumn = 1;
    data.GetSortMark(mark, 1);
    EXPECT_EQ(mark, " (s)");
    data.m_descending = 1;
    data.GetSortMark(mark, 1);
    EXPECT_EQ(mark, " (f)");

    // No grid: percentages of 1000 pixels, raised to the minimum, in twips at 96 dpi.
    EXPECT_EQ(data.GetColumnPrintWidth(2), 300 * 15);
    EXPECT_EQ(data.GetColumnPrintWidth(0), 100 * 15);
    data.percents[0] = 2;
    // Two percent would be 20 pixels, but the column's minimum is 50, so the width is 750 twips.
    EXPECT_EQ(data.GetColumnPrintWidth(0), 50 * 15);

    std::string found;
    data.FindInColumn(found, "v", 1);
    EXPECT_EQ(found, ""); // no grid, no search
    CRecordingLink link;
    data.BindGrid(&link);
    // The search starts from the current cell. Standing on the last row forces it to wrap round to
    // row 0, and the match also ignores case.
    link.curRow = 2;
    link.curCol = 1;
    data.FindInColumn(found, "KAS", 1); // wraps past the last row
    EXPECT_EQ(found, "Kassa");
    EXPECT_EQ(link.curRow, 0);
    EXPECT_EQ(link.lastFlags, kCurCellSearch);
    // The previous hit moved the current row to 0, so this search runs downwards to the last row.
    data.FindInColumn(found, "wik", 1); // V and W sort alike
    EXPECT_EQ(found, "Vikarie");
    data.FindInColumn(found, "zz", 1);
    EXPECT_EQ(found, "");
    // The link is declared after the data and is destroyed first, so it is unbound here to keep
    // the data from pointing at it.
    data.BindGrid(nullptr);
}

TEST(GridData2View, StoresMarkModifiedOnlyWhenAccepted)
{
    CLedger2 data;
    CGridData2View view(data);
    int marks = 0;
    // Only the address is passed on, to tell which grid does the storing.
    const int grid = 0; // stands for the storing grid
    view.m_setModified = [&](bool) { ++marks; };
    data.refuse = true;
    EXPECT_EQ(StoreThroughData(view, &grid, 0, 1, "Bank"), EStoreResult::Refused);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(data.rows[0][1], "Kassa");
    data.refuse = false;
    EXPECT_EQ(StoreThroughData(view, &grid, 0, 1, "Bank"), EStoreResult::Stored);
    EXPECT_EQ(marks, 1);
    // The read-only check comes before the store: the ledger would accept the text now, yet the
    // answer is ReadOnly and no mark is added.
    data.readOnly.insert({1, 1});
    EXPECT_EQ(StoreThroughData(view, &grid, 1, 1, "x"), EStoreResult::ReadOnly);
    EXPECT_EQ(marks, 1);
}

TEST(GridData2View, ControlsChoicesAndWidthRules)
{
    // Empty parts between, before or after the tabs are dropped.
    struct Choices
    {
        const char* text;
        std::vector<std::string> parts;
    } choices[] = {
        {"Ja\tNej\t", {"Ja", "Nej"}},
        {"Ja\tNej", {"Ja", "Nej"}}, // the last part counts without a closing tab
        {"\tJa\t\tNej\t\t", {"Ja", "Nej"}},
        {"", {}},
    };
    for (const Choices& t : choices)
        EXPECT_EQ(SplitChoiceText(t.text), t.parts) << t.text;

    class CChoiceData : public CLedger2
    {
    public:
        void GetChoiceList(std::string& out, int, int) override { out = "Kassa\t\tBank"; }
    } data;
    CGridData2View view(data);
    std::string list;
    view.GetChoiceList(list, 0, 1);
    // The view turns the tab-separated list of the older interface into one choice per line, and
    // the empty part disappears.
    EXPECT_EQ(list, "Kassa\nBank");
    // The control numbers are translated as well: GRID2CTRL_COMBO from the ledger comes out as
    // GRIDCTRL_COMBO.
    EXPECT_EQ(view.GetCellControl(0, 1), GRIDCTRL_COMBO);
    EXPECT_EQ(view.GetCellControl(0, 0), GRIDCTRL_EDIT);

    // Percentages adding up to 1 ... 100: shared out, the fill column takes the rest.
    data.percents = {10, 0, 30};
    CColumnLayout layout = ComputeColumnLayout(view, 1001);
    ASSERT_FALSE(layout.fitToContent);
    // The widths add up to 1000 of the 1001 pixels: 10 percent is 100, 30 percent is 300, and the
    // fill column gets the remaining 600.
    EXPECT_EQ(layout.widths, (std::vector<int>{100, 600, 300}));
    // Fixed, or outside 1 ... 100: fitted to the contents.
    data.percents = {60, 0, 50};
    // The percentages add up to 110, which is too much to share out.
    EXPECT_TRUE(ComputeColumnLayout(view, 1001).fitToContent);
    data.percents = {10, 0, 30};
    // The percentages are valid again, so it is the fixed flag alone that causes the fitting here.
    data.fixed = true;
    EXPECT_TRUE(ComputeColumnLayout(view, 1001).fitToContent);
}

TEST(GridData2Move, WrapsColumnWiseAndLeavesAtTheEnds)
{
    CLedger2 data; // 3 rows, 3 columns
    // Each case gives the starting cell, the direction and the expected move. Up and down continue
    // in the neighbouring column, left and right in the neighbouring row; at the ends of the table
    // the focus leaves the grid, and the row and column tell which cell is then current.
    struct Case
    {
        int row, col, direction;
        CGridMove::EKind kind;
        int toRow, toCol;
    } cases[] = {
        {2, 0, GRIDDIR_DOWN, CGridMove::Cell, 0, 1},      // last row: first row of the next column
        {2, 2, GRIDDIR_DOWN, CGridMove::FocusNext, 2, 2}, // the very end: bottom right, next control
        {0, 1, GRIDDIR_UP, CGridMove::Cell, 2, 0},        // top: last row of the previous column
        {0, 0, GRIDDIR_UP, CGridMove::FocusPrev, 0, 0},
        {1, 0, GRIDDIR_LEFT, CGridMove::Cell, 0, 2},      // first column: end of the previous row
        {0, 0, GRIDDIR_LEFT, CGridMove::FocusPrev, 0, 0},
        {0, 2, GRIDDIR_RIGHT, CGridMove::Cell, 1, 0},
        {2, 2, GRIDDIR_RIGHT, CGridMove::FocusNext, 0, 0}, // top left, next control
        {1, 1, GRIDDIR_DOWN, CGridMove::Cell, 2, 1},
    };
    for (const Case& t : cases)
    {
        const CGridMove move = ComputeMove2(data, t.row, t.col, t.direction);
        EXPECT_EQ(move.kind, t.kind) << t.row << "," << t.col << " dir " << t.direction;
        EXPECT_EQ(move.row, t.toRow) << t.row << "," << t.col << " dir " << t.direction;
        EXPECT_EQ(move.col, t.toCol) << t.row << "," << t.col << " dir " << t.direction;
    }
    // Read-only cells are passed over, also across the column wrap.
    data.readOnly = {{0, 1}, {1, 1}};
    // Down from the last row wraps to row 0 of column 1; that cell and the one below it are
    // read-only, so the move ends on row 2.
    const CGridMove move = ComputeMove2(data, 2, 0, GRIDDIR_DOWN);
    EXPECT_EQ(move.kind, CGridMove::Cell);
    EXPECT_EQ(move.row, 2);
    EXPECT_EQ(move.col, 1);
}

TEST(GridData2Print, PrintsTheTableWithLineBreaksKept)
{
    CFixedMetricsDC dc;
    CLinePrint engine;
    // The document is opened on a measuring device before the data gets the engine, since
    // PrintContents writes into that document.
    engine.BeginDocument(&dc);
    CLedger2 data;
    data.rows = {{"1910", "Kassa", "12,50"}, {"1930", "Bank", "7,00"}};
    data.SetEngine(&engine);
    EXPECT_EQ(data.PrintContents(0), 1);
    // The engine is taken away again when the printing is done; the recorded page is played from
    // the engine itself.
    data.SetEngine(nullptr);
    // A second device receives the page, so its list holds only what playback draws.
    CFixedMetricsDC target;
    engine.PlayPage(target, 1, 0);
    std::vector<std::string> texts;
    for (const auto& d : target.drawn)
        texts.push_back(d.text);
    // The cells come row by row, and the column titles are not among the texts.
    EXPECT_EQ(texts, (std::vector<std::string>{"1910", "Kassa", "12,50", "1930", "Bank", "7,00"}));
}

#include "util/value/res_string.h"

TEST(GridData2, ControlIdsNameTheirControls)
{
    // The control numbers double as string resource ids, so changing a number also requires its
    // string to follow.
    EXPECT_EQ(LoadResString(GRID2CTRL_EDIT), "GridEdit");
    EXPECT_EQ(LoadResString(GRID2CTRL_COMBO), "GridCombo");
    EXPECT_EQ(LoadResString(GRID2CTRL_COMBO_LIST), "GridComboList");
    EXPECT_EQ(LoadResString(GRID2CTRL_CHECK), "GridCheckBox");
    EXPECT_EQ(LoadResString(CArGridModel::kArEditControl), "ArGridEdit");
}
