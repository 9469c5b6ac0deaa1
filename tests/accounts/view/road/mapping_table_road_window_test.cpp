// "Kopplingstabell" of the running program on the test company, under a
// window manager: the base-account cell's editor opens over its cell with
// the typed text in view however the user opens it, and "Spara" with
// nothing changed leaves the closing as it was, locked or not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/uiaction.h>

#include "accounts/view/koppling_dlg.h"
#include "accounts/view/konto_menu.h"
#include "closing/bokf_data.h"
#include "tests/accounts/view/road/account_pages_road.h"

namespace
{
class KopplingstabellRoadTest : public CTestCompanySession
{
protected:
    KopplingstabellRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetSize(1300, 900);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        GetClosing().SetModified(false);
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    // "Kopplingstabell" from its menu command, `work` done in it once it is
    // shown (the work ends the dialog).
    void RunMappingTable(std::function<void(CKopplingDlg&)> work)
    {
        bool reached = false;
        WhenShown<CKopplingDlg>([&reached, work = std::move(work)](CKopplingDlg& dialog) {
            reached = true;
            // The proposals it offers once it has come up are answered first.
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            work(dialog);
        });
        m_frame->RunCommand(kCmdKopplingstabell);
        windowtest::ProcessEvents();
        EXPECT_TRUE(reached) << "the mapping table opened";
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

wxButton* ButtonOf(wxWindow& root, const wxString& label)
{
    for (wxWindow* child : root.GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxButton* inner = ButtonOf(*child, label))
            return inner;
    }
    return nullptr;
}

void ClickButton(wxWindow& root, const wxString& label)
{
    wxButton* button = ButtonOf(root, label);
    ASSERT_NE(button, nullptr) << label.utf8_string();
    const wxRect rect = button->GetScreenRect();
    accountroad::ClickAt(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
}

// The cell's rectangle in the grid window, where its editor is placed.
wxRect CellInGridWindow(CPGrid& grid, int row, int column)
{
    wxRect cell = grid.CellToRect(row, column);
    cell.SetPosition(grid.CalcScrolledPosition(cell.GetPosition()));
    return cell;
}

void ClickCell(CPGrid& grid, int row, int column)
{
    grid.MakeCellVisible(row, column);
    windowtest::ProcessEvents();
    const wxRect cell = CellInGridWindow(grid, row, column);
    accountroad::ClickAt(grid.GetGridWindow()->ClientToScreen(cell.GetPosition() + wxPoint(cell.width / 2, cell.height / 2)));
}

// What the open editor of the current cell shows: where it stands and its text.
struct SShownEditor
{
    bool shown = false;
    wxRect rect;
    std::string text;
};

SShownEditor ShownEditor(CPGrid& grid)
{
    SShownEditor seen;
    if (!grid.IsCellEditControlShown())
        return seen;
    wxGridCellEditor* editor = grid.GetCellEditor(grid.GetGridCursorRow(), grid.GetGridCursorCol());
    if (wxControl* control = editor ? editor->GetControl() : nullptr)
    {
        seen.shown = control->IsShownOnScreen();
        seen.rect = control->GetRect();
        if (auto* combo = dynamic_cast<wxComboBox*>(control))
            seen.text = combo->GetValue().utf8_string();
    }
    if (editor)
        editor->DecRef();
    return seen;
}

enum class EOpen
{
    TypedAfterArrowKeys, // a click on the account, the arrow keys to its base account, the user types
    TypedOnSelectedCell, // a click selects the cell, the user types
    ClickOnSelectedCell, // a second click on the selected cell
};

const char* NameOf(EOpen way)
{
    return way == EOpen::TypedAfterArrowKeys   ? "typed after the arrow keys"
           : way == EOpen::TypedOnSelectedCell ? "typed on the selected cell"
                                               : "clicked again";
}

// One opening of a base-account editor by the user, and what it showed.
struct SOpening
{
    int row = 0;
    wxRect cell;
    SShownEditor seen;
};

// Opens the base-account cell's editor of the row the user's way, types
// "19", looks at the editor and gives the edit up with Esc.
void OpenBaseAccountEditor(CPGrid& grid, int row, EOpen way, SOpening& opening)
{
    constexpr int kBaskonto = 2;
    opening.row = row;
    if (way == EOpen::TypedAfterArrowKeys)
    {
        ClickCell(grid, row, 0);
        wxUIActionSimulator keys;
        while (grid.GetGridCursorCol() < kBaskonto)
        {
            const int before = grid.GetGridCursorCol();
            keys.Char(WXK_RIGHT);
            windowtest::ProcessEvents();
            ASSERT_GT(grid.GetGridCursorCol(), before);
        }
    }
    else
        ClickCell(grid, row, kBaskonto);
    if (way == EOpen::ClickOnSelectedCell)
        ClickCell(grid, row, kBaskonto);
    ASSERT_EQ(grid.GetGridCursorRow(), row);
    wxUIActionSimulator sim;
    sim.Text("19");
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    opening.cell = CellInGridWindow(grid, row, kBaskonto);
    opening.seen = ShownEditor(grid);
    windowtest::SaveScreenshot(wxGetTopLevelParent(&grid), std::string("mapping_table_editor_") +
                                                               std::to_string(static_cast<int>(way)) + "_row" +
                                                               std::to_string(row));
    sim.Char(WXK_ESCAPE);
    windowtest::ProcessEvents();
    // The Esc may have gone to the list of completions the typed text
    // opened; the edit goes without the table's own Esc.
    if (grid.IsCellEditControlEnabled())
        grid.DropCellEdit();
    windowtest::ProcessEvents();
}
} // namespace

// The base-account editor stands over its own cell, as wide as it, and
// shows what the user typed, whether typing or a second click opened it,
// at its first opening in the table and at the ones after, when it holds
// the base chart's long names among its choices.
TEST_F(KopplingstabellRoadTest, TheBaseAccountEditorCoversItsCellHoweverItOpens)
{
    for (EOpen way : {EOpen::TypedAfterArrowKeys, EOpen::TypedOnSelectedCell, EOpen::ClickOnSelectedCell})
    {
        SCOPED_TRACE(NameOf(way));
        std::vector<SOpening> openings;
        int gridWidth = 0;
        RunMappingTable([&](CKopplingDlg& dialog) {
            CPGrid* grid = dynamic_cast<CPGrid*>(dialog.FindWindow(CKopplingDlg::kIdGrid));
            ASSERT_NE(grid, nullptr);
            ASSERT_GT(grid->GetNumberRows(), 3);
            gridWidth = grid->GetGridWindow()->GetClientSize().x;
            for (int row : {1, 2, 3})
            {
                openings.emplace_back();
                OpenBaseAccountEditor(*grid, row, way, openings.back());
            }
            dialog.Cancel();
            windowtest::ProcessEvents();
        });
        for (const SOpening& opening : openings)
        {
            SCOPED_TRACE("row " + std::to_string(opening.row));
            const SShownEditor& seen = opening.seen;
            const wxRect& cell = opening.cell;
            EXPECT_TRUE(seen.shown) << "the editor is open";
            EXPECT_NEAR(seen.rect.x, cell.x, 3) << "it starts at its cell's left edge";
            EXPECT_NEAR(seen.rect.width, cell.width, 4) << "it is as wide as its cell";
            EXPECT_LE(seen.rect.GetRight(), cell.GetRight() + 2) << "it ends at its cell's right edge";
            EXPECT_GE(seen.rect.x, 0) << "it starts inside the grid";
            EXPECT_LE(seen.rect.GetRight(), gridWidth) << "it ends inside the grid";
            EXPECT_NEAR(seen.rect.y + seen.rect.height / 2, cell.y + cell.height / 2, 3) << "it stands on its row";
            EXPECT_NE(seen.text.find("19"), std::string::npos) << "the typed text: \"" << seen.text << "\"";
        }
    }
}

// "Spara" with nothing changed writes nothing: the closing is not marked
// changed, and a locked closing stays locked without a question.
TEST_F(KopplingstabellRoadTest, SavingWithNothingChangedMarksNothing)
{
    for (bool locked : {true, false})
    {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        GetClosing().m_closingLocked = locked ? 1 : 0;
        GetClosing().SetModified(false);
        m_presenter.boxes.clear();
        RunMappingTable([](CKopplingDlg& dialog) { ClickButton(dialog, "&Spara"); });
        EXPECT_FALSE(GetClosing().IsModified());
        EXPECT_EQ(GetClosing().m_closingLocked.GetValue(), locked ? 1 : 0);
        for (const auto& box : m_presenter.boxes)
            if (locked)
                ADD_FAILURE() << "asked: " << box.text;
    }
}
