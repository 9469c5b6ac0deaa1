// The older forms "116" (calendar year) and "118" (broken year): the year's
// premiums against the preliminary payments, the standard-rate page on
// accrued wages, the declaration item, their proposals, the roll-over with
// its carried item and the stored record; and the newer form 124 reversing
// that item.
#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/social_fees/fee_seed.h"

namespace
{
// Stands in for the closing that the forms ask for company, dates and lock state. The getters
// return the public fields as they are at the moment of the call, so a test can change a field
// after the form exists and see the effect at the next refresh.
class COldFormClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return previous; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    bool FiscalYearChanged() const override { return changed; }

    // The defaults describe the calendar year 2024: the previous closing date is the day before
    // the year starts. A test for another year has to change both dates together.
    CPDate end{2024, 12, 31};
    CPDate previous{2023, 12, 31};
    bool locked = false;
    bool changed = false;
};

// Fixture in which a test creates a form, types into its cells and reads them back as text. The
// block, the ledger fake and the closing are tied together through process-wide registrations,
// which the constructor sets up and the destructor takes down for each test.
class OldCalendarYearFormTest : public ::testing::Test
{
protected:
    using Form = COldFeeForm;
    OldCalendarYearFormTest()
    {
        // Runs again for every test, since gtest builds a new fixture each time, so the
        // registration has to tolerate being repeated.
        RegisterSocialFeeBlockClasses();
        // Hands over the address of a member, so the pointer is valid no longer than the fixture;
        // the destructor withdraws it.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // The program store is a singleton shared by all tests in the process. It is emptied first
        // so that constants set by another test cannot decide the rates seen here.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // Gives the accounts the forms propose by default an entry with a zero balance. The
        // proposals then equal the full computed amounts unless a test puts something on an
        // account, as the 675 on 2951 below.
        for (int account : {7571, 2951, 7572, 2959, 1689, 1688})
            ledger.balances[account] = Kr("0");
    }
    ~OldCalendarYearFormTest() override
    {
        // The destructor body runs before the members are destroyed, so the global pointer is
        // cleared while the closing still exists.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Creates a form in the fixture's collection and returns a reference into it. Each call adds
    // another block, so a test that calls it twice has two forms side by side. Changes to the
    // closing dates must come before the call if the new form is to start with them.
    Form& Make(int type = kBlkSocAvg2010Type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Form*>(blocks.GetBlockData(type, index));
        // The date goes in before the refresh, because the refresh fills in the period texts and
        // rates that depend on the year.
        block.ClosingDate() = closing.end;
        block.RefreshHeaderCells();
        return block;
    }
    // Acts as a user's edit: the text is handed to the cell and the form is then recalculated.
    // Text is given with a decimal comma, as in "1,25". Writing through Num() or Text() instead
    // skips this path, which some tests use on purpose.
    static void Type(CFeeBlock& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // Makes the three states of a number distinguishable in an expectation: "#" for a value that
    // is invalid, such as a missing rate, "" for an empty cell, and otherwise the number with its
    // own count of decimals. A rate therefore reads "4.5000" and an amount "980", so the decimals
    // are checked as well as the value.
    static std::string V(CFeeBlock& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // 2024 rates from the rates file: transition insurance 0.49 %, SAF-LO
    // 4.5 % and 30 %, premium waiver 0 %, the workers' combined AFA rate
    // 0.26 %; the salaried employees' TFA and AGB are not in the file and are
    // typed. The accrual page's 6 % stands in for the combined rate until
    // the rates are fetched again.
    Form& Filled()
    {
        // The year's premiums fall into two groups. The first is 980 + 500 = 1 480 against the
        // payment of 1 000 in 1430, the second 4 500 + 3 000 + 0 = 7 500 against the payment in
        // 1450. Several tests build on these sums, so changing one input here moves their expected
        // figures too.
        Form& block = Make();
        Type(block, 1004, "200000"); // 980
        Type(block, 1005, "100000"); // 4 500
        Type(block, 1006, "10000");  // 3 000
        Type(block, 1007, "50000");  // 0
        Type(block, 1017, "Egen avgift");
        Type(block, 1117, "40000");
        Type(block, 1217, "1,25"); // 500
        Type(block, 1430, "1000");
        Type(block, 1450, "8000");
        Type(block, 2010, "50000");
        Type(block, 2020, "5000");
        Type(block, 2030, "10000");
        Type(block, 3010, "20000");
        Type(block, 2070, "6");   // W = 65 000 x 6 % = 3 900
        Type(block, 3070, "0,5"); // S = 20 000 x 0.5 % = 100
        Type(block, 2130, "0,3"); // T1 = 195
        return block;
    }

    // The order of the members matters: the presenter must exist before the scoped object that
    // takes its address, and the collection comes last so that its blocks are destroyed while the
    // ledger fake and the presenter are still there.
    COldFormClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(OldCalendarYearFormTest, NewFormTakesItsYearAccountsAndRates)
{
    Form& block = Make();
    EXPECT_TRUE(block.Switch(Form::kUpdateRates));
    for (int id : {1630, 1400, 1420, 1440})
        EXPECT_EQ(block.Text(id).GetText(), "2024-01-01 - 2024-12-31") << id;
    const std::pair<int, int> accounts[] = {{1501, 7571}, {1601, 2951}, {1502, 7572}, {1602, 2959}, {1503, 1689},
                                            {1603, 7571}, {1504, 1688}, {1604, 7572}, {2180, 7571}, {3190, 2959}};
    for (const auto& [cell, account] : accounts)
        EXPECT_EQ(block.Long(cell).GetValue(), account) << cell;
    // "#" marks the rates the file lacks for 2024, while "0.0000" is a real rate of zero. The two
    // must not be confused, since a wage sum under a missing rate makes the premium invalid and
    // one under a zero rate gives 0.
    const std::pair<int, const char*> rates[] = {
        {1104, "0.4900"}, {1105, "4.5000"}, {1106, "30.0000"}, {1107, "0.0000"}, {2080, "4.5000"},
        {2090, "30.0000"}, {1406, "0.0000"}, {1103, "0.2600"}, {2070, "0.2600"}, {1101, "#"}, {1113, "#"}, {3070, "#"}};
    for (const auto& [cell, text] : rates)
        EXPECT_EQ(V(block, cell), text) << cell;
    EXPECT_EQ(block.Cells().Lookup(1101)->status, 0) << "a missing rate is open for typing";
    EXPECT_NE(block.Cells().Lookup(1105)->status, 0) << "a rate from the file is locked";
    EXPECT_EQ(block.Cells().Lookup(3070)->status, 0);
    EXPECT_EQ(V(block, 1203), "0") << "no wage sum: no premium, whatever the rate";
    EXPECT_EQ(V(block, 2210), "0");
}

TEST_F(OldCalendarYearFormTest, BothPagesAndTheDeclarationItem)
{
    Form& block = Filled();
    // Page 1: 1 480 - 1 000 = 480 is a debt in 1701 and 7 500 - 8 000 = -500 a claim in 1704,
    // together -20 in 1460. Page 2: 60 000 x 4.5 % = 2 700 and 5 000 x 30 % = 1 500 give 4 200 in
    // 2170, and 3 900 + 100 + 195 give 4 195 in 2160. The declaration item is 4 200 - 500 = 3 700;
    // the 480 and the 4 195 are not part of it.
    const std::pair<int, const char*> expected[] = {
        {1204, "980"},  {1205, "4500"}, {1206, "3000"}, {1207, "0"},    {1317, "500"},  {1410, "8980"},
        {1460, "-20"},  {1701, "480"},  {1703, ""},     {1702, ""},     {1704, "500"},  {2050, "65000"},
        {3050, "20000"}, {4070, "4000"}, {3080, "2700"}, {3090, "1500"}, {3100, "0"},    {4130, "195"},
        {4140, "0"},    {2150, "8295"}, {3150, "100"},  {4150, "8395"}, {2160, "4195"}, {2170, "4200"},
        {4180, "4195"}, {4190, "4200"}, {2210, "3700"}, {2220, "3700"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(V(block, cell), text) << cell;
}

TEST_F(OldCalendarYearFormTest, SettlementOfZeroKeepsOffsettingDebtAndClaim)
{
    Form& block = Filled();
    // With 7 980 paid, the second group ends at 7 500 - 7 980 = -480, which cancels the 480 owed
    // in the first. The net is zero, yet both rows must keep their amounts because they are booked
    // on different accounts.
    Type(block, 1450, "7980");
    EXPECT_EQ(V(block, 1460), "0");
    EXPECT_EQ(V(block, 1701), "480");
    EXPECT_EQ(V(block, 1704), "480");
    EXPECT_EQ(V(block, 2210), "3720") << "4 200 - 480";
    // A rate that is missing under a wage sum leaves nothing to book on.
    Type(block, 1001, "1000");
    EXPECT_EQ(V(block, 1201), "#");
    EXPECT_EQ(V(block, 1460), "#");
    EXPECT_EQ(V(block, 1701), "#");
    BookingProposals out;
    EXPECT_EQ(block.CollectBookingProposals(out), 0) << "nothing is booked on a settlement that is not a value";
}

TEST_F(OldCalendarYearFormTest, ProposalsForDebtsAndClaims)
{
    Form& block = Filled();
    // A credit balance is negative in the ledger fake, so -675 counts as debt already booked and
    // lowers the proposal.
    ledger.balances[2951] = Kr("-675");
    BookingProposals out;
    // Six entries are three pairs, each a balance account followed by its counter account: 2951
    // with 7571, 2959 with 7572 and 1688 with 7572. The first group has no claim, so 1689 does not
    // appear.
    ASSERT_EQ(6, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2951);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(T(out[0].amount), "4000.00") << "480 + 4 195 less the 675 already booked";
    EXPECT_EQ(out[1].account, 7571);
    EXPECT_EQ(out[2].account, 2959);
    EXPECT_EQ(T(out[2].amount), "4200.00");
    EXPECT_EQ(out[4].account, 1688);
    EXPECT_EQ(out[4].side, kSideDebit) << "the pension claim on the claim account";
    EXPECT_EQ(T(out[4].amount), "-500.00");
    EXPECT_EQ(out[5].account, 7572);
    // No account, or an emptied one, gives no entries.
    Type(block, 1602, "0");
    Type(block, 1504, "");
    out.clear();
    EXPECT_EQ(2, block.CollectBookingProposals(out));
    EXPECT_EQ(block.Long(3190).GetValue(), 0) << "page 2 follows page 1's accounts";
}

TEST_F(OldCalendarYearFormTest, SwitchOffOpensRatesAndOnRefillsThem)
{
    Form& block = Filled();
    // Turning the switch off unlocks the rate cells, so a rate that came from the file can be
    // overwritten and survives a refresh. Turning it on fetches again, and what was typed is
    // replaced wherever the file has a rate for the year.
    Type(block, Form::kUpdateRates, "N");
    EXPECT_EQ(block.Cells().Lookup(1105)->status, 0);
    Type(block, 1105, "5");
    EXPECT_EQ(V(block, 1205), "5000");
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 1105), "5.0000") << "a typed rate stays while the switch is off";
    Type(block, Form::kUpdateRates, "J");
    EXPECT_EQ(V(block, 1105), "4.5000");
    EXPECT_EQ(V(block, 1205), "4500");
    EXPECT_EQ(V(block, 3070), "0.5000") << "a typed missing rate is kept";
    EXPECT_EQ(V(block, 2070), "0.2600") << "a rate the file has is fetched again";
}

TEST_F(OldCalendarYearFormTest, LockedClosingKeepsTextsAndRates)
{
    Form& block = Filled();
    closing.end = CPDate(2025, 12, 31);
    closing.previous = CPDate(2024, 12, 31);
    closing.changed = true;
    closing.locked = true;
    // Written straight into the number, past the edit handling, and different from the file's 4.5.
    // A refresh that fetched rates in spite of the lock would show at once.
    block.Num(1105).SetFromDouble(false, 4, 5.0);
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1630).GetText(), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(V(block, 1105), "5.0000");
    // The same refresh is repeated with nothing but the lock changed, so the new texts can be put
    // down to the unlocking.
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1630).GetText(), "2025-01-01 - 2025-12-31") << "a fiscal-year change rewrites the texts";
    EXPECT_EQ(block.Text(1440).GetText(), "2025-01-01 - 2025-12-31");
    // 2025 has no SAF-LO rates in the file: last year's stay, open, for the
    // user to confirm, and the check lists them.
    EXPECT_EQ(V(block, 1105), "5.0000");
    EXPECT_EQ(V(block, 1106), "30.0000");
    EXPECT_EQ(block.Cells().Lookup(1106)->status, 0);
    EXPECT_EQ(V(block, 1104), "0.4900") << "2025 has a transition-insurance rate";
    const auto& missing = block.MissingRates();
    // The pairs hold the constant's number and the year; 15 and 16 are the SAF-LO rates below and
    // above the limit.
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::make_pair(15, 2025)), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), std::make_pair(16, 2025)), missing.end());
}

TEST_F(OldCalendarYearFormTest, RollOverCarriesTheItemAndRoundTripIsExact)
{
    Form& block = Filled();
    // The item must be moved to its carried cell before the year's cells are emptied, since the
    // recalculation that follows leaves 2210 at 0.
    block.Clear();
    EXPECT_EQ(V(block, Form::kCarriedItem), "3700");
    EXPECT_EQ(V(block, 2210), "0") << "recomputed from the emptied cells";
    EXPECT_EQ(V(block, 1005), "");
    EXPECT_EQ(V(block, 2130), "") << "page 2's typed percentages go";
    EXPECT_EQ(V(block, 1217), "1.2500") << "free-row rates stay";
    EXPECT_EQ(V(block, 3070), "0.5000");
    EXPECT_EQ(V(block, 2070), "0.2600") << "the combined rate of the file again";
    EXPECT_EQ(block.Text(1017).GetText(), "");
    EXPECT_EQ(block.Long(1604).GetValue(), 7572);
    EXPECT_EQ(T(block.ItemForNextForm()), "3700");

    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    WriteFeeSeed("TAMRELL_WRITE_FEE_116_SEED", out);
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvg2010Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, Form::kCarriedItem), "3700") << "the carried item is stored with the closing";
    // Writing the reread collection and comparing the bytes also catches a stored field that no
    // cell expectation above looks at.
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());

    // The newer form created in the rolled-over closing reverses it.
    const int index = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
    auto* newer = dynamic_cast<CBlkUpplupnaSocAvg_2011*>(blocks.GetBlockData(kBlkSocAvg2011Type, index));
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(V(*newer, CBlkUpplupnaSocAvg_2011::kReversedItem), "3700");
}

TEST_F(OldCalendarYearFormTest, WithoutACarriedItemTheNewerFormTakesTheYearsItem)
{
    // The form is not cleared here, so its 3 700 is still the current year's item in 2210 and has
    // not been carried.
    Filled();
    const int index = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
    auto* newer = dynamic_cast<CBlkUpplupnaSocAvg_2011*>(blocks.GetBlockData(kBlkSocAvg2011Type, index));
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(V(*newer, CBlkUpplupnaSocAvg_2011::kReversedItem), "3700");
    // Two older forms: which one is meant is not known, the item is typed.
    Make();
    const int other = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
    auto* third = dynamic_cast<CBlkUpplupnaSocAvg_2011*>(blocks.GetBlockData(kBlkSocAvg2011Type, other));
    ASSERT_NE(third, nullptr);
    // The cell stays empty instead of showing 0 or either form's item, so an ambiguous source is
    // not mistaken for a known amount.
    EXPECT_EQ(V(*third, CBlkUpplupnaSocAvg_2011::kReversedItem), "");
}

// A fiscal year from July 2023 to June 2024: page 1 settles 2023 (no rates of
// that year in the file), page 2 and the accrual page take 2024's.
TEST_F(OldCalendarYearFormTest, BrokenYearSettlesBothCalendarYears)
{
    // Both dates must be set before Make, which copies the end date into the block and refreshes
    // the headers from the closing.
    closing.end = CPDate(2024, 6, 30);
    closing.previous = CPDate(2023, 6, 30);
    Form& block = Make(kBlkSocAvg2010bType);
    block.Page().SetValue(2);
    block.RefreshHeaderCells();
    ASSERT_TRUE(block.IsBrokenYear());
    EXPECT_EQ(block.Text(1630).GetText(), "2023-01-01 - 2023-12-31");
    EXPECT_EQ(block.Text(3440).GetText(), "2024-01-01 - 2024-06-30");
    EXPECT_EQ(V(block, 1105), "4.5000");
    EXPECT_EQ(V(block, 3105), "4.5000");
    EXPECT_EQ(V(block, 2080), "4.5000");
    const std::pair<int, int> accounts[] = {{3501, 7571}, {3601, 2951}, {3504, 1688}, {3604, 7572}, {2190, 7572}};
    for (const auto& [cell, account] : accounts)
        EXPECT_EQ(block.Long(cell).GetValue(), account) << cell;
    EXPECT_EQ(block.Long(5030).GetValue(), 3);
    EXPECT_EQ(block.Long(5530).GetValue(), 4);
    EXPECT_EQ(block.Text(5500).GetText(), "Testbolaget AB");

    Type(block, 1105, "4,5");
    Type(block, 1005, "100000"); // 4 500
    Type(block, 1450, "4000");   // DP1 = 500
    Type(block, 3005, "50000");  // 2 250
    Type(block, 3450, "3000");   // DP2 = -750
    Type(block, 2010, "20000");  // SAF-LO 900
    Type(block, 2070, "6");      // W = 1 200
    // Page 1 leaves 4 500 - 4 000 = 500 and page 2 leaves 2 250 - 3 000 = -750; the accrual adds
    // 20 000 x 4.5 % = 900. The declaration item takes in all three: 500 - 750 + 900 = 650. The 1
    // 200 in 4180 stays outside it.
    const std::pair<int, const char*> expected[] = {
        {1205, "4500"}, {1460, "500"}, {1702, "500"}, {1703, "0"}, {3205, "2250"}, {3460, "-750"},
        {3704, "750"},  {3702, ""},    {4180, "1200"}, {4190, "900"}, {2210, "650"}, {2220, "650"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(V(block, cell), text) << cell;

    BookingProposals out;
    ASSERT_EQ(6, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2951);
    EXPECT_EQ(T(out[0].amount), "1200.00");
    EXPECT_EQ(out[2].account, 2959);
    EXPECT_EQ(T(out[2].amount), "1400.00") << "500 + 900 of pages 1 and 3";
    EXPECT_EQ(out[4].account, 1688);
    EXPECT_EQ(T(out[4].amount), "-750.00") << "page 2's claim on the first page's claim account";

    // Done after the proposals are collected, because the claim above is expected on 1688.
    Type(block, 1504, "1689");
    EXPECT_EQ(block.Long(3504).GetValue(), 1689) << "page 2 follows page 1's accounts";

    CBlkWriter first;
    ASSERT_TRUE(blocks.WriteBlocks(first));
    WriteFeeSeed("TAMRELL_WRITE_FEE_118_SEED", first);
    CBlkCollection read;
    CBlkReader in(first.Data().data(), first.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvg2010bType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 3704), "750");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), first.Data());

    // Clearing comes after the round trip, so the stored record holds a filled form. Page 2's
    // wages go, while its rate and period text remain.
    block.Clear();
    EXPECT_EQ(V(block, Form::kCarriedItem), "650");
    EXPECT_EQ(V(block, 3005), "");
    EXPECT_EQ(V(block, 3105), "4.5000");
    EXPECT_EQ(block.Text(3630).GetText(), "2024-01-01 - 2024-06-30");
}

TEST_F(OldCalendarYearFormTest, CheckListsMissingRatesTheProposalAndTheDeclarationAccount)
{
    Form& block = Filled();
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    // The number of missing rates ahead of the other two findings is not fixed here, so the codes
    // are checked from the end of the list.
    std::vector<int> codes = CheckCodes(list);
    // Missing rates (code 38), the proposal not yet booked (21), then the
    // declaration item 3 700 against the empty account 7572 in 1604 (38).
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), 38);
    EXPECT_EQ(codes[codes.size() - 2], 21);
    EXPECT_EQ(codes.back(), 38);
    Type(block, 1604, "");
    // A fresh list is needed, as the codes from the first run would otherwise remain in it.
    CCheckList without;
    block.AddClosingChecks(without, context);
    codes = CheckCodes(without);
    EXPECT_EQ(codes.back(), 21) << "no declaration account, no comparison";
}
