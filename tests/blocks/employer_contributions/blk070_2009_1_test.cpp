// The revised 2009 employer-contribution layout "070_2009_1": birth years
// of the fiscal year in the captions, rates of no year after 2014 on the
// fiscal year's real months, the research deduction and the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2009.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070_2009Variabler;

// Supplies the dates from which the block derives its months, birth years and rates; unless
// FiscalYear is called they span the calendar year 2013.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2013, 12, 31};
    CPDate previousDate{2012, 12, 31};
};

class Blk070_2009_1Test : public ::testing::Test
{
protected:
    // Puts the global closing info and constant store into a known state before any block exists,
    // so that no test depends on what ran before it.
    Blk070_2009_1Test()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070_2009_1Test() override
    {
        // Withdraws the pointer to closing while that member still exists; the destructor body
        // runs before the members are destroyed.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // For May 2014 to April 2015 this sets 30 April 2014 and 30 April 2015: the day before the
    // first month and the last day of the last one. A December end steps into January of the next
    // year before the day is taken off.
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    // Reads the dates when the header cells are refreshed, so FiscalYear has to come first. The
    // block stays owned by the collection.
    CBlk070_2009& Make()
    {
        const int index = blocks.CreateBlock(kBlk070_2009_1Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2009*>(blocks.GetBlockData(kBlk070_2009_1Type, index));
        block.RefreshHeaderCells();
        return block;
    }
    // Recalculates after the commit, so dependent cells are up to date on return. Values set past
    // this helper, such as the options, need a Recalculate call of their own.
    static void Type(CBlk070_2009& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Keeps invalid ("#"), empty ("") and zero ("0") apart; the research test relies on seeing a
    // real "0".
    static std::string V(CBlk070_2009& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    static std::string Labels(CBlk070_2009& block, int page)
    {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += block.PageOf(page).Text(Page::Label(k)).GetText() + "|";
        return out;
    }

    CFiscalClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

// The limits follow from 2013: 1948 is 2013 - 65, 1986 is 2013 - 27 and 1987 is 2013 - 26. The
// older group ends the year before, at 1947.
TEST_F(Blk070_2009_1Test, BirthYearsOfTheFiscalYearInTheCaptions)
{
    CBlk070_2009& block = Make(); // 2013
    ASSERT_TRUE(block.IsRevised());
    EXPECT_EQ(Labels(block, 0), "2013 Jan| Feb| Mar| Apr| Maj| Jun|");
    EXPECT_EQ(block.PageOf(0).Text(1760).GetText(), "Full arbetsgivaravgift för födda 1948-1986");
    EXPECT_EQ(block.PageOf(0).Text(1102).GetText(), "Ålderspensionsavg för födda 1938-1947");
    EXPECT_EQ(block.PageOf(0).Text(3112).GetText(), "För födda 1948 - 1986");
    EXPECT_EQ(block.PageOf(0).Text(3140).GetText(), "För födda fr.o.m. 1987");
    // rfind from position 0 can match only at the very start, so this tests the prefix and leaves
    // the rest of the footnote open.
    EXPECT_EQ(block.PageOf(0).Text(Page::kFootnote).GetText().rfind("* Procentsatsen är olika beroende på ålder:", 0),
              0u);
}

TEST_F(Blk070_2009_1Test, LaterYearsKeepTheirMonthsAndTakeTheRatesOf2014)
{
    struct Case
    {
        int y0, m0, y1, m1, pages;
        const char *page1, *page2;
    };
    // A calendar year, a year that passes January in the middle of a page, and an 18-month year
    // that needs a third page.
    const Case cases[] = {
        {2015, 1, 2015, 12, 2, "2015 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|"},
        {2014, 5, 2015, 4, 2, "2014 Maj| Jun| Jul| Aug| Sep| Okt|", " Nov| Dec|2015 Jan| Feb| Mar| Apr|"},
        {2014, 7, 2015, 12, 3, "2014 Jul| Aug| Sep| Okt| Nov| Dec|", "2015 Jan| Feb| Mar| Apr| Maj| Jun|"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CBlk070_2009& block = Make();
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(Labels(block, 0), c.page1);
        EXPECT_EQ(Labels(block, 1), c.page2);
        // The year used for age limits stops at 2014 although all three fiscal years end in 2015;
        // the captions above still show the real year.
        EXPECT_EQ(block.GetAgeLimitYear(), 2014);
        // The under-26 rate of 2014 (15.49 %) in every column after 2014.
        EXPECT_EQ(V(block, block.GetPageCount() - 1, Page::Rate(5) + 1), "15.49");
    }
    // An 18-month year that ends before the limit is split in the same way.
    FiscalYear(2012, 7, 2013, 12);
    EXPECT_EQ(Make().GetPageCount(), 3);
}

TEST_F(Blk070_2009_1Test, RegionalAndResearchDeductions)
{
    CBlk070_2009& block = Make();
    // Of the 120 000, 20 000 belongs to the separate group and 100 000 remains: 10 % of that is 10
    // 000, and 5.28 % of 20 000 is 1 056. The sum of 11 056 stops at 7 100.
    Type(block, Page::Base(0), "120000");
    Type(block, Page::Calc(0) + 1, "20000");
    block.PageOf(0).OlderOption().SetValue(true);
    block.PageOf(0).YoungerOption().SetValue(true);
    // The options were set directly on the page, which does not pass through Type, so the
    // recalculation is asked for here.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 5), "-7100") << "10 000 + 1 056 capped";
    // 10 % of 3 000 000 would be 300 000, well above the ceiling of 230 000 that shows once
    // research is on. The full contribution is 31.42 %, or 942 600.
    Type(block, Page::Base(1), "3000000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 6), "0") << "research off";
    block.PageOf(0).ResearchOption().SetValue(true);
    block.Recalculate(0, Page::kResearchOption);
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 6), "-230000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 7), "705500") << "942 600 - 7 100 - 230 000";
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 9), "705500") << "nothing paid";
    // The second page hides this cell but shows the footnote, so the two states are checked on the
    // same page.
    EXPECT_EQ(block.Cells().Lookup(100000 + 3161)->status, kCellStatusHidden);
    EXPECT_EQ(block.Cells().Lookup(100000 + Page::kFootnote)->status, kCellStatusNormal);
}

TEST_F(Blk070_2009_1Test, RecordRoundTripIsExact)
{
    CBlk070_2009& block = Make();
    // Set before the amount is typed, so that the recalculation in Type already counts the
    // research deduction.
    block.PageOf(0).ResearchOption().SetValue(true);
    Type(block, Page::Base(0), "30000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Optional side output for fuzzing: the version byte comes first, then the unchanged record.
    // The test's result does not depend on it.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_2009_1_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2009*>(read.GetBlockData(kBlk070_2009_1Type, 0));
    ASSERT_NE(again, nullptr);
    // 10 % of 30 000. With the research option lost in the record, a recalculated cell would show
    // 0.
    EXPECT_EQ(V(*again, 0, Page::Recon(0) + 6), "-3000");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // The second record must match byte for byte, which covers stored fields that no cell check
    // looks at.
    EXPECT_EQ(second.Data(), out.Data());
}
