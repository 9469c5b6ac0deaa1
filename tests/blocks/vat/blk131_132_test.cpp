/*
 * Checks two VAT blocks that carry figures from entry cells through subtotals to a final amount:
 * CBlkMomsRettelse for a corrected return and CBlkMomsSpec for two periods side by side. Set makes
 * one edit and recalculates, and Expect compares several cells at once. The second block also
 * compares its result with an account balance and asks before it empties a column, so its fixture
 * supplies a scripted presenter and clears the shared account register around each test.
 */
#include "blocks/vat/blk131_132.h"

#include <gtest/gtest.h>

#include <map>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
std::string Text(const CNum& n)
{
    return n.IsEmpty() ? "" : n.IsInvalid() ? "#" : n.FormatText(0, '.', kNumSepNone);
}

void Set(CListBlock& block, int cell, int value)
{
    block.Num(cell) = CNum0(value);
    block.Recalculate(0, cell);
}

void Expect(CListBlock& block, const std::map<int, const char*>& expected)
{
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(Text(block.Num(cell)), value) << cell;
}
} // namespace

TEST(Blk131, DifferencesOfTheCorrectedReturn)
{
    CBlkMomsRettelse block;
    Set(block, 1100, 1000);
    Set(block, 1090, 800);
    // 1000 - 800 = 200 in the row itself. The two amounts and their difference are carried on
    // through the section totals to the final lines, where 1650 still shows the full 200.
    Expect(block, {{1110, "200"}, {1190, "1000"}, {1180, "800"}, {1200, "200"}, {1625, "1000"}, {1622, "800"},
                   {1620, "200"}, {1650, "200"}});
    // Input VAT: reported less to report.
    Set(block, 1590, 500);
    Set(block, 1600, 600);
    // 500 - 600 = -100, which lowers the total difference from 200 to 100.
    Expect(block, {{1610, "-100"}, {1620, "100"}});
    // Box 32 keeps its odd ids.
    Set(block, 1370, 10);
    Set(block, 1390, 25);
    // The difference, 25 - 10 = 15, stands in 1380, between the two entry cells. The cell order
    // therefore does not tell which cells are computed.
    Expect(block, {{1380, "15"}, {1400, "10"}, {1410, "25"}});
    Set(block, 1640, 115);
    // The total is now 200 - 100 + 15 = 115, so a typed 115 leaves nothing.
    Expect(block, {{1650, "0"}});
    EXPECT_EQ(Text(block.GetReconcileAmount()), "0.00");
    // Clear: entries and the payment row go, the period stays.
    block.Text(1000).SetText("2024-03");
    Set(block, 1402, 7);
    block.Status().SetReady();
    block.Clear();
    // The period text was typed like the other entries, but it has to survive Clear.
    EXPECT_EQ(block.Text(1000).GetText(), "2024-03");
    EXPECT_EQ(Text(block.Num(1402)), "");
    EXPECT_EQ(Text(block.Num(1640)), "");
    EXPECT_EQ(block.Status().GetState(), 0);
}

class Blk132Test : public ::testing::Test
{
protected:
    Blk132Test() { GetKontoHanterare().Clear(); }
    ~Blk132Test() override { GetKontoHanterare().Clear(); }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkMomsSpec block;
};

TEST_F(Blk132Test, BoxFortyNineOfBothPeriodsAndTheCorrections)
{
    Set(block, 1030, 100);
    Set(block, 1040, 200);
    Set(block, 1230, 50);
    Set(block, 1240, 10);
    Set(block, 1550, 4);
    // Left column: 100 with nothing to subtract. Right column: 200 - 50 = 150. Together they make
    // 250. The corrections add 10 - 4 = 6, which gives 256 in cell 1300.
    Expect(block, {{1090, "100"}, {1110, "100"}, {1100, "200"}, {1120, "150"}, {1130, "250"}, {1270, "10"},
                   {1280, "6"}, {1290, "6"}, {1300, "256"}});
    // Payment rows take part in nothing.
    Set(block, 1330, 999);
    Expect(block, {{1300, "256"}});

    CKonto* vat = GetKontoHanterare().GetOrCreateKonto(2650);
    vat->m_baskonto = 2650;
    CNum2 balance;
    // The ledger shows the same amount with the opposite sign, so -256.00 agrees with the block's
    // 256 and nothing is proposed.
    balance.Parse("-256.00", '.', kNumSepNone);
    vat->m_bokfSaldo = balance;
    block.Account().SetValue(2650);
    BookingProposals out;
    EXPECT_EQ(block.CollectBookingProposals(out), 0);
    balance.Parse("-200.00", '.', kNumSepNone);
    vat->m_bokfSaldo = balance;
    ASSERT_EQ(block.CollectBookingProposals(out), 1);
    // -256 - (-200) = -56: the proposal holds only what the ledger lacks.
    EXPECT_EQ(Text(out[0].amount), "-56.00");
}

TEST_F(Blk132Test, TheQuarterlyBoxEmptiesTheLeftColumnAfterAsking)
{
    block.Text(1010).SetText("Jan");
    Set(block, 1030, 100);
    Set(block, 1040, 200);
    auto* box = dynamic_cast<CBlkBool*>(block.Field(CBlkMomsSpec::kQuarterlyBox));
    // "Avbryt": the box goes off again, nothing changes.
    presenter.answers = {2};
    // The tick alone asks nothing; the question comes when the block is recalculated with the
    // box's own cell id.
    box->SetValue(true);
    block.Recalculate(0, CBlkMomsSpec::kQuarterlyBox);
    // A cancelled question must also take the tick away, or the box would say quarterly over a
    // column that is still filled.
    EXPECT_FALSE(box->Get());
    EXPECT_EQ(Text(block.Num(1030)), "100");
    EXPECT_EQ(block.Text(1010).GetText(), "Jan");
    // "Fortsätt": the left column is emptied and closed.
    presenter.answers = {1};
    box->SetValue(true);
    block.Recalculate(0, CBlkMomsSpec::kQuarterlyBox);
    EXPECT_EQ(Text(block.Num(1030)), "");
    EXPECT_EQ(block.Text(1010).GetText(), "");
    EXPECT_EQ(block.Cells().Lookup(1030)->status, kCellStatusReadOnly);
    // In a closed column the computed cells are empty rather than 0, and the combined amount is
    // the right column alone.
    Expect(block, {{1090, ""}, {1110, ""}, {1130, "200"}});
    // Off again: no question, the column opens, still empty.
    box->SetValue(false);
    block.Recalculate(0, CBlkMomsSpec::kQuarterlyBox);
    // Still two questions, both from ticking the box: unticking has nothing to lose and asks
    // nothing.
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(block.Cells().Lookup(1030)->status, kCellStatusNormal);
    // The computed cells of the reopened column are back at 0, though its entries were not
    // restored.
    Expect(block, {{1090, "0"}});
    // Clear empties entries and payment rows and the box.
    box->SetValue(true);
    Set(block, 1330, 5);
    block.Clear();
    EXPECT_FALSE(box->Get());
    EXPECT_EQ(Text(block.Num(1040)), "");
    EXPECT_EQ(Text(block.Num(1330)), "");
}
