// The main appendices of a closing made from an earlier one, relinked to
// the balance-sheet rows of the new year's template.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/guide/model/new_year_carry.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/tree/appendix_rows.h"
#include "blocks/tree/bilage_node_info.h"
#include "closing/tree/tree_node_list.h"

namespace
{
class MainAppendixLinksTest : public ::testing::Test
{
protected:
    CBlkData2* AddMain(const std::string& text, int link)
    {
        const int index = blocks.CreateBlock(kMainAppendixType, false, true);
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(kMainAppendixType, index));
        EXPECT_NE(block, nullptr);
        block->SetLinkedTemplateRow(link);
        block->Heading().SetTextQuiet(text);
        auto node = MakeMainAppendixNode(text, link);
        node->m_blockId = block->GetId();
        tree.Append(std::move(node));
        return block;
    }
    CBilageNodeInfo& Node(int i) { return *AsAppendixNode(tree.GetAt(i)); }
    static CTemplateRow Row(int id, int kind, const std::string& text)
    {
        CTemplateRow row;
        row.id = id;
        row.kind = kind;
        row.text = text;
        return row;
    }

    CBlkCollection blocks;
    CTreeNodePtrList tree;
};
} // namespace

// "Kassa och bank" is linked to another row than the template's one: the
// links need the upgrade, and the K2 rules rename and relink the appendices
// they name, in the tree and in the blocks.
TEST_F(MainAppendixLinksTest, AWronglyLinkedKnownRowUpgradesTheLinks)
{
    AddMain("Kassa och bank", 50);
    CBlkData2* placements = AddMain("Kortfristiga placeringar", 46);
    const std::vector<CTemplateRow> rows = {Row(49, 1, "Kassa och \r\nbank"), Row(47, 1, "Övriga kortfristiga placeringar")};

    EXPECT_TRUE(newyear::UpgradeMainAppendixLinks(tree, blocks, rows, 2));
    EXPECT_EQ(Node(1).m_text, "Övriga kortfristiga placeringar");
    EXPECT_EQ(Node(1).m_rowLinks[0], 47);
    EXPECT_EQ(Node(1).m_rowLinks[1], -1);
    EXPECT_EQ(placements->GetLinkedTemplateRow(), 47);
    // Not in the K2 table: left alone.
    EXPECT_EQ(Node(0).m_text, "Kassa och bank");
    EXPECT_EQ(Node(0).m_rowLinks[0], 50);
}

TEST_F(MainAppendixLinksTest, RightLinksOrOtherRegimesChangeNothing)
{
    AddMain("Kassa och bank", 49);
    AddMain("Kortfristiga placeringar", 46);
    const std::vector<CTemplateRow> rows = {Row(49, 1, "Kassa och bank")};
    EXPECT_FALSE(newyear::UpgradeMainAppendixLinks(tree, blocks, rows, 2));
    EXPECT_EQ(Node(1).m_text, "Kortfristiga placeringar");

    // Needed, but no rules for the regime: the names stay.
    tree.DeleteAll();
    AddMain("Kassa och bank", 50);
    AddMain("Kortfristiga placeringar", 46);
    EXPECT_TRUE(newyear::UpgradeMainAppendixLinks(tree, blocks, rows, 0));
    EXPECT_EQ(Node(1).m_text, "Kortfristiga placeringar");
    EXPECT_EQ(Node(1).m_rowLinks[0], 46);
}
