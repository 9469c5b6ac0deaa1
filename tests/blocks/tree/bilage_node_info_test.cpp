// The appendix tree: node links and records, group headings, numbering and
// visibility under the selection.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "tests/blocks/blocks_test_support.h"
#include "util/file/cache_file.h"

namespace
{
namespace fs = std::filesystem;

// Copies the whole fixed-size table, so a comparison also checks the free slots, which hold -1,
// and the order of the links.
std::vector<int> Links(const CBilageNodeInfo& node)
{
    return std::vector<int>(std::begin(node.m_rowLinks), std::end(node.m_rowLinks));
}

TEST(BilageNodeInfo, RowLinks)
{
    // A fresh node has every slot free. The link is put in the third slot by hand, past AddLink,
    // to leave a gap in front of it; PackLinks must then move 30 down to the first slot.
    CBilageNodeInfo node;
    EXPECT_FALSE(node.HasAnyLink());
    node.m_rowLinks[2] = 30;
    node.PackLinks();
    EXPECT_EQ(Links(node), (std::vector<int>{30, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // Slot 0 already holds 30, so 31 to 39 take the nine slots left. Both 40 and 41 are dropped,
    // and a full table stays as it was instead of overwriting a link.
    for (int id = 31; id <= 41; ++id) // the eleventh finds no free slot
        node.AddLink(id);
    EXPECT_EQ(Links(node), (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    // Removal closes the gap: 33 moves into the slot of 32, the later links follow in order, and
    // the last slot becomes -1. The links thus stay packed at the front.
    node.RemoveLink(32);
    EXPECT_EQ(Links(node), (std::vector<int>{30, 31, 33, 34, 35, 36, 37, 38, 39, -1}));
    EXPECT_TRUE(node.HasLink(39));
    EXPECT_FALSE(node.HasLink(32));
    EXPECT_TRUE(node.HasAnyLink());
    node.ClearLinks();
    EXPECT_FALSE(node.HasAnyLink());
}

TEST(BilageNodeInfo, BlockTypesOfOlderFiles)
{
    struct Case
    {
        int type;
        int version;
        int expected;
    };
    // The rows sit on both sides of each version limit: type 37 becomes 88 up to version 22 and
    // stays 37 from 23, and type 81 becomes 97 up to 63. The change is made once and not chained:
    // 61 of version 16 becomes 62 and is not carried on to 63, although 62 of that version is.
    // Types without a rule, and -1, come back unchanged.
    const Case cases[] = {
        {9, 20, 85},  {37, 22, 88}, {37, 23, 37}, {81, 60, 97}, {81, 63, 97}, {81, 64, 81},
        {62, 16, 63}, {61, 16, 62}, {61, 17, 61}, {62, 17, 62}, {1, 10, 1},   {-1, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBilageNodeInfo::RenumberBlockType(c.type, c.version), c.expected)
            << c.type << " of version " << c.version;
}

// Gives each test one file in the temporary directory. The process id in the name keeps test
// processes that run at the same time from sharing it, and the destructor removes the file even
// when an ASSERT has ended the test early.
class BilageNodeFileTest : public ::testing::Test
{
protected:
    BilageNodeFileTest() : path((fs::temp_directory_path() / ("bilage_nodes_" + std::to_string(getpid()))).string())
    {
    }
    ~BilageNodeFileTest() override { fs::remove(path); }
    // ReadFile creates its nodes through this function, so the list code needs no knowledge of the
    // appendix type. The explicit conversion makes the lambda return a pointer to the base class.
    static NodeFactory Factory()
    {
        return [] { return std::unique_ptr<CNodeInfo>(std::make_unique<CBilageNodeInfo>()); };
    }
    std::string path;
};

TEST_F(BilageNodeFileTest, RecordsRoundTrip)
{
    CTreeNodePtrList tree;
    AddBrGroupNode(tree);
    // The line break in the text is there on purpose: the node read back must have a single space
    // in its place.
    auto main = MakeMainAppendixNode("Kassa och\r\nbank", 41);
    main->m_blockId = 7;
    main->m_englishText = "Cash and bank";
    // The node was made with link 41, which sits in slot 0, so 42 goes into slot 1 and the table
    // needs no packing.
    main->m_rowLinks[1] = 42;
    tree.Append(std::move(main));
    auto child = std::make_unique<CBilageNodeInfo>(2, "Kassaräkning", kNodeDocument, false, 1);
    child->m_blockType = 2;
    child->m_blockId = 9;
    // The parent is named by block type and block id together, here 1 and 7, which are the values
    // of the main node above. It is not a position in the tree.
    child->m_parentType = 1;
    child->m_parentId = 7;
    child->m_appendixKind = kAppendixKindBlock;
    tree.Append(std::move(child));
    ASSERT_TRUE(tree.WriteFile(path, 280));

    // A second list is filled from the file alone, so nothing can be left over from the first.
    // ReadFile takes no version, since the file carries its own.
    CTreeNodePtrList copy;
    ASSERT_TRUE(copy.ReadFile(path, Factory()));
    ASSERT_EQ(copy.GetCount(), 3);
    const auto* group = AsAppendixNode(copy.GetAt(0));
    const auto* read = AsAppendixNode(copy.GetAt(1));
    const auto* sub = AsAppendixNode(copy.GetAt(2));
    // The pointers are checked together before use, as a node of another type would make the
    // checks below read through null.
    ASSERT_TRUE(group && read && sub);
    EXPECT_TRUE(IsBrGroupNode(group));
    EXPECT_EQ(group->m_appendixKind, kAppendixKindGroup);
    EXPECT_EQ(group->m_expanded, 1);
    EXPECT_EQ(read->m_text, "Kassa och bank");
    EXPECT_EQ(read->m_blockType, 1);
    EXPECT_EQ(read->m_blockId, 7);
    EXPECT_EQ(read->m_englishText, "Cash and bank");
    EXPECT_EQ(Links(*read), (std::vector<int>{41, 42, -1, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(sub->m_parentType, 1);
    EXPECT_EQ(sub->m_parentId, 7);
    EXPECT_EQ(sub->m_appendixKind, kAppendixKindBlock);
    // Nodes are found by their block's id.
    EXPECT_EQ(copy.FindNodeById(9), sub);
}

TEST_F(BilageNodeFileTest, OldRecordsWithExtraLinksAndLineBreaks)
{
    {
        // The record is written by hand, field by field, so the order of these calls is the file
        // format. The inner scope ends the file's life before the list opens the same path.
        CPCacheFile file;
        ASSERT_TRUE(file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeReadWrite));
        file.WriteString("SBT");
        // The version steers the renumbering of both types further down: block type 9 becomes 85
        // and parent type 14 becomes 83.
        file.WriteInt(20); // an old file
        file.WriteInt(1);
        file.WriteString("Skatt\r\nskulder");
        for (int v : {static_cast<int>(kNodeDocument), 2, 0, 0, 1})
            file.WriteInt(v);
        file.WriteInt(9); // block type of that version
        file.WriteInt(5);
        file.WriteString("");
        file.WriteInt(14); // parent type of that version
        file.WriteInt(3);
        // The number of links stands before the links themselves. Twelve are written, 101 to 112,
        // while a node has room for ten, so the reader must still consume all twelve to find the
        // next field in its right place.
        file.WriteInt(12);
        for (int i = 1; i <= 12; ++i)
            file.WriteInt(100 + i);
        file.WriteInt(kAppendixKindPaper);
        ASSERT_TRUE(file.Close());
    }
    CTreeNodePtrList tree;
    ASSERT_TRUE(tree.ReadFile(path, Factory()));
    ASSERT_EQ(tree.GetCount(), 1);
    const auto* node = AsAppendixNode(tree.GetAt(0));
    EXPECT_EQ(node->m_text, "Skatt skulder");
    EXPECT_EQ(node->m_blockType, 85);
    EXPECT_EQ(node->m_parentType, 83);
    EXPECT_EQ(Links(*node), (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 108, 109, 110}));
    EXPECT_EQ(node->m_appendixKind, kAppendixKindPaper); // the two extra links were skipped
}

TEST(AppendixTree, GroupHeadings)
{
    CTreeNodePtrList tree;
    // An empty tree has no first heading; both calls must cope with that and answer false.
    EXPECT_FALSE(RenameOldFirstHeading(tree));
    EXPECT_FALSE(HasRrGroupNode(tree));
    // Neither the first group's heading nor a main appendix below it may be taken for the second
    // group's heading.
    AddBrGroupNode(tree);
    tree.Append(MakeMainAppendixNode("Kassa", 41));
    EXPECT_FALSE(HasRrGroupNode(tree));
    AddRrGroupNode(tree);
    EXPECT_TRUE(HasRrGroupNode(tree));
    // An old first heading is renamed, nothing else.
    CTreeNodePtrList old;
    old.Append(std::make_unique<CBilageNodeInfo>(0, "Tamrellsbilagor", kNodeRoot, true, 1));
    EXPECT_TRUE(RenameOldFirstHeading(old));
    EXPECT_EQ(old.GetAt(0)->m_text, "BR Tamrellsbilagor");
    EXPECT_EQ(old.GetCount(), 1);
    // The heading test is exact and at level 0 only.
    CBilageNodeInfo lower(1, "BR Tamrellsbilagor", kNodeRoot, true, 1);
    CBilageNodeInfo other(0, "br tamrellsbilagor", kNodeRoot, true, 1);
    EXPECT_FALSE(IsBrGroupNode(&lower));
    EXPECT_FALSE(IsBrGroupNode(&other));
}

// A tree of main appendices (type 1) and sub-appendices (type 2) with
// their blocks.
class AppendixTreeTest : public ::testing::Test
{
protected:
    // AppendixSelection is global, so it is reset both here and in the destructor to keep a test's
    // choice from reaching the next one. The two callbacks read inUseId and rrMainId when they are
    // called, which lets a test set these after its tree is built.
    AppendixTreeTest()
    {
        AppendixSelection = 0;
        host.blocks = &blocks;
        host.isInUse = [this](CBlkData& b) { return b.GetId() == inUseId; };
        host.isBalanceSheetNode = [this](const CBilageNodeInfo& n) { return n.m_blockId != rrMainId; };
    }
    ~AppendixTreeTest() override { AppendixSelection = 0; }
    // Creates a block and appends a node that carries the block's type and id, the pair by which
    // the node refers to it. Nodes go in at the end, so the order of the calls is the order of the
    // tree. The returned pointer stays with the collection and must not be deleted.
    CBlkData2* Add(int level, int type, const std::string& name, int parentId = -1)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr) << name;
        auto node = std::make_unique<CBilageNodeInfo>(level, name, kNodeDocument, false, 1);
        node->m_blockType = type;
        node->m_blockId = block->GetId();
        node->m_parentId = parentId;
        tree.Append(std::move(node));
        return block;
    }
    std::string Number(CBlkData2* block) { return block->AppendixNumber().GetText(); }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    CTreeNodePtrList tree;
    CAppendixTreeHost host;
    int inUseId = -2;
    int rrMainId = -2;
};

TEST_F(AppendixTreeTest, NumbersRunThroughBothGroups)
{
    // No parent ids are given here, so the numbers can come only from the order and levels of the
    // nodes: "Bankkonto 1" gets 2.1 because it follows the second main appendix one level down.
    AddBrGroupNode(tree);
    CBlkData2* m1 = Add(1, 1, "Kassa");
    CBlkData2* m2 = Add(1, 1, "Bank");
    CBlkData2* s1 = Add(2, 2, "Bankkonto 1");
    CBlkData2* ss = Add(3, 2, "Avstämning");
    CBlkData2* s2 = Add(2, 2, "Bankkonto 2");
    CBlkData2* m3 = Add(1, 1, "Kundfordringar");
    AddRrGroupNode(tree);
    CBlkData2* m4 = Add(1, 1, "Nettoomsättning");
    CBlkData2* s3 = Add(2, 2, "Försäljning");

    RefreshAppendixNumbers(tree, host, true);
    EXPECT_EQ((std::vector<std::string>{Number(m1), Number(m2), Number(s1), Number(ss), Number(s2), Number(m3),
                                        Number(m4), Number(s3)}),
              (std::vector<std::string>{"1", "2", "2.1", "2.1.1", "2.2", "3", "4", "4.1"}));

    // Main appendices left out: the sub-appendices are counted straight
    // through, on into the income-statement group.
    RefreshAppendixNumbers(tree, host, false);
    EXPECT_EQ((std::vector<std::string>{Number(m1), Number(m2), Number(s1), Number(ss), Number(s2), Number(m3),
                                        Number(m4), Number(s3)}),
              (std::vector<std::string>{"", "", "1", "1.1", "2", "", "", "3"}));

    // A number the user typed is kept and skipped.
    ASSERT_EQ(s1->OnCellChanged(kCellAppendixNumber, "2", true), 1);
    ASSERT_TRUE(s1->HasAppendixNumber());
    RefreshAppendixNumbers(tree, host, true);
    EXPECT_EQ((std::vector<std::string>{Number(m1), Number(m2), Number(s1), Number(ss), Number(s2), Number(m3),
                                        Number(m4), Number(s3)}),
              (std::vector<std::string>{"1", "3", "2", "2.1", "3.1", "4", "5", "5.1"}));
}

TEST_F(AppendixTreeTest, VisibilityUnderTheSelection)
{
    AddBrGroupNode(tree);
    CBlkData2* unused = Add(1, 1, "Kassa");
    CBlkData2* parent = Add(1, 1, "Bank");
    CBlkData2* child = Add(2, 2, "Bankkonto", parent->GetId());
    CBlkData2* used = Add(1, 1, "Kundfordringar");
    AddRrGroupNode(tree);
    CBlkData2* rr = Add(1, 1, "Nettoomsättning");
    // The ids exist only once the blocks are created, so the callbacks are pointed at them here.
    inUseId = used->GetId();
    rrMainId = rr->GetId();
    // Sets the global selection and leaves it set, then returns one flag per node in tree order,
    // with headings included.
    auto shown = [&](int selection) {
        AppendixSelection = selection;
        std::vector<int> out;
        for (int i = 0; i < tree.GetCount(); ++i)
            out.push_back(AsAppendixNode(tree.GetAt(i))->IsShown(tree, false, host) ? 1 : 0);
        return out;
    };
    // BR, unused, parent, child, used, RR, rr main
    EXPECT_EQ(shown(0), (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
    // "Bank" and its sub-appendix stay visible although neither block is in use, while "Kassa",
    // which has no sub-appendix, is hidden. The second group keeps its heading even with its only
    // appendix hidden.
    EXPECT_EQ(shown(3), (std::vector<int>{1, 0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(shown(1), (std::vector<int>{1, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(shown(2), (std::vector<int>{0, 0, 0, 0, 0, 1, 0}));
    // A hidden main appendix gets no number and is not counted.
    AppendixSelection = 3;
    // "Kassa" is hidden and takes no number, so "Bank" becomes 1 and "Kundfordringar" 2.
    RefreshAppendixNumbers(tree, host, true);
    EXPECT_EQ(Number(unused), "");
    EXPECT_EQ(Number(parent), "1");
    EXPECT_EQ(Number(child), "1.1");
    EXPECT_EQ(Number(used), "2");
    EXPECT_EQ(Number(rr), "");
}
} // namespace

namespace
{
TEST_F(AppendixTreeTest, IconsByTypeAndStatus)
{
    CBlkData2* main = Add(1, 1, "Kassa");
    CBlkData2* sub = Add(2, 2, "Kassaräkning");
    auto* mainNode = AsAppendixNode(tree.GetAt(0));
    auto* subNode = AsAppendixNode(tree.GetAt(1));
    struct Case
    {
        CBlkData2* block;
        CBilageNodeInfo* node;
        int state; // 0 none, 1 ready, 2 changed
        int icon;
    };
    const Case cases[] = {{main, mainNode, 0, 266}, {main, mainNode, 1, 318}, {main, mainNode, 2, 319},
                          {sub, subNode, 0, 267},   {sub, subNode, 1, 324},   {sub, subNode, 2, 325}};
    for (const Case& c : cases)
    {
        // The status stays on the block from row to row, so each row sets its own. The qualified
        // CStatus calls run the base class version directly, without virtual dispatch.
        if (c.state == 1)
            c.block->Status().CStatus::SetReady();
        else if (c.state == 2)
            c.block->Status().CStatus::SetChanged();
        else
            c.block->Status().CStatus::Reset();
        EXPECT_EQ(c.node->GetIcon(host), c.icon) << c.node->m_text << " " << c.state;
    }
    // Missing blocks and headings; external documents by their file's kind.
    CBilageNodeInfo heading(0, kBrGroupText, kNodeRoot, true, 1);
    EXPECT_EQ(heading.GetIcon(host), 0);
    // No block has the id 9999, so the icon must follow from the node's type alone. For types 1
    // and 2 it equals the icon of an existing block without status.
    const std::pair<int, int> missing[] = {{1, 266}, {59, 268}, {70, 265}, {134, 265}, {2, 267}};
    for (const auto& [type, icon] : missing)
    {
        CBilageNodeInfo gone(1, "Borta", kNodeDocument, false, 1);
        gone.m_blockType = type;
        gone.m_blockId = 9999;
        EXPECT_EQ(gone.GetIcon(host), icon) << type;
    }
    // Actions: none, some open, all done.
    std::pair<int, int> answer{0, 0};
    host.actions = [&](int) { return answer; };
    EXPECT_EQ(mainNode->GetActionIcon(host), 0);
    answer = {3, 2};
    EXPECT_EQ(mainNode->GetActionIcon(host), 279);
    answer = {3, 3};
    EXPECT_EQ(mainNode->GetActionIcon(host), 955);
}
} // namespace
