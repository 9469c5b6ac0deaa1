// The title tip of the running program's navigation tree: a row whose text
// the narrow tree cuts off shows its whole text over the row, in the row's
// own font; a wheel turn on the tip scrolls the tree and forgets the hover,
// while a tree that cannot scroll keeps the tip.
#include <gtest/gtest.h>

#include <wx/event.h>

#include "app/main_window.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/title_tip_tree.h"
#include "ui/ctrl/tree_wnd.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kBasicData = 11002;

class NavigationTitleTipTest : public CTestCompanySession
{
protected:
    NavigationTitleTipTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The mouse moved over the text of the first row the tree shows whose
    // text runs past the tree's right edge; that row, or null.
    static CPTreeNodeBase* HoverACutRow(CPTreeWnd& tree)
    {
        CPTreeRepr& repr = tree.GetTree();
        const int height = tree.GetClientSize().GetHeight();
        const int scrollY = tree.GetViewStart().y;
        for (const STreeRow& row : repr.LayoutRows(height, scrollY))
        {
            const SRect text = repr.GetNodeRect(row.node, height, scrollY);
            const wxPoint at = tree.CalcScrolledPosition(wxPoint(text.left, text.top));
            if (text.Width() <= 0 || at.y < 0 || at.y + text.Height() > height ||
                at.x + tree.MeasureTextWidth(*row.node, false) <= tree.GetClientSize().GetWidth() - 3)
                continue;
            wxMouseEvent move(wxEVT_MOTION);
            move.SetEventObject(&tree);
            move.SetPosition(wxPoint(at.x + 4, at.y + text.Height() / 2));
            tree.GetEventHandler()->ProcessEvent(move);
            windowtest::ProcessEvents();
            return row.node;
        }
        return nullptr;
    }
    static void TurnWheelOn(wxWindow& window)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetEventObject(&window);
        wheel.SetPosition(wxPoint(4, 4));
        wheel.m_wheelRotation = -120;
        wheel.m_wheelDelta = 120;
        wheel.m_linesPerAction = 3;
        window.GetEventHandler()->ProcessEvent(wheel);
        windowtest::ProcessEvents();
    }
};
} // namespace

TEST_F(NavigationTitleTipTest, ACutRowShowsItsTextAndTheWheelOnTheTipScrollsTheTree)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->ShowPage(kBasicData));
    windowtest::ProcessEvents();
    CPTreeWnd* tree = frame->GetNavigateBar()->GetTree();
    ASSERT_NE(tree, nullptr);
    CPTitleTipTree* tip = tree->GetTitleTip();
    ASSERT_NE(tip, nullptr);
    tree->SetFocus();

    struct SCase
    {
        int height;
        bool scrolls;
    };
    // A low tree scrolls, a tall one shows every row.
    const SCase cases[] = {{90, true}, {3000, false}};
    for (const SCase& c : cases)
    {
        tree->SetSize(tree->GetPosition().x, tree->GetPosition().y, 70, c.height);
        tree->Scroll(0, 0);
        windowtest::ProcessEvents();
        ASSERT_EQ(tree->GetVirtualSize().GetHeight() > tree->GetClientSize().GetHeight(), c.scrolls);

        CPTreeNodeBase* row = HoverACutRow(*tree);
        ASSERT_NE(row, nullptr) << c.height;
        ASSERT_TRUE(tip->IsShown()) << c.height;
        EXPECT_EQ(tip->GetText(), row->GetText());
        EXPECT_EQ(tree->GetTipNode(), row);
        EXPECT_EQ(tree->GetTree().GetHover(), row);
        EXPECT_EQ(tip->GetTextFont(), tree->GetNodeFont(*row, false));

        const int scrolledBefore = tree->GetViewStart().y;
        TurnWheelOn(*tip);
        if (c.scrolls)
        {
            EXPECT_FALSE(tip->IsShown());
            EXPECT_EQ(tree->GetTipNode(), nullptr);
            EXPECT_EQ(tree->GetTree().GetHover(), nullptr);
            EXPECT_GT(tree->GetViewStart().y, scrolledBefore);
        }
        else
        {
            EXPECT_TRUE(tip->IsShown());
            EXPECT_EQ(tree->GetTipNode(), row);
            EXPECT_EQ(tree->GetViewStart().y, scrolledBefore);
        }
        tip->HideTip();
        windowtest::ProcessEvents();
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
