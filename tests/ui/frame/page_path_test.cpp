#include "ui/frame/page_path.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
NavigatePagePath Path(std::initializer_list<int> ids)
{
    NavigatePagePath path;
    int i = 0;
    for (int id : ids)
        path.ids[static_cast<size_t>(i++)] = id;
    return path;
}

// The program's tree in small: a start page, a group with pages of view 2
// and one of view 6, and a group that is not selectable itself.
CNavigateTree MakeTree()
{
    CNavigateTree tree;
    tree.AddNode(10000, "Startsida", 0);
    tree.AddNode(11000, "Start", 2);
    tree.AddNode(11001, "Förstasida", 2, 11000);
    tree.AddNode(11002, "Grunduppgifter", 2, 11000);
    tree.AddNode(11005, "Balansräkningsmall", 6, 11000);
    tree.AddNode(13000, "Årsredovisning", 4, 0, /*selectable=*/false);
    tree.AddNode(13001, "Förstasida", 4, 13000);
    return tree;
}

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

struct FakeHost : INavigateHost
{
    std::map<int, FakeView*> views;
    bool refuseSwitch = false;
    bool refusePageSelected = false;
    std::vector<std::string> log;
    int selected = -1;
    const CNavigateTree* tree = nullptr;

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
    bool SelectNode(int index) override
    {
        selected = index;
        log.push_back("select " + std::to_string(tree->GetNode(index).id));
        return true;
    }
    bool OnPageSelected(int index, const NavigatePagePath&) override
    {
        log.push_back("page " + std::to_string(tree->GetNode(index).id));
        return !refusePageSelected;
    }
};

class PagePathTest : public ::testing::Test
{
protected:
    void SetUp() override { host.tree = &tree; }
    CNavigateTree tree = MakeTree();
    FakeHost host;
    CPageNavigator navigator{tree, host};
};
}

TEST_F(PagePathTest, PathsOfPageIds)
{
    EXPECT_TRUE(tree.GetPagePath(11002).SameIds(Path({11000, 11002, -1})));
    EXPECT_TRUE(tree.GetPagePath(10000).SameIds(Path({10000, -1})));
    EXPECT_TRUE(tree.GetPagePath(99999).IsEmpty());
    EXPECT_EQ(tree.FindNode(Path({11000, 11005})), tree.FindById(11005));
    EXPECT_EQ(tree.FindNode(Path({11005})), -1); // not at the top
    EXPECT_FALSE(tree.HasPath(NavigatePagePath()));
    NavigatePagePath full;
    full.ids.fill(11000);
    EXPECT_EQ(tree.FindNode(full), -1);
    EXPECT_FALSE(full.SameIds(full)); // no end mark: equals nothing
}

TEST_F(PagePathTest, EmptyAndUnknownPaths)
{
    EXPECT_TRUE(navigator.ActivatePagePath(NavigatePagePath(), true));
    EXPECT_FALSE(navigator.ActivatePagePath(Path({42}), true));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(PagePathTest, SwitchRunsThroughGroupSwitchSelectionAndPage)
{
    ASSERT_TRUE(navigator.ActivatePagePath(tree.GetPagePath(11002), true));
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 2", "select 11002", "page 11002"}));
    EXPECT_FALSE(navigator.IsNavigating());
}

TEST_F(PagePathTest, ViewShowingAnotherPageOfItsKindLeavesItFirst)
{
    FakeView view;
    view.stored = tree.GetPagePath(11001);
    host.views[2] = &view;
    ASSERT_TRUE(navigator.ActivatePagePath(tree.GetPagePath(11002), true));
    EXPECT_EQ(view.leaves, 1);

    // The page it shows already: no leave question, but the group switch still asks.
    view.stored = tree.GetPagePath(11002);
    host.log.clear();
    ASSERT_TRUE(navigator.ActivatePagePath(tree.GetPagePath(11002), true));
    EXPECT_EQ(view.leaves, 1);
    EXPECT_EQ(host.log.front(), "switch 0 2");

    view.refuse = true;
    host.log.clear();
    EXPECT_FALSE(navigator.ActivatePagePath(tree.GetPagePath(11001), true));
    EXPECT_TRUE(host.log.empty());
}

TEST_F(PagePathTest, RefusedGroupSwitchStopsTheRoad)
{
    host.refuseSwitch = true;
    EXPECT_FALSE(navigator.ActivatePagePath(tree.GetPagePath(10000), true));
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 0"}));
}

TEST_F(PagePathTest, NonSelectableNodeActivatesItsFirstChild)
{
    ASSERT_TRUE(navigator.ActivatePagePath(tree.GetPagePath(13000), true));
    EXPECT_EQ(host.log, (std::vector<std::string>{"switch 0 4", "select 13001", "page 13001"}));
    // Without asking: only the selection.
    host.log.clear();
    ASSERT_TRUE(navigator.ActivatePagePath(tree.GetPagePath(10000), false));
    EXPECT_EQ(host.log, (std::vector<std::string>{"select 10000"}));
}

TEST_F(PagePathTest, RefusedClickPutsTheSelectionBack)
{
    const int start = tree.FindById(10000), grund = tree.FindById(11002);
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

TEST_F(PagePathTest, SelectableOrderSkipsGroupsAndHiddenNodes)
{
    tree.GetNode(tree.FindById(11005)).hidden = true;
    std::vector<int> ids;
    for (int index : tree.SelectableInOrder())
        ids.push_back(tree.GetNode(index).id);
    EXPECT_EQ(ids, (std::vector<int>{10000, 11000, 11001, 11002, 13001}));
}
