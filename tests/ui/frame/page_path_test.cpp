/*
 * Checks how a page id becomes a path through the navigation tree and how CPageNavigator carries
 * out a move to it. A move may first ask the view to leave its page, then switches the group,
 * selects the node and reports the page; a refusal on the way ends it. The fake host writes each
 * of its steps to a log, so the tests compare the order as well as the result. The small tree is
 * built anew for each test, and the ids in the expectations refer to it.
 */
#include "ui/frame/page_path.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Fills the path from the front and leaves the other places at their default. The list must not be
// longer than the ids array, since the index is not checked.
NavigatePagePath Path(std::initializer_list<int> ids)
{
    NavigatePagePath path;
    int i = 0;
    for (int id : ids)
        path.ids[static_cast<size_t>(i++)] = id;
    return path;
}

// The program's tree in small: a start page, a group with pages of view 2
// and one of view 6, and a group that is not selectable itself. The page
// number of a node is its user data.
void FillTree(CPTreeRepr& tree)
{
    // A parentId of 0 adds at the top level. Other parents are looked up by id, so a group has to
    // be added before its pages.
    const auto add = [&tree](int parentId, int id, const char* text, int page, bool selectable = true) {
        CNodeProp prop = tree.InitNodeProp();
        prop.selectable = selectable;
        tree.AddNode(parentId ? tree.FindNodeById(nullptr, parentId) : nullptr, text, id, prop, page);
    };
    add(0, 10000, "Startsida", 0);
    add(0, 11000, "Start", 2);
    add(11000, 11001, "Förstasida", 2);
    add(11000, 11002, "Grunduppgifter", 2);
    add(11000, 11005, "Balansräkningsmall", 6);
    add(0, 13000, "Årsredovisning", 4, /*selectable=*/false);
    add(13000, 13001, "Förstasida", 4);
}

// Counts how often it is asked to leave, so a test can tell that no question was put from one that
// was answered yes.
struct FakeView : IPathView
{
    NavigatePagePath stored;
    bool refuse = false;
    int leaves = 0;
    NavigatePagePath GetStoredPath() const override { return stored; }
    bool LeavePage() override
    {
        ++leaves;
        return !refuse;
    }
};

// The log entry is written before the refusal is returned, so a refused step still appears in it.
// The views are borrowed from the test, and a page number without a view gives null.
struct FakeHost : INavigateHost
{
    std::map<int, FakeView*> views;
    bool refuseSwitch = false;
    bool refusePageSelected = false;
    std::vector<std::string> log;
    CPTreeNodeBase* selected = nullptr;

    IPathView* GetPageViewForPage(int n) override
    {
        const auto it = views.find(n);
        return it == views.end() ? nullptr : it->second;
    }
    bool SwitchGroup(int group, bool, int page) override
    {
        log.push_back("switch " + std::to_string(group) + " " + std::to_string(page));
        return !refuseSwitch;
    }
    bool SelectNode(CPTreeNodeBase* node) override
    {
        selected = node;
        log.push_back("select " + std::to_string(node->GetId()));
        return true;
    }
    bool OnPageSelected(CPTreeNodeBase* node, const NavigatePagePath&) override
    {
        log.push_back("page " + std::to_string(node->GetId()));
        return !refusePageSelected;
    }
};

class PagePathTest : public ::testing::Test
{
protected:
    void SetUp() override { FillTree(tree); }
    NavigatePagePath PagePath(int pageId) const { return navpath::GetPagePath(tree, pageId); }
    CPTreeRepr tree;
    FakeHost host;
    // Declared last because it is constructed from the tree and the host, which must exist by
    // then. The tree is still empty at that point and is filled in SetUp.
    CPageNavigator navigator{tree, host};
};
}

TEST_F(PagePathTest, PathsOfPageIds)
{
    // A path lists the ids from the top level down to the page and ends with -1.
    EXPECT_TRUE(PagePath(11002).SameIds(Path({11000, 11002, -1})));
    EXPECT_TRUE(PagePath(10000).SameIds(Path({10000, -1})));
    EXPECT_TRUE(PagePath(99999).IsEmpty());
    EXPECT_EQ(navpath::FindNode(tree, Path({11000, 11005, -1})), tree.FindNodeById(nullptr, 11005));
    // Node 11005 exists, but a path has to start at a top-level node.
    EXPECT_EQ(navpath::FindNode(tree, Path({11005, -1})), nullptr); // not at the top
    EXPECT_FALSE(navpath::HasPath(tree, NavigatePagePath()));
    EXPECT_EQ(navpath::PageNumberOf(tree.FindNodeById(nullptr, 11005)), 6);
    // With each place filled there is no room for the end mark, so the path finds no node.
    NavigatePagePath full;
    full.ids.fill(11000);
    EXPECT_EQ(navpath::FindNode(tree, full), nullptr);
    EXPECT_FALSE(full.SameIds(full)); // no end mark: equals nothing
}

TEST_F(PagePathTest, EmptyAndUnknownPaths)
{
    // An empty path is a move with nothing to do and succeeds, while an unknown id fails; neither
    // reaches the host.
    EXPECT_TRUE(navigator.ActivatePagePath(NavigatePagePath(), true));
    EXPECT_FALSE(navigator.ActivatePagePath(Path({42}), true));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(PagePathTest, SwitchRunsThroughGroupSwitchSelectionAndPage)
{
    ASSERT_TRUE(navigator.ActivatePagePath(PagePath(11002), true));
    // The 2 in the log is the page number stored with node 11002, not its position in the tree.
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 2", "select 11002", "page 11002"}));
    EXPECT_FALSE(navigator.IsNavigating());
}

TEST_F(PagePathTest, ViewShowingAnotherPageOfItsKindLeavesItFirst)
{
    FakeView view;
    // Nodes 11001 and 11002 both have page number 2, so the same view serves them and must give up
    // the one page before showing the other.
    view.stored = PagePath(11001);
    host.views[2] = &view;
    ASSERT_TRUE(navigator.ActivatePagePath(PagePath(11002), true));
    EXPECT_EQ(view.leaves, 1);

    // The page it shows already: no leave question, but the group switch still asks.
    view.stored = PagePath(11002);
    host.log.clear();
    ASSERT_TRUE(navigator.ActivatePagePath(PagePath(11002), true));
    EXPECT_EQ(view.leaves, 1);
    EXPECT_EQ(host.log.front(), "switch 0 2");

    // The view still shows 11002 and the target is 11001, so it is asked and refuses. The empty
    // log shows that this comes before the group switch.
    view.refuse = true;
    host.log.clear();
    EXPECT_FALSE(navigator.ActivatePagePath(PagePath(11001), true));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(PagePathTest, RefusedGroupSwitchStopsTheRoad)
{
    host.refuseSwitch = true;
    EXPECT_FALSE(navigator.ActivatePagePath(PagePath(10000), true));
    // The missing select and page entries are what shows that the move stopped.
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 0"}));
}

TEST_F(PagePathTest, NonSelectableNodeActivatesItsFirstChild)
{
    // Node 13000 cannot be selected, so its child 13001 is chosen and reported in its place.
    ASSERT_TRUE(navigator.ActivatePagePath(PagePath(13000), true));
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 4", "select 13001", "page 13001"}));
    // Without asking: only the selection.
    host.log.clear();
    ASSERT_TRUE(navigator.ActivatePagePath(PagePath(10000), false));
    EXPECT_EQ(host.log, (std::vector<std::string>{"select 10000"}));
}

TEST_F(PagePathTest, RefusedClickPutsTheSelectionBack)
{
    CPTreeNodeBase* start = tree.FindNodeById(nullptr, 10000);
    CPTreeNodeBase* grund = tree.FindNodeById(nullptr, 11002);
    // Tells the navigator which node to return to. When the new page is refused it selects 10000
    // again through the host; when it is accepted, no further selection is made.
    navigator.BeforeSelectionChange(start);
    host.refusePageSelected = true;
    EXPECT_FALSE(navigator.AfterSelectionChange(grund));
    EXPECT_EQ(host.log, (std::vector<std::string>{"page 11002", "select 10000"}));
    EXPECT_EQ(host.selected, start);

    host.log.clear();
    host.refusePageSelected = false;
    navigator.BeforeSelectionChange(start);
    EXPECT_TRUE(navigator.AfterSelectionChange(grund));
    EXPECT_EQ(host.log, (std::vector<std::string>{"page 11002"}));
}

// The keyboard's order over the navigation nodes: a group that is not
// selectable is stepped over, a collapsed group's pages are not shown.
TEST_F(PagePathTest, SelectableOrderSkipsGroupsThatCannotBeChosen)
{
    std::vector<int> ids;
    // Null asks for the first node and comes back after the last. 13000 is left out, but its child
    // 13001 is still visited.
    for (CPTreeNodeBase* n = tree.NextSelectable(nullptr); n; n = tree.NextSelectable(n))
        ids.push_back(n->GetId());
    EXPECT_EQ(ids, (std::vector<int>{10000, 11000, 11001, 11002, 11005, 13001}));
    // The 0 collapses the group: 11000 itself stays in the order while its three pages drop out.
    tree.Expand(tree.FindNodeById(nullptr, 11000), 0);
    ids.clear();
    for (CPTreeNodeBase* n = tree.NextSelectable(nullptr); n; n = tree.NextSelectable(n))
        ids.push_back(n->GetId());
    EXPECT_EQ(ids, (std::vector<int>{10000, 11000, 13001}));
}
