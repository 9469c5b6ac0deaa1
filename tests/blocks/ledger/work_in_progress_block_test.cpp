// The work-in-progress appendix 038: project rows with their sum, the column
// totals, project appendices filed under it filling a locked row, and one
// proposal each for the work-in-progress and the advances account.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk009.h"
#include "blocks/ledger/blk038.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// An id that Lookup does not find counts as not locked, so a false result means either an open
// cell or no such cell.
bool IsLocked(const CBlkData& block, int cellId)
{
    const CBlkCellDesc* cell = block.Cells().Lookup(cellId);
    return cell && cell->status == kCellStatusReadOnly;
}

class WorkInProgressTest : public ::testing::Test
{
protected:
    WorkInProgressTest() { RegisterLedgerBlockClasses(); }
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // Works like a user edit: the block must accept the text with 1, and the sums are then brought
    // up to date. ASSERT_EQ leaves only this helper, so after a refused edit the recalculation is
    // skipped but the calling test runs on.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string A(CBlk038& block, int id) { return T(block.Amount(id)); }

    CScriptedPresenter presenter;
    // Declared after presenter because it takes its address; members are destroyed in reverse
    // order, so the presenter outlives the scope that uses it.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(WorkInProgressTest, RowsAndColumnsAreSummed)
{
    CBlk038& block = Make<CBlk038>(kBlk038Type);
    Type(block, 1020, "P-1 Tak");
    Type(block, 1120, "100");
    Type(block, 1220, "200");
    Type(block, 1320, "50");
    Type(block, 1520, "120");
    // The last two digits pick the row: 1120, 1220 and 1320 are row 0, and 100 + 200 + 50 gives
    // 350.00 in 1420. The 120 in 1520 goes only to its own total, 1660.
    EXPECT_EQ(A(block, 1420), "350.00");
    EXPECT_EQ(A(block, 1650), "350.00");
    EXPECT_EQ(A(block, 1660), "120.00") << "advances are not part of the row sum";
    // Row 12 of the first column (1120 + 12). Its row sum lands in 1432, the column total becomes
    // 100 + 10 = 110.00 and the grand total 350 + 10 = 360.00.
    Type(block, 1132, "10");
    EXPECT_EQ(A(block, 1620), "110.00");
    EXPECT_EQ(A(block, 1432), "10.00");
    EXPECT_EQ(A(block, 1650), "360.00");
    // A typed row sum is replaced at once.
    Type(block, 1420, "999");
    EXPECT_EQ(A(block, 1420), "350.00");
    // An invalid cell makes its sums invalid.
    block.Amount(1221).SetInvalid();
    block.Recalculate(0, 1221);
    // 1221 is row 1 of the second column, so the invalid state reaches the row sum 1421, the
    // column total 1630 and the grand total 1650.
    EXPECT_TRUE(block.Amount(1421).IsInvalid());
    EXPECT_TRUE(block.Amount(1630).IsInvalid());
    EXPECT_TRUE(block.Amount(1650).IsInvalid());

    block.Clear();
    // After Clear the totals are empty, not 0.00. Removing a project's row is different: there the
    // total is recomputed to 0.00.
    for (int id : {1620, 1630, 1640, 1650, 1660})
        EXPECT_TRUE(block.Amount(id).IsEmpty()) << id;
    EXPECT_EQ(block.Project(0).GetText(), "");
}

TEST_F(WorkInProgressTest, TwoProposalsAndTheAccountChecks)
{
    // Ledger balances are signed: the work-in-progress account has a debit balance of 300, the
    // advances account a credit balance of 100, written as -100.
    ledger.balances[1470] = Kr("300");
    ledger.balances[2420] = Kr("-100");
    CBlk038& block = Make<CBlk038>(kBlk038Type);
    Type(block, 1000, "1470");
    Type(block, 1120, "100");
    Type(block, 1220, "200");
    Type(block, 1320, "50");
    Type(block, 1520, "120");
    CCheckContextFake context(blocks, ledger);
    BookingProposals out;
    EXPECT_EQ(0, block.CollectBookingProposals(out)) << "only with both accounts";
    {
        CCheckList list;
        block.AddClosingChecks(list, context);
        EXPECT_EQ(list.GetSize(), 1) << "the advances account is missing";
    }
    Type(block, 1010, "2420");
    // Must be an ASSERT, since out[0] and out[1] are read next.
    ASSERT_EQ(2, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 1470);
    // The appendix sums to 350.00 and the ledger holds 300.00, so another 50.00 is debited.
    EXPECT_EQ(T(out[0].amount), "50.00");
    EXPECT_EQ(out[0].side, kSideDebit);
    EXPECT_EQ(out[1].account, 2420);
    // Advances are 120.00 against a credit balance of 100.00, so another 20.00 is credited.
    EXPECT_EQ(T(out[1].amount), "20.00");
    EXPECT_EQ(out[1].side, kSideCredit);
    // A fresh list, so the entry from the missing account is not counted again. Both accounts
    // differ now, yet they share one entry.
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1) << "the difference";
}

TEST_F(WorkInProgressTest, AProjectAppendixFillsALockedRow)
{
    CBlk038& block = Make<CBlk038>(kBlk038Type);
    Type(block, 1020, "Eget arbete"); // row 0 typed: not offered to a project
    CBlk009& project = Make<CBlk009>(kBlk009Type);
    ASSERT_TRUE(block.MayLinkChild(kBlk009Type, project.GetIndex(), project.GetId()));
    // The link is set before the project is filled in, so the edits below have a parent whose row
    // they can update.
    project.SetParentLink(kBlk038Type, block.GetIndex());
    Type(project, 1000, "P-12");
    Type(project, 1010, "Tak");
    Type(project, 1050, "2");
    Type(project, 1060, "500");
    Type(project, 1100, "10");
    Type(project, 1110, "450");
    // Row 1 is used because row 0 already has a typed text. Number and name are joined with a
    // space.
    EXPECT_EQ(block.Project(1).GetText(), "P-12 Tak");
    // Quantity times price from the project: 2 * 500 = 1000.00 here and 10 * 450 = 4500.00 in the
    // next column, together 5500.00 as the row sum.
    EXPECT_EQ(A(block, 1121), "1000.00");
    EXPECT_EQ(A(block, 1221), "4500.00");
    EXPECT_EQ(A(block, 1421), "5500.00");
    EXPECT_EQ(A(block, 1650), "5500.00");
    EXPECT_TRUE(IsLocked(block, 1121));
    EXPECT_TRUE(IsLocked(block, 1521));
    EXPECT_FALSE(IsLocked(block, 1021)) << "the text stays open";
    EXPECT_FALSE(IsLocked(block, 1120));

    block.RemoveChildRow(kBlk009Type, project.GetIndex(), project.GetId());
    EXPECT_EQ(block.Project(1).GetText(), "");
    EXPECT_TRUE(block.Amount(1121).IsEmpty());
    // Row 0 has a text but no amounts, so the recomputed total is 0.00.
    EXPECT_EQ(A(block, 1650), "0.00");
    // The cell states are refreshed here before the lock is read again; the row no longer belongs
    // to a project and must be open for typing.
    block.UpdateRowStates();
    EXPECT_FALSE(IsLocked(block, 1121));
}

TEST_F(WorkInProgressTest, RecordsReadBackByteForByte)
{
    CBlk038& block = Make<CBlk038>(kBlk038Type);
    Type(block, 1020, "P-1 Källare");
    Type(block, 1120, "100");
    // Row 32 of the advances column (1520 + 32). It is the only advance, so the total 1660 must
    // read 75.00 after loading.
    Type(block, 1552, "75");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    // The reader works on the buffer of out, which therefore has to stay alive and unchanged while
    // copy is read.
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk038*>(copy.GetBlockData(kBlk038Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Project(0).GetText(), "P-1 Källare");
    EXPECT_EQ(T(read->Amount(1660)), "75.00");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Writing the loaded copy again also covers fields that are not compared one by one: a value
    // lost or altered in reading would change the bytes.
    EXPECT_EQ(out.Data(), again.Data());
}
