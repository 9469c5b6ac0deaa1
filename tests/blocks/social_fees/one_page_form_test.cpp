// The one-page forms "109" and "109_2": premiums of the year against the
// preliminary payments, the standard accrual of AFA fees, the total debt or
// claim and its proposal, periods by fiscal year, roll-over, stored record.
#include <gtest/gtest.h>

#include <cstdio>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_one_page.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"
#include "tests/blocks/social_fees/fee_seed.h"

namespace
{
class COnePageClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return end; }
    CPDate GetPreviousClosingDate() const override { return previous; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    CPDate end{2024, 12, 31};
    CPDate previous{2023, 12, 31};
    bool locked = false;
};

// Fixture for both one-page forms, which share one class and differ by block type. Global state is
// set up and taken down around each test in the same way as in the fixture for the older forms.
class OnePageFormTest : public ::testing::Test
{
protected:
    using Form = COnePageFeeForm;
    OnePageFormTest()
    {
        RegisterSocialFeeBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // The balance account starts with a credit of 88, so a proposal has to come out 88 lower
        // than the computed debt. No other accounts than these two get a balance.
        ledger.balances[2940] = Kr("-88");
        ledger.balances[7570] = Kr("0");
    }
    ~OnePageFormTest() override
    {
        // Withdraws the pointer to the closing and empties the shared constant store, so that
        // neither outlives the test that set it up.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The block type picks the form variant. The closing dates have to be in place before the
    // call, since the refresh takes periods and rates from them.
    Form& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<Form*>(blocks.GetBlockData(type, index));
        block.ClosingDate() = closing.end;
        block.RefreshHeaderCells();
        return block;
    }
    static void Type(Form& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(cellId, cellId);
    }
    // Shows an invalid number as "#" and an empty one as "", so a test can tell a missing rate
    // from a cell that was never filled in. Other numbers keep their own decimals.
    static std::string V(Form& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // 2024: SAF-LO 4.5 % and 30 %, transition insurance 0.49 %; the
    // salaried employees' TFA is not in the rates file and is typed.
    Form& Filled(int type)
    {
        // The same cells are typed on both variants, although the second form has no cell 1960;
        // there the 10 000 has no effect on the totals.
        Form& block = Make(type);
        for (const auto& [cell, text] : std::initializer_list<std::pair<int, const char*>>{
                 {1870, "2940"}, {1880, "7570"}, {1003, "100000"}, {1960, "10000"}, {1890, "200000"},
                 {1710, "12345"}, {1730, "1,23"}, {1720, "200"}, {1740, "0,25"}, {1790, "1000"}, {1800, "2"},
                 {1330, "9000"}, {1401, "10000"}, {1402, "1000"}, {1403, "2000"}, {1404, "1000"}, {1505, "1"},
                 {1501, "5000"}, {1610, "100"}})
            Type(block, cell, text);
        return block;
    }

    COnePageClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(OnePageFormTest, NewFormsTakeThePeriodAndRates)
{
    // Both variants must start with the same periods and shared rates, so the expectations run
    // over the two types and the messages name the type that failed.
    for (int type : {kBlkSocAvgFirstType, kBlkSocAvgSecondType})
    {
        Form& block = Make(type);
        EXPECT_TRUE(block.Switch(Form::kUpdateRates));
        for (int id : {1920, 1350, 1360})
            EXPECT_EQ(block.Text(id).GetText(), "2024-01-01 - 2024-12-31") << type << " " << id;
        EXPECT_EQ(block.Text(1930).GetText(), "") << "a calendar year has no accrual period of its own";
        const std::pair<int, const char*> rates[] = {{1103, "4.5000"}, {1900, "0.4900"}, {1104, "0.0000"},
                                                     {1405, "4.5000"}, {1406, "30.0000"}, {1102, "0.2600"}, {1101, "#"},
                                                     {1107, "#"},      {1505, "#"},       {1506, ""}};
        for (const auto& [cell, text] : rates)
            EXPECT_EQ(V(block, cell), text) << type << " " << cell;
        // Missing rates do not spoil an untouched form: without a wage sum under them the total is
        // 0 and not invalid.
        EXPECT_EQ(V(block, 1700), "0");
    }
    EXPECT_EQ(V(Make(kBlkSocAvgFirstType), 1970), "30.0000");
    EXPECT_EQ(Make(kBlkSocAvgSecondType).Cells().Lookup(1960), nullptr) << "one SAF-LO row on the second form";
}

TEST_F(OnePageFormTest, PremiumsAccrualTotalAndProposal)
{
    Form& block = Filled(kBlkSocAvgFirstType);
    // Premiums: 4 500 + 3 000 + 980 + 152 + 1 = 8 633, where 12 345 x 1.23 % = 151.84 is rounded
    // to 152 and 200 x 0.25 % = 0.50 to 1. With the 20 in 1310 that makes 8 653, less 9 000 paid =
    // -347. Accrual: 13 000 x 4.5 % + 1 000 x 30 % = 885, plus 5 000 x 1 % = 50, less the 100 in
    // 1610 = 835. The total is 835 - 347 = 488.
    const std::pair<int, const char*> expected[] = {
        {1203, "4500"}, {1980, "3000"}, {1910, "980"},  {1830, "152"},  {1840, "1"},    {1300, "8633"},
        {1850, "20"},   {1310, "20"},   {1320, "8653"}, {1340, "-347"}, {1407, "885"},  {1507, "50"},
        {1600, "935"},  {1620, "835"},  {1700, "488"}};
    for (const auto& [cell, text] : expected)
        EXPECT_EQ(V(block, cell), text) << cell;
    BookingProposals out;
    ASSERT_EQ(2, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2940);
    EXPECT_EQ(out[0].side, kSideCredit);
    EXPECT_EQ(T(out[0].amount), "400.00") << "488 less the 88 already on the account";
    EXPECT_EQ(out[1].account, 7570);

    Form& second = Filled(kBlkSocAvgSecondType);
    EXPECT_EQ(V(second, 1300), "5633") << "without the upper SAF-LO row";
    // The missing 3 000 carries straight through to the total: 488 - 3 000 = -2 512, which turns
    // the debt into a claim.
    EXPECT_EQ(V(second, 1700), "-2512");

    // A salaried wage sum under a rate the file lacks, not typed, leaves
    // the total open.
    Type(block, 1505, "");
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 1507), "#");
    EXPECT_EQ(V(block, 1700), "#");
    out.clear();
    EXPECT_EQ(0, block.CollectBookingProposals(out));
}

TEST_F(OnePageFormTest, BrokenYearTakesTheAccrualRatesOfTheClosingYear)
{
    // The fiscal year runs from July 2024 to June 2025. Premiums are settled for the whole
    // calendar year 2024 and the accrual covers January to June 2025, so the two parts take their
    // rates from different years.
    closing.end = CPDate(2025, 6, 30);
    closing.previous = CPDate(2024, 6, 30);
    Form& block = Make(kBlkSocAvgSecondType);
    EXPECT_EQ(block.Text(1920).GetText(), "2024-01-01 - 2024-12-31");
    EXPECT_EQ(block.Text(1930).GetText(), "2025-01-01 - 2025-06-30");
    EXPECT_EQ(block.Text(1950).GetText(), "2025-01-01 - 2025-06-30");
    EXPECT_EQ(V(block, 1103), "4.5000") << "premium rates of 2024";
    EXPECT_EQ(V(block, 1405), "#") << "2025 has no SAF-LO rate in the file";
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    WriteFeeSeed("TAMRELL_WRITE_FEE_109_2_SEED", out);
}

TEST_F(OnePageFormTest, RollOverKeepsRatesAndAccountsAndRoundTripIsExact)
{
    // The round trip is done on the filled form, before Clear, so that amounts, typed rates and
    // accounts are all in the stored record.
    Form& block = Filled(kBlkSocAvgFirstType);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    WriteFeeSeed("TAMRELL_WRITE_FEE_109_SEED", out);
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvgFirstType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 1700), "488");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());

    // What can be fetched or would be typed again unchanged stays: rates, typed substitutes for
    // missing ones and the accounts. The year's wage sums and the rates of the free rows go, and
    // the total falls back to 0.
    block.Clear();
    EXPECT_EQ(V(block, 1003), "");
    EXPECT_EQ(V(block, 1730), "") << "typed free-row rates go";
    EXPECT_EQ(V(block, 1505), "1.0000") << "a typed rate the file lacks stays";
    EXPECT_EQ(V(block, 1103), "4.5000");
    EXPECT_EQ(block.Long(1870).GetValue(), 2940);
    EXPECT_EQ(V(block, 1700), "0");

    closing.locked = true;
    Type(block, 1003, "1000");
    // Set directly, without an edit, so the refresh that follows is the one thing that could
    // overwrite it. The lock stops that, while 1 000 x 4.5 % = 45 shows that amounts are still
    // calculated.
    block.Text(1920).SetText("typed");
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1920).GetText(), "typed") << "a locked closing keeps its texts";
    EXPECT_EQ(V(block, 1203), "45") << "editing still computes";
}

TEST_F(OnePageFormTest, OnlyAccountTextAndSwitchEditsCheckTheAccounts)
{
    Form& block = Make(kBlkSocAvgFirstType);
    // Assigned directly so that putting in the unknown account raises no question by itself; the
    // boxes counted below then come from the edits alone.
    block.Long(Form::kBalanceAccount) = 2999; // not in the chart
    // More answers are scripted than the one box expected, so an extra question would show up in
    // the count.
    presenter.answers = {2, 2};
    Type(block, 1003, "1000");
    Type(block, 1330, "10");
    EXPECT_TRUE(presenter.boxes.empty()) << "amount edits ask nothing";
    Type(block, 1920, "2024");
    EXPECT_EQ(presenter.boxes.size(), 1u) << "a text edit checks the accounts";
}

TEST_F(OnePageFormTest, EachRateRowReadsItsConstant)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    // Gives each constant a value made from its own number, so a cell that reads the wrong
    // constant shows which one it took. Constant 1003 is stored as the fraction 0.001003 and
    // appears in the form as 0.1003 per cent. This has to happen before Make, whose refresh
    // fetches the rates.
    for (const CConstantKey& key : CConstantKeyTable::Get().GetKeys())
        store.SetConstant(key.id, 2024, key.id / 1e6);
    // Rate cell and the constant it reads on each form (0: not on it).
    const struct
    {
        // The separate columns matter for 1103 and 1970, where the two forms differ. On the first
        // form 1103 and the accrual's 1405 read the same constant, on the second they do not.
        int cell, first, second;
    } rows[] = {
        {1101, 17, 17},     // TFA, salaried
        {1102, 19, 19},     // AGS, TGL, TFA and AGB of workers combined
        {1103, 15, 1003},   // SAF-LO: under 7.5 IBB on the first form, all wages on the second
        {1970, 16, 0},      // SAF-LO over 7.5 IBB, first form only
        {1104, 1004, 1004}, // premium waiver
        {1105, 25, 25},     // Trygghetsrådet, member
        {1106, 26, 26},     // Trygghetsrådet, adherence agreement
        {1107, 1008, 1008}, // TYA
        {1108, 1009, 1009},
        {1109, 1010, 1010},
        {1110, 1011, 1011},
        {1900, 23, 23},   // transition insurance
        {1405, 15, 15},   // the accrual's AFA rates
        {1406, 16, 16},
        {1505, 17, 17},
    };
    for (int type : {kBlkSocAvgFirstType, kBlkSocAvgSecondType})
    {
        Form& block = Make(type);
        for (const auto& row : rows)
        {
            const int constant = type == kBlkSocAvgFirstType ? row.first : row.second;
            if (!constant)
                continue;
            char expected[16];
            // The stored fraction times 100 is the percentage, hence the division by 1e4 here
            // against 1e6 above. Four decimals match the rate cells and keep neighbouring
            // constants apart: 15 gives 0.0015 and 16 gives 0.0016.
            std::snprintf(expected, sizeof expected, "%.4f", constant / 1e4);
            EXPECT_EQ(V(block, row.cell), expected) << type << " " << row.cell;
        }
    }
}
