// The accrued social fees appendix 033: account rows with their balances
// (balance-sheet debts shown positive), fees from typed rates, the AFA fees
// less the advance, the TGL premium and the whole-krona bottom line.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk033.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/ledger/ledger_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Members are torn down in reverse order, so presenter outlives scoped, which holds its address.
// Each test gets its own collection and ledger, but the ledger facts are global and have to be
// taken back in the destructor.
class SocialFeeTest : public ::testing::Test
{
protected:
    SocialFeeTest()
    {
        RegisterLedgerBlockClasses();
        CLedgerFacts facts;
        facts.accountName = [](int account) { return "Konto " + std::to_string(account); };
        // The lambda reads the member at every call, so a test can assign framework after
        // construction and the next block computed sees the new value.
        facts.accountingFramework = [this] { return framework; };
        SetLedgerFacts(std::move(facts));
        ledger.balances[2941] = Kr("-1000");
        ledger.balances[7510] = Kr("500");
        ledger.balances[7570] = Kr("200000");
        ledger.balances[2940] = Kr("0");
    }
    // The installed facts capture this fixture. Empty facts replace them so that no later test
    // calls into a destroyed object.
    ~SocialFeeTest() override { SetLedgerFacts({}); }
    CBlk033& Make(const CPDate& closing = CPDate(2025, 12, 31))
    {
        const int index = blocks.CreateBlock(kBlk033Type, false, true);
        auto& block = *dynamic_cast<CBlk033*>(blocks.GetBlockData(kBlk033Type, index));
        block.ClosingDate() = closing;
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        // A failed assertion returns from this helper only, not from the test. The recalculation
        // is then skipped, so the amounts checked afterwards are the ones from before the edit.
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string A(CBlk033& block, int id) { return T(block.Amount(id)); }

    int framework = 3;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(SocialFeeTest, AccountRowsGiveTheirFeesAndTheSums)
{
    CBlk033& block = Make();
    // The account, name, amount, rate and fee of one row lie at 1020, 1030, 1040, 1050 and 1060
    // plus the row number. Here 1000 x 31.42 % gives 314.20; row 1 gives 500 x 31.42 % = 157.10,
    // and 1070 adds the two.
    Type(block, 1020, "2941"); // a debt: -1000 shown as 1000
    Type(block, 1050, "31,42");
    Type(block, 1021, "7510"); // a cost: 500 as it stands
    Type(block, 1051, "31,42");
    EXPECT_EQ(block.Text(1030).GetText(), "Konto 2941");
    EXPECT_EQ(A(block, 1040), "1000.00");
    EXPECT_EQ(A(block, 1060), "314.20");
    EXPECT_EQ(A(block, 1041), "500.00");
    EXPECT_EQ(A(block, 1061), "157.10");
    EXPECT_EQ(A(block, 1070), "471.30");
    EXPECT_EQ(block.Text(2000).GetText(), "x");
    EXPECT_EQ(block.Text(2105).GetText(), "%");

    Type(block, 1010, "52000");
    Type(block, 1012, "-300");
    EXPECT_EQ(A(block, 1080), "52171.30"); // 52000 + 471.30 - 300

    // AFA: 200000 x 0.17 % = 340.00, less 100 paid in advance.
    Type(block, 1120, "7570");
    Type(block, 1180, "0,17");
    Type(block, 1560, "100");
    EXPECT_EQ(A(block, 1200), "340.00");
    EXPECT_EQ(A(block, 1559), "340.00");
    EXPECT_EQ(A(block, 1490), "240.00");
    EXPECT_EQ(A(block, 1491), "240.00");
    // 52171.30 + 240.00: the AFA fee enters the total after the advance is taken off, not as the
    // 340.00 of cell 1200.
    EXPECT_EQ(A(block, 1240), "52411.30");

    // TGL: 1234.56 x 3 = 3703.68; the bottom line cut to whole kronor.
    Type(block, 1530, "1234,56");
    Type(block, 1540, "3");
    EXPECT_EQ(A(block, 1230), "3703.68");
    // 52411.30 + 3703.68 = 56114.98. Rounding would give 56115, so this value shows that the öre
    // are dropped.
    EXPECT_EQ(A(block, 1580), "56114"); // 56114.98
    EXPECT_EQ(T(block.GetReconcileAmount()), "56114.00");
}

TEST_F(SocialFeeTest, TheBottomLineIsCutTowardZero)
{
    // -10000.99 separates cutting from both rounding and flooring, which would each give -10001.
    struct Case
    {
        const char* declared;
        const char* total;
    } cases[] = {{"10000,99", "10000"}, {"-10000,99", "-10000"}, {"0,99", "0"}, {"", "0"}};
    for (const Case& c : cases)
    {
        CBlk033& block = Make();
        // For the empty text nothing is typed at all, and the bottom line still has to read 0 and
        // not be blank.
        if (*c.declared)
            Type(block, 1010, c.declared);
        EXPECT_EQ(A(block, 1580), c.total) << c.declared;
    }
}

TEST_F(SocialFeeTest, WhichEditsRecomputeAFee)
{
    CBlk033& block = Make();
    Type(block, 1020, "2941");
    Type(block, 1050, "10");
    EXPECT_EQ(A(block, 1060), "100.00");
    // A typed fee is recomputed at once from amount and rate.
    Type(block, 1060, "5");
    EXPECT_EQ(A(block, 1060), "100.00");
    // A typed amount is used as typed.
    Type(block, 1040, "2000");
    EXPECT_EQ(A(block, 1060), "200.00");
    // Editing the name changes nothing; a full pass recomputes no fee.
    ledger.balances[2941] = Kr("-3000");
    Type(block, 1030, "Semesterlöneskuld");
    block.Recalculate(0, 0);
    EXPECT_EQ(A(block, 1040), "2000.00");
    EXPECT_EQ(A(block, 1060), "200.00");
    // An invalid rate makes the fee and the sums after it invalid.
    block.Amount(1050).SetInvalid();
    block.Recalculate(0, 1050);
    EXPECT_TRUE(block.Amount(1060).IsInvalid());
    EXPECT_TRUE(block.Amount(1080).IsInvalid());
    EXPECT_TRUE(block.Amount(1580).IsInvalid());
}

TEST_F(SocialFeeTest, TheMonthLineIsHiddenUnderK2WithACalendarYear)
{
    // Both conditions are needed to hide the line: framework 2 and a closing date of 31 December.
    // Framework 0 shows it just as 3 does.
    struct Case
    {
        int framework;
        CPDate closing;
        bool shown;
    } cases[] = {
        {2, CPDate(2025, 12, 31), false},
        {2, CPDate(2025, 6, 30), true},
        {3, CPDate(2025, 12, 31), true},
        {0, CPDate(2025, 12, 31), true},
    };
    for (const Case& c : cases)
    {
        // Set before the block is made and computed, since the block gets the framework through
        // the fixture's lambda.
        framework = c.framework;
        CBlk033& block = Make(c.closing);
        Type(block, 1010, "5000");
        block.Recalculate(0, 0);
        EXPECT_EQ(!block.IsSectionHidden(CBlk033::kMonthGroup), c.shown) << c.framework;
        // A hidden line also leaves the sum: the 5000 typed in 1010 counts as 0.00 in 1080.
        EXPECT_EQ(A(block, 1080), c.shown ? "5000.00" : "0.00") << c.framework;
    }
}

TEST_F(SocialFeeTest, ANewYearKeepsTheAccountsWithFreshBalances)
{
    CBlk033& block = Make();
    Type(block, 1020, "2941");
    Type(block, 1050, "31,42");
    Type(block, 1120, "7570");
    Type(block, 1180, "0,17");
    Type(block, 1000, "december");
    Type(block, 1010, "52000");
    Type(block, 1530, "100");
    Type(block, 1540, "2");
    // Changed before Clear, so the 2000.00 expected below can only come from a new reading of the
    // ledger.
    ledger.balances[2941] = Kr("-2000");
    block.Clear();
    EXPECT_EQ(block.GetCellText(1020), "2941");
    EXPECT_EQ(A(block, 1040), "2000.00");
    EXPECT_TRUE(block.Amount(1050).IsEmpty());
    // The rate is emptied while the balance stays, so the fee is computed as 0.00 and is not left
    // empty.
    EXPECT_EQ(A(block, 1060), "0.00");
    EXPECT_EQ(A(block, 1160), "200000.00");
    EXPECT_EQ(A(block, 1200), "0.00");
    EXPECT_EQ(block.Text(1000).GetText(), "");
    EXPECT_TRUE(block.Amount(1010).IsEmpty());
    EXPECT_TRUE(block.Amount(1530).IsEmpty());
    EXPECT_EQ(A(block, 1580), "0");
}

TEST_F(SocialFeeTest, ProposalChecksAndTheRecord)
{
    ledger.balances[2940] = Kr("-1000");
    CBlk033& block = Make();
    Type(block, kCellAccount, "2940");
    Type(block, 1010, "1200,75");
    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2940);
    // Debts are negative in the ledger: the block specifies -1200, the account holds -1000, and
    // the proposal is the missing -200.
    EXPECT_EQ(T(out[0].amount), "-200.00") << "1200 whole kronor against 1000 booked";
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 1);

    Type(block, 1020, "2941");
    Type(block, 1050, "31,42");
    Type(block, 1011, "Restförd avgift");
    CBlkWriter written;
    ASSERT_TRUE(blocks.WriteBlocks(written));
    CBlkCollection copy;
    CBlkReader in(written.Data().data(), written.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk033*>(copy.GetBlockData(kBlk033Type, 0));
    ASSERT_NE(read, nullptr);
    // The sum 1514.95 is cut to 1514, which shows that both the typed amount and the account row
    // survived the record.
    EXPECT_EQ(T(read->GetReconcileAmount()), "1514.00"); // 1200.75 + 314.20
    EXPECT_EQ(read->Text(1011).GetText(), "Restförd avgift");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    // Equal bytes alone would not reveal a field left out of both writes, which is why the values
    // are also read above.
    EXPECT_EQ(written.Data(), again.Data());
}
