// Quitting the program when the client-manager program started it: the
// question whether to start the client manager again comes only when no
// window of that program is on the desktop. The client manager's window is
// a window of another X client, made here on the test's display.
#include <gtest/gtest.h>

#include <unistd.h>

#include "app/main_window.h"
#include "closing/bokf_data.h"
#include "closing/settings/start_data.h"
#include "tests/app/road/road_program_fixture.h"

// Last: the display library's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// A top-level window of a program of its own: its own display connection,
// title and class.
class CForeignWindow
{
public:
    explicit CForeignWindow(const char* title)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 10, 10, 200, 100, 0, 0, 0);
        XStoreName(m_display, m_window, title);
        XClassHint hint{};
        char name[] = "gelvik";
        char klass[] = "Gelvik";
        hint.res_name = name;
        hint.res_class = klass;
        XSetClassHint(m_display, m_window, &hint);
        XMapWindow(m_display, m_window);
        XSync(m_display, False);
        // A window manager maps it in its own time: the window is on the
        // desktop once the server shows it.
        for (int tries = 0; tries < 400; ++tries)
        {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(m_display, m_window, &attributes) && attributes.map_state == IsViewable)
                break;
            usleep(5000);
        }
    }
    ~CForeignWindow()
    {
        if (!m_display)
            return;
        XDestroyWindow(m_display, m_window);
        XCloseDisplay(m_display);
    }
    bool Shown() const { return m_display != nullptr; }

private:
    Display* m_display = nullptr;
    Window m_window = 0;
};

class RoadClientManagerCloseTest : public CRoadProgramTest
{
protected:
    void TearDown() override
    {
        m_settings->SetStandAlone(true);
        m_settings->SetStartData(nullptr);
        CRoadProgramTest::TearDown();
    }
    size_t Asked() const
    {
        size_t count = 0;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            count += box.text == "Ska Larnex Gelvik startas?";
        return count;
    }
};
} // namespace

TEST_F(RoadClientManagerCloseTest, TheStartQuestionComesOnlyWithoutTheClientManagersWindow)
{
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    CKHAppData start;
    start.m_clientProgramPath = "/bin/true";
    start.m_productName = "Larnex Gelvik";
    m_settings->SetStartData(&start);
    m_settings->SetStandAlone(false);
    {
        CForeignWindow clientManager("Larnex Gelvik - Klienter");
        ASSERT_TRUE(clientManager.Shown());
        m_presenter.boxes.clear();
        EXPECT_TRUE(frame->CloseProgram(false));
        EXPECT_EQ(Asked(), 0u) << "the client manager's window is open";
    }
    // Gone from the desktop: the question comes; "Nej" starts nothing.
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    EXPECT_TRUE(frame->CloseProgram(false));
    EXPECT_EQ(Asked(), 1u);
    // The program's own windows never count, whatever their titles.
    frame->SetTitle("Larnex Gelvik");
    m_presenter.boxes.clear();
    m_presenter.answers = {2};
    EXPECT_TRUE(frame->CloseProgram(false));
    EXPECT_EQ(Asked(), 1u);
    m_settings->SetStandAlone(true);
    m_settings->SetStartData(nullptr);
    GetClosing().SetModified(false);
}
