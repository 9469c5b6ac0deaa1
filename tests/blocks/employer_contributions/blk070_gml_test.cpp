// The old employer-contribution layout "070Gml": plain month captions,
// the lower rate of a support area, one company-support deduction and a
// third page for a long fiscal year.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/employer_contributions/blk070_gml.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070GmlVariabler;

// Stands in for the program's closing data so that the tests control the fiscal year. The two
// dates are public because the fixture rewrites them; as they stand they give the calendar year
// 2004.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2004, 12, 31};
    // The fiscal year begins the day after this date, here 1 January 2004.
    CPDate previousDate{2003, 12, 31};
};

// The fixture works on process-wide state, the closing-info pointer and the program's constant
// store, so what the constructor sets up the destructor must take down again before the next test.
class Blk070GmlTest : public ::testing::Test
{
protected:
    Blk070GmlTest()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        // The path function ignores its argument, so any file the store asks for resolves to the
        // one rates file in the resources.
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    // The body runs before the members are destroyed, so the global pointer is cleared while
    // closing still exists.
    ~Blk070GmlTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Takes the first and last month of the fiscal year. Each date is found as the day before the
    // first of a month, which spares a table of month lengths: 2004, 7, 2005, 6 gives 30 June 2004
    // and 30 June 2005. The tests call it before Make.
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        // December has to roll into January of the next year: 2027, 12 becomes 1 January 2028 less
        // one day, 31 December 2027.
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    CBlk070Gml& Make()
    {
        const int index = blocks.CreateBlock(kBlk070GmlType, false, true);
        auto& block = *dynamic_cast<CBlk070Gml*>(blocks.GetBlockData(kBlk070GmlType, index));
        block.RefreshHeaderCells();
        return block;
    }
    // Plays a user's entry: the change must be accepted with 1, and the recalculation that follows
    // brings the dependent cells up to date. The cell id carries the page, 100000 for the second
    // page plus the local id, whereas V takes page and local id apart.
    static void Type(CBlk070Gml& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Keeps three states apart in the expectations: "#" for an invalid number, an empty string for
    // an empty cell, and digits otherwise, so a zero is never mistaken for a blank.
    static std::string V(CBlk070Gml& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    static std::string Labels(CBlk070Gml& block, int page)
    {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += block.PageOf(page).Text(Page::Label(k)).GetText() + "|";
        return out;
    }

    // The order of the members matters: scoped takes the address of presenter and must follow it,
    // and blocks, being last, is destroyed first, while the others still exist.
    CFiscalClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk070GmlTest, PlainMonthCaptionsAndRatesOfTheColumnsYear)
{
    struct Case
    {
        int y0, m0, y1, m1, pages;
        // rate2 is the rate in the first column of the second page. It follows that column's own
        // year: January 2005 gives 32.46, while December 2004 gives 32.70 although the fiscal year
        // closes in 2005.
        const char *page1, *page2, *page3, *rate2;
    };
    const Case cases[] = {
        {2004, 7, 2005, 6, 2, "Jul|Aug|Sep|Okt|Nov|Dec|", "Jan|Feb|Mar|Apr|Maj|Jun|", nullptr, "32.46"},
        {2004, 6, 2005, 5, 2, "Jun|Jul|Aug|Sep|Okt|Nov|", "Dec|Jan|Feb|Mar|Apr|Maj|", nullptr, "32.70"},
        // Fifteen months: a third page, so that no month is left out.
        {2004, 1, 2005, 3, 3, "Jan|Feb|Mar|Apr|Maj|Jun|", "Jul|Aug|Sep|Okt|Nov|Dec|", "Jan|Feb|Mar|Apr|Maj|Jun|",
         "32.70"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CBlk070Gml& block = Make();
        // Stops the test here on a wrong count, because the lines below reach into pages by
        // number.
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(Labels(block, 0), c.page1);
        EXPECT_EQ(Labels(block, 1), c.page2);
        if (c.page3)
        {
            EXPECT_EQ(Labels(block, 2), c.page3);
            EXPECT_EQ(V(block, 2, Page::Rate(0)), "32.46");
        }
        EXPECT_EQ(V(block, 1, Page::Rate(0)), c.rate2);
    }
}

// One column is split between two rates. Of the base 22 345, 10 000 is typed at the lower rate and
// the remaining 12 345 falls to the full rate of 32.70 %. The lower rate is eight points less,
// 24.70 %.
TEST_F(Blk070GmlTest, RoundedContributionsAndTheLowerRate)
{
    CBlk070Gml& block = Make(); // 2004: 32.70 %
    Type(block, Page::Base(0), "22345");
    Type(block, Page::Calc(0) + 1, "10000");
    EXPECT_EQ(V(block, 0, Page::Calc(0)), "12345");
    EXPECT_EQ(V(block, 0, Page::Recon(0)), "4037") << "4 036.815 rounded";
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 1), "2470") << "10 000 at 24.70 %";
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 3), "-1117") << "5 % of 22 345";
    Type(block, Page::Base(1), "100000");
    // The second page's id offset happens to equal the amount typed. 5 % of 100 000 would be 5
    // 000, so both columns stop at the maximum of 3 550.
    Type(block, 100000 + Page::Base(4), "100000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 3), "-3550");
    EXPECT_EQ(V(block, 1, Page::Recon(4) + 3), "-3550") << "the same maximum on every page";
    const std::string caption = block.PageOf(1).Text(2463).GetText();
    EXPECT_EQ(caption.rfind("Avdrag (företagsstöd), 5", 0), 0u) << caption;
    // The two checks together skip the one character between "5" and "00", so the caption may use
    // either decimal separator.
    EXPECT_NE(caption.find("00 %, max 3550 kr(-)*"), std::string::npos) << caption;
    EXPECT_EQ(block.Cells().Lookup(100000 + Page::kMax)->status, kCellStatusHidden);
}

TEST_F(Blk070GmlTest, MissingFullRateGivesNoNegativeLowerRate)
{
    FiscalYear(2027, 1, 2027, 12); // the rates file has no 2027
    CBlk070Gml& block = Make();
    EXPECT_EQ(V(block, 0, Page::Rate(0)), "#");
    Type(block, Page::Base(0), "10000");
    Type(block, Page::Calc(0) + 1, "10000");
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 1), "#") << "no lower rate without the full rate";
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 5), "#");
    // Typing a rate by hand replaces the invalid one. 5 less 8 would be negative, so the result is
    // held at 0 instead of turning into a negative contribution.
    Type(block, Page::Rate(0), "5");
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 1), "0") << "a full rate under 8 % leaves no lower rate";
}

TEST_F(Blk070GmlTest, RecordRoundTripIsExact)
{
    CBlk070Gml& block = Make();
    Type(block, Page::Base(0), "30000");
    // 5 % of 30 000 is 1 500, below this maximum, so the deduction stays uncapped; the typed
    // maximum itself is covered by the byte comparison at the end.
    Type(block, Page::kMax, "2000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Writes a seed file for the fuzz target when the environment variable names one; an ordinary
    // run skips this. The file is one version byte followed by the record.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070GML_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070Gml*>(read.GetBlockData(kBlk070GmlType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 0, Page::Recon(0) + 3), "-1500");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Comparing the bytes of a second write also covers fields that no expectation reads one by
    // one.
    EXPECT_EQ(second.Data(), out.Data());
}
