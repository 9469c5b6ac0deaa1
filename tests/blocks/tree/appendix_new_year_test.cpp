// The appendix tree of a closing copied from the year before: ready marks
// cleared by appendix kind, and the appendices of some kinds deleted with
// what lies below them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/appendix_new_year.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
class AppendixNewYearTest : public ::testing::Test
{
protected:
    // A node of `kind` at `level` over a new block of `type`, ready-marked.
    CBlkData2* Add(int level, int type, int kind, const std::string& text)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr);
        block->Status().SetReady();
        auto node = std::make_unique<CBilageNodeInfo>(level, text, kNodeDocument, true, tree.GetNextFreeId());
        node->m_blockType = type;
        node->m_blockId = block->GetId();
        node->m_appendixKind = kind;
        tree.Append(std::move(node));
        return block;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < tree.GetCount(); ++i)
            out.push_back(tree.GetAt(i)->m_text);
        return out;
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    CTreeNodePtrList tree;
};
} // namespace

TEST_F(AppendixNewYearTest, ReadyMarksAreClearedByKind)
{
    CBlkData2* main = Add(1, kMainAppendixType, kAppendixKindBlock, "Kassa och bank");
    CBlkData2* paper = Add(1, 2, kAppendixKindPaper, "Hyresavtal");
    CBlkData2* kind3 = Add(1, 2, 3, "Avtal");
    CBlkData2* external = Add(1, 2, kAppendixKindExternal, "Protokoll");
    CBlkData2* other = Add(1, 2, kAppendixKindOther, "Egen bilaga");
    paper->Status().SetChanged(); // "Ändrad" is a mark as well

    EXPECT_EQ(ClearAppendixReadyMarks(tree, blocks, kNewYearAppendixKinds), 3);
    EXPECT_EQ(paper->Status().GetState(), 0);
    EXPECT_EQ(kind3->Status().GetState(), 0);
    EXPECT_EQ(external->Status().GetState(), 0);
    EXPECT_EQ(main->Status().GetState(), 1);
    EXPECT_EQ(other->Status().GetState(), 1);

    // No kinds: the main appendices.
    EXPECT_EQ(ClearAppendixReadyMarks(tree, blocks, {}), 1);
    EXPECT_EQ(main->Status().GetState(), 0);
    EXPECT_EQ(other->Status().GetState(), 1);
    EXPECT_EQ(ClearAppendixReadyMarks(tree, blocks, kNewYearAppendixKinds), 0);
}

TEST_F(AppendixNewYearTest, DeletingByKindTakesTheSubtreeAndTheBlocks)
{
    Add(1, kMainAppendixType, kAppendixKindBlock, "Kassa och bank");
    Add(2, 2, kAppendixKindOther, "Kassaräkning");
    Add(1, 2, kAppendixKindExternal, "Protokoll");
    Add(2, 2, kAppendixKindOther, "Bilaga till protokollet"); // below the external one
    Add(1, 2, kAppendixKindPaper, "Hyresavtal");
    Add(1, 2, kAppendixKindOther, "Egen bilaga");

    EXPECT_EQ(DeleteAppendicesOfKinds(tree, blocks, kNewYearAppendixKinds), 3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Kassa och bank", "Kassaräkning", "Egen bilaga"}));
    EXPECT_EQ(blocks.GetBlockCount(kMainAppendixType), 1);
    EXPECT_EQ(blocks.GetBlockCount(2), 2);
    // Every node left still finds its block.
    for (int i = 0; i < tree.GetCount(); ++i)
        EXPECT_NE(AsAppendixNode(tree.GetAt(i))->GetBlock(&blocks), nullptr) << i;

    EXPECT_EQ(DeleteAppendicesOfKinds(tree, blocks, {}), 0);
    EXPECT_EQ(tree.GetCount(), 3);
}
