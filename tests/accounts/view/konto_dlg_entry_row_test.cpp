// The chart step of the new-closing guide as the user adds accounts: a
// number typed into the entry row at the bottom of the grid makes a new
// row, and the next click on that row's "Benämning" puts the cursor there,
// so that the name typed next is the account's name. Driven by real clicks
// and keys under the window manager, for a short and a long (scrolled)
// chart and each way the number is finished.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_menu.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/grid/grid_window.h"

namespace
{
// The centre of a cell as the grid shows it now, on the screen.
wxPoint CellCentre(CPGrid* grid, int row, int col)
{
    const wxRect rect = grid->CellToRect(row, col);
    const wxPoint centre = grid->CalcScrolledPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    return grid->GetGridWindow()->ClientToScreen(centre);
}

void ClickAt(const wxPoint& screen)
{
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    windowtest::ProcessEvents(std::chrono::milliseconds(30));
    sim.MouseClick();
    windowtest::ProcessEvents();
}

void Type(const std::string& text)
{
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    windowtest::ProcessEvents();
}

void Press(int key)
{
    wxUIActionSimulator sim;
    sim.Char(key);
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
}

// How the number typed into the entry row is finished.
enum class EFinish
{
    Enter,     // Enter, then a click on the name
    ClickName, // straight to the name by a click (the click closes the number's editor)
};

// How the entry row is reached.
enum class EReach
{
    Click, // a click on its number cell
    NyButton, // "Ny", then the number typed at once
    NyThenName, // "Ny", then a click on the entry row's name, where the number is typed
};

struct SCase
{
    const char* name;
    int filler; // accounts the chart holds before (a long chart scrolls)
    EReach reach;
    EFinish finish;
};

const SCase kCases[] = {
    {"short chart, Enter", 2, EReach::Click, EFinish::Enter},
    {"short chart, click", 2, EReach::Click, EFinish::ClickName},
    {"long chart, Enter", 120, EReach::Click, EFinish::Enter},
    {"long chart, click", 120, EReach::Click, EFinish::ClickName},
    {"Ny, Enter", 2, EReach::NyButton, EFinish::Enter},
    {"long chart, Ny, click", 120, EReach::NyButton, EFinish::ClickName},
    {"Ny, the entry row's name, Enter", 2, EReach::NyThenName, EFinish::Enter},
    {"long chart, Ny, the entry row's name, Enter", 120, EReach::NyThenName, EFinish::Enter},
};

TEST(KontoGuideEntryRowTest, AClickOnTheNewRowsNameGoesToTheName)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CKontoHanterare& store = GetKontoHanterare();
    for (const SCase& c : kCases)
    {
        SCOPED_TRACE(c.name);
        store.DeleteAllKonton();
        for (int i = 0; i < c.filler; ++i)
            store.GetOrCreateKonto(4000 + i)->m_namn = "Konto " + std::to_string(4000 + i);
        bool shown = false;
        int cursorRow = -1, cursorCol = -1;
        int newRow = -1;
        int entryCol = CKontoGridData::kColNamn; // where the click on the entry row's name put the cursor
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top); container && container->IsModal())
                    if (auto* page = dynamic_cast<CKontoDlg*>(container->GetPage()))
                    {
                        shown = true;
                        windowtest::WaitFramed(*container);
                        windowtest::ProcessEvents(std::chrono::milliseconds(200));
                        CPGrid* grid = page->GetGrid();
                        const int entry = grid->GetNumberRows() - 1;
                        if (c.reach == EReach::Click)
                        {
                            grid->MakeCellVisible(entry, 0);
                            windowtest::ProcessEvents();
                            ClickAt(CellCentre(grid, entry, CKontoGridData::kColNummer));
                        }
                        else
                            ClickAt(page->FindWindow(kCtrlNyKonto)->GetScreenRect().GetPosition() + wxPoint(8, 8));
                        if (c.reach == EReach::NyThenName)
                        {
                            ClickAt(CellCentre(grid, entry, CKontoGridData::kColNamn));
                            entryCol = grid->GetGridCursorCol();
                        }
                        Type("1940");
                        if (c.finish == EFinish::Enter)
                            Press(WXK_RETURN);
                        newRow = entry;
                        ClickAt(CellCentre(grid, newRow, CKontoGridData::kColNamn));
                        windowtest::ProcessEvents(std::chrono::milliseconds(200));
                        cursorRow = grid->GetGridCursorRow();
                        cursorCol = grid->GetGridCursorCol();
                        Type("Bank");
                        Press(WXK_RETURN);
                        if (container->IsModal())
                            container->EndModal(wxID_CANCEL);
                        return;
                    }
        });
        presenter.answers = {1}; // keep the changes when the step is left
        RunKontoGuideStep(nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(shown);
        EXPECT_EQ(entryCol, CKontoGridData::kColNamn) << "the click on the entry row's name";
        EXPECT_EQ(cursorRow, newRow);
        EXPECT_EQ(cursorCol, CKontoGridData::kColNamn) << "the click on the new row's name";
        const CKonto* konto = store.FindKonto(1940);
        ASSERT_NE(konto, nullptr) << "the number made a new account";
        EXPECT_EQ(konto->m_namn, "Bank");
    }
    presenter.answers.clear();
    store.DeleteAllKonton();
}
} // namespace

namespace
{
// Enter moves on along the row as the accounts are typed in, past the
// columns ticked under "Enter hoppar över": the columns the cursor stands in
// after each Enter of a number, a name and two amounts typed in a row.
struct SSkipCase
{
    const char* name;
    std::vector<int> ticked; // the check boxes clicked before
    std::vector<std::string> typed; // typed before each Enter
    std::vector<int> columns;       // the cursor's column after each Enter
};

TEST(KontoGuideEntryRowTest, EnterMovesAlongTheRowPastTheSkippedColumns)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CKontoHanterare& store = GetKontoHanterare();
    const std::vector<SSkipCase> cases = {
        {"nothing skipped", {}, {"1940", "Bank", "100", "200"}, {1, 2, 3, 4}},
        {"Benämning skipped", {kCtrlSkipNamn}, {"1940", "100", "200"}, {2, 3, 4}},
        {"Budget and Saldo fg skipped", {kCtrlSkipBudget, kCtrlSkipFg}, {"1940", "Bank", "100", "1950"}, {1, 2, 0, 1}},
    };
    for (const SSkipCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        store.DeleteAllKonton();
        store.GetOrCreateKonto(1930)->m_namn = "Företagskonto";
        std::vector<int> columns;
        bool shown = false;
        wxTheApp->CallAfter([&] {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(top); container && container->IsModal())
                    if (auto* page = dynamic_cast<CKontoDlg*>(container->GetPage()))
                    {
                        shown = true;
                        windowtest::WaitFramed(*container);
                        windowtest::ProcessEvents(std::chrono::milliseconds(200));
                        for (int id : c.ticked)
                        {
                            wxWindow* box = page->FindWindow(id);
                            ClickAt(box->GetScreenRect().GetPosition() + wxPoint(6, box->GetSize().y / 2));
                        }
                        CPGrid* grid = page->GetGrid();
                        ClickAt(CellCentre(grid, grid->GetNumberRows() - 1, CKontoGridData::kColNummer));
                        for (const std::string& text : c.typed)
                        {
                            Type(text);
                            Press(WXK_RETURN);
                            windowtest::ProcessEvents(std::chrono::milliseconds(100));
                            columns.push_back(grid->GetGridCursorCol());
                        }
                        if (container->IsModal())
                            container->EndModal(wxID_CANCEL);
                        return;
                    }
        });
        presenter.answers = {1}; // keep the changes when the step is left
        RunKontoGuideStep(nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(shown);
        EXPECT_EQ(columns, c.columns);
        EXPECT_TRUE(store.KontoExists(1940));
    }
    presenter.answers.clear();
    store.DeleteAllKonton();
}
} // namespace
