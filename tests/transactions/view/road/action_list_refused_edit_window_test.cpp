// The action-list pages of the running program on the test company after a
// date the list refuses: typed into "Datum", Enter, and then each way the
// user leaves the page. Nothing crashes, the refused text becomes no action,
// and the user was told.
#include <gtest/gtest.h>

#include <string>

#include <wx/uiaction.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "transactions/actions/action_grid.h"
#include "transactions/actions/actions_section.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/panel_page_dialog.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/transactions_work.h"
#include "ui/frame/dialog_page_view.h"
#include "ui/frame/navigate_bar.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr int kPageStart = 10000;
constexpr char kRefusedDate[] = "2025-13-01";

class ActionListRefusedEditTest : public CTestCompanySession
{
protected:
    ActionListRefusedEditTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // A click on the page's line in the navigation tree; the action page
    // shown, or null.
    static CResAtgardsPage* Open(CMainFrame& frame, int pageId)
    {
        if (!windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId))
            return nullptr;
        auto* view = dynamic_cast<CDialogPageView*>(frame.GetActiveView());
        auto* dialog = view && frame.GetCurrentPageId() == pageId ? dynamic_cast<CPanelPageDialog*>(view->GetDialog())
                                                                   : nullptr;
        return dialog ? dynamic_cast<CResAtgardsPage*>(dialog->GetPanel()) : nullptr;
    }
};

enum class EPageWayOut
{
    OtherPage,
    ClosingClosed,
    ProgramQuit,
};

const char* Name(EPageWayOut way)
{
    switch (way)
    {
    case EPageWayOut::OtherPage: return "another page";
    case EPageWayOut::ClosingClosed: return "the closing closed";
    case EPageWayOut::ProgramQuit: return "the program quit";
    }
    return "";
}
} // namespace

// The general and the annual-report action lists, each from its line in the
// navigation tree: a date that is no date typed into the new action's
// "Datum" is refused with a word, stays in its cell and becomes no action;
// the page is then left for another page, by closing the closing and by
// quitting the program. Opened again, the list is as it was.
TEST_F(ActionListRefusedEditTest, ARefusedDateInAnActionListThenEveryWayOut)
{
    ASSERT_TRUE(m_company.Written());
    for (const int pageId : {kGeneralActionsPageId, kAnnualActionsPageId})
        for (EPageWayOut way : {EPageWayOut::OtherPage, EPageWayOut::ClosingClosed, EPageWayOut::ProgramQuit})
        {
            SCOPED_TRACE(std::to_string(pageId) + ", " + Name(way));
            CProgramStartup startup(false);
            CMainFrame* frame = Start(startup);
            ASSERT_NE(frame, nullptr);
            CResAtgardsPage* page = Open(*frame, pageId);
            ASSERT_NE(page, nullptr);
            CActionsSection* actions = FindActionsSection(&GetClosing());
            ASSERT_NE(actions, nullptr);
            const auto store = [&]() -> CStandardAtgardHanterare& {
                return pageId == kGeneralActionsPageId ? actions->General() : actions->AnnualReport();
            };
            const int before = store().GetCount();
            CPGrid* grid = page->GetGrid();
            m_presenter.boxes.clear();
            // The empty row at the end takes a new action.
            EXPECT_TRUE(gridtest::TypeRefusedText(grid, before, kColDate, kRefusedDate,
                                                  [&] { return !m_presenter.boxes.empty(); }));
            ASSERT_FALSE(m_presenter.boxes.empty());
            EXPECT_EQ(m_presenter.boxes.front().text, "Felaktigt datum. Ange datumet som ÅÅÅÅ-MM-DD.");
            EXPECT_EQ(store().GetCount(), before) << "the refused date makes no action";

            m_presenter.answers.clear();
            switch (way)
            {
            case EPageWayOut::OtherPage:
                Open(*frame, kPageStart);
                EXPECT_EQ(frame->GetCurrentPageId(), kPageStart);
                EXPECT_EQ(store().GetCount(), before);
                page = Open(*frame, pageId);
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->GetGrid()->GetNumberRows(), before + 1);
                EXPECT_EQ(page->GetGrid()->GetCellValue(before, kColDate).utf8_string(), "");
                EXPECT_TRUE(frame->Close());
                break;
            case EPageWayOut::ClosingClosed:
                EXPECT_TRUE(frame->CloseClosing());
                windowtest::ProcessEvents();
                EXPECT_FALSE(GetClosing().IsOpen());
                EXPECT_TRUE(frame->Close());
                break;
            case EPageWayOut::ProgramQuit: EXPECT_TRUE(frame->Close()); break;
            }
            windowtest::ProcessEvents();
            CProgramStartup::CloseOpenClosing();

            CProgramStartup again(false);
            CMainFrame* reopened = Start(again);
            ASSERT_NE(reopened, nullptr);
            actions = FindActionsSection(&GetClosing());
            ASSERT_NE(actions, nullptr);
            EXPECT_EQ(store().GetCount(), before);
            EXPECT_TRUE(reopened->Close());
            windowtest::ProcessEvents();
            CProgramStartup::CloseOpenClosing();
        }
}

// An action list of a locked closing: typing into it first asks whether to
// unlock the closing. "&Nej" opens no cell and the list takes nothing;
// "&Ja" unlocks it and the typed action is taken.
TEST_F(ActionListRefusedEditTest, ALockedClosingsActionListAsksBeforeTyping)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CResAtgardsPage* page = Open(*frame, kGeneralActionsPageId);
    ASSERT_NE(page, nullptr);
    CActionsSection* actions = FindActionsSection(&GetClosing());
    ASSERT_NE(actions, nullptr);
    const int before = actions->General().GetCount();
    GetClosing().m_closingLocked.SetValue(1);
    CPGrid* grid = page->GetGrid();
    wxUIActionSimulator sim;

    // A click on the new row's "Kontroll" asks; "&Nej".
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    gridtest::ClickCell(grid, before, kColText);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Tamrellet är låst. Vill du låsa upp och börja ändra?");
    EXPECT_FALSE(grid->IsCellEditControlEnabled()) << "declined: no cell opens";
    EXPECT_EQ(actions->General().GetCount(), before);

    // Typing asks again; "&Ja" unlocks, and the rest asks nothing.
    m_presenter.answers = {1};
    sim.Text("Ny kontroll");
    windowtest::ProcessEvents();
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(m_presenter.boxes.size(), 2u);
    ASSERT_EQ(actions->General().GetCount(), before + 1);
    EXPECT_EQ(actions->General().GetPost(before)->text, "Ny kontroll");
    GetClosing().m_closingLocked.SetValue(0);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
