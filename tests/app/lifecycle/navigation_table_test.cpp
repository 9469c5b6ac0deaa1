/*
 * Checks the page tree that BuildNavigationTable makes from two inputs, whether there is a closing
 * and the income-statement kind, and what is read out of that tree: views, previous and next
 * steps, and titles. CNavigationMemory gets the tree anew at each Resolve call and keeps the last
 * page chosen in a group between the calls, so the calls within its tests depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/lifecycle/navigation_table.h"

namespace
{
// Flattens the table to page ids in table order, so one comparison checks both which pages are
// there and how they are sorted.
std::vector<int> Ids(const std::vector<SNavigationNode>& nodes)
{
    std::vector<int> ids;
    for (const SNavigationNode& node : nodes)
        ids.push_back(node.pageId);
    return ids;
}
} // namespace

TEST(NavigationTable, WithoutAClosingOnlyTheStartNodes)
{
    EXPECT_EQ(Ids(navigation::BuildNavigationTable(false, 0)), (std::vector<int>{46000, 10000, 40775, 40779}));
}

// The tree's order is the display order: 12004 before 12003, 14004 before
// 14003; the income template page follows the income-statement kind.
TEST(NavigationTable, ClosingTreeOrderAndIncomeStatementKinds)
{
    const std::vector<int> withKind0 = {46000, 10000, 40775, 40779, 11000, 11001, 11002, 11003, 11004, 11005,
                                        11006, 12000, 12001, 12002, 12004, 12003, 12006, 13000, 13001, 13002,
                                        13003, 13004, 13005, 14000, 14001, 14002, 14004, 14003, 14500, 15000};
    EXPECT_EQ(Ids(navigation::BuildNavigationTable(true, 0)), withKind0);
    // Kinds 0 and 2 bring page 11006 and kind 1 brings 11007. Kinds 3 and -1 bring neither: a kind
    // outside 0 to 2 leaves the template page out and does not fall back to a default.
    const struct
    {
        int kind;
        bool has11006;
        bool has11007;
    } cases[] = {{0, true, false}, {2, true, false}, {1, false, true}, {3, false, false}, {-1, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const auto nodes = navigation::BuildNavigationTable(true, c.kind);
        EXPECT_EQ(navigation::FindNode(nodes, 11006) != nullptr, c.has11006);
        EXPECT_EQ(navigation::FindNode(nodes, 11007) != nullptr, c.has11007);
    }
    const auto nodes = navigation::BuildNavigationTable(true, 0);
    // Views of the page table.
    const struct
    {
        int page;
        int view;
    } views[] = {{46000, 1}, {10000, 0}, {11004, 2}, {11005, 6}, {12002, 8}, {12003, 7}, {12006, 3},
                 {13003, 4}, {14003, 5}, {14500, 9}, {15000, 5}};
    // FindNode gives null for a page outside the tree and its result is used directly, so a page
    // listed above must exist in the kind 0 table.
    for (const auto& v : views)
        EXPECT_EQ(navigation::FindNode(nodes, v.page)->view, v.view) << v.page;
}

TEST(NavigationMemory, GroupsShowTheirLastPageOrTheirFirst)
{
    CNavigationMemory memory;
    const auto nodes = navigation::BuildNavigationTable(true, 0);
    // The first time a group shows its first page.
    SNavigationTarget target = memory.Resolve(nodes, 12000);
    EXPECT_EQ(target.kind, SNavigationTarget::EKind::Page);
    EXPECT_EQ(target.pageId, 12001);
    EXPECT_EQ(target.view, 3);
    // A sub-page chosen is remembered for its group only.
    EXPECT_EQ(memory.Resolve(nodes, 12003).pageId, 12003);
    // Group 12000 now gives 12003 where it gave 12001 before, while group 11000, not visited yet,
    // still gives its first page.
    EXPECT_EQ(memory.Resolve(nodes, 12000).pageId, 12003);
    EXPECT_EQ(memory.Resolve(nodes, 11000).pageId, 11001);
    // A remembered page no longer in the tree gives the group's first page.
    EXPECT_EQ(memory.Resolve(nodes, 11006).pageId, 11006);
    // The tree of kind 1 has no 11006. The group falls back to 11001, but asking for 11006 itself
    // gives None and no substitute.
    const auto byFunction = navigation::BuildNavigationTable(true, 1);
    EXPECT_EQ(memory.Resolve(byFunction, 11000).pageId, 11001);
    EXPECT_EQ(memory.Resolve(byFunction, 11006).kind, SNavigationTarget::EKind::None);
}

TEST(NavigationMemory, PrintsLinksAndMissingPages)
{
    CNavigationMemory memory;
    const auto nodes = navigation::BuildNavigationTable(true, 0);
    // Page 15000 stands in the tree like the others but leads to command 33056; 40775 leads to the
    // command of its own number.
    SNavigationTarget prints = memory.Resolve(nodes, 15000);
    EXPECT_EQ(prints.kind, SNavigationTarget::EKind::Command);
    EXPECT_EQ(prints.command, 33056);
    SNavigationTarget news = memory.Resolve(nodes, 40775);
    EXPECT_EQ(news.kind, SNavigationTarget::EKind::Command);
    EXPECT_EQ(news.command, 40775);
    // Without a closing the closing's pages are not there.
    EXPECT_EQ(memory.Resolve(navigation::BuildNavigationTable(false, 0), 12003).kind,
              SNavigationTarget::EKind::None);
}

TEST(NavigationTable, PageStepsFollowTheTree)
{
    const auto nodes = navigation::BuildNavigationTable(true, 0);
    // The previous step stays within the group: 12001 has none, though 11006 comes before it in
    // the tree. The next step may leave the group, as 12006 goes on to 13000. Page 14003 ends the
    // walk although 14500 and 15000 follow it.
    const struct
    {
        int page;
        const char* previous;
        const char* next;
        int nextId;
    } cases[] = {
        {12001, "", "Bilagor", 12002},
        {12004, "Bilagor", "Tamrellstransaktioner", 12003},
        {12006, "Tamrellstransaktioner", "Årsredovisning", 13000},
        {11001, "", "Grunduppgifter", 11002},
        {11004, "Grunduppgifter årsredovisning", "Balansräkningsmall", 11005},
        {14003, "Digital signering och inlämning", "", 0},
        {46000, "", "", 0},
    };
    for (const auto& c : cases)
    {
        const navigation::SPageSteps steps = navigation::PageSteps(nodes, c.page);
        EXPECT_EQ(steps.previousText, c.previous) << c.page;
        EXPECT_EQ(steps.nextText, c.next) << c.page;
        EXPECT_EQ(steps.nextId, c.nextId) << c.page;
    }
}

// A page's title names the group it stands under once: a top-level page
// and a page named as its group are named alone.
TEST(NavigationTable, PageTitlesNameTheirGroupOnce)
{
    // The title joins group and page with " - ", as for 11005. An id outside the tree, 99999,
    // gives an empty title.
    const std::vector<SNavigationNode> nodes = navigation::BuildNavigationTable(true, 0);
    const std::pair<int, const char*> cases[] = {
        {10000, "Startsida"},
        {46000, "Min sida"},
        {11005, "Start - Balansräkningsmall"},
        {11004, "Start - Kontoplan och saldon"},
        {12002, "Tamrell - Bilagor"},
        {13002, "Årsredovisning"},
        {99999, ""},
    };
    for (const auto& [page, title] : cases)
        EXPECT_EQ(navigation::PageTitle(nodes, page), title) << page;
}
