// Building the appendix tree from the templates, making missing blocks,
// re-linking main appendices, the navigation lines and the choice list.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/appendix_tree.h"
#include "closing/tree/tree_node_list.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// Sets no balances; the tests here go by id, kind, text and account interval.
CTemplateRow Row(int id, int kind, const std::string& text, const std::string& interval)
{
    CTemplateRow row;
    row.id = id;
    row.kind = kind;
    row.text = text;
    row.interval = interval;
    return row;
}

// Copies every slot of the link array, the empty ones too, so that a comparison also notices a
// stray link behind the expected ones.
std::vector<int> Links(const CBilageNodeInfo& node)
{
    return std::vector<int>(std::begin(node.m_rowLinks), std::end(node.m_rowLinks));
}

// The expected links in the form Links gives them: L({10}) is 10 followed by -1, the mark of an
// empty slot, up to kRowLinkCount slots in all.
std::vector<int> L(std::initializer_list<int> set)
{
    std::vector<int> out(set);
    out.resize(kRowLinkCount, -1);
    return out;
}

// Holds two small templates, an empty tree and an empty block collection, and a build description
// that points at them. The callbacks record what the tree code does to the blocks, so the tests
// can check it afterwards.
class AppendixBuildTest : public ::testing::Test
{
protected:
    AppendixBuildTest()
    {
        // A global that the navigation test sets to 3. It is reset both before and after each
        // test, so the order of the tests does not matter.
        AppendixSelection = 0;
        // Of these rows only 10 and 20 lead to an appendix: row 1 has the interval "0", which
        // names no account, and rows 11 and 30 have accounts but are a document and a sum.
        br = {Row(1, kNodeRoot, "Tillgångar", "0"),
              Row(10, kNodeFolder, "Kassa och\r\nbank", "1910-1979"),
              Row(11, kNodeDocument, "Kassa", "1910"), // a plain row, not a heading
              Row(20, kNodeFolder, "Kundfordringar", "1510-1519"),
              Row(30, kNodeSum, "Summa", "1000")};
        // Row 200 is a root, yet it has a real account interval and so counts as an account row,
        // unlike root row 1 above.
        rr = {Row(200, kNodeRoot, "Nettoomsättning", "3000-3799"), Row(201, kNodeFolder, "Övriga intäkter", "3900")};
        build.host.blocks = &blocks;
        // Only notes the links under the block's id and changes nothing in the block. A second
        // hand-over to the same block replaces the first.
        build.host.takeRowLinks = [this](CBlkData& block, const int* links, int count) {
            taken[block.GetId()] = std::vector<int>(links, links + count);
        };
        // The build keeps pointers to the fixture's vectors, so a test may change or extend br
        // after this and the tree code sees the new rows.
        build.balanceSheet = &br;
        build.incomeStatement = &rr;
        build.incomeStatementBuilt = &rrBuilt;
        build.initMainAppendix = [this](CBlkData&) { ++mainSetUps; };
    }
    ~AppendixBuildTest() override { AppendixSelection = 0; }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < tree.GetCount(); ++i)
            out.push_back(tree.GetAt(i)->m_text);
        return out;
    }
    CBilageNodeInfo* Node(int i) const { return AsAppendixNode(tree.GetAt(i)); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    CTreeNodePtrList tree;
    CTemplateRows br, rr;
    CAppendixTreeBuild build;
    bool rrBuilt = false;
    int mainSetUps = 0;
    std::map<int, std::vector<int>> taken;
};

TEST_F(AppendixBuildTest, AnEmptyTreeGetsAMainAppendixPerAccountRowOfBothTemplates)
{
    EnsureAppendixTree(tree, build);
    // The line break in the text of row 10 has become a blank. Each template's appendices follow a
    // group heading of their own.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"BR Tamrellsbilagor", "Kassa och bank", "Kundfordringar",
                                                 "RR Tamrellsbilagor", "Nettoomsättning", "Övriga intäkter"}));
    EXPECT_TRUE(rrBuilt);
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 4);
    EXPECT_EQ(mainSetUps, 4);
    // Positions 0 and 3 are the group headings, which have no block.
    for (int i : {1, 2, 4, 5})
    {
        CBilageNodeInfo* node = Node(i);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->m_kind, kNodeDocument);
        EXPECT_EQ(node->m_level, 1);
        auto* block = dynamic_cast<CBlkData2*>(node->GetBlock(&blocks));
        ASSERT_NE(block, nullptr) << node->m_text;
        EXPECT_EQ(block->Heading().GetText(), node->m_text);
        // The block took the node's first link, and only that one.
        EXPECT_EQ(taken[block->GetId()], std::vector<int>{node->m_rowLinks[0]});
    }
    EXPECT_EQ(Links(*Node(1)), L({10}));
    EXPECT_EQ(Links(*Node(5)), L({201}));
    EXPECT_EQ(Node(0)->m_appendixKind, kAppendixKindGroup);
    EXPECT_EQ(Node(0)->m_blockType, -1);

    // A tree that has nodes is not built again.
    EnsureAppendixTree(tree, build);
    EXPECT_EQ(tree.GetCount(), 6);
}

TEST_F(AppendixBuildTest, TheIncomeStatementPartSkipsLinkedRowsAndFollowsTheOption)
{
    // With the option off EnsureAppendixTree stops after the balance sheet, and the built flag
    // stays false so that the other part can still be added.
    build.createIncomeStatementAppendices = false;
    EnsureAppendixTree(tree, build);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"BR Tamrellsbilagor", "Kassa och bank", "Kundfordringar"}));
    EXPECT_FALSE(rrBuilt);

    // Built later, a row some main appendix already summarises is left out,
    // and building twice adds nothing.
    build.rowHasMainAppendix = [](int id) { return id == 200; };
    // Called directly, this builds the part although the option is still off. Row 200 is reported
    // as summarised already, so only row 201 gets a node, and the second call finds the part
    // built.
    BuildRrAppendixNodes(tree, build);
    BuildRrAppendixNodes(tree, build);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"BR Tamrellsbilagor", "Kassa och bank", "Kundfordringar",
                                                 "RR Tamrellsbilagor", "Övriga intäkter"}));
    EXPECT_TRUE(rrBuilt);
}

TEST_F(AppendixBuildTest, AnOldFirstHeadingIsRenamedAndNothingBuilt)
{
    tree.Append(std::make_unique<CBilageNodeInfo>(0, "Tamrellsbilagor", kNodeRoot, true, 1));
    // One node is enough for the tree to count as built, so only the heading changes and no blocks
    // are made.
    EnsureAppendixTree(tree, build);
    EXPECT_EQ(Texts(), std::vector<std::string>{"BR Tamrellsbilagor"});
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 0);
}

TEST_F(AppendixBuildTest, BondLoansGoAfterOtherLiabilitiesOrAtTheEnd)
{
    // This tree has no "Övriga skulder" to stand after, so the new node comes last, at position 1.
    CTreeNodePtrList plain;
    plain.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
    AddBondLoansNode(plain);
    EXPECT_EQ(plain.GetAt(1)->m_text, "Obligationslån");

    tree.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
    tree.Append(MakeMainAppendixNode("Övriga skulder", 370));
    tree.Append(MakeMainAppendixNode("Upplupna kostnader", 380));
    CBilageNodeInfo* bond = AddBondLoansNode(tree);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"BR Tamrellsbilagor", "Övriga skulder", "Obligationslån",
                                                 "Upplupna kostnader"}));
    EXPECT_EQ(bond->m_englishText, "Bond loans");
    EXPECT_EQ(bond->m_id, 374);
    EXPECT_EQ(Links(*bond), L({374}));
    EXPECT_EQ(bond->m_blockId, -1); // no block yet
}

TEST_F(AppendixBuildTest, LostBlocksAreMadeAgainWithTheirIds)
{
    tree.Append(std::make_unique<CBilageNodeInfo>(0, "BR Tamrellsbilagor", kNodeRoot, true, 1));
    auto main = MakeMainAppendixNode("Kassa och bank", 10);
    // The ids 17 and 23 are set by hand and no such blocks exist in the collection, as if the tree
    // had survived and its blocks had not.
    main->m_blockId = 17;
    main->m_rowLinks[1] = 20;
    tree.Append(std::move(main));
    auto sub = std::make_unique<CBilageNodeInfo>(2, "Bankavstämning", kNodeDocument, false, 1);
    sub->m_blockType = 2;
    sub->m_blockId = 23;
    // The parent is named by type and id, not by a pointer, so the link can be set up again once
    // block 17 has been restored.
    sub->m_parentType = kMainAppendixType;
    sub->m_parentId = 17;
    tree.Append(std::move(sub));

    CreateMissingBlocks(tree, build);
    CBlkData* restored = blocks.FindBlockById(kMainAppendixType, 17);
    ASSERT_NE(restored, nullptr);
    // A restored block is handed the whole link array, empty slots included, whereas a newly built
    // one gets just its first link.
    EXPECT_EQ(taken[17], L({10, 20}));
    CBlkData* child = blocks.FindBlockById(2, 23);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetParent(), restored);
    // A block made afterwards does not take one of the restored ids.
    const int next = blocks.CreateBlock(2, false, true);
    // 23 is the highest id restored for type 2, so the next one is 24.
    EXPECT_EQ(blocks.GetBlockData(2, next)->GetId(), 24);
}

// Main appendices with their nodes, for re-linking.
class RelinkTest : public AppendixBuildTest
{
protected:
    // Adds a main appendix as a block and a node tied together by the block's id. The links of the
    // node and the principal row of the block are given separately, so a test can make them
    // disagree with the templates or with each other.
    CBlkData2* AddMain(const std::string& heading, std::initializer_list<int> links, int principal)
    {
        const int index = blocks.CreateBlock(kMainAppendixType, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(kMainAppendixType, index));
        block->Heading().SetTextQuiet(heading);
        block->SetLinkedTemplateRow(principal);
        auto node = MakeMainAppendixNode(heading, -1);
        // Empties the slots first, so that the node holds exactly the links passed in.
        node->ClearLinks();
        for (int link : links)
            node->AddLink(link);
        node->m_blockId = block->GetId();
        tree.Append(std::move(node));
        return block;
    }
};

TEST_F(RelinkTest, RelinkingLooksRowsUpByHeading)
{
    br[1].text = "Kassa och bank";
    // May move the rows in memory, which does no harm because the build points at the vector and
    // not at its elements.
    br.push_back(Row(40, kNodeFolder, "Kassa", "1910"));
    br.push_back(Row(41, kNodeFolder, "Kassa", "1911")); // a second row of the same text
    AddMain("Kassa och bank", {10}, 10);         // its one link has its text: it stays
    AddMain("Kundfordringar", {99}, 99);         // row 99 is gone: found again as 20
    CBlkData2* twice = AddMain("Kassa", {98}, 98); // gone, and two rows match: none
    AddMain("Övriga intäkter", {5, 6}, 5);        // two links: both looked up, one found
    std::vector<int> ids;
    const CRelinkMessages messages = RelinkMainAppendices(tree, build, ids, true, 2, true);
    EXPECT_EQ(Links(*Node(0)), L({10}));
    EXPECT_EQ(Links(*Node(1)), L({20}));
    EXPECT_EQ(Links(*Node(2)), L({}));
    // When no link is left, the block's principal row is reset to -1 along with the node's links.
    EXPECT_EQ(twice->GetLinkedTemplateRow(), -1);
    EXPECT_EQ(Links(*Node(3)), L({201}));
    // The rows linked after the call, gathered in tree order; the appendix without a match adds
    // nothing.
    EXPECT_EQ(ids, (std::vector<int>{10, 20, 201}));
    EXPECT_TRUE(messages.show);
    EXPECT_EQ(messages.heading, "@fVid övergång till digital inlämning har kopplingen mellan "
                                "balans-/resultaträkning och huvudbilagor ändrats.@n");
    ASSERT_EQ(messages.entries.size(), 1u);
    // Checks only how the entry begins, so the rest of its wording may change.
    EXPECT_EQ(messages.entries[0].rfind("Tamrellet innehåller tamrellsbilagor", 0), 0u);
}

TEST_F(RelinkTest, WithoutRelinkingOnlyLinksToGoneRowsAreDropped)
{
    CBlkData2* kept = AddMain("Kassa och bank", {10, 11, 20}, 10); // 11 is no account row
    CBlkData2* lost = AddMain("Lager", {77}, 77);
    CBlkData2* listed = AddMain("Varulager", {78, 20}, 20); // its principal row is taken
    // Row 20 is handed in as already taken. That puts "Varulager" into the messages, because 20 is
    // its principal row, while "Kassa och bank" also links to 20 but has 10 as principal and is
    // not named.
    std::vector<int> ids{20};
    const CRelinkMessages messages = RelinkMainAppendices(tree, build, ids, false, 0, false);
    EXPECT_EQ(Links(*Node(0)), L({10, 20}));
    EXPECT_EQ(kept->GetLinkedTemplateRow(), 10);
    EXPECT_EQ(Links(*Node(1)), L({}));
    EXPECT_EQ(lost->GetLinkedTemplateRow(), -1);
    // Being named in the messages does not cost the appendix its link: 78 is dropped as gone and
    // 20 stays.
    EXPECT_EQ(Links(*Node(2)), L({20}));
    EXPECT_EQ(listed->GetLinkedTemplateRow(), 20);
    EXPECT_EQ(messages.entries, std::vector<std::string>{"Varulager"});
    EXPECT_EQ(messages.heading, "\n\nSe över placeringen av underbilagor till följande huvudbilagor:@n");
    EXPECT_EQ(FormatRelinkMessages(messages),
              "\n\nSe över placeringen av underbilagor till följande huvudbilagor:@n\nVarulager");
}

TEST_F(RelinkTest, AMainAppendixMadeFromARowWithALineBreakKeepsItsRow)
{
    // The tree names the appendix "Kassa och bank" after the row "Kassa och\r\nbank".
    EnsureAppendixTree(tree, build);
    CBlkData* cash = Node(1)->GetBlock(&blocks);
    ASSERT_NE(cash, nullptr);
    // Set by hand, since the fixture's takeRowLinks only records the links and leaves the block's
    // principal row alone.
    dynamic_cast<CBlkData2*>(cash)->SetLinkedTemplateRow(10);
    Node(1)->m_rowLinks[1] = 99; // a second link to a row that is gone
    std::vector<int> ids;
    RelinkMainAppendices(tree, build, ids, true, 0, false);
    EXPECT_EQ(Links(*Node(1)), L({10})) << "found again by its heading, the gone row dropped";

    // Nothing marked and no re-linking: nothing to show.
    std::vector<int> none;
    // Starts from a new empty list, because ids was filled by the call above and its rows would
    // count as taken.
    EXPECT_FALSE(RelinkMainAppendices(tree, build, none, false, 0, false).show);
}

TEST_F(AppendixBuildTest, NavigationLinesAndTheChoiceList)
{
    EnsureAppendixTree(tree, build);
    // The numbers are brought up to date before the lines are collected, as the checks below read
    // them from the items.
    RefreshAppendixNumbers(tree, build.host, true);
    const std::vector<CAppendixNavItem> items = CollectAppendixNavItems(tree, build.host);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_TRUE(items[0].group);
    EXPECT_EQ(items[0].blockType, -1);
    EXPECT_EQ(items[0].icon, 0);
    EXPECT_EQ(items[1].heading, "Kassa och bank");
    EXPECT_EQ(items[1].number, "1");
    EXPECT_EQ(items[1].icon, 266);
    EXPECT_EQ(items[1].blockType, kMainAppendixType);
    EXPECT_EQ(items[1].blockId, Node(1)->m_blockId);
    // Group headings take no number: the two balance sheet appendices are 1 and 2, so the first
    // one of the income statement is 3.
    EXPECT_EQ(items[4].number, "3"); // the count runs on into the income statement
    EXPECT_EQ(items[5].level, 1);

    const auto all = CollectAppendixChoices(tree, build.host, "", false);
    // The choice list leaves out the two group headings, so six nodes give four choices, each a
    // number, a tab and the heading, paired with the block id.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].first, "1\tKassa och bank");
    EXPECT_EQ(all[0].second, Node(1)->m_blockId);
    // The search ignores case for Ä as well: "INTÄKT" is found in "Övriga intäkter" and not in
    // "Nettoomsättning".
    const auto some = CollectAppendixChoices(tree, build.host, "INTÄKT", false);
    ASSERT_EQ(some.size(), 1u);
    EXPECT_EQ(some[0].first, "4\tÖvriga intäkter");
    // With the last argument true the search text no longer narrows the list, and all four come
    // back.
    EXPECT_EQ(CollectAppendixChoices(tree, build.host, "INTÄKT", true).size(), 4u);

    // Under "only used" the unused main appendices leave the navigation.
    AppendixSelection = 3;
    // Only the block of "Kundfordringar" counts as used.
    build.host.isInUse = [this](CBlkData& block) { return block.GetId() == Node(2)->m_blockId; };
    const auto used = CollectAppendixNavItems(tree, build.host);
    std::vector<std::string> headings;
    for (const auto& item : used)
        headings.push_back(item.heading);
    // Group headings stay whether or not anything is left below them, as the last one shows.
    EXPECT_EQ(headings, (std::vector<std::string>{"BR Tamrellsbilagor", "Kundfordringar", "RR Tamrellsbilagor"}));
}
} // namespace
