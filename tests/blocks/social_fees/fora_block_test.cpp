// The Fora appendix "138": rates by year from the rates file, the premiums
// and their split by the two switches, the settlement, the declaration
// item, proposals, the K2 question, the roll-over and the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/social_fees/blk_fora.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "report/model/report_closing.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CForaClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    bool FiscalYearChanged() const override { return changed; }
    // The dates are plain members so that a test can move the closing to another year, either
    // before the form is made or under an existing one.
    CPDate closingDate{2024, 12, 31};
    CPDate previousDate{2023, 12, 31};
    bool locked = false;
    // Reports a changed fiscal year, which allows an unlocked refresh to rewrite the period
    // captions.
    bool changed = false;
};

// The tests share no state: the constructor sets up the closing, the rates and the K2 answer anew,
// and the destructor withdraws what outlives the fixture. Values go in through Type and come out
// through V.
class ForaTest : public ::testing::Test
{
protected:
    ForaTest()
    {
        RegisterSocialFeeBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The path function disregards its argument, so the constants can only come from this one
        // file, whose figures the expectations repeat.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // The accounts must be in the fake chart for a new block to take them. A test that needs
        // an earlier booking sets a balance afterwards.
        for (int account : {7571, 2951, 7572, 2959, 1689})
            ledger.balances[account] = Kr("0");
        // The answer to the K2 question is static and outlives a block, so a test that accepted it
        // would otherwise silence the question in the next one.
        CFeeBlock::K2Accepted() = false;
    }
    ~ForaTest() override
    {
        // Runs before the members are destroyed, so the registered pointer does not outlive the
        // closing it points to.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Sets no date and asks for no refresh: captions, accounts and rates have to be in place from
    // creation alone. Dates a test wants to use must therefore be set in the closing before this
    // call. The collection owns the block.
    CBlkFora& Make()
    {
        const int index = blocks.CreateBlock(kBlkForaType, false, true);
        return *dynamic_cast<CBlkFora*>(blocks.GetBlockData(kBlkForaType, index));
    }
    // Stores the text as an entry and then recalculates for the same cell, so the totals are
    // current when the next check reads them. Switches are typed the same way, as "J" or "N".
    static void Type(CBlkFora& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Gives "#" for an invalid number, "" for an empty one and otherwise the value with its own
    // number of decimals. A result that is missing, absent or exactly 0 can thus be told apart in
    // one comparison.
    static std::string V(CBlkFora& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }

    CForaClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(ForaTest, NewBlockTakesSwitchesAccountsCaptionsAndRatesOfItsYears)
{
    CBlkFora& block = Make();
    EXPECT_TRUE(block.Switch(CBlkFora::kPaidPage1));
    EXPECT_TRUE(block.Switch(CBlkFora::kUpdateRates));
    EXPECT_FALSE(block.Switch(CBlkFora::kPaidPage3));
    EXPECT_EQ(block.Long(2140).GetValue(), 7571);
    EXPECT_EQ(block.Long(3500).GetValue(), 2951);
    EXPECT_EQ(block.Long(3520).GetValue(), 1689);
    // Page 1 has one column for the month before the closing month and one for the closing month
    // itself. Here both fall in 2024.
    EXPECT_EQ(block.Text(1060).GetText(), "2024 - nov");
    EXPECT_EQ(block.Text(1070).GetText(), "2024 - dec");
    EXPECT_EQ(block.Text(2310).GetText(), "År 2024");
    EXPECT_EQ(block.Text(3250).GetText(), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(block.Text(3440).GetText(), "2024-01-01 - 2024-12-31");
    // The rates file's values for 2024 (rates.tsv: prisbasbelopp 57 300,
    // inkomstbasbelopp 76 200, TGL 0.1 %, SAF-LO 4.5 %, AGS 0 %).
    EXPECT_EQ(V(block, 1000), "57300");
    // Each base amount is followed by its 7.5-fold: 57 300 gives 429 750 and 76 200 gives 571 500.
    EXPECT_EQ(V(block, 1010), "429750");
    EXPECT_EQ(V(block, 1020), "76200");
    EXPECT_EQ(V(block, 1030), "571500");
    EXPECT_EQ(V(block, 1140), "0.1000");
    EXPECT_EQ(V(block, 1160), "0.1000");
    EXPECT_EQ(V(block, 1440), "4.5000");
    EXPECT_EQ(V(block, 1090), "0.0000") << "AGS alone, not the older forms' combined 0.26 %";
    EXPECT_EQ(V(block, 4270), "0.1000") << "page 3 copies page 1's second column";
    EXPECT_FALSE((block.Cells().Lookup(1140)->status == 0)) << "a rate from the file is locked";
    // Trygghetsrådet has no 2024 value: shown missing, open for typing, listed.
    EXPECT_EQ(V(block, 1650), "#");
    EXPECT_TRUE((block.Cells().Lookup(1650)->status == 0));
    // The list holds pairs of constant id and year, so the same rate can be missing for one year
    // and present for another.
    const auto& missing = block.MissingRates();
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::make_pair(25, 2024)), missing.end());
    // A calendar year has no second period on page 2.
    EXPECT_EQ(V(block, 3450), "");
}

TEST_F(ForaTest, BrokenYearTakesColumnOneAndBaseAmountsFromTheYearBefore)
{
    // January is the month that parts the two columns: the month before the closing lies in 2024
    // and the closing month in 2025. The dates are set before the block is made, since creation
    // reads them.
    closing.closingDate = CPDate(2025, 1, 31);
    closing.previousDate = CPDate(2024, 1, 31);
    CBlkFora& block = Make();
    EXPECT_EQ(block.Text(1060).GetText(), "2024 - dec");
    EXPECT_EQ(block.Text(1070).GetText(), "2025 - jan");
    EXPECT_EQ(V(block, 1000), "57300") << "2024's price base amount";
    EXPECT_EQ(V(block, 1440), "4.5000") << "2024's SAF-LO";
    EXPECT_EQ(V(block, 1460), "#") << "2025's SAF-LO is not in the rates file";
    // Page 2 splits at the turn of the calendar year. The first period is the whole of 2024, the
    // second the part of 2025 that belongs to the fiscal year.
    EXPECT_EQ(block.Text(3250).GetText(), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(block.Text(3440).GetText(), "2025-01-01 - 2025-01-31");
}

TEST_F(ForaTest, PensionRowsFollowTheirSwitch)
{
    CBlkFora& block = Make();
    Type(block, 1130, "100000"); // TGL 0.1 % + 0.1 %: 150
    Type(block, 1150, "50000");
    Type(block, 1430, "200000"); // SAF-LO 4.5 %: 9 000
    // The free row has no rate yet when its sum is typed. Its premium comes with the rate on the
    // next line: 1 000 x 2 % = 20.
    Type(block, 1590, "1000");   // the free row at a typed 2 %: 20
    Type(block, 1600, "2");
    EXPECT_EQ(V(block, 1170), "150");
    EXPECT_EQ(V(block, 1470), "9000");
    // 150 + 9 000 + 20. The switch below moves amounts between the two debt rows but must not
    // change this sum.
    EXPECT_EQ(V(block, 2120), "9170");
    // Paid by the tax return: all in the first row, markers "1)".
    EXPECT_EQ(V(block, 2160), "9170");
    EXPECT_EQ(V(block, 2190), "");
    EXPECT_EQ(block.Text(2271).GetText(), "1)");
    EXPECT_EQ(block.Text(2285).GetText(), "");
    // The pension row is not in use while the page is paid by the tax return, so its account is
    // locked. It opens again when the switch is turned off.
    EXPECT_FALSE((block.Cells().Lookup(2170)->status == 0));
    Type(block, CBlkFora::kPaidPage1, "N");
    // The fees alone, 150 + 20. The 9 000 moves to the pension row, and the markers move with it.
    EXPECT_EQ(V(block, 2160), "170");
    EXPECT_EQ(V(block, 2190), "9000");
    EXPECT_EQ(block.Text(2271).GetText(), "");
    EXPECT_EQ(block.Text(2285).GetText(), "2)");
    EXPECT_TRUE((block.Cells().Lookup(2170)->status == 0));
    // The declaration item and its change against last year's.
    EXPECT_EQ(V(block, 4750), "9000");
    EXPECT_EQ(V(block, 4760), "9000");
    Type(block, 4960, "10000");
    EXPECT_EQ(V(block, 4760), "");
    EXPECT_EQ(V(block, 4770), "1000");
    // Still 150 + 20 + 9 000: the total debt is the same however the rows divide it.
    EXPECT_EQ(V(block, 4840), "9170");
}

TEST_F(ForaTest, SettlementClaimAndThirdPage)
{
    CBlkFora& block = Make();
    Type(block, 3110, "100000");
    Type(block, 3120, "0,5"); // typed: the white-collar rates are not in the file
    // 100 000 x 0.5 % = 500. Less the 1 300 already paid this leaves -800, shown as a positive 800
    // in the claim cell while the debt cell stays empty.
    Type(block, 3280, "1300");
    EXPECT_EQ(V(block, 3260), "500");
    EXPECT_EQ(V(block, 3290), "-800");
    EXPECT_EQ(V(block, 3510), "");
    EXPECT_EQ(V(block, 3540), "800");
    Type(block, 4040, "20000"); // TGL on accrued wages: 20
    Type(block, 4100, "20000"); // SAF-LO: 900, the page-3 declaration item
    EXPECT_EQ(V(block, 4800), "20");
    EXPECT_EQ(V(block, 4810), "900");
    EXPECT_EQ(block.Text(4007).GetText(), "3)");
    // Paid by the tax return, page 3's pension joins the fees: 20 + 900 = 920. Its own row and its
    // part of the declaration item are then empty rather than 0.
    Type(block, CBlkFora::kPaidPage3, "J");
    EXPECT_EQ(V(block, 4710), "920");
    EXPECT_EQ(V(block, 4800), "920");
    EXPECT_EQ(V(block, 4810), "");
    EXPECT_EQ(V(block, 4970), "");
    EXPECT_EQ(block.Text(4003).GetText(), "Summa skuld Fora");
    EXPECT_EQ(block.Text(2281).GetText(), "1)");
    // The total sets the claim from page 2 against the debt of page 3, although the two are shown
    // and booked separately.
    EXPECT_EQ(V(block, 4820), "120") << "920 - 800";
}

TEST_F(ForaTest, ProposalsBookDebtPensionAndClaim)
{
    CBlkFora& block = Make();
    // Needed for a pension booking: with page 1 paid, the 4 500 would be part of the fee debt.
    Type(block, CBlkFora::kPaidPage1, "N");
    Type(block, 1130, "100000"); // fee 100
    Type(block, 1430, "100000"); // pension 4 500
    Type(block, 3110, "100000");
    Type(block, 3120, "0,5");
    Type(block, 3280, "1300"); // claim 800
    // Credit balances are negative, so -40 means that a debt of 40 is booked already. The ledger
    // is read when the proposals are collected, which is why setting it after the entries is
    // enough.
    ledger.balances[2951] = Kr("-40");
    BookingProposals out;
    // Three bookings of two entries each: the fee debt, the pension debt and the claim. Each pair
    // begins with the balance sheet account.
    ASSERT_EQ(6, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2951);
    EXPECT_EQ(T(out[0].amount), "60.00") << "100 less the 40 booked";
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(out[2].account, 2959);
    EXPECT_EQ(T(out[2].amount), "4500.00");
    EXPECT_EQ(out[4].account, 1689);
    EXPECT_EQ(out[4].side, kSideDebit);
    EXPECT_EQ(out[5].account, 7571);
    // The claim turns the sides around: 1689 is debited and the cost account credited.
    EXPECT_EQ(out[5].side, kSideCredit);
    // A missing rate with a wage sum: no proposal is built on it.
    Type(block, 1640, "1000");
    EXPECT_EQ(V(block, 2160), "#");
    BookingProposals none;
    EXPECT_EQ(0, block.CollectBookingProposals(none));
}

TEST_F(ForaTest, TypedRateStaysWhenTheFileLacksIt)
{
    CBlkFora& block = Make();
    Type(block, 1650, "0,3");
    // A refresh fetches rates again and could have put the missing mark back over the typed value.
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 1650), "0.3000");
    // Without the switch nothing is taken from the file or locked.
    Type(block, CBlkFora::kUpdateRates, "N");
    // For this rate the file does have a value, 0.1. That 0.7 survives the refresh shows that the
    // switch, and not a gap in the file, protects it.
    Type(block, 1140, "0,7");
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 1140), "0.7000");
    EXPECT_TRUE((block.Cells().Lookup(1140)->status == 0));
}

TEST_F(ForaTest, K2QuestionGuardsThirdPageOncePerRun)
{
    CNeutralReportClosing report;
    // The regime is read from the installed report closing. The recalculation below is what puts
    // the matching note into the block.
    report.m_version.SetRegime(2);
    CScopedReportClosing scope(&report);
    CBlkFora& block = Make();
    block.Recalculate(0, 0);
    EXPECT_EQ(block.Text(CBlkFora::kK2Note).GetText(),
              "För K2-tamrell ska inte upplupen semesterlöneskuld vara med i beräkningen.");
    EXPECT_TRUE(block.MayEdit(1130, 0)) << "page 1 is not guarded";
    // An edit on page 1 must pass without even showing the question, so the result alone would not
    // be enough to check.
    EXPECT_TRUE(presenter.boxes.empty());
    presenter.answers = {2};
    EXPECT_FALSE(block.MayEdit(4030, 0));
    // A refusal leaves the question open, so the same cell asks again. Once accepted it covers the
    // other guarded cells too, and 4960 adds no third box.
    presenter.answers = {1};
    EXPECT_TRUE(block.MayEdit(4030, 0));
    EXPECT_TRUE(block.MayEdit(4960, 0));
    EXPECT_EQ(presenter.boxes.size(), 2u);
}

TEST_F(ForaTest, ClearCarriesTheDeclarationItemIntoTheNewYear)
{
    CBlkFora& block = Make();
    // The rates file covers 2025 now: without the switch the typed rate is
    // the block's own, which the new year keeps.
    Type(block, CBlkFora::kUpdateRates, "N");
    // Gives the pension a row of its own, so that there is a declaration item to carry over.
    Type(block, CBlkFora::kPaidPage1, "N");
    Type(block, 1430, "100000");
    Type(block, 1650, "0,3");
    EXPECT_EQ(V(block, 4750), "4500");
    // The closing moves to the new year before the refresh and the roll-over, because both take
    // their year from it.
    closing.closingDate = CPDate(2025, 12, 31);
    closing.previousDate = CPDate(2024, 12, 31);
    block.RefreshHeaderCells();
    // This year's item has to be saved as last year's before the wage sums are emptied, since it
    // is computed from them.
    block.Clear();
    EXPECT_EQ(V(block, 4960), "4500");
    EXPECT_EQ(V(block, 1430), "");
    EXPECT_EQ(V(block, 1650), "0.3000") << "typed percentages stay";
    EXPECT_EQ(block.Long(2170).GetValue(), 7572);
    EXPECT_EQ(V(block, 4770), "4500") << "nothing this year: the item decreases";
    EXPECT_EQ(block.Text(2310).GetText(), "År 2025");
}

TEST_F(ForaTest, RecordRoundTripIsExactAndKeepsTheStoredSwitches)
{
    CBlkFora& block = Make();
    // Both switches are on in a new block, so storing them as off shows that reading does not put
    // the defaults back.
    Type(block, CBlkFora::kPaidPage1, "N");
    Type(block, CBlkFora::kUpdateRates, "N");
    Type(block, 1430, "100000");
    // This cell holds text, the name of the free row, so the record is tested with letters as well
    // as numbers.
    Type(block, 1580, "Egen avgift");
    Type(block, 4960, "1200");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    if (const char* seed = std::getenv("TAMRELL_WRITE_FORA_SEED"))
    {
        // Binary mode keeps the bytes as they are; text mode would alter line-feed bytes on
        // Windows.
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }

    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlkFora*>(read.GetBlockData(kBlkForaType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->Switch(CBlkFora::kPaidPage1));
    EXPECT_FALSE(again->Switch(CBlkFora::kUpdateRates)) << "a stored clear switch stays clear";
    EXPECT_EQ(V(*again, 1470), "4500");
    EXPECT_EQ(V(*again, 4960), "1200");
    EXPECT_EQ(again->Text(1580).GetText(), "Egen avgift");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Reading and writing again must give the same bytes, so a difference in any stored field
    // shows even if no check above names it.
    EXPECT_EQ(second.Data(), out.Data());
}

TEST_F(ForaTest, StoredSeedReadsBack)
{
    std::ifstream file(TAMRELL_TEST_DATA_DIR "/blocks/corpus/fees_138_v280.bin", std::ios::binary);
    ASSERT_TRUE(file);
    // The braces give the default iterator, which ends the copy at the end of the file.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_GT(bytes.size(), 1u);
    CBlkCollection read;
    // The first byte picks the version for the fuzz target and is not part of the section, so
    // reading starts behind it. The size check above makes sure that something is left.
    CBlkReader in(bytes.data() + 1, bytes.size() - 1);
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* block = dynamic_cast<CBlkFora*>(read.GetBlockData(kBlkForaType, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(V(*block, 1470), "4500");
}

TEST_F(ForaTest, CheckListsMissingRatesAndTheLedgerDifference)
{
    CBlkFora& block = Make();
    // A fee debt of 100 against ledger accounts that are all at 0, so the appendix and the ledger
    // differ.
    Type(block, 1130, "100000");
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    const std::vector<int> codes = CheckCodes(list);
    // One finding per missing rate (2024 lacks several), then the difference
    // between the appendix and the ledger (code 21).
    EXPECT_GE(std::count(codes.begin(), codes.end(), 38), 1);
    EXPECT_EQ(codes.back(), 21);
}

TEST_F(ForaTest, ZeroSumKeepsAnOffsetFeeDebt)
{
    CBlkFora& block = Make();
    Type(block, CBlkFora::kPaidPage1, "N");
    // The two premiums cancel: 450 000 x 0.1 % = 450 and -10 000 x 4.5 % = -450. A sum of 0 must
    // not be taken for an empty page, because the fee debt of 450 is still owed.
    Type(block, 1130, "450000"); // TGL: 450
    Type(block, 1430, "-10000"); // SAF-LO: -450
    EXPECT_EQ(V(block, 2120), "0");
    EXPECT_EQ(V(block, 2160), "450");
    EXPECT_EQ(V(block, 2190), "") << "a negative pension part is no declaration item";
}

TEST_F(ForaTest, LockedClosingKeepsCaptionsAndRatesAndADateChangeRewritesThem)
{
    CBlkFora& block = Make();
    // Moved after creation, so the block still carries the captions of 2024 and each later refresh
    // shows whether it may replace them.
    closing.closingDate = CPDate(2025, 6, 30);
    closing.previousDate = CPDate(2024, 6, 30);
    // The block keeps a closing date of its own, which does not follow the closing by itself.
    block.ClosingDate() = closing.closingDate;
    closing.changed = true;
    closing.locked = true;
    // Turned off to let the typed 5 stand, then on again. In an open closing that last step would
    // fetch the file's rate.
    Type(block, CBlkFora::kUpdateRates, "N");
    Type(block, 1140, "5");
    Type(block, CBlkFora::kUpdateRates, "J");
    EXPECT_EQ(V(block, 1140), "5.0000") << "no rates are fetched in a locked closing";
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(3250).GetText(), "2024-01-01 - 2024-12-31") << "the locked captions stay";
    EXPECT_EQ(block.Text(2310).GetText(), "År 2024");
    // The changed flag has been set all along, so the lock alone held the captions back. Once it
    // is gone the next refresh rewrites them, with the second period running to the closing date
    // in June.
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1070).GetText(), "2025 - jun") << "the fiscal-year change rewrites the periods";
    EXPECT_EQ(block.Text(3440).GetText(), "2025-01-01 - 2025-06-30");
    EXPECT_EQ(block.Text(2310).GetText(), "År 2025");
}
