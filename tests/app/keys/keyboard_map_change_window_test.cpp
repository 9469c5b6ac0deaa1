// The main window after a run of keyboard-map changes, on the user's road:
// an empty start (Esc on the welcome dialog), 120 "ä" typed by a tool that
// maps a spare key for each, a click in the page half a second later, Alt+B
// three seconds after that. The window manager, busy with the new maps,
// may hold the pointer so that the menu cannot open; the window answers
// all the same: Alt+B opens "Arbeta med" once the pointer is free, and F8
// opens the calculator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <gtk/gtk.h>

#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "tests/app/keys/x_keys.h"
#include "tests/support/pointer_held_elsewhere.h"
#include "ui/frame/dialog_view.h"
#include "tests/app/startup/test_company_session.h"

namespace
{
constexpr int kCmdWelcome = 33150;
constexpr int kStartPage = 10000;
// The "ä" typed, each through a spare key of its own.
constexpr int kTyped = 120;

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

bool UnshownMenuHoldsGrab(wxWindow& frame)
{
    GtkWindowGroup* group = gtk_window_get_group(GTK_WINDOW(frame.GetHandle()));
    GtkWidget* grab = group ? gtk_window_group_get_current_grab(group) : nullptr;
    return grab && GTK_IS_MENU(grab) && !gtk_widget_get_mapped(grab);
}

class KeyboardMapChangeTest : public CTestCompanySession
{
protected:
    KeyboardMapChangeTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(KeyboardMapChangeTest, TheWindowAnswersAfterManyRemappedKeysAClickAndAltB)
{
    ASSERT_TRUE(m_company.Written());
    // The desktop's manager with its shipped key bindings, which it takes
    // anew at every change of the keyboard map, as on the user's desktop.
    ASSERT_EQ(std::system("openbox --replace --sm-disable --config-file /etc/xdg/openbox/rc.xml "
                          ">/dev/null 2>&1 </dev/null &"),
              0);
    std::system("for i in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' "
                "&& break; sleep 0.05; done");
    windowtest::ProcessEvents(std::chrono::milliseconds(1000));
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
    for (int i = 0; i < kTyped; ++i)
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
    // Whatever the menu did, no menu that is not shown holds the window's
    // grab: that one would take every later click and key.
    for (int second = 0; second < 12; ++second)
    {
        EXPECT_FALSE(UnshownMenuHoldsGrab(*frame)) << "after " << second << " s";
        if (UnshownMenuHoldsGrab(*frame))
            break;
        windowtest::ProcessEvents(std::chrono::milliseconds(1000));
    }

    // Alt+B opens the menu, at once or once the pointer is free again.
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* workWith = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Arbeta med")));
    // Whether the manager let the first Alt+B open the menu at once.
    RecordProperty("FirstAltBOpened", menus.opened == workWith ? "yes" : "no");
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

// The menu opened by its mnemonic while another program holds the pointer,
// with no key of the program's in between (the toolkit opens a mnemonic's
// menu before any window of the program sees the key): the menu the toolkit
// could not show lets go of the window's grab by itself, and the next Alt+B
// opens "Arbeta med".
TEST_F(KeyboardMapChangeTest, AMenuOpenedWhileThePointerIsHeldLetsGoWithoutAKey)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(500));
    wxMenuBar* bar = frame->GetMenuBar();
    wxMenu* workWith = bar->GetMenu(static_cast<size_t>(bar->FindMenu("Arbeta med")));
    GtkWidget* title = nullptr;
    {
        GtkWidget* shell = bar->GetHandle();
        while (shell && !GTK_IS_MENU_BAR(shell) && GTK_IS_CONTAINER(shell))
        {
            GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
            shell = children ? GTK_WIDGET(children->data) : nullptr;
            g_list_free(children);
        }
        ASSERT_NE(shell, nullptr);
        GList* children = gtk_container_get_children(GTK_CONTAINER(shell));
        for (GList* at = children; at && !title; at = at->next)
            if (GTK_IS_MENU_ITEM(at->data) &&
                std::string(gtk_menu_item_get_label(GTK_MENU_ITEM(at->data))) == "Ar_beta med")
                title = GTK_WIDGET(at->data);
        g_list_free(children);
    }
    ASSERT_NE(title, nullptr);
    {
        testsupport::CPointerHeldElsewhere held;
        ASSERT_TRUE(held.Held());
        gtk_widget_mnemonic_activate(title, FALSE);
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        EXPECT_FALSE(UnshownMenuHoldsGrab(*frame)) << "the unshown menu kept the grab";
    }
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_FALSE(UnshownMenuHoldsGrab(*frame));
    CMenuWatch menus;
    keystest::XdoKeys("alt+b");
    EXPECT_TRUE(windowtest::WaitFor([&] { return menus.opened == workWith; }));
    keystest::XdoKeys("Escape");
    frame->Close(true);
    windowtest::ProcessEvents();
}
