/*
 * Checks CBlkMomsArsvis, which adds up output VAT, subtracts input VAT and compares the result
 * with the balance of a chosen account. Set writes one cell and recalculates, as an edit would.
 * The fiscal-year source and the account register are shared state, so the fixture sets them up
 * before each test and resets them afterwards. Booking proposals need an account on the block and
 * a matching account with a balance in the register.
 */
#include "blocks/vat/blk128.h"

#include <gtest/gtest.h>

#include <map>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "blocks/vat/vat_fiscal_year.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
bool Year2024(CPDate& start, CPDate& end)
{
    start = CPDate(2024, 1, 1);
    end = CPDate(2024, 12, 31);
    return true;
}

std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

class Blk128Test : public ::testing::Test
{
protected:
    Blk128Test()
    {
        SetVatFiscalYearSource(&Year2024);
        // Accounts left by an earlier test could bring a balance into this one, so the register is
        // emptied both before and after.
        GetKontoHanterare().Clear();
    }
    ~Blk128Test() override
    {
        SetVatFiscalYearSource(nullptr);
        GetKontoHanterare().Clear();
    }
    void Set(int cell, int value)
    {
        block.Num(cell) = CNum0(value);
        block.Recalculate(0, cell);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    // Members are constructed before the fixture's constructor body runs, so this block exists
    // before the fiscal-year source is installed. The test that reads the year text recalculates
    // first.
    CBlkMomsArsvis block;
};
} // namespace

TEST_F(Blk128Test, Box49FromTheOutputAndInputVat)
{
    block.Recalculate(0, 0);
    for (int cell : {1080, 1090, 1180, 1190, 1310, 1320, 1290, 1300})
        EXPECT_EQ(Text(block.Num(cell)), "0") << cell;
    EXPECT_EQ(block.Text(1000).GetText(), "2024-01-01 - 2024-12-31");
    // The output VAT is 100 + 20 + 5 = 125. With 10 and 1 added and the input VAT of 30
    // subtracted, cell 1300 becomes 106.
    const std::map<int, int> typed = {{1050, 100}, {1060, 20}, {1070, 5}, {1150, 10}, {1340, 1}, {1280, 30}};
    for (const auto& [cell, value] : typed)
        Set(cell, value);
    const std::map<int, const char*> expected = {{1080, "125"}, {1090, "125"}, {1180, "10"}, {1190, "10"},
                                                 {1310, "1"},   {1320, "1"},   {1290, "30"}, {1300, "106"}};
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(Text(block.Num(cell)), value) << cell;
    Set(1280, 500);
    // 125 + 10 + 1 - 500 = -364; a negative result is kept.
    EXPECT_EQ(Text(block.Num(1300)), "-364");
    // A typed fiscal-year text does not last.
    block.Text(1000).SetText("2023");
    block.Recalculate(0, 1000);
    EXPECT_EQ(block.Text(1000).GetText(), "2024-01-01 - 2024-12-31");
}

TEST_F(Blk128Test, ProposalForTheDifferenceToTheVatAccount)
{
    CKonto* vat = GetKontoHanterare().GetOrCreateKonto(2650);
    vat->m_baskonto = 2650;
    CNum2 balance;
    balance.Parse("-100.00", '.', kNumSepNone);
    // The ledger holds VAT to pay as a negative balance, so -100.00 corresponds to a typed 100.
    vat->m_bokfSaldo = balance;
    block.Account().SetValue(2650);
    Set(1050, 106);
    BookingProposals out;
    ASSERT_EQ(block.CollectBookingProposals(out), 1);
    EXPECT_EQ(out[0].account, 2650);
    // The block's 106 counts as -106 in the ledger: -106 - (-100) = -6, which is booked on the
    // credit side.
    EXPECT_EQ(Text(out[0].amount), "-6.00");
    EXPECT_EQ(out[0].side, kSideCredit);
    // Equal in the ledger's sign: nothing; below half a krona: nothing.
    Set(1050, 100);
    out.clear();
    EXPECT_EQ(block.CollectBookingProposals(out), 0);
    balance.Parse("-100.40", '.', kNumSepNone);
    vat->m_bokfSaldo = balance;
    // -100 against -100.40 differs by 0.40, too little for a proposal.
    EXPECT_EQ(block.CollectBookingProposals(out), 0);
    // No account, no proposal.
    block.Account().SetEmpty();
    EXPECT_EQ(block.CollectBookingProposals(out), 0);
}

TEST_F(Blk128Test, ClearResetsTheReadyMarkAndEmptiesTheEntries)
{
    Set(1050, 100);
    block.Status().SetReady();
    block.Clear();
    EXPECT_EQ(block.Status().GetState(), 0);
    EXPECT_EQ(Text(block.Num(1050)), "");
    block.Recalculate(0, 0);
    // With the entries empty, a full recalculation gives 0 here and not an empty cell.
    EXPECT_EQ(Text(block.Num(1300)), "0");
}
