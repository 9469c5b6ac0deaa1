/*
 * Drives two grids in real windows: CPGrid2 on the older grid-data interface, and the report grid
 * CArGrid. The fixture gives each CPGrid2 test a shown frame, a small voucher model and a counter
 * of modification calls, and the tests then move the cursor, store texts, open an editor and take
 * the data away. Events are processed after showing, editing and destroying, because windows
 * finish that work in the event loop. The report grid's test builds its own frame and checks
 * corner marks, current text and movement at the row ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include <wx/combobox.h>
#include <wx/frame.h>

#include "tests/support/window_test.h"
#include "ui/grid/ar_grid.h"
#include "ui/grid/grid2_window.h"

namespace
{
// Vouchers on the older grid-data interface; column 1 is a combo cell.
class CVouchers2 : public CPGridData2
{
public:
    int GetRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override { out = rows[r][c]; }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override
    {
        static const char* titles[] = {"Nr", "Konto", "Belopp"};
        out = titles[c];
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        if (refuse)
            return false;
        rows[r][c] = text;
        return true;
    }
    int GetCellControl(int, int c) override { return c == 1 ? GRID2CTRL_COMBO : GRID2CTRL_EDIT; }
    // The list ends with a tab, yet the combo must offer two choices and not an empty third.
    void GetChoiceList(std::string& out, int, int) override { out = "Kassa\tBank\t"; }

    std::vector<std::vector<std::string>> rows{{"1", "Kassa", "100,00"}, {"2", "Bank", "50,00"}, {"3", "", ""}};
    bool refuse = false;
};

class Grid2WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Verifikationer", wxDefaultPosition, wxSize(480, 240));
        grid = new CPGrid2(frame, wxID_ANY);
        // Counts the calls whatever flag they carry, so a test sees how often the grid reported a
        // change.
        grid->m_setModified = [this](bool) { ++modified; };
        data = std::make_unique<CVouchers2>();
        ASSERT_TRUE(grid->AttachData(data.get()));
        frame->Show();
        windowtest::ProcessEvents();
    }
    void TearDown() override
    {
        // The model goes before the grid that shows it, an order the grid has to bear. After the
        // test that has already dropped it, reset on the empty pointer does nothing.
        data.reset();
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    wxFrame* frame = nullptr;
    CPGrid2* grid = nullptr;
    std::unique_ptr<CVouchers2> data;
    int modified = 0;
};
} // namespace

TEST_F(Grid2WindowTest, ShowsTheDataAndMovesColumnWise)
{
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetColLabelValue(2), "Belopp");
    EXPECT_EQ(grid->GetCellValue(1, 1), "Bank");
    // The title row comes on top of the three data rows, so the height must exceed theirs.
    EXPECT_GT(grid->GetContentHeight(), 3 * grid->GetDefaultRowSize());

    grid->SetGridCursor(2, 0);
    // Movement runs column by column: down from the last row of column 0 leads to the top of
    // column 1, and up from there leads back to row 2 of column 0.
    grid->MoveByKey(GRIDDIR_DOWN, 0);
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), 1);
    grid->MoveByKey(GRIDDIR_UP, 0);
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    EXPECT_EQ(grid->GetGridCursorCol(), 0);
}

TEST_F(Grid2WindowTest, ClosingIsMarkedModifiedOnlyAfterAStore)
{
    grid->SetGridCursor(0, 2);
    data->refuse = true;
    // A refused store must leave the text and the counter alone; the same text then goes through
    // once the model accepts it.
    EXPECT_FALSE(grid->SetCurrentCellText("75,00"));
    EXPECT_EQ(modified, 0);
    EXPECT_EQ(data->rows[0][2], "100,00");
    data->refuse = false;
    EXPECT_TRUE(grid->SetCurrentCellText("75,00"));
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(data->rows[0][2], "75,00");
}

TEST_F(Grid2WindowTest, ComboCellListsChoicesAndPassesDownToTheGrid)
{
    grid->SetFocus();
    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    windowtest::ProcessEvents();
    // This takes a counted reference, released at the end of the test when the editor is no longer
    // needed.
    wxGridCellEditor* editor = grid->GetCellEditor(0, 1);
    auto* combo2 = dynamic_cast<CPGridCombo2*>(editor);
    ASSERT_NE(combo2, nullptr);
    auto* box = dynamic_cast<wxComboBox*>(combo2->GetWindow());
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->GetCount(), 2u);
    EXPECT_EQ(box->GetString(1), "Bank");
    EXPECT_FALSE(combo2->IsListShown());

    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    down.SetEventObject(box);
    // Sent through GetEventHandler so that handlers pushed onto the box, as the grid does for its
    // editors, get the key before the box itself.
    box->GetEventHandler()->ProcessEvent(down);
    windowtest::ProcessEvents();
    EXPECT_EQ(grid->GetGridCursorRow(), 1); // the closed list let the grid move
    EXPECT_EQ(grid->GetGridCursorCol(), 1);
    editor->DecRef();
}

TEST_F(Grid2WindowTest, SurvivesItsDataGoingFirst)
{
    data.reset();
    windowtest::ProcessEvents();
    EXPECT_EQ(grid->GetData2(), nullptr);
    // The grid noticed that its model was destroyed: it holds no pointer to it and shows no rows.
    EXPECT_EQ(grid->GetNumberRows(), 0);
    grid->MoveByKey(GRIDDIR_DOWN, 0); // nothing bound: nothing happens
}

namespace
{
class CMarkedNotes : public CArGridModel
{
public:
    int GetArRowCount() override { return 3; }
    int GetColCount() override { return 2; }
    void GetArCellText(std::string& out, int r, int c) override
    {
        // The grid has one row more than the model, for appending. Row 3 lies past the notes and
        // gets an empty text.
        out = r < 3 ? "Not " + std::to_string(r + 1) + (c == 0 ? "" : " text") : "";
    }
    bool StoreArCell(int, int, const std::string&) override { return true; }
    // Answers true for row 0 as well, so a missing mark there is the grid's own doing; only row 2
    // goes unmarked by the model's answer.
    bool GetCellCornerMarks(int r, int, bool& right, bool& left) override
    {
        right = true;
        left = false;
        return r != 2;
    }
};
} // namespace

TEST(ArGridWindow, CornerMarksAndCurrentText)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Noter", wxDefaultPosition, wxSize(400, 200));
    auto* grid = new CArGrid(frame);
    CMarkedNotes notes;
    ASSERT_TRUE(grid->AttachToDialog(notes));
    frame->Show();
    windowtest::ProcessEvents();
    ASSERT_EQ(grid->GetNumberRows(), 4);

    // Row 0 and the row to append to never carry marks; row 2 has none.
    auto marked = [&](int row) {
        wxGridCellRenderer* renderer = grid->GetCellRenderer(row, 1);
        // The marks come from a text renderer of the report grid's own.
        const bool own = dynamic_cast<wxGridCellStringRenderer*>(renderer) &&
                         typeid(*renderer) != typeid(wxGridCellStringRenderer);
        // Released only after the type has been examined, since the renderer may be deleted with
        // its last reference.
        renderer->DecRef();
        return own;
    };
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    EXPECT_FALSE(marked(3));
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "ar_grid_marks").empty());

    std::string text;
    grid->SetGridCursor(1, 1);
    EXPECT_TRUE(grid->GetCurrentCellText(text));
    EXPECT_EQ(text, "Not 2 text");

    // Right at the end of a row goes on in the next row; at the very end the
    // top left cell becomes current as the focus leaves.
    grid->SetGridCursor(1, 1);
    grid->MoveByKey(GRIDDIR_RIGHT, 0);
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    EXPECT_EQ(grid->GetGridCursorCol(), 0);
    // Row 3 is the append row, so this is the last cell of the grid and moving right has no next
    // row to go to.
    grid->SetGridCursor(3, 1);
    grid->MoveByKey(GRIDDIR_RIGHT, 0);
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), 0);
    frame->Destroy();
    windowtest::ProcessEvents();
}
