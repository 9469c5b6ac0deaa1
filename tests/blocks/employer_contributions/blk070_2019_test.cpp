// The 2019 employer-contribution appendix "070_2019": captions and rates
// by the year, the contributions of a month, the regional deduction, the
// running Summa column, the cell states, the closing check and the stored
// record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "check/check.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
using Page = CBlk070_2019Variabler;

// The closing the blocks read through the global pointer. Dates and lock are open to change
// because many tests make or refresh a block after moving the year; the start values give the
// calendar year 2020.
class CYearClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    CPDate closingDate{2020, 12, 31};
    CPDate previousDate{2019, 12, 31};
    bool locked = false;
};

// Each test gets a new closing, presenter and block collection, but the constant store and the
// closing pointer are shared by the whole program, so the constructor sets them and the destructor
// clears them.
class Blk070_2019Test : public ::testing::Test
{
protected:
    Blk070_2019Test()
    {
        // Registration comes before the first CreateBlock, and the closing pointer before the
        // first refresh, which reads the dates through it.
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070_2019Test() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
        // Only a test that called WithoutRate has a file to remove; for the others the name is
        // empty.
        if (!m_file.empty())
            std::filesystem::remove(m_file);
    }
    // The shipped rates file with one year of one rate unknown ("#"), as a
    // file that no checked source covers yet reads.
    void WithoutRate(const std::string& name, int year)
    {
        // Read in binary, so that line ends and letters outside ASCII go into the copy unchanged.
        std::ifstream in(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal", std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        // The leading "#" and the closing blank make the search hit a whole keyword and a whole
        // year, so a longer keyword that ends alike does not match.
        const std::string row = "#" + name + " " + std::to_string(year) + " ";
        const std::size_t at = text.find(row);
        // If the row is not in the rates file the replacement must not run, since npos is no
        // position in the text.
        ASSERT_NE(at, std::string::npos) << row;
        const std::size_t end = text.find_first_of("\r\n", at);
        // Only the value after the keyword and year is replaced, up to the line end: the row keeps
        // its place and its line break.
        text.replace(at + row.size(), end - at - row.size(), "#");
        // The process id in the name keeps test processes that run side by side from writing over
        // each other's file.
        m_file = (std::filesystem::temp_directory_path() /
                  ("blk070_rates_" + std::to_string(::getpid()) + ".mal")).string();
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the store is told about it.
        std::ofstream(m_file, std::ios::binary) << text;
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        // The lambda takes its own copy of the path, so the store does not depend on the fixture's
        // string.
        const std::string file = m_file;
        store.SetPathFunc([file](int) { return file; });
    }
    std::string m_file;
    // Makes a block and refreshes it against the closing as it stands now, so a test that needs
    // another year calls Year first. The block stays in the fixture's collection, where the
    // closing checks and WriteBlocks find it.
    CBlk070_2019& Make()
    {
        const int index = blocks.CreateBlock(kBlk070_2019Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2019*>(blocks.GetBlockData(kBlk070_2019Type, index));
        block.RefreshHeaderCells();
        return block;
    }
    // A closing whose closing date lies in `year`.
    void Year(int year)
    {
        // A whole calendar year, so the start and the end of the fiscal year fall in the same year
        // and the year option makes no difference.
        closing.closingDate = CPDate(year, 12, 31);
        closing.previousDate = CPDate(year - 1, 12, 31);
    }
    static void Type(CBlk070_2019& block, int cellId, const char* text)
    {
        // A return other than 1 fails with the cell id in the message. The recalculation then
        // carries the value on to the contributions and the Summa of both pages.
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(CBlk070_2019& block, int page, int local)
    {
        const CNum& n = block.PageAt(page).Num(local);
        // A missing rate must show as "#" and not as "" or "0", so the invalid case is asked about
        // before the empty one.
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    static int State(CBlk070_2019& block, int id)
    {
        const CBlkCellDesc* desc = block.Cells().Lookup(id);
        // An id without a cell description gives -1, so a wrong id shows up as a failed comparison
        // and not as a null pointer.
        return desc ? desc->status : -1;
    }

    CYearClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk070_2019Test, NewBlockHasTwoFixedPagesAndCaptionsOfTheYear)
{
    CBlk070_2019& block = Make();
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_FALSE(block.MayChangePages());
    // Only January carries the year; the other captions end in a blank. The period cells lie ten
    // ids apart, so + 50 is the sixth month of a page, June or December.
    EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText).GetText(), "Jan 2020");
    EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText + 10).GetText(), "Feb ");
    EXPECT_EQ(block.PageAt(1).Text(Page::kPeriodText).GetText(), "Jul ");
    EXPECT_EQ(block.PageAt(1).Text(Page::kPeriodText + 50).GetText(), "Dec ");
    EXPECT_EQ(block.PageAt(1).Text(Page::kPeriodCopy + 50).GetText(), "Dec ");
    EXPECT_EQ(V(block, 0, Page::kRegionalPercent), "10.00");
    EXPECT_EQ(V(block, 1, Page::kRegionalPercent), "0.00") << "page 2 keeps no percentage of its own";
}

TEST_F(Blk070_2019Test, RatesByMonthFromTheRatesFile)
{
    struct Case
    {
        int year;
        const char *older1, *born1937_1, *older2, *born1937_2;
    };
    // The rates file: the older band 16.36 % until 2019 and 10.21 % from
    // 2020; the payroll tax for those born 1937 or earlier 6.15 % until
    // June 2019, none after.
    const Case cases[] = {{2018, "16.36", "6.15", "16.36", "6.15"},
                          {2019, "16.36", "6.15", nullptr, "0.00"},
                          {2020, "10.21", "0.00", "10.21", "0.00"}};
    for (const Case& c : cases)
    {
        // The year is set before Make, because the new block takes its rates from the closing in
        // the refresh there.
        Year(c.year);
        CBlk070_2019& block = Make();
        for (int p = 0; p < 6; ++p)
        {
            EXPECT_EQ(V(block, 0, Page::RateOf(p)), "31.42") << c.year;
            EXPECT_EQ(V(block, 0, Page::RateOf(p) + 1), c.older1) << c.year;
            EXPECT_EQ(V(block, 0, Page::RateOf(p) + 3), c.born1937_1) << c.year;
            if (c.older2)
            {
                EXPECT_EQ(V(block, 1, Page::RateOf(p) + 1), c.older2) << c.year;
            }
            EXPECT_EQ(V(block, 1, Page::RateOf(p) + 3), c.born1937_2) << c.year;
            EXPECT_EQ(State(block, Page::RateOf(p)), kCellStatusReadOnly) << "a rate of the file is not typed over";
        }
    }
}

TEST_F(Blk070_2019Test, MissingRateIsOpenInvalidAndListedOnlyWhereItIsNeeded)
{
    // No checked rate for employers without a permanent establishment (id
    // 12) in 2025.
    WithoutRate("ARBETSGIVARAVGIFTERUTL", 2025);
    Year(2025);
    CBlk070_2019& block = Make();
    const int rate = Page::RateOf(0) + 2;
    // The unknown rate is invalid, not zero: a zero would count as a real rate and give a
    // contribution of nothing.
    EXPECT_EQ(V(block, 0, rate), "#");
    EXPECT_EQ(State(block, rate), kCellStatusNormal) << "open for typing";
    CLedgerFake ledger;
    CCheckContextFake context(blocks, ledger);
    {
        CCheckList list;
        block.AddClosingChecks(list, context);
        // A missing rate is reported only once a base depends on it, and this block has no amounts
        // typed yet.
        EXPECT_EQ(list.GetSize(), 0) << "no base needs the rate";
    }
    // 10 000 of pay with 1 000 in the third base makes January need the missing rate.
    Type(block, Page::Wage(0), "10000");
    Type(block, Page::Base(0) + 2, "1000");
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 2), "#");
    // The invalid rate spreads to its contribution and on to the month's sum, although the
    // full-rate part of the sum is known.
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 9), "#") << "no sum on a missing rate";
    {
        // AddClosingChecks adds to the list it is given, so each check starts with a new one.
        CCheckList list;
        block.AddClosingChecks(list, context);
        EXPECT_EQ(CheckCodes(list), std::vector<int>{38});
    }
    // Typed with a decimal comma, read back with the point that V asks FormatText for.
    Type(block, rate, "20,00");
    block.RefreshHeaderCells();
    EXPECT_EQ(V(block, 0, rate), "20.00") << "a typed rate stays through the refresh";
    // 1 000 x 20 % = 200: the typed rate takes the place of the missing one, and the finding is
    // gone below.
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 2), "200");
    CCheckList list;
    block.AddClosingChecks(list, context);
    EXPECT_EQ(list.GetSize(), 0);
}

// The shipped version's program year over a closing of the year after it:
// the rates file holds that year's rates, but this version does not use
// them, and the message and the finding say so instead of calling the rate
// missing from the file.
TEST_F(Blk070_2019Test, AClosingAfterTheShippedProgramYearSaysTheVersionDoesNotUseItsRates)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    // The program year comes from the version here, not from the fixed 2026 of the fixture, so the
    // test moves along with each new version.
    store.SetProgramYear(GetProgramYearFromVersion());
    std::vector<std::string> reports;
    // The reports the fixture swallows are collected here, because their wording is what is
    // tested.
    store.SetReportFunc([&](const std::string& text) { reports.push_back(text); });
    const int programYear = store.GetProgramYear();
    ASSERT_GE(programYear, 2025);
    // One year past the program year is the first year whose rates this version leaves unused.
    Year(programYear + 1);
    CBlk070_2019& block = Make();
    Type(block, Page::Wage(0), "10000");
    EXPECT_EQ(V(block, 0, Page::RateOf(0)), "#");
    EXPECT_EQ(V(block, 0, Page::Compute(0)), "#");
    const std::string after = "använder inte procentsatser för år efter " + std::to_string(programYear);
    // A loop over an empty list would pass without checking a thing, so at least one report is
    // required first.
    ASSERT_FALSE(reports.empty());
    for (const std::string& report : reports)
    {
        // Each report must name the last year in use, and none may say "saknas", which would blame
        // the rates file.
        EXPECT_NE(report.find(after), std::string::npos) << report;
        EXPECT_EQ(report.find("saknas"), std::string::npos) << report;
    }
    CLedgerFake ledger;
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    int rateFindings = 0;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const std::string& text = list.GetAt(i)->GetReferens();
        // The list may hold findings about other matters; only those about a rate are held to the
        // wording, and they are counted so that none at all is a failure.
        if (text.find("Procentsats") == std::string::npos)
            continue;
        ++rateFindings;
        EXPECT_NE(text.find(after), std::string::npos) << text;
        EXPECT_NE(text.find("nyare version"), std::string::npos) << text;
        EXPECT_EQ(text.find("saknas i procentfilen"), std::string::npos) << text;
    }
    EXPECT_GT(rateFindings, 0);
}

// The closing check names a missing rate as the store's message does, by
// its keyword and year, in its heading and its text; only a year after the
// program year is one this version does not use, never the program year
// itself. Over the shipped rates file, which has no rate of employers
// without an establishment for 2025.
TEST_F(Blk070_2019Test, TheCheckNamesAMissingRateAsTheStoreDoes)
{
    struct Case
    {
        int programYear;
        const char *heading, *text;
    };
    // The closing year is 2025 in the three cases. Program years 2025 and 2026 use that year's
    // rates, so only the blanked one is missing. With 2024 the whole year lies beyond the program,
    // and the finding already names the full rate.
    const Case cases[] = {
        {2025, ": procentsatsen ARBETSGIVARAVGIFTERUTL saknas för år 2025",
         "\tProcentsatsen ARBETSGIVARAVGIFTERUTL saknas för år 2025 i procentfilen. Skriv in den i bilagan."},
        {2026, ": procentsatsen ARBETSGIVARAVGIFTERUTL saknas för år 2025",
         "\tProcentsatsen ARBETSGIVARAVGIFTERUTL saknas för år 2025 i procentfilen. Skriv in den i bilagan."},
        {2024, ": procentsatsen ARBETGIVARAVGIFTER för år 2025 används inte",
         "\tProcentsatsen ARBETGIVARAVGIFTER för år 2025 används inte: den här programversionen använder inte "
         "procentsatser för år efter 2024. Skriv in den i bilagan eller använd en nyare version av programmet."},
    };
    // The blanked file is set once, before the loop; the cases then change only the program year.
    WithoutRate("ARBETSGIVARAVGIFTERUTL", 2025);
    for (const Case& c : cases)
    {
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // Cleared before the program year changes, so that no rate looked up under the previous
        // case is used again.
        store.Clear();
        store.SetProgramYear(c.programYear);
        Year(2025);
        // A collection for each case keeps the blocks of earlier cases out of this check.
        CBlkCollection own;
        const int index = own.CreateBlock(kBlk070_2019Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2019*>(own.GetBlockData(kBlk070_2019Type, index));
        block.RefreshHeaderCells();
        // Pay of 10 000 needs the full rate and the 1 000 below it the rate for employers without
        // an establishment, so either rate can give the finding.
        Type(block, Page::Wage(0), "10000");
        Type(block, Page::Base(0) + 2, "1000");
        CLedgerFake ledger;
        CCheckContextFake context(own, ledger);
        CCheckList list;
        block.AddClosingChecks(list, context);
        const CCheck* finding = nullptr;
        for (int i = 0; i < list.GetSize(); ++i)
            if (list.GetAt(i)->GetReferens() == c.text)
                finding = list.GetAt(i);
        ASSERT_NE(finding, nullptr) << "program year " << c.programYear;
        const std::string& heading = finding->GetText();
        const std::string suffix = c.heading;
        // Only the end of the heading is fixed, but something must stand before it, so it has to
        // be longer than the expected part.
        EXPECT_TRUE(heading.size() > suffix.size() &&
                    heading.compare(heading.size() - suffix.size(), suffix.size(), suffix) == 0)
            << heading << " (program year " << c.programYear << ")";
        // The general wording without a keyword must not appear. The expected headings do not
        // contain it, since there the word is "procentsatsen" and the keyword follows.
        for (int i = 0; i < list.GetSize(); ++i)
            EXPECT_EQ(list.GetAt(i)->GetText().find("procentsats saknas"), std::string::npos);
    }
}

TEST_F(Blk070_2019Test, BirthYearsInTheCaptions)
{
    struct Case
    {
        int year;
        const char *older, *full, *deduction;
    };
    // The last older birth year is the year less one less the age limit: 2022 - 1 - 65 = 1956 and
    // 2023 - 1 - 66 = 1956, so the caption stands still when the limit rises. The deduction starts
    // the year after and ends 27 years before the form's year, as 2022 - 27 = 1995.
    const Case cases[] = {
        {2022, "Arbetsgivaravgifter för födda 1938-1956", "Full arbetsgivaravgift för födda 1957 el. senare",
         "Avdrag för födda 1957 - 1995"},
        {2023, "Arbetsgivaravgifter för födda 1938-1956", "Full arbetsgivaravgift för födda 1957 el. senare",
         "Avdrag för födda 1957 - 1996"},
        // 66 at the start of 2025: born 1958 or earlier.
        {2025, "Arbetsgivaravgifter för födda 1938-1958", "Full arbetsgivaravgift för födda 1959 el. senare",
         "Avdrag för födda 1959 - 1998"},
        // The age limit rises to 67 in 2026: those born 1959 turn 67 only
        // during the year and pay the full rate.
        {2026, "Arbetsgivaravgifter för födda 1938-1958", "Full arbetsgivaravgift för födda 1959 el. senare",
         "Avdrag för födda 1959 - 1999"},
        {2027, "Arbetsgivaravgifter för födda 1938-1959", "Full arbetsgivaravgift för födda 1960 el. senare",
         "Avdrag för födda 1960 - 2000"},
    };
    for (const Case& c : cases)
    {
        Year(c.year);
        CBlk070_2019& block = Make();
        EXPECT_EQ(block.PageAt(0).Text(Page::kRateLabel + 1).GetText(), c.older);
        // The same caption heads the rate, base and contribution rows, and one is read from the
        // second page to show that both pages are filled.
        EXPECT_EQ(block.PageAt(1).Text(Page::kBaseLabel + 1).GetText(), c.older);
        EXPECT_EQ(block.PageAt(0).Text(Page::kComputeLabel + 1).GetText(), c.older);
        EXPECT_EQ(block.PageAt(0).Text(Page::kBaseLabel).GetText(), c.full);
        EXPECT_EQ(block.PageAt(0).Text(Page::kBirthYearNote).GetText(), c.deduction);
    }
}

TEST_F(Blk070_2019Test, ContributionsOfAMonthByHand)
{
    CBlk070_2019& block = Make(); // 2020: 31.42 % and 10.21 %
    const int w = Page::Wage(0), b = Page::Base(0), c = Page::Compute(0);
    Type(block, w, "100000");
    Type(block, w + 1, "5000");
    Type(block, w + 2, "2000");
    Type(block, b + 1, "3000");
    // The total adds the second wage cell and takes off the third: 100 000 + 5 000 - 2 000 = 103
    // 000.
    EXPECT_EQ(V(block, 0, Page::Total(0)), "103000");
    // What is not typed in another base is left for the full rate: 103 000 - 3 000.
    EXPECT_EQ(V(block, 0, b), "100000");
    EXPECT_EQ(V(block, 0, Page::Regional(0)), "100000");
    EXPECT_EQ(V(block, 0, c), "31420");
    EXPECT_EQ(V(block, 0, c + 1), "306") << "3 000 x 10.21 % = 306.3";

    // 10 001 x 31.42 % = 3 142.3142 and 10 005 x 10.21 % = 1 021.5105: the
    // öre dropped for each rate, as the employer declaration does.
    const int w2 = Page::Wage(1), b2 = Page::Base(1), c2 = Page::Compute(1);
    Type(block, w2, "20006");
    Type(block, b2 + 1, "10005");
    EXPECT_EQ(V(block, 0, b2), "10001");
    EXPECT_EQ(V(block, 0, c2), "3142");
    EXPECT_EQ(V(block, 0, c2 + 1), "1021");
    Type(block, c2 + 4, "500");
    Type(block, c2 + 10, "4000");
    // The sum adds the typed 500 to the two contributions: 3 142 + 1 021 + 500 = 4 663.
    EXPECT_EQ(V(block, 0, c2 + 9), "4663");
    // The 4 000 typed in the cell before it is taken off the sum, which leaves 663.
    EXPECT_EQ(V(block, 0, c2 + 11), "663");

    // More entered in other bases than the total: the full contribution
    // of -100 kr is -31.42, cut toward zero.
    const int w3 = Page::Wage(2), b3 = Page::Base(2), c3 = Page::Compute(2);
    Type(block, w3, "0");
    Type(block, b3 + 1, "100");
    EXPECT_EQ(V(block, 0, b3), "-100");
    EXPECT_EQ(V(block, 0, c3), "-31");
}

TEST_F(Blk070_2019Test, RegionalDeductionCappedPerMonthAndOnlyWithTheOption)
{
    CBlk070_2019& block = Make();
    Type(block, Page::Wage(0), "100000");
    Type(block, Page::Wage(1), "50000");
    // A negative wage total gives the month a negative base, the case in which the deduction must
    // stop at zero and not turn into an addition.
    Type(block, Page::Wage(2), "-1000");
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 7), "0") << "option off";
    block.PageAt(0).RegionalOption().SetValue(true);
    block.Recalculate(0, Page::kRegionalOption);
    // 10 % of 100 000 is 10 000, cut to the cap of 7 100. February's 5 000 is under the cap, and
    // each month is capped by itself.
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 7), "7100");
    EXPECT_EQ(V(block, 0, Page::Compute(1) + 7), "5000");
    EXPECT_EQ(V(block, 0, Page::Compute(2) + 7), "0") << "a negative base gives no deduction";
    EXPECT_EQ(V(block, 0, Page::Compute(0) + 9), "24320") << "31 420 - 7 100";
    EXPECT_EQ(V(block, 1, Page::Compute(0) + 7), "0") << "page 2's months without wages";

    // Set directly and not typed, so the limit of 100 has to come from Recalculate.
    block.PageAt(0).Num(Page::kRegionalPercent) = CNum2(120);
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 0, Page::kRegionalPercent), "100.00");
}

TEST_F(Blk070_2019Test, SummaRunsOnOverBothPages)
{
    CBlk070_2019& block = Make();
    // Before anything is typed the sums show "0" and not an empty cell, on both pages.
    for (int id : {Page::kSumWage, Page::kSumTotal, Page::kSumBase, Page::kSumCompute + 9, Page::kSumCompute + 11})
    {
        EXPECT_EQ(V(block, 0, id), "0") << id;
        EXPECT_EQ(V(block, 1, id), "0") << id;
    }
    EXPECT_EQ(V(block, 0, Page::Compute(3) + 9), "0");
    Type(block, Page::Wage(0), "10000");
    Type(block, Page::Wage(5), "20000");
    // Page 2 starts with July, so index 2 there is September.
    Type(block, 100000 + Page::Wage(2), "5000");
    Type(block, 100000 + Page::Compute(2) + 10, "1000");
    EXPECT_EQ(V(block, 0, Page::kSumWage), "30000");
    // The first page sums its own months, 30 000; the second goes on from there, 30 000 + 5 000.
    EXPECT_EQ(V(block, 1, Page::kSumWage), "35000");
    EXPECT_EQ(V(block, 1, Page::kSumCompute), "10997") << "3 142 + 6 284 + 1 571";
    // The 1 000 typed for September is taken off the year's 10 997.
    EXPECT_EQ(V(block, 1, Page::kSumCompute + 11), "9997");
    Type(block, Page::Wage(1), "1");
    EXPECT_EQ(V(block, 1, Page::kSumWage), "35001") << "a change on page 1 reaches page 2";
}

TEST_F(Blk070_2019Test, CellStatesFollowPageAndOptions)
{
    CBlk070_2019& block = Make();
    // The research cell is locked while its option is off, which it is in a new block; the paid
    // amount two cells on is open from the start.
    EXPECT_EQ(State(block, Page::Compute(0) + 8), kCellStatusReadOnly);
    EXPECT_EQ(State(block, Page::Compute(0) + 10), kCellStatusNormal);
    // The full-rate base is worked out from the total and the other bases, so it cannot be typed,
    // while the base beside it can.
    EXPECT_EQ(State(block, Page::Base(0)), kCellStatusReadOnly);
    EXPECT_EQ(State(block, Page::Base(0) + 1), kCellStatusNormal);
    EXPECT_EQ(State(block, 100000 + Page::kRateLabel + 4), kCellStatusReadOnly) << "free labels typed on page 1";
    EXPECT_EQ(State(block, 100000 + Page::kDeductionNote), kCellStatusHidden);
    EXPECT_EQ(State(block, 100000 + Page::kRegionalOption), kCellStatusHidden);
    EXPECT_EQ(State(block, Page::kReconcileNote), kCellStatusHidden) << "the note is on the last page";
    EXPECT_EQ(State(block, 100000 + Page::kReconcileNote), kCellStatusNormal);

    Type(block, Page::kRateLabel + 4, "Egen avgift");
    // A free label typed on page 1 is copied to page 2, and to the contribution rows, where it
    // stands one place further down.
    EXPECT_EQ(block.PageAt(1).Text(Page::kRateLabel + 4).GetText(), "Egen avgift");
    EXPECT_EQ(block.PageAt(1).Text(Page::kComputeLabel + 5).GetText(), "Egen avgift");

    block.PageAt(0).ResearchOption().SetValue(true);
    // Recalculate also sets the cell states, so the cell on page 2 opens only after this call.
    block.Recalculate(0, Page::kResearchOption);
    EXPECT_EQ(State(block, 100000 + Page::Compute(0) + 8), kCellStatusNormal);
    Type(block, 100000 + Page::Compute(0) + 8, "300");
    // The month has no pay, so the sum is nothing less the 300 typed: the deduction is typed as a
    // positive amount and subtracted.
    EXPECT_EQ(V(block, 1, Page::Compute(0) + 9), "-300");
    block.PageAt(0).ResearchOption().SetValue(false);
    block.Recalculate(0, Page::kResearchOption);
    // The typed 300 must go when the option does, or it would still lower the sum from a cell that
    // can no longer be edited.
    EXPECT_EQ(V(block, 1, Page::Compute(0) + 8), "") << "unticked: emptied and locked";
    EXPECT_EQ(State(block, 100000 + Page::Compute(0) + 8), kCellStatusReadOnly);
}

TEST_F(Blk070_2019Test, LockedClosingKeepsCaptionsAndRates)
{
    CBlk070_2019& block = Make();
    closing.locked = true;
    Year(2018);
    // Both ways of fetching are tried against the lock, the captions and rates of the refresh and
    // the values, while the closing already says 2018.
    block.RefreshHeaderCells();
    block.FetchValues();
    EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText).GetText(), "Jan 2020");
    EXPECT_EQ(V(block, 0, Page::RateOf(0) + 1), "10.21");
    // Unlocked, the same block moves to 2018 at the next refresh, which shows that it was the lock
    // that held it at 2020.
    closing.locked = false;
    block.RefreshHeaderCells();
    EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText).GetText(), "Jan 2018");
    EXPECT_EQ(V(block, 0, Page::RateOf(0) + 1), "16.36");
}

TEST_F(Blk070_2019Test, StartDateOptionChoosesTheYear)
{
    // The fiscal year runs from 2019-07-01 to 2020-06-30, so its start and its end lie in
    // different years and the option can be told apart.
    closing.closingDate = CPDate(2020, 6, 30);
    closing.previousDate = CPDate(2019, 6, 30);
    // The option is matched without regard to case.
    for (const char* option : {"startDatum", "STARTDATUM", "startdatum"})
    {
        CBlk070_2019& block = Make();
        block.SetCreateParameter(option);
        EXPECT_TRUE(block.GetYearFromStart()) << option;
        // The captions still begin in January: the option chooses the calendar year, not the first
        // month. No refresh is called here, so SetCreateParameter has to make one.
        EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText).GetText(), "Jan 2019") << option;
    }
    // An empty or unknown text leaves the option off, and the year is that of the closing date.
    for (const char* option : {"", "annat"})
    {
        CBlk070_2019& block = Make();
        block.SetCreateParameter(option);
        EXPECT_FALSE(block.GetYearFromStart()) << option;
        EXPECT_EQ(block.PageAt(0).Text(Page::kPeriodText).GetText(), "Jan 2020") << option;
    }
}

TEST_F(Blk070_2019Test, HiddenSectionsLeaveTheFrameToTheLastPage)
{
    CBlk070_2019& block = Make();
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_FALSE(block.ShareHiddenSections());
    EXPECT_EQ(block.GetHiddenSections(false, 0), (Bytes{255, 200, 255, 255, 255, 255, 255, 0}));
    // Asked with true and 1000, the block answers with the same list as with false and 0; the
    // longer list below is for true and 0.
    EXPECT_EQ(block.GetHiddenSections(true, 1000), block.GetHiddenSections(false, 0));
    PrintCentreRunning = false;
    EXPECT_EQ(block.GetHiddenSections(true, 0),
              (Bytes{119, 255, 119, 200, 255, 119, 255, 119, 255, 119, 255, 119, 255, 119, 255, 119, 255, 0}));
}

TEST_F(Blk070_2019Test, RecordRoundTripIsExactAndKeepsTheYearOption)
{
    CBlk070_2019& block = Make();
    // The option is set before the typing, since choosing the year also fetches captions and
    // rates.
    block.SetCreateParameter("startDatum");
    Type(block, Page::Wage(0), "100000");
    Type(block, Page::Base(0) + 1, "3000");
    Type(block, Page::kRateLabel + 4, "Egen avgift");
    // The typed values cover different kinds of stored field: amounts, a free label, a rate with
    // decimals and, on page 2, a note.
    Type(block, Page::RateOf(0) + 4, "1,50");
    Type(block, 100000 + Page::kReconcileNote, "Stämmer");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // With the variable set, the test also leaves its record on disk, one byte ahead of it;
    // StoredSeedReadsBack reads a file laid out in this way.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_2019_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2019*>(read.GetBlockData(kBlk070_2019Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->GetYearFromStart());
    EXPECT_EQ(V(*again, 0, Page::Compute(0)), "30477") << "97 000 x 31.42 % = 30 477.4, cut";
    EXPECT_EQ(V(*again, 0, Page::RateOf(0) + 4), "1.50");
    EXPECT_EQ(again->PageAt(1).Text(Page::kReconcileNote).GetText(), "Stämmer");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // The values above show that the fields were read; equal bytes show that none was dropped or
    // moved on the way back out.
    EXPECT_EQ(second.Data(), out.Data());
}

TEST_F(Blk070_2019Test, YearOptionFieldByFileVersion)
{
    CBlk070_2019& block = Make();
    CBlkWriter base;
    // Only the base class's part, without the year option, which is how the record looks before
    // the field came in.
    ASSERT_TRUE(block.CBlkData2::WriteExtraData(base));
    {
        // Before version 171 there is no field: the option is off.
        block.SetYearFromStart(true);
        CBlkReader in(base.Data().data(), base.Size());
        EXPECT_TRUE(block.ReadExtraData(in, 170));
        EXPECT_FALSE(block.GetYearFromStart());
        // Nothing may be left over: a byte read too few or too many would shift whatever follows
        // in a real file.
        EXPECT_EQ(in.Remaining(), 0u);
    }
    struct Case
    {
        std::vector<std::uint8_t> field;
        bool ok, on;
    };
    // The field is a two-byte length, low byte first, then the text and a zero byte. Only "1"
    // turns the option on; another single character reads as off, while a wrong length makes the
    // read fail.
    const Case cases[] = {
        {{1, 0, '1', 0}, true, true},
        {{1, 0, '0', 0}, true, false},
        {{1, 0, 'x', 0}, true, false},
        {{2, 0, '1', '1', 0}, false, false}, // a longer text is a damaged record
        {{0xFF, 0xFF}, false, false},        // a length past the record
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.field;
        // A good field is followed by the base part, which the read goes on to. A damaged one has
        // to fail at the field itself.
        if (c.ok)
            bytes.insert(bytes.end(), base.Data().begin(), base.Data().end());
        CBlkReader in(bytes.data(), bytes.size());
        EXPECT_EQ(block.ReadExtraData(in, 280), c.ok);
        if (c.ok)
        {
            EXPECT_EQ(block.GetYearFromStart(), c.on);
        }
    }
}

TEST_F(Blk070_2019Test, StoredSeedReadsBack)
{
    std::ifstream file(TAMRELL_TEST_DATA_DIR "/blocks/corpus/employer_070_2019_v280.bin", std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // One byte stands ahead of the record, so a file of a single byte would hold no record at all.
    ASSERT_GT(bytes.size(), 1u);
    CBlkCollection read;
    // The reader starts after that first byte and is given a size one smaller to match.
    CBlkReader in(bytes.data() + 1, bytes.size() - 1);
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* block = dynamic_cast<CBlk070_2019*>(read.GetBlockData(kBlk070_2019Type, 0));
    ASSERT_NE(block, nullptr);
    // The same contribution as in the round trip test, 97 000 x 31.42 % with the öre cut.
    EXPECT_EQ(V(*block, 0, Page::Compute(0)), "30477");
}

// The young employees' reduced contributions: 20.81 % on the pay up to
// 25 000 kronor a month of those aged 18 to 22 at the start of the year, from
// April 2026 to September 2027; the rest of their pay is in the full-rate
// base.
TEST_F(Blk070_2019Test, YoungEmployeesReducedRateByMonth)
{
    struct Case
    {
        int year;
        const char* label;
        const char* rates[12]; // January to December
    };
    // The birth years follow from the ages at the start of the year: 2026 - 1 - 22 = 2003 and 2026
    // - 1 - 18 = 2007. The year before the reduction has no such group, so its caption names the
    // period instead.
    const Case cases[] = {
        {2026, "Arbetsgivaravg. unga födda 2003-2007",
         {"0.00", "0.00", "0.00", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81"}},
        {2027, "Arbetsgivaravg. unga födda 2004-2008",
         {"20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "20.81", "0.00", "0.00", "0.00"}},
        {2025, "Arbetsgivaravg. unga, apr 2026 - sep 2027",
         {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    // A program of 2027 reads the rates file's 2027 lines too.
    CConstantHandler::GetProgramStore().Clear();
    // Raised from the fixture's 2026, since rates of a year after the program year are not used
    // and 2027 would read as "#".
    CConstantHandler::GetProgramStore().SetProgramYear(2027);
    for (const Case& c : cases)
    {
        Year(c.year);
        CBlk070_2019& block = Make();
        EXPECT_EQ(block.PageAt(0).Text(Page::kRateLabel + Page::kYoungRate).GetText(), c.label);
        EXPECT_EQ(block.PageAt(1).Text(Page::kComputeLabel + Page::kYoungCompute).GetText(), c.label);
        for (int month = 0; month < 12; ++month)
        {
            // Months 0 to 5 are on the first page and 6 to 11 on the second: month 8, September,
            // is page 1 and place 2.
            const int page = month / 6, p = month % 6;
            const int rate = Page::RateOf(p) + Page::kYoungRate;
            EXPECT_EQ(V(block, page, rate), c.rates[month]) << c.year << " month " << month + 1;
            EXPECT_EQ(State(block, page * 100000 + rate), kCellStatusReadOnly) << c.year << " " << month + 1;
            // A month without the reduction has the rate 0.00, and its base cell is locked so that
            // no pay can be typed where it would bear no contribution.
            const bool reduced = std::string(c.rates[month]) != "0.00";
            EXPECT_EQ(State(block, page * 100000 + Page::Base(p) + Page::kYoungBase),
                      reduced ? kCellStatusNormal : kCellStatusReadOnly)
                << c.year << " month " << month + 1;
        }
    }
    Year(2026);
    // The base caption also names the ceiling, unlike the rate and contribution captions.
    EXPECT_EQ(Make().PageAt(0).Text(Page::kBaseLabel + Page::kYoungBase).GetText(),
              "Unga födda 2003-2007, lön t.o.m. 25 000 kr/mån");
}

// The young employees' rows stand on the forms of the reduction's years and
// of the year on either side; a form of another year, 2017 or 2030, leaves
// them out: no caption of a later decade, no cell to type in.
TEST_F(Blk070_2019Test, YoungEmployeesRowsOnlyNearTheirYears)
{
    struct Case
    {
        int year;
        bool shown;
    };
    // The reduction touches 2026 and 2027, so the rows show from 2025 to 2028; 2024 and 2029 are
    // the nearest years on either side that must leave them out.
    const Case cases[] = {{2017, false}, {2024, false}, {2025, true}, {2026, true},
                          {2027, true},  {2028, true},  {2029, false}, {2030, false}};
    CConstantHandler::GetProgramStore().Clear();
    // The program year is as late as the last case, so a form of 2029 or 2030 is not treated as
    // one past the version's years.
    CConstantHandler::GetProgramStore().SetProgramYear(2030);
    for (const Case& c : cases)
    {
        Year(c.year);
        CBlk070_2019& block = Make();
        // Recalculate sets cell states too, so it is run first to show that it does not bring the
        // hidden rows back.
        block.Recalculate(0, 0);
        for (int page = 0; page < 2; ++page)
        {
            // The cells of the young employees on one page: three captions, two sums and, for each
            // of the six months, rate, base and contribution.
            std::vector<int> cells = {Page::kRateLabel + Page::kYoungRate, Page::kBaseLabel + Page::kYoungBase,
                                      Page::kComputeLabel + Page::kYoungCompute, Page::kSumBase + Page::kYoungBase,
                                      Page::kSumCompute + Page::kYoungCompute};
            for (int p = 0; p < 6; ++p)
                for (int id : {Page::RateOf(p) + Page::kYoungRate, Page::Base(p) + Page::kYoungBase,
                               Page::Compute(p) + Page::kYoungCompute})
                    cells.push_back(id);
            for (int id : cells)
                EXPECT_EQ(State(block, page * 100000 + id) == kCellStatusHidden, !c.shown)
                    << c.year << " page " << page + 1 << " cell " << id;
            const std::string label = block.PageAt(page).Text(Page::kRateLabel + Page::kYoungRate).GetText();
            EXPECT_EQ(label.empty(), !c.shown) << c.year << ": " << label;
            EXPECT_EQ(block.PageAt(page).Text(Page::kBaseLabel + Page::kYoungBase).GetText().empty(), !c.shown)
                << c.year;
            // The other rows keep their captions.
            EXPECT_EQ(block.PageAt(page).Text(Page::kRateLabel).GetText(), "Full arbetsgivaravgift %") << c.year;
        }
        // Years apart, the same block follows its year.
        if (c.year == 2017)
        {
            // The block was made for 2017 with the rows hidden. A refresh for 2026 must show them
            // again, fill the caption and open April's base, where the reduced rate applies.
            Year(2026);
            block.RefreshHeaderCells();
            EXPECT_NE(State(block, Page::kSumBase + Page::kYoungBase), kCellStatusHidden);
            EXPECT_NE(State(block, Page::RateOf(3) + Page::kYoungRate), kCellStatusHidden);
            EXPECT_EQ(State(block, Page::Base(3) + Page::kYoungBase), kCellStatusNormal);
            EXPECT_EQ(block.PageAt(0).Text(Page::kRateLabel + Page::kYoungRate).GetText(),
                      "Arbetsgivaravg. unga födda 2003-2007");
        }
    }
}

TEST_F(Blk070_2019Test, YoungEmployeesContributionByHand)
{
    Year(2026);
    CBlk070_2019& block = Make();
    // April 2026: 100 000 of pay, 20 000 of it the young employees' pay up
    // to the ceiling. 20 000 x 20.81 % = 4 162; 80 000 x 31.42 % = 25 136.
    const int w = Page::Wage(3), b = Page::Base(3), c = Page::Compute(3);
    Type(block, w, "100000");
    Type(block, b + Page::kYoungBase, "20000");
    // The young employees' 20 000 leaves the full-rate base, so no pay is charged twice: 100 000 -
    // 20 000.
    EXPECT_EQ(V(block, 0, b), "80000");
    EXPECT_EQ(V(block, 0, c), "25136");
    EXPECT_EQ(V(block, 0, c + Page::kYoungCompute), "4162");
    // 25 136 + 4 162 = 29 298, with both contributions in the month's sum.
    EXPECT_EQ(V(block, 0, c + 9), "29298");
    EXPECT_EQ(V(block, 0, Page::kSumBase + Page::kYoungBase), "20000");
    EXPECT_EQ(V(block, 1, Page::kSumCompute + Page::kYoungCompute), "4162") << "the year's total on page 2";
    EXPECT_EQ(V(block, 1, Page::kSumCompute + 9), "29298");
    // May: 15 000 x 20.81 % = 3 121.50, the öre dropped.
    Type(block, Page::Wage(4), "15000");
    // May's whole pay is at the reduced rate, which leaves nothing in the full-rate base.
    Type(block, Page::Base(4) + Page::kYoungBase, "15000");
    EXPECT_EQ(V(block, 0, Page::Compute(4) + Page::kYoungCompute), "3121");

    // March has no reduction: a base typed there is taken out again rather
    // than left out of the full rate.
    Type(block, Page::Wage(2), "10000");
    // The cell is locked in March, so the amount is put straight into the number, as if it had got
    // there some other way.
    block.PageAt(0).Num(Page::Base(2) + Page::kYoungBase) = CNum0(4000);
    block.Recalculate(0, 0);
    // Recalculate empties the cell, and the full 10 000 is back at 31.42 %: 3 142.
    EXPECT_EQ(V(block, 0, Page::Base(2) + Page::kYoungBase), "");
    EXPECT_EQ(V(block, 0, Page::Base(2)), "10000");
    EXPECT_EQ(V(block, 0, Page::Compute(2)), "3142");

    // The young employees' base is stored with the block.
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    // Read into a second collection, so the 20 000 below can only have come from the record.
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2019*>(read.GetBlockData(kBlk070_2019Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 0, Page::Base(3) + Page::kYoungBase), "20000") << "the young employees' base is stored";
}
