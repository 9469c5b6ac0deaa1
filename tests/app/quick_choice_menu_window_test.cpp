// The quick-choice menu of the running program (Ctrl+F10, "Visa en lista
// över snabbvalstangenter") on the balance-sheet template page: the menu
// the toolkit shows holds the page's commands, and an entry chosen with the
// keys, as the user chooses it, runs on the page.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/guide/mall_dialog_view.h"
#include "report/templates/view/brrr_mall_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kBalanceSheetTemplatePage = 11005;

// Watches for the next popup menu. Once it is open it notes its entries and
// chooses the entry of `command` with Down and Enter; a menu still open
// after a few seconds (keys that never arrived) is closed, so the test
// fails instead of waiting.
class CQuickChoice : public wxEventFilter
{
public:
    explicit CQuickChoice(int command) : m_command(command)
    {
        wxEvtHandler::AddFilter(this);
        m_keys.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { PressKeys(); });
        m_giveUp.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (m_menu && m_open)
                gtk_menu_popdown(GTK_MENU(m_menu->m_menu));
        });
    }
    ~CQuickChoice() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_MENU_OPEN && !m_menu)
        {
            auto& opened = static_cast<wxMenuEvent&>(event);
            if (opened.IsPopup() && opened.GetMenu())
            {
                m_menu = opened.GetMenu();
                m_open = true;
                for (wxMenuItem* item : m_menu->GetMenuItems())
                    labels.push_back(item->IsSeparator() ? std::string("-") : item->GetItemLabelText().utf8_string());
                m_keys.StartOnce(300);
                m_giveUp.StartOnce(5000);
            }
        }
        else if (type == wxEVT_MENU_CLOSE && m_menu)
            m_open = false;

        return Event_Skip;
    }

    std::vector<std::string> labels;
    bool pressed = false;

private:
    void PressKeys()
    {
        // Down goes from one enabled entry to the next; the first press
        // lands on the first of them.
        int downs = 0;
        bool found = false;
        for (wxMenuItem* item : m_menu->GetMenuItems())
        {
            if (item->IsSeparator() || !item->IsEnabled())
                continue;
            ++downs;
            if (item->GetId() == WxCommandId(m_command))
            {
                found = true;
                break;
            }
        }
        wxUIActionSimulator keys;
        if (!found)
        {
            keys.Char(WXK_ESCAPE);
            return;
        }
        for (int i = 0; i < downs; ++i)
            keys.Char(WXK_DOWN);
        keys.Char(WXK_RETURN);
        pressed = true;
    }

    int m_command;
    wxMenu* m_menu = nullptr;
    bool m_open = false;
    wxTimer m_keys;
    wxTimer m_giveUp;
};

class QuickChoiceMenuTest : public CTestCompanySession
{
protected:
    QuickChoiceMenuTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(QuickChoiceMenuTest, TheTemplatePagesMenuStepsThroughItsLines)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kBalanceSheetTemplatePage));
    auto* view = dynamic_cast<CMallDialogView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CBrRrMallDlg* page = view->GetTemplatePage();
    ASSERT_NE(page, nullptr);
    CBrRrTreeList& tree = page->Editor().Tree();
    const int last = tree.GetLineCount() - 1;
    ASSERT_GT(last, 1);
    page->GetTreeBox()->SetSelection(1);
    tree.SetSelectedLine(1);
    page->GetTreeBox()->SetFocus();
    windowtest::ProcessEvents();

    // The user's Ctrl+F10 reaches the frame as its command.
    const auto openMenu = [&] {
        wxCommandEvent keys(wxEVT_MENU, WxCommandId(cmd::kShowShortcuts));
        keys.SetEventObject(frame);
        frame->ProcessWindowEvent(keys);
        windowtest::ProcessEvents();
    };
    struct SCase
    {
        int command;
        int line;
    };
    const SCase cases[] = {
        {CBrRrMallDlg::kLastLineId, last},
        {CBrRrMallDlg::kFirstLineId + 1, last - 1}, // previous
        {CBrRrMallDlg::kFirstLineId, 0},
        {CBrRrMallDlg::kFirstLineId + 2, 1}, // next
    };
    for (const SCase& c : cases)
    {
        CQuickChoice choice(c.command);
        openMenu();
        ASSERT_TRUE(choice.pressed) << c.command;
        ASSERT_TRUE(windowtest::WaitFor([&] { return tree.GetSelectedLine() == c.line; })) << c.command;
        const std::vector<std::string> expected = {"Skriv ut ...", "Ny", "Ändra", "Radera", "-",
                                                   "Första", "Föregående", "Nästa", "Sista"};
        EXPECT_EQ(choice.labels, expected);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
