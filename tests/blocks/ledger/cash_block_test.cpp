// The cash count "010": notes and coins, unbooked items, the counted balance
// against the ledger and what the liquid-funds appendix reads.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk010.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
void Type(CBlkData& block, int cellId, const char* text)
{
    block.OnCellChanged(cellId, text, true);
    block.Recalculate(0, cellId);
}
} // namespace

TEST(CashCount, CountedBalanceAgainstTheLedger)
{
    RegisterLedgerBlockClasses();
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    ledger.balances[1910] = Kr("1800");
    CBlkCollection blocks;
    auto& block = *dynamic_cast<CBlk010*>(blocks.GetBlockData(kBlk010Type, blocks.CreateBlock(kBlk010Type, false, true)));
    Type(block, kCellAccount, "1910");
    Type(block, 1020, "3"); // three 500-notes
    Type(block, 1140, "7"); // seven 1-kronor coins
    EXPECT_EQ(T(block.Number(1030)), "1500.00");
    EXPECT_EQ(T(block.Number(1150)), "7.00");
    EXPECT_EQ(T(block.Number(1180)), "1507.00");
    Type(block, 1200, "250");
    EXPECT_EQ(T(block.Number(1210)), "1757.00");
    EXPECT_EQ(T(block.Number(1250)), "1757.00");
    EXPECT_EQ(T(block.Number(1230)), "-43.00");

    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(T(out[0].amount), "-43.00");
    CNum2 amount = Kr("1");
    block.GetReferenceAmount(72, 10079, amount);
    EXPECT_EQ(T(amount), "1757.00");

    // A full pass keeps the stored ledger balance; clearing fetches it.
    ledger.balances[1910] = Kr("2000");
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.Number(1220)), "1800.00");
    block.Clear();
    EXPECT_EQ(T(block.Number(1220)), "2000.00");
    EXPECT_EQ(T(block.Number(1230)), "-2000.00");
    EXPECT_TRUE(block.Number(1020).IsEmpty());
}
