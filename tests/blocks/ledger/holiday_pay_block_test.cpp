// The holiday-pay liability "008": salary base from the accounts, the
// liability rounded once, clamped months, proposals against the ledger.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk008.h"
#include "blocks/ledger/blk014.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Gives each test its own collection and ledger, so balances and blocks do not leak between tests.
// Members are destroyed in reverse order: the blocks go before the ledger and the message
// presenter they may still use.
class HolidayPayTest : public ::testing::Test
{
protected:
    // The body runs after the members are built but before any test creates a block, which is when
    // the classes have to be known.
    HolidayPayTest() { RegisterLedgerBlockClasses(); }
    CBlk008& Make()
    {
        const int index = blocks.CreateBlock(kBlk008Type, false, true);
        return *dynamic_cast<CBlk008*>(blocks.GetBlockData(kBlk008Type, index));
    }
    // An edit in two steps: the cell takes the text, then the block recalculates with that cell as
    // the one edited. Results are read only after both, and amounts may be typed with a decimal
    // comma.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// The products are chosen close to half a krona, where the order of rounding shows. The function
// is static and needs no block, ledger or registration, so this is a plain TEST without the
// fixture.
TEST(HolidayPay, LiabilityIsRoundedOnce)
{
    struct Case
    {
        const char* percent;
        int months;
        int base;
        const char* liability;
    } cases[] = {
        {"12.00", 12, 20254, "2430"},   // 2430.48
        {"10.00", 12, 24305, "2431"},   // 2430.50 rounds away from zero
        {"13.85", 6, 35100, "2431"},    // 2430.675
        {"12.04", 12, 20187, "2431"},   // 2430.5148
        {"12.00", 0, 50000, "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(T(CBlk008::Liability(Kr(c.percent), CNum0(c.months), CNum0(c.base))), c.liability)
            << c.percent << " " << c.base;
    // 1.50 % x 12/12 x 162033 = 2430.495: rounded once 2430; rounding
    // 243049.5 first and then the hundredth would give 2431.
    EXPECT_EQ(T(CBlk008::Liability(Kr("1.50"), CNum0(12), CNum0(162033))), "2430");
    EXPECT_EQ(T(CBlk008::Liability(Kr("20.50"), CNum0(12), CNum0(11856))), "2430") << "2430.48";
}

// Follows one block from account balances to a booking proposal. The steps build on each other, so
// moving a Type call changes the sums expected further down.
TEST_F(HolidayPayTest, SalaryBaseLiabilityAndTotal)
{
    ledger.balances[7010] = Kr("300000");
    ledger.balances[7210] = Kr("100000.60");
    // The liability stands in the ledger with a minus sign, while the block shows it as a positive
    // amount; the proposal at the end depends on that difference in sign.
    ledger.balances[2920] = Kr("-48000");
    CBlk008& block = Make();
    Type(block, kCellAccount, "2920");
    Type(block, 1000, "7010");
    Type(block, 1001, "7210");
    // 100000.60 is rounded to whole kronor before it joins the base.
    EXPECT_EQ(T(block.Number(1201)), "100001");
    Type(block, 1310, "10000");
    Type(block, 1350, "10001");
    // 300000 + 100001 + 10000 - 10001 = 400000: cell 1310 adds to the base and 1350 reduces it.
    EXPECT_EQ(T(block.Number(1380)), "400000");
    Type(block, 1390, "12,00");
    Type(block, 1395, "24");
    EXPECT_EQ(T(block.Number(1395)), "18") << "at most 18 months";
    // 12 % of 400000 is 48000 for twelve months, and 18/12 of that is 72000. The typed 24 would
    // have given 96000.
    EXPECT_EQ(T(block.Number(1410)), "72000");
    Type(block, 1395, "12");
    Type(block, 1470, "500");
    // Back at twelve months the liability is 48000, and the 500 in cell 1470 is taken off it.
    EXPECT_EQ(T(block.Number(1500)), "47500");

    BookingProposals out;
    // ASSERT protects the reads of out[0] below, which need at least one proposal.
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2920);
    // The ledger has -48000 and the block 47500, so +500 brings the account to -47500.
    EXPECT_EQ(T(out[0].amount), "500.00") << "the liability is 500 smaller than the ledger's";

    block.Clear();
    // Clear keeps the typed accounts but empties the percentage; with the accounts in place the
    // balances can be filled in again.
    EXPECT_EQ(block.GetCellText(1000), "7010");
    EXPECT_TRUE(block.Number(1390).IsEmpty());
    EXPECT_EQ(T(block.Number(1200)), "300000") << "balances fetched again";
}

// Per-day pay is salary times percent, and the liability is that times the saved and earned days
// together. Row 0: 4.60 % of 30000 is 1380.00, times 5 + 12.5 days is 24150. In row 1 the empty
// saved cell counts as 0 days.
TEST_F(HolidayPayTest, PerEmployeeLiabilityOverPages)
{
    const int index = blocks.CreateBlock(kBlk014Type, false, true);
    auto& block = *dynamic_cast<CBlk014*>(blocks.GetBlockData(kBlk014Type, index));
    // The second page is there to show the carried sum; all rows are typed on the first.
    block.AddPage(false);
    struct Case
    {
        int row;
        const char *salary, *percent, *saved, *earned;
        const char *perDay, *liability;
    } cases[] = {
        {0, "30000", "4,60", "5", "12,5", "1380.00", "24150"},
        {1, "25557", "4,60", "", "10", "1175.62", "11756"}, // 1175.622 -> 1175.62; 11756.2 -> 11756
    };
    for (const Case& c : cases)
    {
        Type(block, 1100 + c.row, c.salary);
        Type(block, 1400 + c.row, c.percent);
        Type(block, 1200 + c.row, c.saved);
        Type(block, 1300 + c.row, c.earned);
        EXPECT_EQ(T(*block.PageAt(0).Num(1500 + c.row)), c.perDay) << c.row;
        EXPECT_EQ(T(*block.PageAt(0).Num(1600 + c.row)), c.liability) << c.row;
    }
    // A per-day amount typed directly is used until the salary changes.
    Type(block, 1501, "1000");
    // 1000 per day times the 10 earned days, in place of the 11756 that followed from the salary.
    EXPECT_EQ(T(*block.PageAt(0).Num(1601)), "10000");
    // 24150 + 10000 from the first page arrive in row 0 of the second, and the total counts them
    // once.
    EXPECT_EQ(T(*block.PageAt(1).Num(1600)), "34150") << "carried";
    EXPECT_EQ(T(block.GetReconcileAmount()), "34150.00");
    // The name is set straight into the field, without an edit or a recalculation. Clear has to
    // keep it while it empties the salary beside it.
    block.PageAt(0).Text(1000)->SetText("Anna Berg");
    block.Clear();
    EXPECT_EQ(block.PageAt(0).Text(1000)->GetText(), "Anna Berg");
    EXPECT_TRUE(block.PageAt(0).Num(1100)->IsEmpty());
    EXPECT_EQ(T(block.GetReconcileAmount()), "0.00");
}

// The same class serves both forms, and the type number given at creation decides which one.
// Without a month cell the percentage applies to the full base, with no division by twelve.
TEST_F(HolidayPayTest, OldFormWithoutMonths)
{
    const int index = blocks.CreateBlock(kBlk008GmlType, false, true);
    auto& block = *dynamic_cast<CBlk008*>(blocks.GetBlockData(kBlk008GmlType, index));
    ASSERT_TRUE(block.IsOldForm());
    EXPECT_EQ(block.Cells().Lookup(1395), nullptr) << "no month cell";
    Type(block, 1310, "162033");
    Type(block, 1390, "1,50");
    // 1.50 % of 162033 = 2430.495: rounded once.
    EXPECT_EQ(T(block.Number(1410)), "2430");
    // 1.50 % of 100000 is 1500, so the base typed in 1400 replaces the 162033 that came from cell
    // 1310.
    Type(block, 1400, "100000");
    EXPECT_EQ(T(block.Number(1410)), "1500") << "a typed base counts";
}
