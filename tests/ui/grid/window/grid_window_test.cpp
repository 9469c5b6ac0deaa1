/*
 * Drives the grid, picture and report grid controls in live windows and checks both what they show
 * and what reaches the data behind them. Small in-memory data classes answer the grid's questions
 * about counts, texts, cell controls and rights; an edit goes from the cell's editor through
 * CommitCurrentCell to StoreCellText, which may refuse it. The owning frame takes part too, since
 * it answers UM_CTRLMAYINPUT and collects the grid's messages. Much of the controls' work finishes
 * in later events, so steps are followed by windowtest::ProcessEvents or WaitFor before the result
 * is read. Data objects normally outlive their grid, and some tests end them early on purpose to
 * check that the grid lets go.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/popupwin.h>
#include <wx/textctrl.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/date_combo.h"
#include "tests/ui/ctrl/calendar_click.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_window.h"
#include "ui/grid/picture_ctrl.h"

namespace
{
// The values index the pointer tables, titles and percentages in CAccountsData, so a new column
// needs an entry at the same place in each of them. COL_COUNT must stay last, because it is the
// column count.
enum Column
{
    COL_ACCOUNT,
    COL_NAME,
    COL_KIND,
    COL_ACTIVE,
    COL_DETAILS,
    COL_AMOUNT,
    COL_COUNT
};

// A chart of accounts as a dialog's grid shows it.
class CAccountsData : public CPGridData
{
public:
    struct Row
    {
        std::string account, name, kind, active, details, amount;
    };

    int GetRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return COL_COUNT; }
    void GetCellText(std::string& out, int r, int c) override
    {
        // There is no bounds check, so r must be below rows.size(). A test that shrinks rows has
        // to call RefreshFromData before events are processed, or a grid still showing five rows
        // could ask for row 4 of two.
        const Row& row = rows[r];
        // Same order as Column; StoreCellText keeps a matching table, and the two must agree or a
        // text would be read from one field and written to another.
        const std::string* fields[] = {&row.account, &row.name, &row.kind, &row.active, &row.details, &row.amount};
        out = *fields[c];
    }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // Counted before the check below, so a refused text counts as well. Typing "fel" once
        // gives stores == 1 with the row untouched, which is how a test can tell one offer from
        // two.
        ++stores;
        if (c == COL_AMOUNT && text == "fel")
            return false; // the data's own check refuses this
        Row& row = rows[r];
        std::string* fields[] = {&row.account, &row.name, &row.kind, &row.active, &row.details, &row.amount};
        *fields[c] = text;
        return true;
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override
    {
        static const char* titles[] = {"Konto", "Benämning", "Typ", "Aktiv", "Detaljer", "Belopp"};
        out = titles[c];
        std::string mark;
        // The mark is empty until the column is sorted. After a sort by name the title reads
        // "Benämning (s)", before it just "Benämning".
        GetSortMark(mark, c);
        out += mark;
    }
    bool IsCellReadOnly(int, int c) override { return c == COL_ACCOUNT; }
    // The number kind makes the amount editor drop letters as they are typed; the other columns
    // take any text.
    int GetCellValueKind(int, int c) override { return c == COL_AMOUNT ? GRIDKIND_NUM2 : GRIDKIND_TEXT; }
    int GetCellControl(int, int c) override
    {
        switch (c)
        {
        case COL_KIND: return GRIDCTRL_COMBO_LIST;
        case COL_ACTIVE: return GRIDCTRL_CHECK;
        case COL_DETAILS: return GRIDCTRL_BTN_STATIC;
        default: return GRIDCTRL_EDIT;
        }
    }
    // The choices are separated by line breaks, giving four entries; index 1 is "Skuld".
    void GetChoiceList(std::string& out, int, int) override { out = "Tillgång\nSkuld\nIntäkt\nKostnad"; }
    void GetCheckValues(int, int, std::string& checked, std::string& unchecked, bool& triState) override
    {
        // Read from members so that each data object can have its own pair of texts. Set them
        // before the object is attached.
        checked = checkedText;
        unchecked = uncheckedText;
        triState = false;
    }
    bool OnCellButton(int r, int c, int key) override
    {
        // Logs the call instead of acting on it. A mouse click arrives with key -1.
        buttons.emplace_back(r, c, key);
        return true;
    }
    int GetColumnWidthMode() override { return 1; }
    int GetColumnPercent(int c) override
    {
        // The shares add up to 100. Name has 30 against 10 for the active column, so it stays more
        // than twice as wide even after rounding.
        static const int percents[] = {12, 30, 16, 10, 16, 16};
        return percents[c];
    }
    bool IsColumnSearchable(int, int c) override { return c == COL_NAME; }
    int GetFrozenRowCount() override { return 1; }
    int GetFrozenColCount() override { return 1; }
    bool AreTitlesBold() override { return true; }
    // Sorts the rows in place and moves currentRow along with its record. On entry currentRow must
    // be the index of an existing row.
    bool SortByColumn(int c, int& currentRow) override
    {
        // A copy, not a reference: the sort moves the rows about, and a reference would then name
        // whichever record landed in that place.
        const Row current = rows[currentRow];
        // Sorting the same column again turns the order round; another column starts ascending.
        m_descending = (m_sortColumn == c) ? !m_descending : 0;
        m_sortColumn = c;
        // Names are compared byte by byte, and a column other than the name sorts by account.
        // Descending swaps the operands rather than negating the result, so equal rows still
        // compare as not less, which stable_sort requires.
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            std::string ta, tb;
            const bool desc = m_descending != 0;
            ta = c == COL_NAME ? a.name : a.account;
            tb = c == COL_NAME ? b.name : b.account;
            return desc ? tb < ta : ta < tb;
        });
        // Finds the record again by its account, which is unique among the rows. Sorted by name,
        // 3010 Försäljning moves from row 3 to row 1, after Företagskonto, and currentRow becomes
        // 1.
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].account == current.account)
                currentRow = static_cast<int>(i);
        return true;
    }

    // Tests address these rows by index and rely on their texts, so changing the order or a value
    // here changes expectations further down.
    std::vector<Row> rows{{"1910", "Kassa", "Tillgång", "1", "Visa", "1 500,00"},
                          {"1930", "Företagskonto", "Tillgång", "1", "Visa", "48 210,75"},
                          {"2440", "Leverantörsskulder", "Skuld", "0", "Visa", "-12 400,00"},
                          {"3010", "Försäljning", "Intäkt", "1", "Visa", "-250 000,00"},
                          {"5010", "Lokalhyra", "Kostnad", "0", "Visa", "60 000,00"}};
    std::string checkedText = "1", uncheckedText = "0";
    std::vector<std::tuple<int, int, int>> buttons;
    int stores = 0;
};

// Gives each test a shown frame with a grid attached to its own CAccountsData. The data is a
// member of the fixture and so lives until after TearDown has destroyed the windows.
class GridWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Kontoplan", wxDefaultPosition, wxSize(760, 300));
        grid = new CPGrid(frame, 1164);
        // Bound before AttachData, so messages sent while attaching are recorded as well. The
        // answer to UM_CTRLMAYINPUT decides whether an editor may open: 1 lets it, 0 stops it.
        frame->Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& e) {
            messages.push_back(e.message);
            if (e.message == UM_CTRLMAYINPUT)
                e.answer = allowInput ? 1 : 0;
        });
        ASSERT_TRUE(grid->AttachData(&data));
        frame->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    }
    void TearDown() override
    {
        // Destroy only queues a top-level window for deletion; processing events afterwards lets
        // it go while data still exists.
        frame->Destroy();
        windowtest::ProcessEvents();
    }

    // Types a text into a cell as the user does: open the editor, enter the
    // text, leave the cell.
    void TypeInto(int row, int col, const wxString& text)
    {
        grid->SetGridCursor(row, col);
        grid->EnableCellEditControl();
        windowtest::ProcessEvents();
        // GetCellEditor hands out a counted reference, which DecRef gives back further down.
        wxGridCellEditor* editor = grid->GetCellEditor(row, col);
        ASSERT_TRUE(editor && editor->IsCreated());
        auto* edit = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        // With everything selected, the first character written replaces the old text instead of
        // adding to it.
        edit->SelectAll();
        for (wxUniChar ch : text)
        {
            // A made-up key event does not insert text by itself. It is sent so that the cell's
            // own key handling can judge the character first.
            wxKeyEvent key(wxEVT_CHAR);
            key.m_uniChar = ch;
            // Characters outside ASCII have no key code of their own and travel in m_uniChar
            // alone, as "ä" does.
            key.m_keyCode = ch < 128 ? static_cast<int>(ch) : WXK_NONE;
            key.SetEventObject(edit);
            // A character that was not handled, or was skipped, is written by hand; one the editor
            // consumed is dropped. So "12a34,5" in an amount cell loses its "a" and ends as
            // "1234,5".
            if (!edit->GetEventHandler()->ProcessEvent(key) || key.GetSkipped())
                edit->WriteText(wxString(ch));
        }
        editor->DecRef();
        grid->CommitCurrentCell();
        windowtest::ProcessEvents();
    }

    void SendKey(int keyCode, bool shift = false)
    {
        // Handed straight to the grid's event handler, so the result does not depend on which
        // window has the keyboard focus.
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = keyCode;
        key.m_shiftDown = shift;
        key.SetEventObject(grid);
        grid->GetEventHandler()->ProcessEvent(key);
        windowtest::ProcessEvents();
    }

    void Click(int row, int col)
    {
        const wxRect rect = grid->CellToRect(row, col);
        // Sends the grid's own click event rather than moving the mouse. The position lies two
        // pixels inside the cell, for handlers that look at where the click fell.
        wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, row, col, rect.x + 2, rect.y + 2);
        grid->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
    }

    wxFrame* frame = nullptr;
    CPGrid* grid = nullptr;
    CAccountsData data;
    std::vector<int> messages;
    // Set to false to play an owner that refuses input; read anew at each UM_CTRLMAYINPUT.
    bool allowInput = true;
};
} // namespace

TEST_F(GridWindowTest, ShowsTheDataWithFrozenTitleRowAndColumn)
{
    EXPECT_EQ(grid->GetNumberRows(), 5);
    EXPECT_EQ(grid->GetNumberCols(), COL_COUNT);
    EXPECT_EQ(grid->GetColLabelValue(1), wxString::FromUTF8("Benämning"));
    EXPECT_EQ(grid->GetCellValue(1, 1), wxString::FromUTF8("Företagskonto"));
    EXPECT_EQ(grid->GetNumberFrozenRows(), 1);
    EXPECT_EQ(grid->GetNumberFrozenCols(), 1);
    EXPECT_TRUE(grid->IsReadOnly(0, COL_ACCOUNT));
    EXPECT_FALSE(grid->IsReadOnly(0, COL_NAME));
    // Widths are percentages of the grid's width.
    EXPECT_GT(grid->GetColSize(COL_NAME), 2 * grid->GetColSize(COL_ACTIVE));
}

TEST_F(GridWindowTest, TypingStoresThroughTheDataAndRefusalsKeepTheEdit)
{
    TypeInto(2, COL_NAME, wxString::FromUTF8("Skulder, leverantörer"));
    EXPECT_EQ(data.rows[2].name, "Skulder, leverantörer");
    EXPECT_NE(std::find(messages.begin(), messages.end(), UM_CTRLCHANGED), messages.end());

    // Letters are not taken in a number cell.
    TypeInto(0, COL_AMOUNT, "12a34,5");
    EXPECT_EQ(data.rows[0].amount, "1234,5");

    // The data refuses: reported, and the editor comes back with the text.
    messages.clear();
    // A known value that must still be there after the refusal, so a stored "fel" would show up.
    data.rows[1].amount = "5";
    grid->SetGridCursor(1, COL_AMOUNT);
    windowtest::ProcessEvents();
    grid->EnableCellEditControl();
    windowtest::ProcessEvents();
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    wxGridCellEditor* editor = grid->GetCellEditor(1, COL_AMOUNT);
    // ChangeValue sets the text without key or text events. Typing would not do here, since the
    // number cell drops letters and "fel" would not reach the data.
    dynamic_cast<wxTextCtrl*>(editor->GetWindow())->ChangeValue("fel");
    editor->DecRef();
    EXPECT_FALSE(grid->CommitCurrentCell());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_EQ(grid->GetLastStoreResult(), EStoreResult::Refused);
    EXPECT_EQ(data.rows[1].amount, "5");
    EXPECT_NE(std::find(messages.begin(), messages.end(), UM_CTRLREFUSED), messages.end());
    // Polled, because the refused editor need not be open again by the time CommitCurrentCell
    // returns.
    ASSERT_TRUE(windowtest::WaitFor([this] { return grid->IsCellEditControlEnabled(); }));
    EXPECT_EQ(grid->GetActiveControlText(), "fel");
    // Puts away the editor holding "fel", so that the next part starts with no open edit.
    grid->DisableCellEditControl();

    // The owner may refuse input altogether: no editor opens.
    allowInput = false;
    grid->SetGridCursor(3, COL_NAME);
    grid->EnableCellEditControl();
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
}

// Enter in a cell's editor, as the user presses it there: the data is asked
// once, whether it refuses the text or takes it, and nothing closing the
// editor afterwards offers the text again; a refused text stays in its
// editor and is offered again when the user presses Enter again.
TEST_F(GridWindowTest, OneEnterOffersTheTextOnce)
{
    // Opens the editor only when it is closed: after a refusal the next call must go on in the
    // editor that stayed open. The ASSERT inside leaves just the lambda, hence
    // ASSERT_NO_FATAL_FAILURE around each call.
    const auto enter = [this](const wxString& text) {
        if (!grid->IsCellEditControlEnabled())
        {
            grid->SetGridCursor(1, COL_AMOUNT);
            grid->EnableCellEditControl();
            windowtest::ProcessEvents();
        }
        wxGridCellEditor* editor = grid->GetCellEditor(1, COL_AMOUNT);
        auto* edit = dynamic_cast<wxTextCtrl*>(editor->GetWindow());
        editor->DecRef();
        ASSERT_NE(edit, nullptr);
        edit->ChangeValue(text);
        // Reset right before Enter, so the count covers this key press and whatever follows from
        // it.
        data.stores = 0;
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = WXK_RETURN;
        key.SetEventObject(edit);
        edit->GetEventHandler()->ProcessEvent(key);
        // The longer wait gives delayed closing or focus events time to run; a second offer made
        // by one of them would raise stores to 2.
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    };
    ASSERT_NO_FATAL_FAILURE(enter("fel"));
    EXPECT_EQ(data.stores, 1);
    EXPECT_TRUE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetActiveControlText(), "fel");
    ASSERT_NO_FATAL_FAILURE(enter("fel"));
    EXPECT_EQ(data.stores, 1) << "offered again on the next Enter";
    ASSERT_NO_FATAL_FAILURE(enter("125,00"));
    EXPECT_EQ(data.stores, 1);
    EXPECT_EQ(data.rows[1].amount, "125,00");
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
}

// A text the data refused stays in the reopened editor. Whatever goes next
// under it (rows, the data, the data's own end, the grid itself) puts the
// editor away without storing the text and without a crash.
TEST_F(GridWindowTest, ARefusedTextInItsEditorSurvivesWhatComesAfter)
{
    // Brings the grid to the state each part starts from: the amount cell in the given row refused
    // "fel" and its editor is open again with that text.
    const auto refuse = [this](CPGrid& on, int row) {
        on.SetGridCursor(row, COL_AMOUNT);
        windowtest::ProcessEvents();
        on.EnableCellEditControl();
        windowtest::ProcessEvents();
        ASSERT_TRUE(on.IsCellEditControlEnabled());
        wxGridCellEditor* editor = on.GetCellEditor(row, COL_AMOUNT);
        dynamic_cast<wxTextCtrl*>(editor->GetWindow())->ChangeValue("fel");
        editor->DecRef();
        EXPECT_FALSE(on.CommitCurrentCell());
        ASSERT_TRUE(windowtest::WaitFor([&] { return on.IsCellEditControlEnabled() && on.GetActiveControlText() == "fel"; }));
    };
    // Kept both to restore the rows after they are cut and to compare the amounts at the end.
    const std::vector<CAccountsData::Row> all = data.rows;

    // The rows go, the editor's row with them.
    ASSERT_NO_FATAL_FAILURE(refuse(*grid, 4));
    // The editor stands on row 4, which no longer exists. Storing its text now would index past
    // the end of rows, so the refresh has to close the editor without a store.
    data.rows.resize(2);
    grid->RefreshFromData();
    windowtest::ProcessEvents();
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetNumberRows(), 2);
    data.rows = all;
    grid->RefreshFromData();

    // The data is taken away, as a dialog does when it closes.
    ASSERT_NO_FATAL_FAILURE(refuse(*grid, 1));
    grid->SetData(nullptr);
    windowtest::ProcessEvents();
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EXPECT_EQ(grid->GetNumberRows(), 0);
    grid->SetData(&data);
    windowtest::ProcessEvents();

    // The data ends first, as a dialog's member data does.
    {
        auto own = std::make_unique<CAccountsData>();
        grid->SetData(own.get());
        windowtest::ProcessEvents();
        ASSERT_NO_FATAL_FAILURE(refuse(*grid, 2));
        // Ends the data while the grid still shows it with an open editor. The grid must have
        // dropped its pointer by then, which GetData confirms below.
        own.reset();
        windowtest::ProcessEvents();
        EXPECT_FALSE(grid->IsCellEditControlEnabled());
        EXPECT_EQ(grid->GetData(), nullptr);
    }
    grid->SetData(&data);
    windowtest::ProcessEvents();

    // The grid goes with the editor open.
    ASSERT_NO_FATAL_FAILURE(refuse(*grid, 3));
    grid->Destroy();
    // The pointer is dead after Destroy. TearDown uses just the frame, so it does not touch the
    // grid again.
    grid = nullptr;
    windowtest::ProcessEvents();
    // Four refusals have passed, three of them against this data; an amount of "fel" here would
    // mean that closing an editor had stored its text.
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(data.rows[i].amount, all[i].amount) << i;
}

TEST_F(GridWindowTest, ComboCheckAndButtonCells)
{
    grid->SetGridCursor(0, COL_KIND);
    grid->EnableCellEditControl();
    windowtest::ProcessEvents();
    wxGridCellEditor* editor = grid->GetCellEditor(0, COL_KIND);
    auto* combo = dynamic_cast<wxComboBox*>(editor->GetWindow());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 4u);
    combo->SetSelection(1);
    editor->DecRef();
    EXPECT_TRUE(grid->CommitCurrentCell());
    EXPECT_EQ(data.rows[0].kind, "Skuld");

    // Row 2 starts at "0", so one click must give "1"; row 0 starts at "1" and goes to "0" by the
    // space key below.
    Click(2, COL_ACTIVE);
    EXPECT_EQ(data.rows[2].active, "1");
    grid->SetGridCursor(0, COL_ACTIVE);
    wxKeyEvent space(wxEVT_CHAR);
    space.m_uniChar = ' ';
    space.m_keyCode = ' ';
    // No events are processed before the check, so the toggle has to be complete when the handler
    // returns.
    grid->GetEventHandler()->ProcessEvent(space);
    EXPECT_EQ(data.rows[0].active, "0");

    Click(3, COL_DETAILS);
    ASSERT_EQ(data.buttons.size(), 1u);
    EXPECT_EQ(data.buttons[0], std::make_tuple(3, COL_DETAILS, -1));
}

// Payment days as a dialog's grid shows them: the second column holds dates.
class CDueDates : public CPGridData
{
public:
    int GetRowCount() override { return static_cast<int>(dates.size()); }
    int GetColCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = c == 0 ? "Moms" : dates[r]; }
    bool StoreCellText(int r, int c, const std::string& text) override
    {
        // The first column is fixed text, so a store there is refused; dates has room for the
        // second column alone.
        if (c != 1)
            return false;
        dates[r] = text;
        return true;
    }
    bool IsCellReadOnly(int, int c) override { return c == 0; }
    int GetCellControl(int, int c) override { return c == 1 ? GRIDCTRL_DATE : GRIDCTRL_EDIT; }
    int GetColumnWidthMode() override { return 3; } // fixed widths: no relayout while editing
    std::vector<std::string> dates{"2025-05-12", ""};
};

// A date cell drops down a month calendar on the cell's date; a picked day
// is stored into the cell as soon as the calendar closes.
TEST(GridDateCell, TheDateIsPickedFromTheDropDownCalendar)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Betalningar", wxDefaultPosition, wxSize(500, 300));
    auto* grid = new CPGrid(frame, 1165);
    frame->Bind(EVT_GRID_NOTIFY, [](CGridNotifyEvent& e) {
        if (e.message == UM_CTRLMAYINPUT)
            e.answer = 1;
    });
    CDueDates data;
    ASSERT_TRUE(grid->AttachData(&data));
    frame->Show();
    windowtest::ProcessEvents(std::chrono::milliseconds(500));

    grid->SetGridCursor(0, 1);
    grid->EnableCellEditControl();
    windowtest::ProcessEvents();
    ASSERT_TRUE(grid->IsCellEditControlEnabled());
    wxGridCellEditor* editor = grid->GetCellEditor(0, 1);
    auto* combo = dynamic_cast<CPDateCombo*>(editor->GetWindow());
    // Giving the reference back does not end the combo: the grid holds the editor too while the
    // cell is being edited.
    editor->DecRef();
    ASSERT_NE(combo, nullptr) << "the date cell has the plain text editor";
    EXPECT_EQ(combo->GetValue(), "2025-05-12");
    combo->Popup();
    windowtest::ProcessEvents();
    ASSERT_TRUE(combo->IsPopupShown());
    // The drop-down must not count as leaving the cell, or the editor would close under its own
    // calendar.
    EXPECT_TRUE(grid->IsCellEditControlEnabled());
    CPDateControlData& calendar = combo->GetCalendarData();
    EXPECT_EQ(calendar.GetShownMonth(), 5);
    // Ascension Day 2025 is red.
    EXPECT_EQ(calendar.GetDayTextColor(CPDate(2025, 5, 29)), 0x0000FFu);

    auto* month = DropDownCalendarOf(*combo);
    ASSERT_NE(month, nullptr);
    ClickCalendarDay(month, CPDate(2025, 5, 26));
    windowtest::ProcessEvents();
    EXPECT_FALSE(combo->IsPopupShown());
    EXPECT_EQ(combo->GetValue(), "2025-05-26");
    // Nothing here calls CommitCurrentCell: picking the day both stores the date and ends the
    // edit.
    EXPECT_EQ(data.dates[0], "2025-05-26");
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    // Done before data goes out of scope, so the grid is gone first.
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(GridWindowTest, CheckTextsBelongToEachGrid)
{
    // A second grid whose check boxes store "J" and "N".
    auto* second = new CPGrid(frame, 1165);
    CAccountsData other;
    other.checkedText = "J";
    other.uncheckedText = "N";
    other.rows[0].active = "N";
    ASSERT_TRUE(second->AttachData(&other));
    windowtest::ProcessEvents();
    // The second grid turns "N" into "J", and the first one still writes "1" afterwards. Texts
    // shared between grids would put "J" into the first grid's data.
    EXPECT_TRUE(second->ToggleCheckCell(0, COL_ACTIVE));
    EXPECT_EQ(other.rows[0].active, "J");
    EXPECT_TRUE(grid->ToggleCheckCell(2, COL_ACTIVE));
    EXPECT_EQ(data.rows[2].active, "1");
    second->Destroy();
}

TEST_F(GridWindowTest, ArrowsWrapAndSortKeepsTheRecord)
{
    // Starts in the last column: Right wraps to the next row and lands on the name, and Left comes
    // back the same way.
    grid->SetGridCursor(0, COL_AMOUNT);
    SendKey(WXK_RIGHT);
    // The read-only account column is skipped.
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    EXPECT_EQ(grid->GetGridCursorCol(), COL_NAME);
    SendKey(WXK_LEFT);
    EXPECT_EQ(grid->GetGridCursorRow(), 0);
    EXPECT_EQ(grid->GetGridCursorCol(), COL_AMOUNT);

    grid->SetGridCursor(3, COL_NAME); // 3010 Försäljning
    grid->SortByColumn(COL_NAME);
    EXPECT_EQ(data.rows[0].name, "Företagskonto");
    // The cursor follows the account it stood on, although that record now sits in another row.
    EXPECT_EQ(data.rows[grid->GetGridCursorRow()].account, "3010");
    EXPECT_EQ(grid->GetColLabelValue(COL_NAME), wxString::FromUTF8("Benämning (s)"));
    EXPECT_EQ(grid->GetSortingColumn(), COL_NAME);
}

TEST_F(GridWindowTest, ColumnSearchAndTitleTips)
{
    grid->SetGridCursor(0, COL_NAME);
    // Two refusals: a dash does not start a search, and the kind column is not searchable.
    EXPECT_FALSE(grid->OpenColumnSearch(0, COL_NAME, '-'));
    EXPECT_FALSE(grid->OpenColumnSearch(0, COL_KIND, 'S'));
    ASSERT_TRUE(grid->OpenColumnSearch(0, COL_NAME, 'l'));
    windowtest::ProcessEvents();
    // A lower-case "l" finds a capital "L", and the first match wins: row 2 comes before Lokalhyra
    // in row 4.
    EXPECT_EQ(grid->GetGridCursorRow(), 2); // Leverantörsskulder
    if (auto* box = dynamic_cast<wxPopupTransientWindow*>(grid->GetSearchBox()))
        box->Dismiss();

    // Far too long for a column of 30 percent, so the text is cut off and earns a tip.
    data.rows[4].name = "Lokalhyra för kontor, lager och verkstad enligt avtal";
    // Moves the cursor off the name column first, since the current editable cell gives no tip, as
    // the last check shows.
    grid->SetGridCursor(0, COL_ACCOUNT);
    EXPECT_EQ(grid->TitleTipFor(4, COL_NAME), data.rows[4].name);
    EXPECT_EQ(grid->TitleTipFor(1, COL_NAME), ""); // fits
    EXPECT_EQ(grid->TitleTipFor(4, COL_ACTIVE), ""); // check box
    EXPECT_EQ(grid->TitleTipFor(99, 99), "");
    grid->SetGridCursor(4, COL_NAME);
    EXPECT_EQ(grid->TitleTipFor(4, COL_NAME), ""); // the editable current cell
}

TEST_F(GridWindowTest, EditedGridExportsAndIsPhotographed)
{
    TypeInto(0, COL_NAME, "Kassa och handkassa");
    Click(4, COL_ACTIVE);
    grid->SetGridCursor(1, COL_NAME);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    // The process id keeps test programs running side by side from writing the same file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tamrell_grid_window_" + std::to_string(::getpid()) + ".txt");
    CExportOptions options;
    options.fileName = file.string();
    options.kind = EXPORT_TEXT_FILE;
    ASSERT_EQ(data.ExportGrid(nullptr, options), 1);
    // Binary mode keeps the bytes as written, so the line ends can be checked as "\\r\\n".
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    const std::string text = bytes.str();
    // The file holds one byte per letter, \\xE4 for "ä", where the source strings are UTF-8 with
    // two.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Konto\tBen\xE4mning\tTyp\tAktiv\tDetaljer\tBelopp");
    // The amount is exported without its thousands space: "1 500,00" becomes "1500,00". The row
    // also carries the name typed above.
    EXPECT_NE(text.find("1910\tKassa och handkassa\tTillg\xE5ng\t1\tVisa\t1500,00\r\n"), std::string::npos);
    // Row 4 began with "0" for active; the click above made it "1".
    EXPECT_NE(text.find("5010\tLokalhyra\tKostnad\t1\tVisa\t60000,00\r\n"), std::string::npos);

    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "grid_accounts").empty());
}

TEST(PictureCtrlWindow, LoadsFitsAndRefusesMissingFiles)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Logo", wxDefaultPosition, wxSize(300, 300));
    auto* panel = new wxWindow(frame, wxID_ANY);
    auto* picture = new CPPictureCtrl(panel, 2942, wxPoint(0, 0), wxSize(200, 200));
    frame->Show();
    windowtest::ProcessEvents();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tamrell_grid_logo_" + std::to_string(getpid()) + ".png");
    wxImage image(400, 300);
    image.SetRGB(wxRect(0, 0, 400, 300), 0x20, 0x60, 0xA0);
    ASSERT_TRUE(image.SaveFile(file.string(), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(picture->LoadFile(file.string()));
    // A 400 x 300 picture in a 200 x 200 control is halved to 200 x 150, and the 50 pixels left
    // over are split, giving y = 25.
    const CPictureRect r = picture->GetPictureRect();
    EXPECT_EQ(r.width, 200);
    EXPECT_EQ(r.height, 150);
    EXPECT_EQ(r.y, 25);
    EXPECT_FALSE(picture->LoadFile((file.string() + ".missing")));
    // A failed load also drops the picture shown before, so the control ends up empty.
    EXPECT_FALSE(picture->HasPicture());
    EXPECT_FALSE(picture->LoadFile(""));
    std::filesystem::remove(file);
    frame->Destroy();
    windowtest::ProcessEvents();
}

// A metafile (the office suite's drawing of 10 x 6 cm) shows drawn on a
// transparent ground and fitted like a bitmap; one cut short is refused
// and leaves the control empty.
TEST(PictureCtrlWindow, MetafilesAreDrawnAndBrokenOnesRefused)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Logo", wxDefaultPosition, wxSize(300, 300));
    auto* panel = new wxWindow(frame, wxID_ANY);
    auto* picture = new CPPictureCtrl(panel, 2942, wxPoint(0, 0), wxSize(200, 200));
    frame->Show();
    windowtest::ProcessEvents();
    const std::string drawing = std::string(TAMRELL_TEST_DATA_DIR) + "/print/emf/drawing.emf";
    ASSERT_TRUE(picture->LoadFile(drawing));
    const CPictureRect r = picture->GetPictureRect();
    EXPECT_EQ(r.width, 200);
    // 10 x 6 cm fitted to a width of 200 gives 200 * 6 / 10 = 120; one pixel either way is allowed
    // for rounding.
    EXPECT_NEAR(r.height, 120, 1);
    std::ifstream in(drawing, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::filesystem::path cut =
        std::filesystem::temp_directory_path() / ("tamrell_grid_logo_" + std::to_string(getpid()) + ".emf");
    // The stream is a temporary, closed at the end of this statement, so the half file is fully on
    // disk before LoadFile reads it.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(picture->LoadFile(cut.string()));
    EXPECT_FALSE(picture->HasPicture());
    std::filesystem::remove(cut);
    frame->Destroy();
    windowtest::ProcessEvents();
}

#include "ui/grid/ar_grid.h"

namespace
{
// Reports its real rows only; the grid adds one empty row after them, so two notes show as three
// rows.
class CNoteTable : public CArGridModel
{
public:
    int GetArRowCount() override { return static_cast<int>(rows.size()); }
    int GetColCount() override { return 2; }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Not" : "Rubrik"; }
    void GetArCellText(std::string& out, int r, int c) override
    {
        // The extra row has no entry in rows and reads as empty text.
        out = r < GetArRowCount() ? rows[r][c] : std::string();
    }
    bool StoreArCell(int r, int c, const std::string& text) override
    {
        // A store into the extra row first creates its note. r may be at most the row count, since
        // just one row is added.
        if (r == GetArRowCount())
            rows.push_back({"", ""});
        rows[r][c] = text;
        return true;
    }
    std::vector<std::vector<std::string>> rows{{"1", "Redovisningsprinciper"}, {"2", "Anställda"}};
};
} // namespace

TEST(ArGridWindow, OutsideTextFollowsTheLockAndTheExtraRowAppends)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Noter", wxDefaultPosition, wxSize(400, 200));
    auto* grid = new CArGrid(frame);
    CNoteTable table;
    int modified = 0;
    // Counts the calls and ignores the flag, so the test sees one change reported per accepted
    // text.
    table.m_setModified = [&](bool) { ++modified; };
    ASSERT_TRUE(grid->AttachToDialog(table));
    frame->Show();
    windowtest::ProcessEvents();
    EXPECT_EQ(grid->GetNumberRows(), 3);

    grid->SetGridCursor(2, 1);
    // Row 2 is the extra row: the text becomes a third note, and the grid grows to four rows with
    // a new empty one.
    EXPECT_TRUE(grid->SetCurrentCellText("Eget kapital"));
    EXPECT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(modified, 1);

    // This state lies outside the grid and outlives the test. The checks up to the reset are
    // EXPECTs, so a failed one still reaches the line that unlocks it.
    GetReportEditState().reportLocked = true;
    grid->SetGridCursor(0, 1);
    EXPECT_TRUE(grid->IsCurrentCellReadOnly());
    EXPECT_FALSE(grid->SetCurrentCellText("Ändrad"));
    EXPECT_EQ(table.rows[0][1], "Redovisningsprinciper");
    EXPECT_EQ(modified, 1);
    GetReportEditState().reportLocked = false;
    frame->Destroy();
    windowtest::ProcessEvents();
}

#include "ui/grid/grid_cells.h"

TEST(GridEditPaste, ClipboardTextIsFittedToTheCell)
{
    EXPECT_EQ(CPGridEdit::FitPasteText("a\tb", GRIDKIND_TEXT, false), "a    b");
    // In a text cell each line break becomes one space, with "\\r\\n" counted as one break, and
    // the last break leaves a trailing space. A number cell drops breaks altogether, and passing
    // true keeps them.
    EXPECT_EQ(CPGridEdit::FitPasteText("rad1\r\nrad2\n", GRIDKIND_TEXT, false), "rad1 rad2 ");
    EXPECT_EQ(CPGridEdit::FitPasteText("1 234\r\n,50", GRIDKIND_NUM2, false), "1 234,50");
    EXPECT_EQ(CPGridEdit::FitPasteText("a\nb", GRIDKIND_TEXT, true), "a\nb");
}

#include "ui/grid/tab_grid_window.h"

namespace
{
// Supplies rows and texts alone; titles, widths and cell kinds come from the column list given to
// SetColumnsAndBind.
class CInfoRows : public CPTabGridData
{
public:
    int GetRowCount() override { return 2; }
    void GetCellText(std::string& out, int r, int c) override { out = r == 0 ? (c == 0 ? "Version" : "2025.1") : (c == 0 ? "Databas" : "Lokal"); }
};
} // namespace

TEST(TabGridWindow, BindsAndSurvivesItsDataGoingFirst)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Information", wxDefaultPosition, wxSize(400, 200));
    auto* grid = new CPGrid(frame, 1200);
    frame->Show();
    {
        // Lives in an inner block so that it ends while the grid is still shown. The grid must
        // then hold no data and no rows.
        CInfoRows rows;
        ASSERT_TRUE(SetColumnsAndBind(*grid, rows, {{"Egenskap", 0, GRIDKIND_TEXT, 40, true, 0, GRIDCTRL_EDIT, 0},
                                                   {"Värde", 0, GRIDKIND_TEXT, 0, true, 0, GRIDCTRL_EDIT, 0}}));
        windowtest::ProcessEvents();
        EXPECT_EQ(grid->GetNumberRows(), 2);
        EXPECT_EQ(grid->GetColLabelValue(1), wxString::FromUTF8("Värde"));
        EXPECT_EQ(grid->GetCellValue(0, 1), "2025.1");
        // Column 1 is the fill column: the two columns fill the grid.
        EXPECT_GE(grid->GetColSize(0) + grid->GetColSize(1), grid->GetGridWindow()->GetClientSize().x - 3);
    }
    windowtest::ProcessEvents();
    EXPECT_EQ(grid->GetData(), nullptr);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    frame->Destroy();
    windowtest::ProcessEvents();
}
