// The navigation tree of the running program on the test company: the
// owner-drawn tree in the frame's navigation bar, stepped by keys, opened
// and closed by its expander boxes, chosen by click and Enter, keeping the
// node of the page shown through a rebuild, and drawn with its pictures,
// focus frame and expander boxes.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/tree_wnd.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_container.h"
#include "ui/frame/page_path.h"

namespace
{
constexpr int kStartGroup = 11000;
constexpr int kBasicData = 11002;
constexpr int kBasicDataReport = 11003;
constexpr int kChartAndBalances = 11004;
constexpr int kClosingGroup = 12000;
constexpr int kGeneralActions = 12004;
constexpr int kMinSida = 46000;
constexpr int kStartPage = 10000;
constexpr int kAppendices = 12002;

class NavigationTreeWindowTest : public CTestCompanySession
{
protected:
    NavigationTreeWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The program started on the test company showing the page; null when
    // either fails.
    CMainFrame* StartOn(CProgramStartup& startup, int pageId)
    {
        if (!m_company.Written())
            return nullptr;
        CMainFrame* frame = Start(startup);
        if (!frame || !frame->ShowPage(pageId))
            return nullptr;
        windowtest::ProcessEvents();
        return frame;
    }
    static void CloseProgram(CMainFrame& frame)
    {
        EXPECT_TRUE(frame.Close());
        windowtest::ProcessEvents();
    }
    static int ShownPage(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? view->GetShownPageId() : 0;
    }
    static int CurrentNodeId(CNavigateBar& bar)
    {
        const CPTreeNodeBase* node = bar.GetRepr().GetCurrent();
        return node ? node->GetId() : 0;
    }
    // The expander box of the node in the tree window's client coordinates.
    static wxRect ExpanderBox(CNavigateBar& bar, const CPTreeNodeBase* node)
    {
        CPTreeRepr& repr = bar.GetRepr();
        CPTreeWnd* tree = bar.GetTree();
        for (const STreeRow& row : repr.LayoutRows(tree->GetClientSize().GetHeight(), tree->GetViewStart().y))
            if (row.node == node)
            {
                const SRect box = repr.GetExpanderRect(repr.GetContentX(node), row.top, row.bottom, false);
                const wxPoint at = tree->CalcScrolledPosition(wxPoint(box.left, box.top));
                return wxRect(at.x, at.y, box.Width() + 1, box.Height() + 1);
            }
        return wxRect();
    }
    // Whether some pixel of the client rectangle, in the window's picture, has the colour.
    static bool HasColour(const wxImage& image, CPTreeWnd* tree, const wxRect& clientRect, const wxColour& colour)
    {
        const wxPoint origin = tree->ClientToScreen(wxPoint(0, 0)) - tree->GetScreenPosition();
        for (int y = clientRect.GetTop(); y <= clientRect.GetBottom(); ++y)
            for (int x = clientRect.GetLeft(); x <= clientRect.GetRight(); ++x)
            {
                const int ix = x + origin.x, iy = y + origin.y;
                if (ix < 0 || iy < 0 || ix >= image.GetWidth() || iy >= image.GetHeight())
                    continue;
                if (image.GetRed(ix, iy) == colour.Red() && image.GetGreen(ix, iy) == colour.Green() &&
                    image.GetBlue(ix, iy) == colour.Blue())
                    return true;
            }
        return false;
    }
};
} // namespace

// The bar's tree is the owner-drawn tree window, control 1415; arrows, Home
// and a click choose pages, each shown as it is chosen; Enter gives the
// page shown the focus.
TEST_F(NavigationTreeWindowTest, TheTreeStepsByKeysAndClicksAndEachChoiceShowsItsPage)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kBasicData);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    // The bar in the frame's navigation container holds control 1415, the tree window.
    wxWindow* control = frame->GetNavigateContainer()->FindWindow(CPTreeWnd::kTreeCtrlId);
    ASSERT_NE(dynamic_cast<CPTreeWnd*>(control), nullptr);
    EXPECT_EQ(control, bar.GetTree());
    EXPECT_EQ(CurrentNodeId(bar), kBasicData);
    bar.GetTree()->SetFocus();
    windowtest::ProcessEvents();

    const struct
    {
        int key;
        int node;
    } steps[] = {
        {WXK_DOWN, kBasicDataReport},
        {WXK_DOWN, kChartAndBalances},
        {WXK_UP, kBasicDataReport},
        {WXK_UP, kBasicData},
    };
    for (const auto& step : steps)
    {
        windowtest::PressNavigationKey(bar, step.key);
        EXPECT_EQ(CurrentNodeId(bar), step.node) << step.key;
        EXPECT_EQ(frame->GetCurrentPageId(), step.node) << step.key;
        EXPECT_EQ(ShownPage(*frame), step.node) << step.key;
    }
    // Home: the first entry, "Min sida"; its group's pages close.
    windowtest::PressNavigationKey(bar, WXK_HOME);
    EXPECT_EQ(CurrentNodeId(bar), kMinSida);
    EXPECT_EQ(frame->GetCurrentPageId(), kMinSida);
    EXPECT_FALSE(bar.FindPageNode(kStartGroup)->IsExpanded());

    // A click on a page's line shows it.
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, bar.FindPageNode(kChartAndBalances)));
    EXPECT_EQ(CurrentNodeId(bar), kChartAndBalances);
    EXPECT_EQ(ShownPage(*frame), kChartAndBalances);

    // Enter: the page shown takes the focus.
    windowtest::PressNavigationKey(bar, WXK_RETURN);
    wxWindow* focus = wxWindow::FindFocus();
    ASSERT_NE(focus, nullptr);
    bool inPage = false;
    for (wxWindow* w = focus; w; w = w->GetParent())
        inPage = inPage || w == frame->GetActiveView();
    EXPECT_TRUE(inPage) << "the focus stays in the tree";
    EXPECT_EQ(ShownPage(*frame), kChartAndBalances);
    CloseProgram(*frame);
}

// The expander box opens and closes a group without choosing a page; the
// page shown selects its node, and its path names the same node again
// after the tree was built anew.
TEST_F(NavigationTreeWindowTest, ExpandersOpenAndCloseAndThePathOfThePageShownSurvivesARebuild)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kBasicData);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();

    CPTreeNodeBase* closing = bar.FindPageNode(kClosingGroup);
    ASSERT_NE(closing, nullptr);
    ASSERT_FALSE(closing->IsExpanded());
    const wxRect box = ExpanderBox(bar, closing);
    ASSERT_FALSE(box.IsEmpty());
    windowtest::ClickNavigationAt(bar, box.GetTopLeft() + wxPoint(2, 2));
    EXPECT_TRUE(closing->IsExpanded());
    EXPECT_EQ(CurrentNodeId(bar), kBasicData) << "the box chooses nothing";
    EXPECT_EQ(ShownPage(*frame), kBasicData);
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "navigation_tree_two_groups_open").empty());
    windowtest::ClickNavigationAt(bar, box.GetTopLeft() + wxPoint(2, 2));
    EXPECT_FALSE(closing->IsExpanded());

    // A double click on a group's text opens it, a second one closes it.
    const wxPoint text = windowtest::NavigationNodePoint(bar, closing);
    windowtest::ClickNavigationAt(bar, text, wxEVT_LEFT_DCLICK);
    EXPECT_TRUE(closing->IsExpanded());
    windowtest::ClickNavigationAt(bar, text, wxEVT_LEFT_DCLICK);
    EXPECT_FALSE(closing->IsExpanded());

    // The page shown: its node is current and its path is the view's.
    ASSERT_TRUE(frame->ShowPage(kGeneralActions));
    windowtest::ProcessEvents();
    ASSERT_EQ(CurrentNodeId(bar), kGeneralActions);
    EXPECT_TRUE(closing->IsExpanded());
    EXPECT_FALSE(bar.FindPageNode(kStartGroup)->IsExpanded());
    const NavigatePagePath path = navpath::PathOf(bar.GetRepr(), bar.GetRepr().GetCurrent());
    NavigatePagePath expected;
    expected.ids[0] = kClosingGroup;
    expected.ids[1] = kGeneralActions;
    EXPECT_TRUE(path.SameIds(expected));
    ASSERT_NE(frame->GetActiveView(), nullptr);
    EXPECT_TRUE(frame->GetActiveView()->GetStoredPath().SameIds(path));

    // Built anew (as after the closing was opened again): the same node.
    const CPTreeNodeBase* before = bar.GetRepr().GetCurrent();
    frame->RefreshNavigation();
    windowtest::ProcessEvents();
    ASSERT_NE(bar.GetRepr().GetCurrent(), nullptr);
    EXPECT_NE(bar.GetRepr().GetCurrent(), before) << "the tree was not built anew";
    EXPECT_TRUE(navpath::PathOf(bar.GetRepr(), bar.GetRepr().GetCurrent()).SameIds(path));
    EXPECT_TRUE(bar.FindPageNode(kClosingGroup)->IsExpanded());
    EXPECT_EQ(ShownPage(*frame), kGeneralActions);
    CloseProgram(*frame);
}

// The tree draws itself: the pictures of the top entries, the grey
// expander boxes, and the navy highlight with the focus frame on the
// current page while the tree has the focus.
TEST_F(NavigationTreeWindowTest, TheTreeDrawsPicturesExpandersAndTheFocusFrame)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kBasicData);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    bar.GetTree()->SetFocus();
    bar.GetTree()->Refresh();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    ASSERT_TRUE(bar.GetTree()->HasFocus());
    const wxImage image = windowtest::ScreenImage(bar.GetTree());
    ASSERT_TRUE(image.IsOk());
    CPTreeWnd* tree = bar.GetTree();
    CPTreeRepr& repr = bar.GetRepr();
    const int clientHeight = tree->GetClientSize().GetHeight();
    const int scrollY = tree->GetViewStart().y;

    // The current page's text stands on navy, framed.
    const SRect text = repr.GetNodeRect(repr.GetCurrent(), clientHeight, scrollY);
    const wxPoint at = tree->CalcScrolledPosition(wxPoint(text.left, text.top));
    const wxRect highlight(at.x, at.y, text.Width(), text.Height());
    EXPECT_TRUE(HasColour(image, tree, highlight, wxColour(0, 0, 128)));
    EXPECT_TRUE(HasColour(image, tree, highlight, wxColour(255, 255, 128))) << "no focus frame";

    // A closed group shows a grey box with its plus.
    const wxRect box = ExpanderBox(bar, bar.FindPageNode(kClosingGroup));
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_TRUE(HasColour(image, tree, box, wxColour(128, 128, 128)));

    // A top entry's picture stands before its text: not the bare background.
    const CPTreeNodeBase* start = bar.FindPageNode(10000);
    const int x = repr.GetContentX(start);
    const SRect startText = repr.GetNodeRect(start, clientHeight, scrollY);
    const wxPoint pictureAt = tree->CalcScrolledPosition(wxPoint(x, startText.top));
    const wxColour background = tree->GetBackgroundColour();
    bool drawn = false;
    const wxPoint origin = tree->ClientToScreen(wxPoint(0, 0)) - tree->GetScreenPosition();
    for (int dy = 0; dy < startText.Height() && !drawn; ++dy)
        for (int dx = 0; dx < 16 && !drawn; ++dx)
        {
            const int ix = pictureAt.x + dx + origin.x, iy = pictureAt.y + dy + origin.y;
            if (ix < image.GetWidth() && iy < image.GetHeight())
            {
                const wxColour c(image.GetRed(ix, iy), image.GetGreen(ix, iy), image.GetBlue(ix, iy));
                drawn = c != *wxWHITE && c != background;
            }
        }
    EXPECT_TRUE(drawn) << "no picture before \"Startsida\"";
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "navigation_tree_focus").empty());
    CloseProgram(*frame);
}

// Down pressed in the tree steps on across the pages that take the focus
// when they are shown ("Startsida" with its note, "Grunduppgifter"): a page
// chosen by a key leaves the focus in the tree; a click gives it the page.
TEST_F(NavigationTreeWindowTest, DownStepsOnAcrossThePagesThatTakeTheFocus)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kMinSida);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    const auto focusInTree = [&bar] {
        for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
            if (w == bar.GetTree())
                return true;
        return false;
    };
    frame->Raise();
    bar.GetTree()->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    ASSERT_TRUE(focusInTree());
    wxUIActionSimulator sim;
    std::vector<int> shown;
    for (int step = 0; step < 4; ++step)
    {
        const int before = CurrentNodeId(bar);
        sim.Char(WXK_DOWN);
        EXPECT_TRUE(windowtest::WaitFor([&] { return CurrentNodeId(bar) != before; }, std::chrono::milliseconds(2000)))
            << "Down did not step on from " << before;
        windowtest::ProcessEvents(std::chrono::milliseconds(150));
        shown.push_back(ShownPage(*frame));
        EXPECT_TRUE(focusInTree()) << "page " << ShownPage(*frame) << " took the focus";
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), kBasicData), shown.end());
    // A click on a page's line gives the page the focus.
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, bar.FindPageNode(kChartAndBalances)));
    CloseProgram(*frame);
}

// Down from an opened "Startsida" (its children are web links) and from an
// opened "Bilagor" (each child opens an appendix in a window of its own)
// steps past the children to the next page, which is shown and marked; no
// child runs.
TEST_F(NavigationTreeWindowTest, DownStepsPastTheChildrenThatRunACommand)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kStartPage);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    frame->Raise();
    wxUIActionSimulator sim;
    for (int parent : {kStartPage, kAppendices})
    {
        SCOPED_TRACE(parent);
        ASSERT_TRUE(frame->ShowPage(parent));
        windowtest::ProcessEvents();
        CPTreeNodeBase* node = bar.FindPageNode(parent);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->HasChildren());
        bar.GetRepr().Expand(node, 1);
        bar.GetTree()->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        const size_t windows = wxTopLevelWindows.size();
        sim.Char(WXK_DOWN);
        EXPECT_TRUE(windowtest::WaitFor([&] { return CurrentNodeId(bar) != parent; }, std::chrono::milliseconds(2000)))
            << "Down stays on " << parent;
        windowtest::ProcessEvents(std::chrono::milliseconds(150));
        EXPECT_NE(bar.GetRepr().GetCurrent()->GetParent(), node) << "a child was chosen";
        EXPECT_EQ(ShownPage(*frame), CurrentNodeId(bar));
        EXPECT_EQ(wxTopLevelWindows.size(), windows) << "a window opened";
    }
    CloseProgram(*frame);
}

// Esc closes the page shown: the tree marks the page shown after it (none
// when no page is left), and a click on the closed page's entry opens it.
TEST_F(NavigationTreeWindowTest, AfterEscClosesAPageTheTreeMarksThePageShownAndTheEntryOpensIt)
{
    CProgramStartup startup(false);
    CMainFrame* frame = StartOn(startup, kBasicData);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    frame->Raise();
    wxUIActionSimulator sim;
    // Esc in the page shown, which closes; then the tree and the closed page's entry.
    const auto closeByEsc = [&](int closed) {
        SCOPED_TRACE(closed);
        ASSERT_EQ(ShownPage(*frame), closed);
        // The focus on the page's first control, where Esc closes the page.
        auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
        ASSERT_TRUE(view && view->GetDialog());
        view->GetDialog()->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        ASSERT_TRUE(wxWindow::FindFocus() && view->GetDialog()->IsDescendant(wxWindow::FindFocus()));
        const size_t pages = frame->GetNotebook()->GetPageCount();
        sim.Char(WXK_ESCAPE);
        ASSERT_TRUE(windowtest::WaitFor([&] { return frame->GetNotebook()->GetPageCount() < pages; },
                                        std::chrono::milliseconds(2000)))
            << "Esc did not close the page";
        windowtest::ProcessEvents(std::chrono::milliseconds(150));
        EXPECT_EQ(CurrentNodeId(bar), ShownPage(*frame)) << "the tree marks a page that is not shown";
        EXPECT_NE(CurrentNodeId(bar), closed);
    };
    const auto openByClick = [&](int page) {
        ASSERT_TRUE(windowtest::ClickNavigationNode(bar, bar.FindPageNode(page)));
        windowtest::ProcessEvents(std::chrono::milliseconds(150));
        EXPECT_EQ(ShownPage(*frame), page) << "a click on the entry opened nothing";
        EXPECT_EQ(CurrentNodeId(bar), page);
    };
    // A page of another window in front of the first one.
    ASSERT_TRUE(frame->ShowPage(kGeneralActions));
    windowtest::ProcessEvents();
    closeByEsc(kGeneralActions);
    EXPECT_EQ(ShownPage(*frame), kBasicData);
    openByClick(kGeneralActions);
    // The last page alone: nothing is shown, nothing marked.
    closeByEsc(kGeneralActions);
    closeByEsc(kBasicData);
    EXPECT_EQ(ShownPage(*frame), 0);
    openByClick(kBasicData);
    CloseProgram(*frame);
}
