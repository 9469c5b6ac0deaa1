// The standard income on tax allocation reserves "110": the share and the
// floor of the rate by the fiscal year's start, the rates of the generated
// rates file against the published standard-income percentages, the day
// counts of a fiscal year that is not twelve months, and the income handed
// to 060.
#include <gtest/gtest.h>

#include <map>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "closing/constants/constant_handler.h"
#include "closing/constants/rate_functions.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CYearClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return startDate - 1; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate startDate{2025, 1, 1};
    CPDate closingDate{2025, 12, 31};
};

class SchablonTest : public ::testing::Test
{
protected:
    SchablonTest()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
        CTaxFacts facts;
        facts.accountsOfBase = [](int base) {
            return base == 2110 ? std::vector<int>{2110} : base == 2125 ? std::vector<int>{2125} : std::vector<int>{};
        };
        SetTaxFacts(std::move(facts));
        // 1 000 000 of reserves at the start of the year, on two accounts.
        ledger.previous[2110] = Kr("-400000");
        ledger.previous[2125] = Kr("-600000");
        ledger.balances[2110] = Kr("0");
        ledger.balances[2125] = Kr("0");
    }
    ~SchablonTest() override
    {
        SetBlkClosingInfo(nullptr);
        SetTaxFacts({});
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlkSchablonPFond& Make(CBlkCollection& into)
    {
        const int index = into.CreateBlock(kBlkSchablonPFondType, false, true);
        auto& block = *dynamic_cast<CBlkSchablonPFond*>(into.GetBlockData(kBlkSchablonPFondType, index));
        block.ClosingDate() = closing.closingDate;
        block.UpdatePeriod();
        return block;
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }

    CYearClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
};
} // namespace

TEST_F(SchablonTest, TheRateOfEachYearIsThePublishedStandardIncomePercentage)
{
    // periodiseringsfond_schablonintakt_procent of resources/tables/rates.tsv
    // (calendar fiscal years), to two decimals.
    const std::map<int, const char*> published = {{2016, "0.47"}, {2017, "0.36"}, {2018, "0.36"}, {2019, "0.51"},
                                                  {2020, "0.50"}, {2021, "0.50"}, {2022, "0.50"}, {2023, "1.94"},
                                                  {2024, "2.62"}, {2025, "1.96"}, {2026, "2.55"}};
    for (const auto& [year, percent] : published)
    {
        closing.startDate = CPDate(year, 1, 1);
        closing.closingDate = CPDate(year, 12, 31);
        CBlkCollection blocks;
        CBlkSchablonPFond& block = Make(blocks);
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kRateUsed)), percent) << year;
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kReserves)), "1000000");
    }
}

TEST_F(SchablonTest, ShareFloorAndTheLengthOfTheFiscalYear)
{
    const struct
    {
        CPDate start, end;
        const char *share, *used, *yearIncome;
        int days, yearDays;
        const char* income;
        bool adjusted; // the rate text says "Justerad": the floor raised it
    } cases[] = {
        // 2018's 0.49 % raised to 0.50 %, of which 72 %.
        {CPDate(2018, 1, 1), CPDate(2018, 12, 31), "0.720", "0.36", "3600", 365, 365, "3600", true},
        // From 2019 the whole rate; 2020's -0.09 % is raised to 0.50 %.
        {CPDate(2019, 7, 1), CPDate(2020, 6, 30), "1.000", "0.50", "5000", 366, 366, "5000", true},
        // 18 months: 547 of 365 days of the twelve-month amount, cut.
        {CPDate(2020, 1, 1), CPDate(2021, 6, 30), "1.000", "0.50", "5000", 547, 365, "7493", true},
        // A start in 2016: no floor; 72 % of 0.65 % is 0.468 %, not the
        // 0.47 % the rate cell shows: 1 000 000 x 0.468 % = 4 680.
        {CPDate(2016, 1, 1), CPDate(2016, 12, 31), "0.720", "0.47", "4680", 366, 366, "4680", false},
        // 2017: 72 % of the raised 0.50 % is 0.36 % exactly.
        {CPDate(2017, 1, 1), CPDate(2017, 12, 31), "0.720", "0.36", "3600", 365, 365, "3600", true},
        // 2015 (30 November 2014: 0.90 %): 72 % is 0.648 %, 6 480 kronor.
        {CPDate(2015, 1, 1), CPDate(2015, 12, 31), "0.720", "0.65", "6480", 365, 365, "6480", false},
        // 2025: 1.96 % lies above the floor; nothing was adjusted.
        {CPDate(2025, 1, 1), CPDate(2025, 12, 31), "1.000", "1.96", "19600", 365, 365, "19600", false},
    };
    for (const auto& c : cases)
    {
        closing.startDate = c.start;
        closing.closingDate = c.end;
        CBlkCollection blocks;
        CBlkSchablonPFond& block = Make(blocks);
        SCOPED_TRACE(c.end.GetYear());
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kShare)), c.share);
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kRateUsed)), c.used);
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kYearIncome)), c.yearIncome);
        EXPECT_EQ(block.Days(CBlkSchablonPFond::kDays).GetValue(), c.days);
        EXPECT_EQ(block.Days(CBlkSchablonPFond::kYearDays).GetValue(), c.yearDays);
        EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kResult)), c.income);
        EXPECT_EQ(block.Text(CBlkSchablonPFond::kRateText).GetText().find("Justerad") != std::string::npos,
                  c.adjusted);
    }
}

TEST_F(SchablonTest, TheComputationLineShowsTheRateItMultipliesBy)
{
    closing.startDate = CPDate(2016, 1, 1);
    closing.closingDate = CPDate(2016, 12, 31);
    CBlkCollection blocks;
    CBlkSchablonPFond& block = Make(blocks);
    const std::string line = block.Text(1270).GetText();
    EXPECT_NE(line.find("0,468 %"), std::string::npos) << line;
    closing.startDate = CPDate(2025, 1, 1);
    closing.closingDate = CPDate(2025, 12, 31);
    CBlkCollection later;
    const std::string whole = Make(later).Text(1270).GetText();
    EXPECT_NE(whole.find("1,96 %"), std::string::npos) << "two decimals at least: " << whole;
}

TEST_F(SchablonTest, AYearWithoutARateIsInvalidNotZero)
{
    closing.startDate = CPDate(2030, 1, 1);
    closing.closingDate = CPDate(2030, 12, 31);
    CBlkCollection blocks;
    CBlkSchablonPFond& block = Make(blocks);
    EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kRateUsed)), "#");
    EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kResult)), "#");
    EXPECT_NE(block.Text(CBlkSchablonPFond::kRateText).GetText().find("#"), std::string::npos);
}

TEST_F(SchablonTest, TheIncomeReachesTheReserveAppendixAndTheReturn)
{
    CBlkCollection blocks;
    const int index = blocks.CreateBlock(kBlk060Type, false, true);
    auto& reserve = *dynamic_cast<CBlk060*>(blocks.GetBlockData(kBlk060Type, index));
    CBlkSchablonPFond& block = Make(blocks);
    // 2025: 1.96 % of 1 000 000.
    EXPECT_EQ(V(block.Amount(CBlkSchablonPFond::kResult)), "19600");
    EXPECT_EQ(V(reserve.Amount(CBlk060::kStandardIncome)), "19600");
    const std::vector<STaxReturnField> fields = block.GetTaxReturnFields();
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].fieldCode, "7654");
    EXPECT_EQ(V(fields[0].amount), "19600.00");
}

TEST_F(SchablonTest, TheTaxRatesOfTheGeneratedRatesFile)
{
    // resources/tables/rates.tsv: id 3 the average borrowing rate of the year
    // before (a negative one counts as 0 from 2021), id 4 the rate of 30
    // November the year before (2000 the rate of 30 November 1999), id 5 the yield tax on pension funds, id 6 on
    // capital insurance; a year the table lacks is invalid, never 0.
    const struct
    {
        int id, year;
        const char* percent;
    } cases[] = {{3, 2020, "0.03"},  {3, 2021, "0.00"}, {3, 2025, "2.15"},  {3, 2022, "#"},
                 {4, 2025, "1.96"},  {4, 2026, "2.55"}, {4, 2000, "5.57"},     {5, 2025, "15.00"},
                 {5, 2012, "#"},     {6, 2025, "30.00"}, {6, 2000, "27.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(V(MakeRateNum2(c.id, c.year)), c.percent) << c.id << " " << c.year;
}
