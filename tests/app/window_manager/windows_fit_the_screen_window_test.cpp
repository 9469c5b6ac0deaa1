// The program's windows under a window manager: wherever the manager places
// them (in a corner with their lower part beyond the screen's edge, or on a
// screen smaller than they are), the main window and the dialogs it opens stand wholly on the
// screen's work area, title bar and buttons too.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/toplevel.h>

#include "accounts/view/koppling_dlg.h"
#include "accounts/view/konto_menu.h"
#include "closing/bokf_data.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"

// The display's own calls last: its names clash with the program's.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{
std::string Describe(const wxRect& rect)
{
    std::ostringstream text;
    text << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    return text.str();
}

// The work area of the screen the window stands on.
wxRect WorkAreaOf(const wxWindow& window)
{
    const int display = wxDisplay::GetFromWindow(&window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Waits until the manager has shown and framed the window: on the screen,
// and its place unchanged for a while.
void WaitPlaced(wxWindow& window)
{
    ASSERT_TRUE(windowtest::WaitFor([&] { return window.IsShownOnScreen(); }, std::chrono::milliseconds(4000)));
    wxRect last = window.GetScreenRect();
    int steady = 0;
    windowtest::WaitFor(
        [&] {
            const wxRect now = window.GetScreenRect();
            steady = now == last ? steady + 1 : 0;
            last = now;
            return steady >= 6;
        },
        std::chrono::milliseconds(4000));
}

// The window placed as a manager places a window it opens beside others:
// in the screen's bottom right corner, its lower part beyond the edge. The
// place is asked of the display, as the manager would hand it out.
void PlacePartlyOffTheScreen(wxWindow& window)
{
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(&window); top && top->IsMaximized())
        return; // the manager keeps a maximized window on the work area itself
    const wxRect area = WorkAreaOf(window);
    const wxSize size = window.GetSize();
    Display* display = GDK_WINDOW_XDISPLAY(gtk_widget_get_window(window.GetHandle()));
    XMoveWindow(display, GDK_WINDOW_XID(gtk_widget_get_window(window.GetHandle())), area.GetRight() + 1 - size.x,
                area.GetBottom() + 1 - size.y + size.y / 4);
    XFlush(display);
    const wxPoint before = window.GetPosition();
    windowtest::WaitFor([&] { return window.GetPosition() != before; }, std::chrono::milliseconds(1000));
}

// Both the window's frame and its client area lie within the work area.
void ExpectOnTheScreen(wxWindow& window, const std::string& name)
{
    const wxRect area = WorkAreaOf(window);
    const wxRect frame = window.GetRect();
    const wxRect client(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    // A maximized window's frame is the manager's (its borders lie beyond the edges).
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(&window);
    if (!top || !top->IsMaximized())
    {
        EXPECT_TRUE(area.Contains(frame)) << name << " at " << Describe(frame) << " on " << Describe(area);
    }
    EXPECT_TRUE(area.Contains(client)) << name << "'s inside at " << Describe(client) << " on " << Describe(area);
}

class WindowsFitTheScreenTest : public CTestCompanySession
{
protected:
    WindowsFitTheScreenTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

// The program started, its main window and "Kopplingstabell" looked at
// where they stand once the manager has placed them.
static void CheckTheProgramsWindows(CMainFrame* frame)
{
    ASSERT_NE(frame, nullptr);
    WaitPlaced(*frame);
    PlacePartlyOffTheScreen(*frame);
    WaitPlaced(*frame);
    ExpectOnTheScreen(*frame, "the main window");

    bool ran = false;
    WhenShown<CKopplingDlg>([&](CKopplingDlg& mapping) {
        ran = true;
        wxWindow* container = wxGetTopLevelParent(&mapping);
        ASSERT_NE(container, nullptr);
        WaitPlaced(*container);
        PlacePartlyOffTheScreen(*container);
        WaitPlaced(*container);
        ExpectOnTheScreen(*container, "Kopplingstabell");
        if (auto* dialog = dynamic_cast<wxDialog*>(container); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    frame->RunCommand(kCmdKopplingstabell);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the mapping table did not come up";

    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

TEST_F(WindowsFitTheScreenTest, WhereTheManagerPlacesThemTheProgramsWindowsOpenWhollyOnTheScreen)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CheckTheProgramsWindows(Start(startup));
}

TEST_F(WindowsFitTheScreenTest, OnASmallScreenTheProgramsWindowsOpenWhollyOnTheScreen)
{
    ASSERT_TRUE(m_company.Written());
    CSmallScreen small;
    ASSERT_TRUE(small.Made());
    CProgramStartup startup(false);
    CheckTheProgramsWindows(Start(startup));
}
