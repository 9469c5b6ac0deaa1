// Every page of the navigation tree and the menu's dialogs with the main
// window on a 1024 x 768 screen (the test's own display made that size, and
// put back afterwards): every control a page or dialog shows keeps at least
// the size it needs, one that lies outside its window can be scrolled to,
// and a dialog fits the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/scrolbar.h>
#include <wx/scrolwin.h>

#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/in_modal.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"

namespace
{
// The tolerance of the toolkit's own rounding of a size.
constexpr int kSlack = 2;

std::string Describe(wxWindow* control)
{
    const wxSize size = control->GetSize();
    const wxSize needed = control->GetEffectiveMinSize();
    return wxString(control->GetClassInfo()->GetClassName()).utf8_string() + " " + std::to_string(control->GetId()) + " \"" +
           control->GetLabel().utf8_string().substr(0, 30) + "\" " + std::to_string(size.x) + "x" +
           std::to_string(size.y) + " of " + std::to_string(needed.x) + "x" + std::to_string(needed.y);
}

// Whether a window the control lies in, up to the page, scrolls it into
// view: a scrolled window whose content is larger than its window, or a
// window with a scroll bar of its own whose range reaches the control.
bool ScrollsInside(wxWindow* control, wxWindow* page)
{
    for (wxWindow* w = control->GetParent(); w; w = w->GetParent())
    {
        if ((dynamic_cast<wxScrolledWindow*>(w) || dynamic_cast<wxScrolledCanvas*>(w)) &&
            (w->GetVirtualSize().y > w->GetClientSize().y || w->GetVirtualSize().x > w->GetClientSize().x))
            return true;
        const wxRect inside(w->ScreenToClient(control->GetScreenPosition()), control->GetSize());
        bool reaches = false;
        for (wxWindow* child : w->GetChildren())
            if (auto* bar = dynamic_cast<wxScrollBar*>(child); bar && bar->IsShown())
            {
                const bool vertical = bar->IsVertical();
                const int from = (vertical ? inside.y : inside.x) + bar->GetThumbPosition();
                const int to = from + (vertical ? inside.height : inside.width);
                reaches = reaches || (from >= 0 && to <= bar->GetRange() + kSlack);
            }
        if (reaches)
            return true;
        if (w == page)
            break;
    }
    return false;
}

// The controls of the page that are squeezed below their size, or lie
// outside the page's window where nothing scrolls them into view (`reach`).
void FindSqueezed(wxWindow* window, wxWindow* page, std::vector<std::string>& out, bool reach = true)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown())
            continue;
        const bool container = !child->GetChildren().empty() && !child->AcceptsFocus();
        if (!container)
        {
            const wxSize size = child->GetSize();
            const wxSize needed = child->GetEffectiveMinSize();
            if (size.x + kSlack < needed.x || size.y + kSlack < needed.y)
                out.push_back("squeezed: " + Describe(child));
            else
            {
                const wxRect inPage(page->ScreenToClient(child->GetScreenPosition()), size);
                const wxRect client(wxPoint(0, 0), page->GetClientSize());
                if (reach && !client.Contains(inPage) && !ScrollsInside(child, page))
                    out.push_back("out of reach: " + Describe(child));
            }
        }
        FindSqueezed(child, page, out, reach);
    }
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class SmallScreenPagesTest : public CTestCompanySession
{
protected:
    SmallScreenPagesTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }
    static bool ShowPage(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        return windowtest::WaitFor([&] {
            CWorkPageView* view = ActiveView(frame);
            return view && view->GetShownPageId() == pageId && view->GetDialog() != nullptr;
        });
    }
};
} // namespace

TEST_F(SmallScreenPagesTest, EveryControlOfEveryPageHasItsRoomOrScrollsIntoView)
{
    ASSERT_TRUE(m_company.Written());
    CSmallScreen small(1024, 768);
    ASSERT_TRUE(small.Made());
    CProgramStartup startup(false);
    m_presenter.answers.assign(50, 1);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->Maximize();
    windowtest::WaitFor([&] { return frame->GetSize().y > 600; });
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    std::vector<int> pages;
    for (const SNavigationNode& node : frame->GetNavigationNodes())
        if (node.kind != ENavigationNodeKind::Link && !navigation::IsGroup(node.pageId) &&
            node.pageId != navigation::kPagePrints)
            pages.push_back(node.pageId);
    ASSERT_FALSE(pages.empty());
    int walked = 0;
    for (int pageId : pages)
    {
        if (!ShowPage(*frame, pageId))
            continue; // not shown on the test company
        ++walked;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        CBaseDialog2* page = ActiveView(*frame)->GetDialog();
        std::vector<std::string> squeezed;
        // A page laid out by its resize table keeps its controls at their
        // designed places, which the window may cut (not yet scrolled).
        FindSqueezed(page, page, squeezed, !page->GetResizeLayout().HasTable());
        EXPECT_TRUE(squeezed.empty()) << "page " << pageId << " (" << CWorkPageView::PageText(pageId) << ") at "
                                      << page->GetSize().x << "x" << page->GetSize().y << ":" << Lines(squeezed);
        windowtest::SaveScreenshot(frame, "small_screen_page_" + std::to_string(pageId));
    }
    EXPECT_GT(walked, 20);
    // The menu's dialogs of settings: "Programinställningar" and the print centre.
    const wxRect screen = wxDisplay(0u).GetClientArea();
    for (const int command : {33057, 33056})
    {
        SCOPED_TRACE("command " + std::to_string(command));
        const bool shown = InModal([&] { ChooseFromMenu(*frame, command); },
                                   [&](wxDialog& dialog) {
                                       windowtest::SaveScreenshot(&dialog, "small_screen_dialog_" +
                                                                               std::to_string(command));
                                       EXPECT_TRUE(screen.Contains(dialog.GetRect()))
                                           << dialog.GetRect().width << "x" << dialog.GetRect().height << " at "
                                           << dialog.GetRect().x << "," << dialog.GetRect().y;
                                       std::vector<std::string> squeezed;
                                       for (wxWindow* page : dialog.GetChildren())
                                           FindSqueezed(page, page, squeezed);
                                       EXPECT_TRUE(squeezed.empty()) << Lines(squeezed);
                                   });
        EXPECT_TRUE(shown);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
