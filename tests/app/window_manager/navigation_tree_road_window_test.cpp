// The navigation tree under a window manager, driven by the pointer and the
// keys of the display as the user drives it: the arrow keys step line by
// line even where a group remembers the last page it showed, and a quick
// click on a line gives its page the focus, so that a click on an
// expander box then opens its entry.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/ctrl/tree_wnd.h"
#include "ui/frame/navigate_bar.h"

namespace
{
constexpr int kStartPage = 10000;
constexpr int kStartGroup = 11000;
constexpr int kClosingGroup = 12000;
constexpr int kIncomeTemplate = 11006;
constexpr int kAccountSummary = 12006;

class NavigationTreeRoadTest : public CTestCompanySession
{
protected:
    NavigationTreeRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static int ShownPage(CMainFrame& frame)
    {
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        return view ? view->GetShownPageId() : 0;
    }
    static int MarkedPage(CNavigateBar& bar)
    {
        const CPTreeNodeBase* node = bar.GetRepr().GetCurrent();
        return node ? node->GetId() : 0;
    }
    // A click of the display's pointer at a point of the tree window.
    static void ClickTreeAt(CNavigateBar& bar, const wxPoint& client)
    {
        wxUIActionSimulator sim;
        sim.MouseMove(bar.GetTree()->ClientToScreen(client));
        windowtest::ProcessEvents(std::chrono::milliseconds(50));
        sim.MouseClick();
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
    }
    // The middle of the node's expander box in the tree window.
    static wxPoint ExpanderPoint(CNavigateBar& bar, const CPTreeNodeBase* node)
    {
        CPTreeRepr& repr = bar.GetRepr();
        CPTreeWnd* tree = bar.GetTree();
        for (const STreeRow& row : repr.LayoutRows(tree->GetClientSize().GetHeight(), tree->GetViewStart().y))
            if (row.node == node)
            {
                const SRect box = repr.GetExpanderRect(repr.GetContentX(node), row.top, row.bottom, false);
                return tree->CalcScrolledPosition(wxPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
            }
        return wxPoint(-1, -1);
    }
};
} // namespace

// The groups' last pages shown before; then from "Startsida" Down steps to
// the next line each time and Up back, and the tree marks the page each
// step shows: a group stepped onto stands for its first page.
TEST_F(NavigationTreeRoadTest, DownStepsLineByLineWhereTheGroupsRememberTheirLastPages)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    windowtest::WaitFor([&] { return frame->IsActive(); }, std::chrono::milliseconds(3000));
    for (int page : {kIncomeTemplate, kAccountSummary, kStartPage})
    {
        SCOPED_TRACE(page);
        CPTreeNodeBase* node = bar.FindPageNode(page);
        ASSERT_NE(node, nullptr);
        for (CPTreeNodeBase* up = node->GetParent(); up && up != bar.GetRepr().GetRoot(); up = up->GetParent())
            bar.GetRepr().Expand(up, 1);
        ClickTreeAt(bar, windowtest::NavigationNodePoint(bar, node));
        ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == page; }, std::chrono::milliseconds(3000)))
            << "the click showed " << ShownPage(*frame);
    }
    EXPECT_EQ(MarkedPage(bar), kStartPage);
    // The click gave the page the focus; one on the tree's empty part below
    // its lines brings it back to the tree.
    const wxSize treeSize = bar.GetTree()->GetClientSize();
    ClickTreeAt(bar, wxPoint(treeSize.x / 2, treeSize.y - 10));
    ASSERT_TRUE(windowtest::WaitFor([&] { return wxWindow::FindFocus() == bar.GetTree(); },
                                    std::chrono::milliseconds(3000)));
    ASSERT_EQ(MarkedPage(bar), kStartPage);
    // The lines below "Startsida": its web links are passed by.
    std::vector<int> lines;
    for (CPTreeNodeBase* start = bar.FindPageNode(kStartGroup); start; start = start->GetNextSibling())
    {
        if (start->GetId() == kClosingGroup + 1000)
            break;
        for (CPTreeNodeBase* child = start->GetFirstChild(); child; child = child->GetNextSibling())
            lines.push_back(child->GetId());
    }
    ASSERT_FALSE(lines.empty());
    // Up walks the same lines back to "Startsida".
    std::vector<std::pair<int, int>> steps;
    for (int line : lines)
        steps.emplace_back(WXK_DOWN, line);
    for (size_t at = lines.size() - 1; at-- > 0;)
        steps.emplace_back(WXK_UP, lines[at]);
    steps.emplace_back(WXK_UP, kStartPage);
    wxUIActionSimulator sim;
    for (const auto& [key, expected] : steps)
    {
        SCOPED_TRACE(std::string(key == WXK_DOWN ? "Down to " : "Up to ") + std::to_string(expected));
        sim.Char(key);
        EXPECT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == expected && MarkedPage(bar) == expected; },
                                        std::chrono::milliseconds(3000)))
            << "the key showed " << ShownPage(*frame) << " and marked " << MarkedPage(bar);
        if (MarkedPage(bar) != expected)
            break;
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// A click on a page's line gives the page the focus (its button is up again
// before the press is handled); a click on a closed entry's expander box
// then opens the entry and nothing else: the page and the mark stay.
TEST_F(NavigationTreeRoadTest, AClickOnAnExpanderOpensItsEntryWhileAPageHasTheFocus)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CNavigateBar& bar = *frame->GetNavigateBar();
    windowtest::WaitFor([&] { return frame->IsActive(); }, std::chrono::milliseconds(3000));
    constexpr int kBasicData = 11002;
    CPTreeNodeBase* basicData = bar.FindPageNode(kBasicData);
    ASSERT_NE(basicData, nullptr);
    bar.GetRepr().Expand(basicData->GetParent(), 1);
    ClickTreeAt(bar, windowtest::NavigationNodePoint(bar, basicData));
    ASSERT_TRUE(windowtest::WaitFor([&] { return ShownPage(*frame) == kBasicData; }, std::chrono::milliseconds(3000)));
    // The page took the focus, as a click on its line gives it.
    ASSERT_TRUE(windowtest::WaitFor(
        [&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && !bar.IsDescendant(focus) && frame->IsDescendant(focus);
        },
        std::chrono::milliseconds(3000)))
        << "the focus is on " << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"nothing")
        << (wxWindow::FindFocus() && bar.IsDescendant(wxWindow::FindFocus()) ? " in the tree" : "");
    for (int entry : {kStartPage, kClosingGroup})
    {
        SCOPED_TRACE(entry);
        CPTreeNodeBase* node = bar.FindPageNode(entry);
        ASSERT_NE(node, nullptr);
        ASSERT_FALSE(node->IsExpanded());
        ClickTreeAt(bar, ExpanderPoint(bar, node));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        EXPECT_TRUE(node->IsExpanded()) << "the click on the expander left the entry closed";
        EXPECT_EQ(ShownPage(*frame), kBasicData);
        EXPECT_EQ(MarkedPage(bar), kBasicData);
    }
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
