// The navigation tree under a window manager, driven by the pointer and the
// keys of the display as the user drives it: the arrow keys step line by
// line even where a group remembers the last page it showed.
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
