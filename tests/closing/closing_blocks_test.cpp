/*
 * Checks how a closing deletes, activates, opens and refreshes its blocks, tracks fiscal year
 * changes and clears out empty appendices. The closing reaches the blocks and the appendix list
 * through two hooks, which point here at recording models. A test fills the models, calls the
 * closing, and then reads what the models noted. Blocks are addressed by type and index in the
 * collection, but by type and block id in the list.
 */
#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "tests/closing/appendix_model.h"
#include "util/value/date.h"

namespace
{
class ClosingBlocksTest : public ::testing::Test
{
protected:
    ClosingBlocksTest()
    {
        m_closing.Hooks().blockCollection = &m_blocks;
        m_closing.Hooks().appendixList = &m_list;
    }
    // Both models come before the closing, so they outlive it and its hooks do not dangle during
    // destruction.
    CModelCollection m_blocks;
    CModelAppendixList m_list;
    CBokfData m_closing;
};

TEST_F(ClosingBlocksTest, DeletingTellsTheParentAndEveryBlockAndForgetsTheHistory)
{
    CModelBlock& parent = m_blocks.Add(5);
    m_blocks.Add(7);
    CModelBlock& child = m_blocks.Add(7);
    child.parent = &parent;
    // The id is read beforehand because the block leaves the collection in DeleteBlock, and the
    // parent's notice is compared with it afterwards.
    const int childId = child.GetBlockId();
    CModelBlock& other = m_blocks.Add(9);
    m_closing.OnBlockActivated(7, 1);
    m_closing.OnBlockActivated(9, 0);

    // Of the two blocks of type 7 the second is deleted, so one remains. In the history (7,1) goes
    // and (9,0) moves up to the front.
    EXPECT_EQ(m_closing.DeleteBlock(7, 1), 1);
    EXPECT_EQ(m_blocks.GetBlockCount(7), 1);
    ASSERT_EQ(parent.removedChildren.size(), 1u);
    EXPECT_EQ(parent.removedChildren[0], std::make_pair(7, 1));
    EXPECT_EQ(parent.removedChildIds[0], childId);
    EXPECT_FALSE(parent.deletionInProgress); // restored afterwards
    ASSERT_EQ(other.deletedNotices.size(), 1u);
    EXPECT_EQ(other.deletedNotices[0], std::make_pair(7, 1));
    ASSERT_EQ(m_closing.GetActivationHistoryLength(), 1);
    int type = 0, index = 0;
    m_closing.GetActivationHistoryEntry(0, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(9, 0));
}

TEST_F(ClosingBlocksTest, ARefusedOrMissingBlockIsStillForgottenAndAnnounced)
{
    CModelBlock& stays = m_blocks.Add(3);
    stays.refuses = true;
    m_closing.OnBlockActivated(3, 0);

    // The result 0 says that nothing was deleted, yet the history entry is dropped all the same.
    EXPECT_EQ(m_closing.DeleteBlock(3, 0), 0);
    EXPECT_EQ(m_blocks.GetBlockCount(3), 1);
    EXPECT_EQ(m_closing.GetActivationHistoryLength(), 0);
    struct
    {
        // Types 0 and 140 lie just outside the range, and index 1 is one past the single block of
        // type 3. The notice carries the address as it was asked for, even though no such block
        // exists.
        int type;
        int index;
    } const outOfRange[] = {{0, 0}, {140, 0}, {3, 1}};
    for (const auto& address : outOfRange)
    {
        stays.deletedNotices.clear();
        EXPECT_EQ(m_closing.DeleteBlock(address.type, address.index), 0);
        ASSERT_EQ(stays.deletedNotices.size(), 1u);
        EXPECT_EQ(stays.deletedNotices[0], std::make_pair(address.type, address.index));
    }
}

TEST_F(ClosingBlocksTest, ActivationKeepsOneEntryAtTheFrontAndFollowsInTheList)
{
    CModelBlock& block = m_blocks.Add(4);
    m_blocks.Add(6);
    // The selected node belongs to another block (type 6, id 99), so activating type 4 has to move
    // the selection.
    m_list.entries = {{kAppendixEntryBlock, 1, 1, 6, 99, true, "Annan"}};
    m_list.selected = 0;

    m_closing.OnBlockActivated(4, 0);
    m_closing.OnBlockActivated(6, 0);
    m_closing.OnBlockActivated(4, 0);
    ASSERT_EQ(m_closing.GetActivationHistoryLength(), 2);
    int type = 0, index = 0;
    m_closing.GetActivationHistoryEntry(0, type, index);
    EXPECT_EQ(std::make_pair(type, index), std::make_pair(4, 0));
    ASSERT_FALSE(m_list.selectedNodes.empty());
    EXPECT_EQ(m_list.selectedNodes.back(), std::make_pair(4, block.GetBlockId()));

    // A node that is already selected stays as it is.
    m_list.entries = {{kAppendixEntryBlock, 1, 1, 4, block.GetBlockId(), true, "Denna"}};
    m_list.selectedNodes.clear();
    m_closing.OnBlockActivated(4, 0);
    EXPECT_TRUE(m_list.selectedNodes.empty());
}

TEST_F(ClosingBlocksTest, FirstBlockOfTypeOpensOnlyAnExistingBlock)
{
    EXPECT_FALSE(m_closing.OpenFirstBlockOfType(12));
    EXPECT_FALSE(m_closing.OpenFirstBlockOfType(0));
    EXPECT_TRUE(m_blocks.opened.empty());
    CModelBlock& first = m_blocks.Add(12);
    m_blocks.Add(12);
    // Compares addresses, so the collection must keep a block in place when later ones are added.
    EXPECT_EQ(m_closing.GetFirstBlockOfType(12), &first);
    EXPECT_TRUE(m_closing.OpenFirstBlockOfType(12));
    ASSERT_EQ(m_blocks.opened.size(), 1u);
    EXPECT_EQ(m_blocks.opened[0], std::make_pair(12, 0));

    // The result is the new block's index: 0 and 1 are taken, so it is 2. When creation fails it
    // is -1 and no block is opened.
    EXPECT_EQ(m_closing.CreateAndOpenBlock(12), 2);
    EXPECT_EQ(m_blocks.opened.back(), std::make_pair(12, 2));
    m_blocks.failCreate = true;
    EXPECT_EQ(m_closing.CreateAndOpenBlock(12), -1);
    EXPECT_EQ(m_blocks.opened.size(), 2u);
}

TEST_F(ClosingBlocksTest, BalancesOfEveryBlockAreRefreshed)
{
    CModelBlock& a = m_blocks.Add(1);
    // 139 is the highest block type, so together with type 1 this covers both ends of the range
    // the refresh has to walk.
    CModelBlock& b = m_blocks.Add(139);
    m_closing.RefreshBlockBalances();
    EXPECT_EQ(a.balanceRefreshes, 1);
    EXPECT_EQ(b.balanceRefreshes, 1);
}

TEST_F(ClosingBlocksTest, FiscalYearChangesCountOnlyAfterConfirmation)
{
    m_closing.m_yearStart[0].SetDate(2025, 1, 1);
    m_closing.m_yearEnd[0].SetDate(2025, 12, 31);
    // Without confirmed dates there is nothing to compare with, so newly entered dates do not
    // count as a change. Clear forgets the confirmed dates too, which is why the 2024 start date
    // below gives false again.
    EXPECT_FALSE(m_closing.FiscalYearDatesChanged());
    m_closing.ConfirmFiscalYearDates();
    EXPECT_FALSE(m_closing.FiscalYearDatesChanged());
    m_closing.m_yearEnd[0].SetDate(2026, 4, 30);
    EXPECT_TRUE(m_closing.FiscalYearDatesChanged());
    m_closing.ConfirmFiscalYearDates();
    EXPECT_FALSE(m_closing.FiscalYearDatesChanged());
    m_closing.Clear();
    m_closing.m_yearStart[0].SetDate(2024, 1, 1);
    EXPECT_FALSE(m_closing.FiscalYearDatesChanged());
}

TEST_F(ClosingBlocksTest, EmptyAppendicesAreRemovedWithTheirHeading)
{
    CModelBlock& empty = m_blocks.Add(20);
    empty.empty = true;
    CModelBlock& kept = m_blocks.Add(21);
    CModelBlock& emptyToo = m_blocks.Add(22);
    emptyToo.empty = true;
    m_list.open = false;
    // "Tom" goes while "Kvar" holds its heading in place. The closing heading loses its single
    // appendix and is removed as well. The result is 2 because headings are not counted.
    m_list.entries = {
        {1, 0, 0, 0, -1, false, "Bilagor"},
        {kAppendixEntryBlock, kOrdinaryAppendix, 1, 20, empty.GetBlockId(), true, "Tom"},
        {kAppendixEntryBlock, kOrdinaryAppendix, 1, 21, kept.GetBlockId(), true, "Kvar"},
        {kAppendixEntryGroupEnd, 0, 0, 0, -1, false, "-"},
        {1, 0, 0, 0, -1, false, kClosingAppendicesHeading},
        {kAppendixEntryBlock, kOrdinaryAppendix, 1, 22, emptyToo.GetBlockId(), true, "Också tom"},
    };

    EXPECT_EQ(m_closing.RemoveEmptyAppendices(), 2);
    EXPECT_TRUE(m_list.open); // the appendix page was opened for the walk
    EXPECT_EQ(m_list.Names(), (std::vector<std::string>{"Bilagor", "Kvar", "-"}));
    EXPECT_EQ(m_blocks.GetBlockCount(20), 0);
    EXPECT_EQ(m_blocks.GetBlockCount(21), 1);
    EXPECT_EQ(m_blocks.GetBlockCount(22), 0);
}
} // namespace
