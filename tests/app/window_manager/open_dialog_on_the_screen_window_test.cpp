// The stand-alone program's main window and its "Öppna" dialog under a
// window manager, on a large screen and on a small one, the main window
// placed by the default rule and from a saved place beyond the screen:
// both stand wholly on the screen's work area, the main window of the
// default rule in the screen's upper left corner, and the manager lets the
// user size "Öppna", whose list of closings grows with it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/display.h>
#include <wx/listbox.h>

#include "closing/bokf_data.h"
#include "sie/view/open_dlg.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

// The display's own calls last: its names clash with the program's.
#include <X11/Xatom.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace
{
constexpr int kCmdOpenClosing = 33061;

std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) + "x" +
           std::to_string(rect.height);
}

wxRect WorkAreaOf(const wxWindow& window)
{
    const int display = wxDisplay::GetFromWindow(&window);
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

// Shown, and its place unchanged for a while: the manager has placed it.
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
            return steady >= 8;
        },
        std::chrono::milliseconds(4000));
}

Display* XDisplayOf(wxWindow& window)
{
    return GDK_WINDOW_XDISPLAY(gtk_widget_get_window(window.GetHandle()));
}

Window XWindowOf(wxWindow& window)
{
    return GDK_WINDOW_XID(gtk_widget_get_window(window.GetHandle()));
}

// The window with the manager's frame, as the display holds it
// (_NET_FRAME_EXTENTS); empty without a frame.
wxRect FrameOnTheDisplay(wxWindow& window)
{
    Display* display = XDisplayOf(window);
    const Window xid = XWindowOf(window);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, xid, XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) != Success ||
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

// What the manager lets the user do with the window (_NET_WM_ALLOWED_ACTIONS).
bool ManagerAllows(wxWindow& window, const char* action)
{
    Display* display = XDisplayOf(window);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, XWindowOf(window), XInternAtom(display, "_NET_WM_ALLOWED_ACTIONS", False), 0, 64,
                           False, XA_ATOM, &type, &format, &count, &after, &data) != Success ||
        !data)
        return false;
    const Atom wanted = XInternAtom(display, action, False);
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    bool found = false;
    for (unsigned long i = 0; i < count; ++i)
        found = found || atoms[i] == wanted;
    XFree(data);
    return found;
}

void ExpectWhollyOnTheScreen(wxWindow& window, const std::string& name)
{
    const wxRect area = WorkAreaOf(window);
    const wxRect drawn = FrameOnTheDisplay(window);
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(&window); !top || !top->IsMaximized())
    {
        EXPECT_FALSE(drawn.IsEmpty()) << name << " has no frame of the manager";
        EXPECT_TRUE(area.Contains(drawn)) << name << " framed at " << Describe(drawn) << " on " << Describe(area);
    }
    const wxRect client(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
    EXPECT_TRUE(area.Contains(client)) << name << "'s inside at " << Describe(client) << " on " << Describe(area);
}

class OpenDialogOnTheScreenTest : public CTestCompanySession
{
protected:
    OpenDialogOnTheScreenTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(OpenDialogOnTheScreenTest, MainWindowAndOpenDialogStandWhollyOnTheScreenAndOpenIsSizable)
{
    ASSERT_TRUE(m_company.Written());
    CTestCompanyFolder standAlone(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(standAlone.Written());
    struct SCase
    {
        int width, height;   // the screen; 0: the display's own 1600 x 1200
        const char* stored;  // "LastAppWindowPos" with "StartLastPos" 1; null: the default rule
    };
    const SCase cases[] = {
        {0, 0, nullptr},
        {0, 0, "2500,1900,3526,2670"},
        {1000, 740, nullptr},
        {1000, 740, "1400,1100,2426,1870"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + (c.stored ? c.stored : "default"));
        std::unique_ptr<CSmallScreen> small;
        if (c.width > 0)
        {
            small = std::make_unique<CSmallScreen>(c.width, c.height);
            ASSERT_TRUE(small->Made());
        }
        IniWriteString(kAppIniSection, "StartLastPos", c.stored ? "1" : "-1", kAppIniFile);
        IniWriteString(kAppIniSection, "LastAppWindowPos", c.stored ? c.stored : "", kAppIniFile);
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        // The window keeps what it was told at its close, not this test's places.
        frame->KeepUserSettings();
        WaitPlaced(*frame);
        ExpectWhollyOnTheScreen(*frame, "the main window");
        if (!c.stored && c.width == 0)
        {
            const wxRect drawn = FrameOnTheDisplay(*frame);
            EXPECT_EQ(drawn.GetTopLeft(), WorkAreaOf(*frame).GetTopLeft())
                << "the default rule's place is the upper left corner, not " << Describe(drawn);
        }

        CAppSettings& settings = CAppSettings::Get();
        const bool wasStandAlone = settings.IsStandAlone();
        settings.SetStandAlone(true);
        settings.SetDataFilesFolder(standAlone.ClientDataFolder() + "/");
        bool seen = false;
        WhenShown<CFOpenDlg>([&](CFOpenDlg& open) {
            seen = true;
            wxWindow* window = wxGetTopLevelParent(&open);
            ASSERT_NE(window, nullptr);
            WaitPlaced(*window);
            ExpectWhollyOnTheScreen(*window, "Öppna");
            EXPECT_TRUE(ManagerAllows(*window, "_NET_WM_ACTION_RESIZE")) << "the manager keeps Öppna at one size";
            // Made larger by the manager, as the user drags its corner: the list grows with it.
            const int listHeight = open.GetList()->GetSize().y;
            const wxSize size = window->GetSize();
            Display* display = XDisplayOf(*window);
            XResizeWindow(display, XWindowOf(*window), static_cast<unsigned>(window->GetClientSize().x + 40),
                          static_cast<unsigned>(window->GetClientSize().y + 60));
            XFlush(display);
            windowtest::WaitFor([&] { return window->GetSize() != size; }, std::chrono::milliseconds(2000));
            windowtest::ProcessEvents(std::chrono::milliseconds(200));
            EXPECT_GT(open.GetList()->GetSize().y, listHeight) << "the list of closings did not grow";
            open.EndDialog(wxID_CANCEL);
        });
        frame->RunCommand(kCmdOpenClosing);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no open dialog";
        settings.SetStandAlone(wasStandAlone);
        GetClosing().SetModified(false);
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
    IniWriteString(kAppIniSection, "StartLastPos", "-1", kAppIniFile);
    IniWriteString(kAppIniSection, "LastAppWindowPos", "", kAppIniFile);
}
