// Work pages larger than the main window's work area, used by keys: Tab
// moves the focus from field to field and the page scrolls so that the
// field with the focus shows, also one inside a group box; what is typed
// there is kept when the page is left and opened again. On a 1280 x 800
// screen with the navigation pane open the annual report's company page
// shows its three columns without a horizontal scroll bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/dialog/extended_dialog.h"
#include "ui/grid/grid_window.h"

namespace
{
constexpr int kPageCompany = 11002;
constexpr int kPageReportCompany = 11003;
constexpr int kPageDigitalFiling = 14004;

std::string Describe(wxWindow* window)
{
    if (!window)
        return "(none)";
    const wxRect r = window->GetScreenRect();
    return wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(window->GetId()) +
           " at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// The part of the screen where `window` can be seen: the client areas of
// every window it lies in, up to the work page's view, less a page's own
// scroll bars.
wxRect VisibleArea(wxWindow* window, wxWindow* view)
{
    wxRect area = view->GetScreenRect();
    for (wxWindow* w = window->GetParent(); w && w != view; w = w->GetParent())
    {
        wxSize client = w->GetClientSize();
        if (auto* dialog = dynamic_cast<CPDialog2*>(w))
        {
            const SScrollRanges& ranges = dialog->GetScrollRanges();
            if (ranges.vertical > 0)
                client.x -= wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, w);
            if (ranges.horizontal > 0)
                client.y -= wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, w);
        }
        area.Intersect(wxRect(w->ClientToScreen(wxPoint(0, 0)), client));
    }
    return area;
}

class ScrolledPageKeysTest : public CTestCompanySession
{
protected:
    ScrolledPageKeysTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static CWorkPageView* ActiveView(CMainFrame& frame)
    {
        return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
    }
    static CBaseDialog2* ShowPage(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == pageId && view->GetDialog() != nullptr;
        });
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        CWorkPageView* view = ActiveView(frame);
        return view && view->GetShownPageId() == pageId ? view->GetDialog() : nullptr;
    }
    // The user clicks into the field.
    static bool ClickInto(wxWindow* field)
    {
        wxUIActionSimulator user;
        const wxRect rect = field->GetScreenRect();
        user.MouseMove(rect.GetPosition() + wxPoint(rect.width / 3, rect.height / 2));
        windowtest::ProcessEvents();
        user.MouseClick();
        return windowtest::WaitFor([field] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == field || field->IsDescendant(focus));
        });
    }
    static void Press(int key)
    {
        wxUIActionSimulator user;
        user.Char(key);
        windowtest::ProcessEvents(std::chrono::milliseconds(80));
    }
    // The user types over the field's text.
    static void Type(const char* text)
    {
        wxUIActionSimulator user;
        user.Char('a', wxMOD_CONTROL);
        windowtest::ProcessEvents();
        user.Text(text);
        windowtest::ProcessEvents(std::chrono::milliseconds(80));
    }
    static std::string Text(wxWindow& page, int id)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(page.FindWindow(id));
        return edit ? edit->GetValue().utf8_string() : "(no field " + std::to_string(id) + ")";
    }
    // Whether the window with the focus can be seen where it is: its top
    // left corner lies in what the page shows.
    static bool FocusInView(CMainFrame& frame, std::string& where)
    {
        wxWindow* focus = wxWindow::FindFocus();
        where = Describe(focus);
        CWorkPageView* view = ActiveView(frame);
        if (!focus || !view)
            return false;
        const wxRect area = VisibleArea(focus, view);
        where += " seen in " + std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                 std::to_string(area.width) + "x" + std::to_string(area.height);
        return area.Contains(focus->GetScreenPosition());
    }

    CMainFrame* StartMaximized(CProgramStartup& startup)
    {
        m_presenter.answers.assign(50, 1);
        CMainFrame* frame = Start(startup);
        if (!frame)
            return nullptr;
        frame->Maximize();
        windowtest::WaitFor([&] { return frame->IsMaximized(); });
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        return frame;
    }
    void Close(CMainFrame& frame)
    {
        GetClosing().SetModified(false);
        EXPECT_TRUE(frame.Close());
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }
};
} // namespace

// On a small screen the pages that scroll, as a whole or in an area of
// theirs, keep the field Tab moves to in view, wherever on the page it
// lies: in a group box, a column the window cuts off, below the window's
// bottom.
TEST_F(ScrolledPageKeysTest, TabBringsEveryFieldOfAScrolledPageIntoView)
{
    ASSERT_TRUE(m_company.Written());
    CSmallScreen small(800, 600);
    ASSERT_TRUE(small.Made());
    CProgramStartup startup(false);
    CMainFrame* frame = StartMaximized(startup);
    ASSERT_NE(frame, nullptr);
    for (const int pageId : {kPageCompany, kPageReportCompany, kPageDigitalFiling})
    {
        SCOPED_TRACE("page " + std::to_string(pageId) + " " + CWorkPageView::PageText(pageId));
        CBaseDialog2* page = ShowPage(*frame, pageId);
        ASSERT_NE(page, nullptr);
        // The first field the user can type into, or else the first list,
        // clicked.
        wxWindow* first = nullptr;
        wxWindow* list = nullptr;
        std::vector<wxWindow*> todo(page->GetChildren().begin(), page->GetChildren().end());
        while (!first && !todo.empty())
        {
            wxWindow* w = todo.front();
            todo.erase(todo.begin());
            if (auto* edit = dynamic_cast<wxTextCtrl*>(w);
                edit && edit->IsShownOnScreen() && edit->IsEnabled() && edit->IsEditable() &&
                VisibleArea(edit, ActiveView(*frame)).Contains(edit->GetScreenRect().GetBottomRight()))
                first = edit;
            if (auto* grid = dynamic_cast<CPGrid*>(w); !list && grid && grid->IsShownOnScreen())
                list = grid;
            for (wxWindow* child : w->GetChildren())
                todo.push_back(child);
        }
        if (!first)
            first = list;
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(ClickInto(first)) << Describe(first);
        int seen = 0;
        std::vector<wxWindow*> visited{wxWindow::FindFocus()};
        for (int step = 0; step < 60; ++step)
        {
            Press(WXK_TAB);
            wxWindow* focus = wxWindow::FindFocus();
            // Once through the page (a list takes Tab from cell to cell
            // before it hands the focus on).
            if (!focus)
                continue; // a control of the toolkit's own that wx does not name
            if (!page->IsDescendant(focus) ||
                (focus != visited.back() && std::find(visited.begin(), visited.end(), focus) != visited.end()))
                break;
            if (focus != visited.back())
                ++seen;
            visited.push_back(focus);
            // A grid keeps its own view: the page leaves it where it is, so
            // that it does not jump while the user works in the grid.
            bool inGrid = false;
            for (wxWindow* w = focus; w && w != page; w = w->GetParent())
                inGrid = inGrid || dynamic_cast<wxGrid*>(w) != nullptr;
            if (inGrid)
                continue;
            std::string where;
            EXPECT_TRUE(FocusInView(*frame, where)) << "Tab " << step + 1 << ": " << where;
        }
        EXPECT_GT(seen, 3);
        windowtest::SaveScreenshot(frame, "scrolled_page_keys_" + std::to_string(pageId));
    }
    Close(*frame);
}

// The company's employees typed by keys on the annual report's company
// page in a main window as it opens on a 1280 x 800 screen: Tab goes from
// this year's women to last year's, the field shows, and the figures are
// there when the page is opened again.
TEST_F(ScrolledPageKeysTest, EmployeesTypedWithTabAreInViewAndKeptOnTheReportCompanyPage)
{
    ASSERT_TRUE(m_company.Written());
    CSmallScreen small(1280, 800);
    ASSERT_TRUE(small.Made());
    CProgramStartup startup(false);
    m_presenter.answers.assign(50, 1);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    CBaseDialog2* page = ShowPage(*frame, kPageReportCompany);
    ASSERT_NE(page, nullptr);
    wxWindow* women = page->FindWindow(8066);
    ASSERT_NE(women, nullptr);
    ASSERT_TRUE(ClickInto(women));
    Type("2");
    Press(WXK_TAB);
    std::string where;
    EXPECT_EQ(wxWindow::FindFocus(), page->FindWindow(8068)) << Describe(wxWindow::FindFocus());
    EXPECT_TRUE(FocusInView(*frame, where)) << where;
    Type("1");
    Press(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), page->FindWindow(8067)) << Describe(wxWindow::FindFocus());
    EXPECT_TRUE(FocusInView(*frame, where)) << where;
    Type("3");
    // On down the column and over to the next one, the regime's group.
    bool reachedRegime = false;
    for (int step = 0; step < 12 && !reachedRegime; ++step)
    {
        Press(WXK_TAB);
        EXPECT_TRUE(FocusInView(*frame, where)) << "Tab " << step + 1 << " after the men: " << where;
        const int id = wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0;
        reachedRegime = id >= 8153 && id <= 8155;
    }
    EXPECT_TRUE(reachedRegime) << Describe(wxWindow::FindFocus());
    windowtest::SaveScreenshot(frame, "scrolled_page_keys_employees");

    ASSERT_NE(ShowPage(*frame, kPageCompany), nullptr);
    page = ShowPage(*frame, kPageReportCompany);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Text(*page, 8066), "2");
    EXPECT_EQ(Text(*page, 8068), "1");
    EXPECT_EQ(Text(*page, 8067), "3");
    EXPECT_EQ(Text(*page, 8070), "5") << "women and men of the year";
    Close(*frame);
}

// A 1280 x 800 screen, the main window maximized with the navigation pane
// open: the annual report's company page has room for its three columns,
// and nothing of them lies beyond the page's right edge.
TEST_F(ScrolledPageKeysTest, TheReportCompanyPageFitsTheWidthOfA1280Screen)
{
    ASSERT_TRUE(m_company.Written());
    CSmallScreen small(1280, 800);
    ASSERT_TRUE(small.Made());
    CProgramStartup startup(false);
    CMainFrame* frame = StartMaximized(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetNavigateBar()->IsShownOnScreen());
    CBaseDialog2* page = ShowPage(*frame, kPageReportCompany);
    ASSERT_NE(page, nullptr);
    windowtest::SaveScreenshot(frame, "scrolled_page_keys_width");
    const int width = page->GetClientSize().x;
    EXPECT_LE(width, 1000) << "the page's room on this screen";
    EXPECT_EQ(page->GetScrollRanges().horizontal, 0) << "at " << width << " px the page needs "
                                                     << page->GetSizer()->GetMinSize().x;
    const wxRect shown(page->ClientToScreen(wxPoint(0, 0)), page->GetClientSize());
    for (const int id : {2852, 8062, 8064, 8066, 8068, 8185, 8153, 8155, 2939, 9511, 9513, 2070, 2073, 9610})
    {
        wxWindow* control = page->FindWindow(id);
        if (control && control->IsShown())
        {
            EXPECT_LE(control->GetScreenRect().GetRight(), shown.GetRight()) << Describe(control);
        }
    }
    Close(*frame);
}
