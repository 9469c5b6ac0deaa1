// The main window after a run of keyboard-map changes, on the user's road:
// an empty start (Esc on the welcome dialog), 45 "ä" typed by a tool that
// maps a spare key for each, a click in the page half a second later, Alt+B
// three seconds after that. The window manager, busy with the new maps,
// may hold the pointer so that the menu cannot open; the window answers
// all the same: Alt+B opens "Arbeta med" once the pointer is free, and F8
// opens the calculator.
#include <gtest/gtest.h>

#include <string>

#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/app/keys/x_keys.h"
#include "ui/frame/dialog_view.h"
#include "tests/app/startup/test_company_session.h"

namespace
{
constexpr int kCmdWelcome = 33150;
constexpr int kStartPage = 10000;

class CMenuWatch : public wxEventFilter
{
public:
    CMenuWatch() { wxEvtHandler::AddFilter(this); }
    ~CMenuWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_MENU_OPEN)
            opened = static_cast<wxMenuEvent&>(event).GetMenu();
        return Event_Skip;
    }
    wxMenu* opened = nullptr;
};

// Each dialog shown is left by Esc, as the user leaves the welcome dialog.
class CEscapeEachDialog : public wxModalDialogHook
{
public:
    CEscapeEachDialog() { Register(); }
    ~CEscapeEachDialog() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        names.push_back(dialog->GetTitle().utf8_string());
        auto* timer = new wxTimer;
        timer->Bind(wxEVT_TIMER, [timer](wxTimerEvent&) {
            keystest::XdoKeys("Escape");
            wxTheApp->CallAfter([timer] { delete timer; });
        });
        timer->StartOnce(800);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    std::vector<std::string> names;
};

class KeyboardMapChangeTest : public CTestCompanySession
{
protected:
    KeyboardMapChangeTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(KeyboardMapChangeTest, TheWindowAnswersAfterManyRemappedKeysAClickAndAltB)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = startup.Run({"-sim", m_company.DataFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    // The program's own start: its first page, then the welcome dialog, left by Esc.
    frame->ShowPage(kStartPage);
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(500));
    {
        CEscapeEachDialog dialogs;
        frame->RunCommand(kCmdWelcome);
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(300));

    std::string typed;
    for (int i = 0; i < 45; ++i)
        typed += "ä";
    ASSERT_TRUE(keystest::XdoType(typed));
    windowtest::ProcessEvents(std::chrono::milliseconds(500));
    // A click in the page's empty lower part.
    auto* view = dynamic_cast<wxWindow*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const wxRect page = view->GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(page.x + page.width / 2, page.y + page.height - 20);
    windowtest::ProcessEvents();
    mouse.MouseClick();
    windowtest::ProcessEvents(std::chrono::milliseconds(3000));
    CMenuWatch menus;
    ASSERT_TRUE(keystest::XdoKeys("alt+b"));
    windowtest::ProcessEvents(std::chrono::milliseconds(1000));

    // Alt+B opens the menu, at once or once the pointer is free again.
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* workWith = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Arbeta med")));
    for (int tries = 0; tries < 20 && menus.opened != workWith; ++tries)
    {
        keystest::XdoKeys("Escape");
        windowtest::ProcessEvents(std::chrono::milliseconds(500));
        keystest::XdoKeys("alt+b");
        windowtest::WaitFor([&] { return menus.opened == workWith; }, std::chrono::milliseconds(1000));
    }
    EXPECT_EQ(menus.opened, workWith) << "Alt+B opened no menu";
    keystest::XdoKeys("Escape");
    windowtest::ProcessEvents(std::chrono::milliseconds(500));

    // And the window takes its keys: F8 opens the calculator.
    {
        CEscapeEachDialog dialogs;
        keystest::XdoKeys("F8");
        windowtest::WaitFor([&] { return !dialogs.names.empty(); }, std::chrono::milliseconds(3000));
        EXPECT_EQ(dialogs.names.size(), 1u);
        windowtest::ProcessEvents(std::chrono::milliseconds(1500));
    }
    frame->Close(true);
    windowtest::ProcessEvents();
}
