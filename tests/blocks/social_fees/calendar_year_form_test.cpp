// The calendar-year form "124": the annual settlement split into insurance
// fees and pension, the premiums on accrued wages, the totals of both pages
// and the declaration item, its proposals, roll-over and stored record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "report/model/report_closing.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CCalendarClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2024, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2023, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    bool FiscalYearChanged() const override { return changed; }
    bool locked = false;
    // Answers FiscalYearChanged. While set, a header refresh may overwrite a period the user
    // typed; while clear, the typed text is kept.
    bool changed = false;
};

// Each test starts with an empty collection and a freshly configured constant store. The store and
// the closing pointer are process-wide, so the destructor has to reset them or the next fixture
// would inherit this one's setup.
class CalendarYearFormTest : public ::testing::Test
{
protected:
    using Form = CBlkUpplupnaSocAvg_2011;
    CalendarYearFormTest()
    {
        // Comes before any Make, which asks the collection for the form by type number alone.
        RegisterSocialFeeBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        // An empty callback swallows the store's reports, so rates absent from the file do not
        // clutter the test's output.
        store.SetReportFunc([](const std::string&) {});
        // Returns the same path whatever is asked for. The 2024 figures in that file are what the
        // tests below expect.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        // These are the accounts a new form proposes. They have to exist in the fake ledger to be
        // taken, and their zero balances make a proposal equal the computed amount.
        for (int account : {7571, 2951, 7572, 2959, 1689, 1688})
            ledger.balances[account] = Kr("0");
    }
    ~CalendarYearFormTest() override
    {
        // The closing is still alive here, since members are destroyed after this body.
        // Withdrawing it first leaves no pointer to it while the blocks go.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The reference stays owned by the collection and is valid as long as the fixture keeps it.
    // The refresh follows the date, from which it derives the captions and the year of the rates.
    Form& Make()
    {
        const int index = blocks.CreateBlock(kBlkSocAvg2011Type, false, true);
        auto& block = *dynamic_cast<Form*>(blocks.GetBlockData(kBlkSocAvg2011Type, index));
        block.ClosingDate() = CPDate(2024, 12, 31);
        block.RefreshHeaderCells();
        return block;
    }
    // Both calls are needed to act like an entry in the window: the first stores the text, the
    // second carries it into the totals that V reads.
    static void Type(Form& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    // An invalid number gives "#", an empty one "", and anything else all its decimals, without a
    // thousands separator. Amounts thus read "4600" and rates "4.5000", and an empty cell can be
    // told from a computed 0.
    static std::string V(Form& block, int id)
    {
        const CNum& n = block.Num(id);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(n.GetDecimals(), '.', kNumSepNone);
    }
    // TGL and SAF-LO on both pages, preliminary payments on page 1.
    Form& Filled()
    {
        Form& block = Make();
        Type(block, 1050, "100000"); // TGL 0.1 %: 100
        Type(block, 1110, "100000"); // SAF-LO 4.5 %: 4 500
        Type(block, 1750, "40");
        Type(block, 1770, "5000");
        Type(block, 3030, "20000"); // 20
        Type(block, 3090, "20000"); // 900
        // Last year's declaration item, to be compared with this year's 400.
        Type(block, 3960, "1000");
        return block;
    }

    CCalendarClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(CalendarYearFormTest, NewFormTakesItsYearAndRates)
{
    Form& block = Make();
    EXPECT_TRUE(block.Switch(Form::kUpdateRates));
    EXPECT_FALSE(block.Switch(Form::kPaidPage1));
    EXPECT_EQ(block.Long(1820).GetValue(), 1688);
    EXPECT_EQ(block.Long(3790).GetValue(), 2959);
    // All four captions must show the same period, since the fiscal year and the calendar year
    // coincide here.
    for (int id : {1000, 1720, 1740, 1760})
        EXPECT_EQ(block.Text(id).GetText(), "2024-01-01 - 2024-12-31") << id;
    EXPECT_EQ(block.Text(1920).GetText(), "År 2024");
    EXPECT_EQ(V(block, 1870), "57300");
    // 7.5 times the price base amount: 57 300 x 7.5 = 429 750.
    EXPECT_EQ(V(block, 1890), "429750");
    EXPECT_EQ(V(block, 1280), "0.1000");
    EXPECT_EQ(V(block, 3260), "0.1000") << "page 2 copies page 1";
    // A missing rate is shown as invalid, whereas the next row's 0 is a real value from the file.
    // The distinction decides whether the cell is open for typing.
    EXPECT_EQ(V(block, 1240), "#") << "white-collar TFA has no value in the rates file";
    EXPECT_EQ(V(block, 1270), "0.0000") << "the workers' AGS of 2024, a sourced 0";
    EXPECT_EQ(block.Cells().Lookup(1240)->status, 0) << "open for typing";
    EXPECT_NE(block.Cells().Lookup(1280)->status, 0);
}

TEST_F(CalendarYearFormTest, SettlementSplitsInsuranceAndPension)
{
    Form& block = Filled();
    EXPECT_EQ(V(block, 1730), "4600");
    // 4 600 less the advances 40 and 5 000. The sum alone would hide that fees are still owed
    // while too much pension was paid, so the following cells show the two parts separately.
    EXPECT_EQ(V(block, 1780), "-440");
    EXPECT_EQ(V(block, 1930), "60") << "DI = 100 - 40";
    EXPECT_EQ(V(block, 1950), "");
    EXPECT_EQ(V(block, 1940), "");
    EXPECT_EQ(V(block, 1960), "500") << "DP = 4 500 - 5 000";
    EXPECT_EQ(V(block, 3700), "920");
    EXPECT_EQ(V(block, 3820), "80") << "20 + DI";
    // X is page 1's pension result, here the claim of 500 with a minus sign: 900 - 500 = 400.
    EXPECT_EQ(V(block, 3830), "400") << "900 + X";
    EXPECT_EQ(V(block, 3840), "480");
    EXPECT_EQ(V(block, 3750), "400");
    EXPECT_EQ(V(block, 3770), "");
    // Last year's 1 000 less this year's 400 is a decrease of 600. The cell for an increase stays
    // empty.
    EXPECT_EQ(V(block, 3771), "600");
    EXPECT_EQ(block.Text(1913).GetText(), "1)");
}

TEST_F(CalendarYearFormTest, PaidSwitchesMergeThePensionPart)
{
    Form& block = Filled();
    Type(block, Form::kPaidPage1, "J");
    EXPECT_EQ(V(block, 1770), "") << "the pension advance goes";
    // With the pension advance gone only the 40 is deducted: 4 600 - 40 = 4 560, and the pension
    // is part of the fee row.
    EXPECT_EQ(V(block, 1930), "4560");
    EXPECT_EQ(V(block, 1950), "0");
    EXPECT_EQ(V(block, 1940), "");
    EXPECT_EQ(V(block, 1960), "");
    EXPECT_NE(block.Cells().Lookup(1800)->status, 0);
    // Page 2 follows its own switch. Its 20 + 900 = 920 then stands as one fee debt, and the cells
    // that held the split are emptied.
    Type(block, Form::kPaidPage2, "J");
    EXPECT_EQ(V(block, 3700), "920");
    EXPECT_EQ(V(block, 3800), "920");
    for (int id : {3970, 3720, 3820, 3830})
        EXPECT_EQ(V(block, id), "") << id;
    EXPECT_EQ(block.Text(4003).GetText(), "Summa skuld Fora");
}

TEST_F(CalendarYearFormTest, ProposalsForDebtsAndClaims)
{
    Form& block = Filled();
    BookingProposals out;
    // Three bookings of two entries, with the balance sheet account at the even positions. The
    // assertion also protects the indexing that follows.
    ASSERT_EQ(6, block.CollectBookingProposals(out));
    EXPECT_EQ(out[0].account, 2951);
    EXPECT_EQ(T(out[0].amount), "80.00") << "60 + 20";
    EXPECT_EQ(out[2].account, 2959);
    // Only page 2's pension is a debt. Page 1's claim of 500 is booked separately at the end and
    // does not reduce this amount.
    EXPECT_EQ(T(out[2].amount), "900.00");
    EXPECT_EQ(out[4].account, 1688);
    EXPECT_EQ(out[4].side, kSideDebit) << "the pension claim on the claim account";
    EXPECT_EQ(T(out[4].amount), "-500.00");
    // A settlement of exactly 0 that is a fee debt offset by a pension
    // claim keeps both.
    Type(block, 1770, "4560");
    EXPECT_EQ(V(block, 1780), "0");
    EXPECT_EQ(V(block, 1930), "60");
    EXPECT_EQ(V(block, 1960), "60");
    EXPECT_EQ(V(block, 1940), "");
    EXPECT_EQ(V(block, 1950), "");
}

TEST_F(CalendarYearFormTest, ClearCarriesTheItemAndRoundTripIsExact)
{
    // The record is written before the switch and the roll-over below change the form, so it holds
    // the state that Filled made.
    Form& block = Filled();
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    if (const char* seed = std::getenv("TAMRELL_WRITE_FEE_124_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvg2011Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 3771), "600");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // A second write of what was read must match byte for byte, which also covers cells the test
    // does not look at.
    EXPECT_EQ(second.Data(), out.Data());

    // Makes the carried item tell which pages took part: with page 1 unpaid it would be 900 - 500
    // = 400.
    Type(block, Form::kPaidPage1, "J");
    block.Clear();
    // The roll-over has to take the item before it empties the wage sums and resets the switches,
    // as both go into its calculation.
    EXPECT_EQ(V(block, Form::kReversedItem), "900") << "with page 1 paid only page 2 forms the item";
    EXPECT_FALSE(block.Switch(Form::kPaidPage1));
    EXPECT_EQ(V(block, 1050), "");
    EXPECT_EQ(V(block, 1490), "0") << "premiums are recomputed as 0";
    // Accounts belong to the form rather than to the year, so they are still there after the
    // roll-over.
    EXPECT_EQ(block.Long(1790).GetValue(), 7571);
}

TEST_F(CalendarYearFormTest, StoredSeedReadsBack)
{
    std::ifstream file(TAMRELL_TEST_DATA_DIR "/blocks/corpus/fees_124_v280.bin", std::ios::binary);
    ASSERT_TRUE(file);
    // The empty braces stand for the default iterator, which marks the end of the stream.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    // At least one byte must be left after the leading version byte, which is skipped before the
    // section is read.
    ASSERT_GT(bytes.size(), 1u);
    CBlkCollection read;
    CBlkReader in(bytes.data() + 1, bytes.size() - 1);
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* block = dynamic_cast<Form*>(read.GetBlockData(kBlkSocAvg2011Type, 0));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(V(*block, 3771), "600");
}

TEST_F(CalendarYearFormTest, K2QuestionGuardsPageTwoAndTheNoteFollowsTheRegime)
{
    CNeutralReportClosing report;
    // The report closing is installed for this scope only. It is declared after the report, so it
    // is destroyed first and never refers to a dead object.
    CScopedReportClosing scope(&report);
    report.m_version.SetRegime(3);
    // The accepted answer is shared by all fee forms. It is reset here and again at the end, so
    // that neither an earlier nor a later test finds the question already answered.
    CFeeBlock::K2Accepted() = false;
    Form& block = Make();
    EXPECT_EQ(block.Text(Form::kK2Note).GetText(), "");
    EXPECT_TRUE(block.MayEdit(3030, 0)) << "K3: no question";
    report.m_version.SetRegime(2);
    // A changed regime does not reach the note by itself; a recalculation writes it.
    block.Recalculate(0, 0);
    EXPECT_EQ(block.Text(Form::kK2Note).GetText(),
              "För K2-tamrell ska inte upplupen semesterlöneskuld vara med i beräkningen.");
    EXPECT_TRUE(block.MayEdit(1050, 0)) << "page 1 is not guarded";
    EXPECT_TRUE(block.MayEdit(Form::kPaidPage2, 0)) << "the page-2 switch is not guarded";
    // The answers are used in order: 2 refuses the first edit, 1 accepts the second. A refusal is
    // not remembered, so the second edit asks again, while the third passes on the acceptance.
    // That makes two boxes for three edits.
    presenter.answers = {2, 1};
    EXPECT_FALSE(block.MayEdit(3030, 0));
    EXPECT_TRUE(block.MayEdit(3960, 0));
    EXPECT_TRUE(block.MayEdit(3640, 0));
    EXPECT_EQ(presenter.boxes.size(), 2u);
    CFeeBlock::K2Accepted() = false;
}

TEST_F(CalendarYearFormTest, LockedClosingKeepsCaptionsAndRatesAndADateChangeRewritesThem)
{
    Form& block = Filled();
    closing.locked = true;
    // Set together with the lock to show which one wins: the date change is ignored for as long as
    // the closing is locked.
    closing.changed = true;
    // The switch goes off to let 5 stand in place of the file's rate, then on again, which would
    // fetch the rate if the closing were open.
    Type(block, Form::kUpdateRates, "N");
    Type(block, 1280, "5");
    Type(block, Form::kUpdateRates, "J");
    EXPECT_EQ(V(block, 1280), "5.0000") << "no rates are fetched in a locked closing";
    block.Text(1000).SetText("typed");
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1000).GetText(), "typed");
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1000).GetText(), "2024-01-01 - 2024-12-31") << "the fiscal-year change rewrites the period";
    EXPECT_EQ(V(block, 1280), "0.1000");
    block.Text(1000).SetText("typed");
    closing.changed = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.Text(1000).GetText(), "typed") << "without a date change a typed period stays";
}

// Each rate row reads its own constant: with every constant of 2024 set to
// its id in ten-thousandths of a percent, a row shows the id it read.
TEST_F(CalendarYearFormTest, EachRateRowReadsItsConstant)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    // The store keeps fractions and the form shows percent. Id 17 is stored as 0.000017 and shown
    // as 0.0017, id 1007 as 0.1007. Four decimals are just enough to keep neighbouring ids apart,
    // so a row wired to the wrong constant shows its number.
    for (const CConstantKey& key : CConstantKeyTable::Get().GetKeys())
        store.SetConstant(key.id, 2024, key.id / 1e6);
    // Made after the constants were replaced, because the rates are copied into the cells when the
    // form is made and refreshed.
    Form& block = Make();
    // Page-1 rate cell, its page-2 copy and the constant of the row's
    // insurance or agreement.
    const struct
    {
        int cell, copy, constant;
    } rows[] = {
        {1240, 3230, 17},   // TFA, salaried
        {1250, 3240, 18},   // AGB, salaried
        {1270, 3250, 1007}, // AGS, workers (not 19, the older forms' combined rate)
        {1280, 3260, 20},   // TGL, workers
        {1260, 3270, 21},   // AGB, workers
        {1290, 3280, 22},   // TFA, workers
        {1300, 3290, 23},   // transition insurance, member firm
        {1310, 3300, 24},   // transition insurance, adherence agreement
        {1330, 3320, 15},   // SAF-LO under 7.5 IBB
        {1340, 3330, 16},   // SAF-LO over 7.5 IBB
        {1350, 3340, 1006}, // premium waiver
        {1370, 3360, 25},   // Trygghetsrådet, member
        {1380, 3370, 26},   // Trygghetsrådet, adherence agreement
        {1390, 3380, 27},   // extra pension EIO
        {1400, 3390, 28},   // extra pension EFA
        {1410, 3400, 29},   // extra pension EGA
        {1420, 3410, 30},   // extra pension, painters
    };
    for (const auto& row : rows)
    {
        char expected[16];
        // The same id turned directly into percent, in the four decimals that V gives for a rate.
        std::snprintf(expected, sizeof expected, "%.4f", row.constant / 1e4);
        EXPECT_EQ(V(block, row.cell), expected) << row.cell;
        EXPECT_EQ(V(block, row.copy), expected) << row.copy;
    }
    // The typed rows read none.
    for (int cell : {1320, 1580, 1650, 1660, 1670})
        EXPECT_EQ(block.Cells().Lookup(cell)->status, 0) << cell;
}
