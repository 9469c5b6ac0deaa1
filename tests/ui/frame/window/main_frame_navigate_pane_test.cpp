#include "ui/frame/app_main_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <wx/aui/auibook.h>

#include "ui/frame/dialog_view.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_container.h"
#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"

namespace
{
class CPaneTestPage : public CDialogView
{
public:
    CPaneTestPage(wxWindow* parent, unsigned number, const std::string& title) : CDialogView(parent, number, title) {}
};

using MainFrameNavigatePane = frametest::CFrameTest<>;
}

TEST_F(MainFrameNavigatePane, TheContainerShowsTheTreeAndTheTreeSwitchesPages)
{
    MakeFrame("app_frame_navigate_pane_test");
    frame->RegisterPage(kViewStart, [](wxWindow* parent) { return new CPaneTestPage(parent, kViewStart, "Startsida"); });
    frame->RegisterPage(kViewGrund,
                        [](wxWindow* parent) { return new CPaneTestPage(parent, kViewGrund, "Grunduppgifter"); });
    ShowFrame(frametest::kStartAndBasicData, 800, 500);

    // The pane's window is the container, and its current group is the tree.
    CNavigateContainerDlg* container = frame->GetNavigateContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(frame->GetAuiManager().GetPane("NavigateBar").window, container);
    EXPECT_EQ(container->GetCurrentGroup(), 0);
    EXPECT_EQ(container->FindGroupDialog(-1), frame->GetNavigateBar());
    EXPECT_EQ(frame->GetNavigateBar()->GetParent(), container);
    EXPECT_TRUE(frame->GetNavigateBar()->IsShownOnScreen());
    EXPECT_GT(frame->GetNavigateBar()->GetSize().x, 0);

    // A choice in the tree still opens its page.
    CNavigateBar& bar = *frame->GetNavigateBar();
    CPTreeNodeBase* group = bar.GetRepr().GetRoot()->GetFirstChild()->GetNextSibling();
    CPTreeNodeBase* grundItem = group->GetLastChild();
    ASSERT_EQ(grundItem->GetText(), "Grunduppgifter");
    ASSERT_TRUE(windowtest::ClickNavigationNode(bar, grundItem));
    ASSERT_NE(frame->GetActiveView(), nullptr);
    EXPECT_EQ(frame->GetActiveView()->GetTitle(), "Grunduppgifter");
    EXPECT_EQ(frame->GetCurrentPageId(), 11002);
    windowtest::SaveScreenshot(frame, "app_frame_navigate_container");

}

// Closing the floating bar's window unpins it; with a work page in front
// it then stays away until the auto-hide rules bring it back.
TEST_F(MainFrameNavigatePane, ClosingTheFloatingBarUnpinsIt)
{
    MakeFrame("app_frame_navigate_float_test");
    frame->RegisterPage(kViewGrund,
                        [](wxWindow* parent) { return new CPaneTestPage(parent, kViewGrund, "Grunduppgifter"); });
    ShowFrame(frametest::kStartAndBasicData, 800, 500);
    ASSERT_TRUE(frame->ShowPage(11002));
    CNavigateBarPane* pane = frame->GetNavigatePane();
    ASSERT_TRUE(pane->IsPinned());

    wxAuiManager& aui = frame->GetAuiManager();
    aui.GetPane("NavigateBar").Float();
    aui.Update();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    wxAuiPaneInfo& info = aui.GetPane("NavigateBar");
    ASSERT_TRUE(info.IsFloating());
    ASSERT_NE(info.frame, nullptr);
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_TRUE(pane->IsPinned()); // floating does not unpin

    // As the floating window's close box does.
    info.frame->Close();
    windowtest::ProcessEvents(std::chrono::milliseconds(300));
    EXPECT_FALSE(pane->IsPinned());
    EXPECT_FALSE(pane->GetAutoHide().IsPinLatched());
    EXPECT_EQ(pane->GetAutoHide().GetState(), 0u);
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_TRUE(aui.GetPane("NavigateBar").IsOk());
    if (wxWindow* focus = wxWindow::FindFocus())
    {
        EXPECT_EQ(wxGetTopLevelParent(focus), frame);
    }

    // Still a pane of the frame: pinning shows it again.
    pane->Pin();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_TRUE(pane->IsPaneShown());

}

// Only the group of the selected entry stands open: a page change opens its
// group (down to a line below a sub-page) and closes the others with all
// they hold.
TEST(NavigateBarGroups, OnlyTheCurrentGroupIsExpanded)
{
    auto* window = new wxFrame(nullptr, wxID_ANY, "navigate");
    auto* bar = new CNavigateBar(window);
    bar->SetEntries({{10000, "Startsida", 0, 1},
                     {11000, "Start", 0, 2},
                     {11001, "Förstasida", 11000},
                     {12000, "Tamrell", 0, 3},
                     {12001, "Förstasida", 12000},
                     {12002, "Bilagor", 12000},
                     {900001, "1 Kassa", 12002}});
    // The entry of a group.
    const auto Item = [bar](int pageId) { return bar->FindPageNode(pageId); };
    EXPECT_FALSE(Item(11000)->IsExpanded());
    EXPECT_FALSE(Item(12000)->IsExpanded());
    EXPECT_EQ(Item(12000)->prop.leftImage, 3);

    const struct
    {
        int select;
        bool startOpen, closingOpen, appendicesOpen;
    } cases[] = {
        {11001, true, false, false},
        {900001, false, true, true},
        {12001, false, true, true}, // inside the group what was open stays open
        {10000, false, false, false},
        {12001, false, true, false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(bar->SelectPageId(c.select)) << c.select;
        EXPECT_EQ(Item(11000)->IsExpanded(), c.startOpen) << c.select;
        EXPECT_EQ(Item(12000)->IsExpanded(), c.closingOpen) << c.select;
        EXPECT_EQ(Item(12002)->IsExpanded(), c.appendicesOpen) << c.select;
        EXPECT_EQ(bar->GetSelectedPageId(), c.select);
    }
    window->Destroy();
    windowtest::ProcessEvents();
}
