// The bank, cheque and PlusGiro reconciliations "046", "047", "048": the
// adjusted statement balance, one source of the ledger balance, the
// reconcile amount and what the liquid-funds appendix reads.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/bank_reconciliation.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Types cells into the three reconciliations and compares the computed amounts as text. A test
// puts a balance in the ledger fake before it types the account, because typing the account is
// what brings that balance into cell 1000. The figures typed afterwards move the adjusted balance
// and the difference. The fixture owns the block collection, so a reference from Make stays within
// the life of one test.
class BankBlockTest : public ::testing::Test
{
protected:
    BankBlockTest() { RegisterLedgerBlockClasses(); }
    CBankReconciliationBlock& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<CBankReconciliationBlock*>(blocks.GetBlockData(type, index));
    }
    // Stores the text first and then recalculates with the changed cell's id, so the computed
    // cells are up to date when the next cell is typed.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    CScriptedPresenter presenter;
    // Takes the address of presenter, so presenter has to be declared before it.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(BankBlockTest, AdjustedBalanceAndDifference)
{
    ledger.balances[1930] = Kr("10000");
    struct Case
    {
        int type;
        std::vector<std::pair<int, const char*>> typed;
        int adjusted, difference;
        const char* want;
    } cases[] = {
        // Statement 9000, bank withdrawals -200, bank deposits +500, customer
        // withdrawals +1000, customer deposits -300.
        {kBlk046Type, {{1010, "9000"}, {1072, "200"}, {1132, "500"}, {1192, "1000"}, {1252, "300"}}, 1260, 1270,
         "10000.00"},
        {kBlk048Type, {{1010, "9000"}, {1030, "200"}, {1090, "500"}, {1150, "1000"}, {1210, "300"}}, 1260, 1270,
         "10000.00"},
        // 047: uncashed cheques lower it as well.
        {kBlk047Type, {{1010, "9000"}, {1030, "250"}, {1090, "200"}, {1150, "500"}, {1210, "1000"}, {1270, "300"}},
         1320, 1330, "9750.00"},
    };
    for (const Case& c : cases)
    {
        CBankReconciliationBlock& block = Make(c.type);
        Type(block, kCellAccount, "1930");
        for (const auto& [cell, text] : c.typed)
            Type(block, cell, text);
        EXPECT_EQ(T(block.Amount(1000)), "10000.00") << c.type;
        EXPECT_EQ(T(block.Amount(c.adjusted)), c.want) << c.type;
        // The expected gap is worked out from the same figures: nothing for 046 and 048, 250 for
        // 047, where 10000 in the ledger meets 9750.
        CNum2 d(0);
        d.Add(Kr("10000"), d);
        d.Subtract(Kr(c.want), d);
        EXPECT_EQ(T(block.Amount(c.difference)), T(d)) << c.type;
    }
}

TEST_F(BankBlockTest, ChequeAccountTakesItsBalanceFromOneSource)
{
    // A credit (negative) balance: before, 047 took the store's raw balance
    // on a recalculation and the appendix sign rule's on clearing.
    ledger.balances[1940] = Kr("-2500");
    CBankReconciliationBlock& block = Make(kBlk047Type);
    Type(block, kCellAccount, "1940");
    // Kept as text before Clear runs, so that the two ways of fetching the balance can be
    // compared.
    const std::string recalculated = T(block.Amount(1000));
    block.Clear();
    EXPECT_EQ(T(block.Amount(1000)), recalculated);
    EXPECT_EQ(recalculated, "-2500.00");
}

TEST_F(BankBlockTest, ProposalAndWhatTheLiquidFundsAppendixReads)
{
    ledger.balances[1920] = Kr("800");
    CBankReconciliationBlock& giro = Make(kBlk048Type);
    Type(giro, kCellAccount, "1920");
    Type(giro, 1010, "750");
    BookingProposals out;
    ASSERT_EQ(1, giro.CollectBookingProposals(out));
    // Statement 750 less ledger 800.
    EXPECT_EQ(T(out[0].amount), "-50.00");

    // Starts at 1 so that a call that writes nothing can be told from one that writes zero.
    CNum2 amount = Kr("1");
    giro.GetReferenceAmount(72, 10086, amount);
    EXPECT_EQ(T(amount), "750.00");
    CNum2 other = Kr("1");
    giro.GetReferenceAmount(72, 10092, other);
    EXPECT_EQ(T(other), "1.00") << "another cell of 061 is left alone";
    giro.GetReferenceAmount(12, 10086, other);
    EXPECT_EQ(T(other), "0.00");

    giro.Clear();
    // The typed statement balance becomes empty, while the sum built on it becomes zero.
    EXPECT_TRUE(giro.Amount(1010).IsEmpty());
    EXPECT_EQ(T(giro.Amount(1260)), "0.00");
}
