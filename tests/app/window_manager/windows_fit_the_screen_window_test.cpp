// The program's windows under a window manager: wherever the manager places
// them (in a corner with their lower part beyond the screen's edge, or on a
// screen smaller than they are), the main window and the dialogs it opens stand wholly on the
// screen's work area, title bar and buttons too.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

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
#include <X11/Xatom.h>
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

// The window with the manager's frame around it, as the manager tells it
// (_NET_FRAME_EXTENTS: left, right, top, bottom): measured on the display,
// not by what the toolkit has learnt of the frame. Empty without a frame.
wxRect FrameOnTheDisplay(wxWindow& window)
{
    GdkWindow* gdk = gtk_widget_get_window(window.GetHandle());
    Display* display = GDK_WINDOW_XDISPLAY(gdk);
    const Window xid = GDK_WINDOW_XID(gdk);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, xid, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
            Success ||
        !data || count != 4 || format != 32)
    {
        if (data)
            XFree(data);
        return {};
    }
    const auto* sides = reinterpret_cast<const long*>(data);
    const long left = sides[0], right = sides[1], top = sides[2], bottom = sides[3];
    XFree(data);
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display, xid, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, xid, &attributes);
    return wxRect(x - static_cast<int>(left), y - static_cast<int>(top),
                  attributes.width + static_cast<int>(left + right), attributes.height + static_cast<int>(top + bottom));
}

// Both the window's frame and its client area lie within the work area.
void ExpectOnTheScreen(wxWindow& window, const std::string& name)
{
    const wxRect area = WorkAreaOf(window);
    const wxRect frame = window.GetRect();
    const wxRect drawn = FrameOnTheDisplay(window);
    const wxRect client(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    // A maximized window's frame is the manager's (its borders lie beyond the edges).
    const auto* top = dynamic_cast<const wxTopLevelWindow*>(&window);
    if (!top || !top->IsMaximized())
    {
        EXPECT_TRUE(area.Contains(frame)) << name << " at " << Describe(frame) << " on " << Describe(area);
        EXPECT_FALSE(drawn.IsEmpty()) << name << " has no frame of the manager";
        EXPECT_TRUE(area.Contains(drawn)) << name << " framed at " << Describe(drawn) << " on " << Describe(area);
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

// Other windows already open in the screen's upper left: the manager itself
// places the main window in the lower right corner, as a user sees it
// beside a browser or a mail program.
TEST_F(WindowsFitTheScreenTest, BesideOtherWindowsTheMainWindowOpensWhollyOnTheScreen)
{
    ASSERT_TRUE(m_company.Written());
    std::vector<wxFrame*> others;
    for (int i = 0; i < 2; ++i)
    {
        auto* other = new wxFrame(nullptr, wxID_ANY, "Ett annat program", wxPoint(0, 0), wxSize(1000, 700));
        other->Show();
        others.push_back(other);
        WaitPlaced(*other);
    }
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    WaitPlaced(*frame);
    ExpectOnTheScreen(*frame, "the main window");
    for (wxFrame* other : others)
        other->Destroy();
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
