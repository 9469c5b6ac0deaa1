// The main window's menu bar opened by Alt while another program holds the
// pointer, as a window manager still busy with a run of keyboard-map changes
// holds it with the user's click waiting: the toolkit cannot open the menu,
// and once the pointer is free the window answers the user's keys and clicks
// again instead of throwing every one of them away.
#include <gtest/gtest.h>

#include <chrono>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/pointer_held_elsewhere.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kStartPage = 10000; // "Startsida", at the top of the tree

// Notes the menus the program opens and closes.
class CMenuWatch : public wxEventFilter
{
public:
    CMenuWatch() { wxEvtHandler::AddFilter(this); }
    ~CMenuWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN)
            opened = static_cast<wxMenuEvent&>(event).GetMenu();
        else if (event.GetEventType() == wxEVT_MENU_CLOSE)
            closed = static_cast<wxMenuEvent&>(event).GetMenu();
        return Event_Skip;
    }
    wxMenu* opened = nullptr;
    wxMenu* closed = nullptr;
};

void PressAlt(int letter)
{
    wxUIActionSimulator keys;
    keys.KeyDown(letter, wxMOD_ALT);
    keys.KeyUp(letter, wxMOD_ALT);
}

class MenuBarHeldPointerTest : public CTestCompanySession
{
protected:
    MenuBarHeldPointerTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(MenuBarHeldPointerTest, AnAltKeyWhileThePointerIsHeldLeavesTheWindowAnswering)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const int workWith = bar->FindMenu("Arbeta med");
    ASSERT_NE(workWith, wxNOT_FOUND);
    CNavigateBar& navigation = *frame->GetNavigateBar();
    navigation.GetTree()->SetFocus();
    windowtest::ProcessEvents();

    {
        testsupport::CPointerHeldElsewhere held;
        ASSERT_TRUE(held.Held());
        PressAlt('B');
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    }
    windowtest::ProcessEvents();

    // Alt+B opens "Arbeta med" now, and Escape closes it.
    CMenuWatch menus;
    PressAlt('B');
    EXPECT_TRUE(windowtest::WaitFor([&] { return menus.opened == bar->GetMenu(workWith); }));
    if (menus.opened)
    {
        wxUIActionSimulator().Char(WXK_ESCAPE);
        EXPECT_TRUE(windowtest::WaitFor([&] { return menus.closed == menus.opened; }));
    }

    // A click on "Startsida" in the navigation tree shows the page.
    const wxPoint point = windowtest::NavigationNodePoint(navigation, navigation.FindPageNode(kStartPage));
    ASSERT_NE(point, wxPoint(-1, -1));
    wxUIActionSimulator mouse;
    mouse.MouseMove(navigation.GetTree()->ClientToScreen(point));
    windowtest::ProcessEvents();
    mouse.MouseClick();
    EXPECT_TRUE(windowtest::WaitFor([&] { return frame->GetCurrentPageId() == kStartPage; }));

    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
