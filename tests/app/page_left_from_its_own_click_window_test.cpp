#include <gtest/gtest.h>

#include <string>

#include <wx/uiaction.h>

#include "app/lifecycle/work_view_header.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/gone_in_own_event.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/frame/dialog_page_view.h"

namespace
{
class PageLeftFromItsOwnClickTest : public CTestCompanySession
{
protected:
    PageLeftFromItsOwnClickTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

CWorkPageView* ActiveWorkPage(CMainFrame& frame)
{
    return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
}
} // namespace

// A link or a button on a page that leads to another page, clicked with the
// mouse: the other page replaces the one clicked on (in its view, or in
// front of it), the control clicked lives until its click is done, and the
// program goes on to the next click.
TEST_F(PageLeftFromItsOwnClickTest, APageShownByAClickOnThePageItReplacesLetsTheClickEnd)
{
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(1200, 900);
    windowtest::ProcessEvents();
    struct Case
    {
        const char* what;
        int page;
        int control;
        int leadsTo;
        bool inTheSameView; // else the page clicked on stays in its own view
    };
    const Case cases[] = {
        {"the start page's link Grunduppgifter", workview::kPageGrundStart, 8023, 11002, true},
        {"the start page's link Kontoplan och saldon", workview::kPageGrundStart, 1691, 11004, true},
        {"the start page's button Kontroll", workview::kPageGrundStart, 2740, 14002, false},
        {"the Tamrell start page's link Tamrellsbilagor", workview::kPageTamrellStart, 1764, 12002, false},
        {"the Tamrell start page's link Tamrellstransaktioner", workview::kPageTamrellStart, 8095, 12003, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), c.page));
        windowtest::ProcessEvents();
        CWorkPageView* view = ActiveWorkPage(*frame);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetShownPageId(), c.page);
        ASSERT_NE(view->GetDialog(), nullptr);
        wxWindow* control = view->GetDialog()->FindWindow(c.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(windowtest::WaitFor([&] { return control->IsShownOnScreen(); }));

        windowtest::CGoneInOwnEvent watch(*control);
        wxUIActionSimulator mouse;
        mouse.MouseMove(control->ClientToScreen(wxPoint(control->GetSize().x / 2, control->GetSize().y / 2)));
        windowtest::ProcessEvents();
        mouse.MouseClick();
        ASSERT_TRUE(windowtest::WaitFor([&] {
            const CWorkPageView* shown = ActiveWorkPage(*frame);
            return shown && shown->GetShownPageId() == c.leadsTo;
        }));
        // The page clicked on goes once the click is done, not inside it.
        CWorkPageView* now = ActiveWorkPage(*frame);
        EXPECT_EQ(now == view, c.inTheSameView);
        if (c.inTheSameView)
        {
            EXPECT_TRUE(windowtest::WaitFor([&] { return watch.Gone(); }));
        }
        EXPECT_FALSE(watch.GoneInItsOwnEvent());
        // The new page is the one the view shows and routes to.
        ASSERT_NE(now, nullptr);
        ASSERT_NE(now->GetDialog(), nullptr);
        EXPECT_TRUE(now->GetDialog()->IsShownOnScreen());
    }
}
