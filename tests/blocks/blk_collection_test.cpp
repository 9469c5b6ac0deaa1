// The block collection: indexes, parent links and ids.

#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// Checks how a collection keeps indexes, parent links and ids consistent when blocks are removed,
// linked or numbered. Blocks are addressed by type and index, and the registered factories make
// empty ones, so what is tested is the bookkeeping of the collection and the base class. Parent
// links are held as type and index, and so have to be rewritten when a removal moves the blocks
// behind it.
std::unique_ptr<CBlkData> MakeEmpty(int)
{
    return std::make_unique<CEmptyBlock>();
}

class BlkCollectionTest : public ::testing::Test
{
protected:
    // The factories are declared before the collection, so they are destroyed after it.
    CScopedBlockFactory a{4, MakeEmpty};
    CScopedBlockFactory b{5, MakeEmpty};
    CBlkCollection c;
};

TEST_F(BlkCollectionTest, RemovingRenumbersLaterBlocksAndParentLinks)
{
    for (int i = 0; i < 4; ++i)
        c.CreateBlock(4, false, true);
    c.CreateBlock(5, false, true);
    c.CreateBlock(5, false, true);
    // Children of 4/1, 4/2 and 4/3.
    c.GetBlockData(5, 0)->SetParentLink(4, 1);
    c.GetBlockData(5, 1)->SetParentLink(4, 3);
    c.GetBlockData(4, 0)->SetParentLink(4, 2);

    EXPECT_EQ(c.RemoveBlock(4, 1), 1);
    ASSERT_EQ(c.GetBlockCount(4), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(c.GetBlockData(4, i)->GetIndex(), i);
    // The removed parent's child is unlinked; a link to a later index
    // follows the renumbering.
    EXPECT_EQ(c.GetBlockData(5, 0)->GetParentType(), -1);
    // The link pointed at 4/3; with 4/1 gone that block is 4/2.
    EXPECT_EQ(c.GetBlockData(5, 1)->GetParentIndex(), 2);
    EXPECT_EQ(c.GetBlockData(4, 0)->GetParentIndex(), 1);
    EXPECT_EQ(c.GetBlockCount(5), 2);

    // Neither an index past the end nor a type without blocks removes something; the answer is 0.
    EXPECT_EQ(c.RemoveBlock(4, 7), 0);
    EXPECT_EQ(c.RemoveBlock(60, 0), 0);
}

TEST_F(BlkCollectionTest, RemovingAParentUnlinksChildrenOfEveryType)
{
    c.CreateBlock(4, false, true);
    c.CreateBlock(4, false, true);
    c.CreateBlock(5, false, true);
    c.GetBlockData(4, 1)->SetParentLink(4, 0);
    c.GetBlockData(5, 0)->SetParentLink(4, 0);
    c.RemoveBlock(4, 0);
    EXPECT_EQ(c.GetBlockData(4, 0)->GetParentType(), -1);
    EXPECT_EQ(c.GetBlockData(5, 0)->GetParentType(), -1);
}

TEST_F(BlkCollectionTest, MissingIdsContinueAfterTheLargest)
{
    for (int i = 0; i < 3; ++i)
        c.CreateBlock(4, false, false);
    c.GetBlockData(4, 0)->SetId(5);
    c.GetBlockData(4, 2)->SetId(9);
    // The blocks were created without ids, and block 1 still lacks one. The largest is 9, so it
    // gets 10.
    c.AssignMissingIds();
    EXPECT_EQ(c.GetBlockData(4, 1)->GetId(), 10);
    EXPECT_EQ(c.GetNextId(), 10);
    EXPECT_EQ(c.FindBlockById(4, 9), c.GetBlockData(4, 2));
    EXPECT_EQ(c.FindBlockIndex(4, 10), 1);
    EXPECT_EQ(c.FindBlockIndex(4, 11), -1);
}

class CRefusingParent : public CBlkData
{
public:
    bool MayLinkChild(int, int, int) override { return false; }
};

TEST(BlkParentTest, RefusedLinkKeepsTheOldParent)
{
    CScopedBlockFactory refusing{6, [](int) -> std::unique_ptr<CBlkData> { return std::make_unique<CRefusingParent>(); }};
    CScopedBlockFactory plain{4, MakeEmpty};
    CBlkCollection c;
    c.CreateBlock(4, false, true);
    c.CreateBlock(4, false, true);
    c.CreateBlock(6, false, true);
    CBlkData* child = c.GetBlockData(4, 1);
    EXPECT_EQ(child->SetParent(4, 0), 1);
    EXPECT_EQ(child->SetParent(6, 0), 0);
    EXPECT_EQ(child->GetParent(), c.GetBlockData(4, 0));
    EXPECT_EQ(c.GetBlockData(4, 0)->GetChild(4, 0), child);
    // Removing the link also answers 0, so the result alone does not tell it from a refusal.
    EXPECT_EQ(child->SetParent(-1, -1), 0);
    EXPECT_EQ(child->GetParent(), nullptr);
}
} // namespace
