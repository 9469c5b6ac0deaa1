// The accruals appendix "013": the part of a payment up to the closing date,
// the edited row only, carried totals, proposals per row.
#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk013.h"
#include "blocks/ledger/blk013gml.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class AccrualTest : public ::testing::Test
{
protected:
    AccrualTest() { RegisterLedgerBlockClasses(); }
    CBlk013& Make(int pages = 1)
    {
        const int index = blocks.CreateBlock(kBlk013Type, false, true);
        auto& block = *dynamic_cast<CBlk013*>(blocks.GetBlockData(kBlk013Type, index));
        block.ClosingDate() = CPDate(2024, 12, 31);
        while (block.GetPageCount() < pages)
            block.AddPage(false);
        return block;
    }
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

TEST(Accrual, PartOfAPaymentUpToTheClosingDate)
{
    const CPDate closing(2024, 12, 31);
    struct Case
    {
        CPDate from, to;
        int paid;
        const char* accrue;
    } cases[] = {
        {CPDate(2024, 10, 1), CPDate(2025, 3, 31), 18200, "9200"}, // 92 of 182 days
        {CPDate(2024, 12, 1), CPDate(2024, 12, 31), 3100, "3100"}, // wholly before: all
        {CPDate(2025, 1, 1), CPDate(2025, 6, 30), 5000, "0"},      // wholly after: no day up to the closing
        {CPDate(2024, 12, 31), CPDate(2025, 1, 1), 3, "2"},        // 1.5 rounds away from zero
        {CPDate(2024, 7, 1), CPDate(2025, 6, 30), 36500, "18400"}, // 184 of 365 days
        {CPDate(2025, 6, 30), CPDate(2024, 7, 1), 36500, "18400"}, // the same period typed backwards
        {CPDate(2024, 12, 31), CPDate(2024, 12, 31), 700, "700"},  // the closing day itself
        {CPDate(2025, 1, 1), CPDate(2025, 1, 1), 700, "0"},        // the day after it
        {CPDate(2024, 10, 1), CPDate(2025, 3, 31), -18200, "-9200"}, // a refund accrues its share too
    };
    for (const Case& c : cases)
    {
        CNum0 accrue;
        ASSERT_TRUE(CBlk013::AccrualOfRow(c.from, c.to, closing, CNum2(c.paid), accrue));
        EXPECT_EQ(T(accrue), c.accrue) << c.paid;
    }
    CNum0 accrue;
    EXPECT_FALSE(CBlk013::AccrualOfRow(CPDate(2024, 1, 1), CPDate(EDateInit::Unset), closing, CNum2(10), accrue));
}

TEST_F(AccrualTest, EditedRowIsComputedAndTotalsCarry)
{
    CBlk013& block = Make(3);
    Type(block, 1700, "2024-10-01");
    Type(block, 1800, "2025-03-31");
    Type(block, 2000, "18200");
    EXPECT_EQ(T(*block.PageAt(0).Num(2100)), "9200");
    // A typed accrual stays.
    Type(block, 2101, "150");
    EXPECT_EQ(T(*block.PageAt(0).Num(2200)), "9350");
    // An amount without dates keeps what the row had.
    Type(block, 2001, "999");
    EXPECT_EQ(T(*block.PageAt(0).Num(2101)), "150");
    block.Recalculate(0, 0);
    EXPECT_EQ(T(*block.PageAt(2).Num(2100)), "9350") << "carried to the last page";
    EXPECT_EQ(T(block.GetReconcileAmount()), "9350.00");
    EXPECT_EQ(block.PageAt(1).Text(1600)->GetText(), "TRANSPORTSUMMA");
}

// The closing's date moves from 2024-12-31 to 2025-06-30: every row is
// computed again (row 1 on page 1 and a row of page 2 included), the totals
// and carried sums follow.
TEST_F(AccrualTest, AChangeOfTheClosingDateRecomputesEveryRow)
{
    class CClosing : public IBlkClosingInfo
    {
    public:
        std::string GetCompanyName() const override { return "Testab"; }
        CPDate GetClosingDate() const override { return date; }
        CPDate GetPreviousClosingDate() const override { return CPDate(2023, 12, 31); }
        std::string GetUserName() const override { return "Anna"; }
        CPDate date{2024, 12, 31};
    } closing;
    SetBlkClosingInfo(&closing);
    CBlk013& block = Make(2);
    block.RefreshHeaderCells();
    Type(block, 1700, "2024-10-01");
    Type(block, 1800, "2025-03-31");
    Type(block, 2000, "18200");
    Type(block, 1701, "2024-07-01");
    Type(block, 1801, "2025-06-30");
    Type(block, 2001, "36500");
    Type(block, 100000 + 1701, "2025-01-01");
    Type(block, 100000 + 1801, "2025-12-31");
    Type(block, 100000 + 2001, "3650");
    EXPECT_EQ(T(*block.PageAt(0).Num(2101)), "18400");
    EXPECT_EQ(T(*block.PageAt(1).Num(2101)), "0");
    closing.date = CPDate(2025, 6, 30);
    block.RefreshHeaderCells();
    EXPECT_EQ(T(*block.PageAt(0).Num(2100)), "18200");
    EXPECT_EQ(T(*block.PageAt(0).Num(2101)), "36500");
    EXPECT_EQ(T(*block.PageAt(0).Num(2200)), "54700");
    EXPECT_EQ(T(*block.PageAt(1).Num(2100)), "54700") << "carried";
    EXPECT_EQ(T(*block.PageAt(1).Num(2101)), "1810") << "181 of 365 days";
    EXPECT_EQ(T(block.GetReconcileAmount()), "56510.00");
    SetBlkClosingInfo(nullptr);
}

TEST_F(AccrualTest, ProposalsDebitEveryRowsCounterAccount)
{
    ledger.balances[2910] = Kr("0");
    ledger.balances[7010] = Kr("0");
    CBlk013& block = Make();
    Type(block, kCellAccount, "2910");
    Type(block, 1900, "7010");
    Type(block, 1700, "2024-12-01");
    Type(block, 1800, "2024-12-31");
    Type(block, 2000, "3100");
    BookingProposals out;
    ASSERT_EQ(2, block.CollectBookingProposals(out));
    // A liability: the accrual is a credit of 3100 on 2910.
    EXPECT_EQ(out[0].account, 2910);
    EXPECT_EQ(T(out[0].amount), "-3100.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[1].account, 7010);
    EXPECT_EQ(out[1].side, kSideDebit);
    ledger.balances[2910] = Kr("-3100");
    out.clear();
    EXPECT_EQ(0, block.CollectBookingProposals(out));
    // Once proposed, only what is left on the account, to the öre.
    ledger.balances[2910] = Kr("-3099.60");
    EXPECT_EQ(0, block.CollectBookingProposals(out)) << "zero in whole kronor row by row";
    block.SetProposalFlag(true);
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(T(out[0].amount), "-0.40");
    EXPECT_EQ(out[0].side, kSideCredit);

    block.Clear();
    EXPECT_TRUE(block.PageAt(0).Num(2000)->IsEmpty());
    EXPECT_EQ(block.PageAt(0).Account(1900)->GetValue(), 7010) << "the counter-account stays";
}

// The header account is signed by the chart: by its base account, and by
// its base account for credit balances while its balance is a credit one. A
// row without a counter-account is proposed on account 0 for the user to
// choose when booking; a later page's carried row is not proposed again.
TEST_F(AccrualTest, ProposalsSignByTheChartAndKeepEveryAccruedRow)
{
    ledger.balances[1710] = Kr("0");
    ledger.balances[7010] = Kr("0");
    CBlk013& block = Make(2);
    Type(block, kCellAccount, "1710");
    Type(block, 1900, "7010");
    Type(block, 1700, "2024-12-01");
    Type(block, 1800, "2024-12-31");
    Type(block, 2000, "3100");
    Type(block, 1701, "2024-12-01");
    Type(block, 1801, "2024-12-31");
    Type(block, 2001, "400");
    Type(block, 100000 + 1901, "7010");
    Type(block, 100000 + 1701, "2024-12-01");
    Type(block, 100000 + 1801, "2024-12-31");
    Type(block, 100000 + 2001, "200");
    ASSERT_EQ(T(block.GetReconcileAmount()), "3700.00");
    struct Case
    {
        int base, creditBase;
        const char* balance;
        const char* difference;
        int side;
    } cases[] = {
        {0, 0, "0", "3700.00", kSideDebit},         // 1710 stands for itself: an asset
        {2990, 0, "0", "-3700.00", kSideCredit},    // mapped to a liability
        {0, 2990, "0", "3700.00", kSideDebit},      // no credit balance: the credit mapping waits
        {0, 2990, "-100", "-3600.00", kSideCredit}, // a credit balance: signed as a liability
    };
    for (const Case& c : cases)
    {
        ledger.bases.clear();
        ledger.creditBases.clear();
        if (c.base)
            ledger.bases[1710] = c.base;
        if (c.creditBase)
            ledger.creditBases[1710] = c.creditBase;
        ledger.balances[1710] = Kr(c.balance);
        BookingProposals out;
        ASSERT_EQ(4, block.CollectBookingProposals(out)) << c.base << " " << c.creditBase;
        EXPECT_EQ(out[0].account, 1710);
        EXPECT_EQ(T(out[0].amount), c.difference) << c.base << " " << c.creditBase;
        EXPECT_EQ(out[0].side, c.side);
        const struct
        {
            int account;
            const char* amount;
        } rows[] = {{7010, "3100.00"}, {0, "400.00"}, {7010, "200.00"}};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(out[i + 1].account, rows[i].account) << i;
            EXPECT_EQ(T(out[i + 1].amount), rows[i].amount) << i;
            EXPECT_EQ(out[i + 1].side, kSideDebit) << i;
        }
    }
}

TEST_F(AccrualTest, OldAccrualListSumsItsAmounts)
{
    ledger.balances[7010] = Kr("0");
    ledger.balances[2910] = Kr("-1000");
    const int index = blocks.CreateBlock(kBlk013GmlType, false, true);
    auto& block = *dynamic_cast<CBlk013Gml*>(blocks.GetBlockData(kBlk013GmlType, index));
    Type(block, kCellAccount, "2910");
    Type(block, 1000, "7010");
    Type(block, 1300, "700");
    Type(block, 1334, "500");
    EXPECT_EQ(T(block.Total()), "1200");
    BookingProposals out;
    ASSERT_EQ(1, block.CollectBookingProposals(out));
    EXPECT_EQ(T(out[0].amount), "-200.00") << "a credit of 1200 against 1000";
    block.Clear();
    EXPECT_EQ(block.GetCellText(1000), "7010");
    EXPECT_EQ(T(block.Total()), "0");
}
