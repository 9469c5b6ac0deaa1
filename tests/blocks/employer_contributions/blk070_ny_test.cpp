// The new employer-contribution layout "070Ny": captions by the fiscal
// year, the contributions of every category, the two company-support
// deductions, the running Summa column, the clear and the old-file
// defaults.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/employer_contributions/blk070_ny.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070NyVariabler;

// Supplies the fiscal year to the blocks under test. The default dates span the calendar year
// 2010, on whose rates the hand-calculated amounts below depend.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2010, 12, 31};
    CPDate previousDate{2009, 12, 31};
};

// Sets up the global closing info and constant store for one test and releases them afterwards.
// The helpers are used in a fixed order: FiscalYear if another year is wanted, then Make, then
// Type, and V to read the results.
class Blk070NyTest : public ::testing::Test
{
protected:
    Blk070NyTest()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // Starts from an empty store, so constants loaded by an earlier test in the same process
        // cannot leak in.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070NyTest() override
    {
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // The previous closing date is the day before the first month, and the closing date the last
    // day of the last month. For 2010, 5, 2011, 4 that is 30 April 2010 and 30 April 2011.
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    // Adds a further block to the collection on each call and looks it up by the index returned,
    // so a test may build several in turn. The block stays in the collection; callers hold a
    // reference.
    CBlk070Ny& Make()
    {
        const int index = blocks.CreateBlock(kBlk070NyType, false, true);
        auto& block = *dynamic_cast<CBlk070Ny*>(blocks.GetBlockData(kBlk070NyType, index));
        block.RefreshHeaderCells();
        return block;
    }
    // Both calls are needed: the first stores the text, the second is given the same cell id and
    // works out what depends on it. A refused entry fails the test but does not stop it.
    static void Type(CBlk070Ny& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Invalid is tested before empty, and the number is written with a point and no thousands
    // separator, so the expected strings do not depend on local number formats.
    static std::string V(CBlk070Ny& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // Joins the six month captions of a page, each closed by a bar, which keeps leading spaces
    // visible in the comparison.
    static std::string Labels(CBlk070Ny& block, int page)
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

// The year stands in the first caption and again where the calendar year changes; the other
// captions begin with a space in its place. A new page alone does not repeat it: a calendar year's
// second page opens with " Jul", whereas May to April shows "2011 Jan" in the middle of a page.
TEST_F(Blk070NyTest, CaptionsByTheFiscalYear)
{
    struct Case
    {
        int y0, m0, y1, m1, pages;
        const char *page1, *page2, *page3;
    };
    const Case cases[] = {
        {2010, 1, 2010, 12, 2, "2010 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|", nullptr},
        {2010, 7, 2011, 6, 2, "2010 Jul| Aug| Sep| Okt| Nov| Dec|", "2011 Jan| Feb| Mar| Apr| Maj| Jun|", nullptr},
        {2010, 5, 2011, 4, 2, "2010 Maj| Jun| Jul| Aug| Sep| Okt|", " Nov| Dec|2011 Jan| Feb| Mar| Apr|", nullptr},
        {2010, 1, 2011, 6, 3, "2010 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|",
         "2011 Jan| Feb| Mar| Apr| Maj| Jun|"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CBlk070Ny& block = Make();
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(Labels(block, 0), c.page1);
        EXPECT_EQ(Labels(block, 1), c.page2);
        if (c.page3)
        {
            EXPECT_EQ(Labels(block, 2), c.page3);
        }
    }
    // The last case left an eighteen-month year behind, so the calendar year is restored before
    // the rate is read from a new block.
    FiscalYear(2010, 1, 2010, 12);
    EXPECT_EQ(V(Make(), 0, Page::Rate(0) + 4), "10.21") << "the old-age pension fee of 2010";
}

// Follows the columns of the first page from typed base to final difference. The whole base is 20
// 000; the 9 950 typed in the second category is taken from the first, leaving 10 050.
TEST_F(Blk070NyTest, ContributionsAndDeductionsByHand)
{
    CBlk070Ny& block = Make(); // 2010: 31.42 %, 10.21 %, 24.26 %, old-age fee 10.21 %
    const int b = Page::Base(0), c = Page::Calc(0), d = Page::Deduction(0), r = Page::Recon(0);
    Type(block, b, "20000");
    Type(block, c + 1, "9950");
    EXPECT_EQ(V(block, 0, b + 5), "20000");
    EXPECT_EQ(V(block, 0, c), "10050");
    // The categories end their amounts differently: the first is cut, so 3 157.71 gives 3 157,
    // while the second is rounded, so 1 015.895 gives 1 016.
    EXPECT_EQ(V(block, 0, r), "3157") << "3 157.71 cut toward zero";
    EXPECT_EQ(V(block, 0, r + 1), "1016") << "9 950 x 10.21 % = 1 015.895";
    EXPECT_EQ(V(block, 0, d), "20000");
    EXPECT_EQ(V(block, 0, r + 6), "-1000") << "5 % of 20 000";
    Type(block, r + 5, "100");
    EXPECT_EQ(V(block, 0, r + 8), "3273") << "3 157 + 1 016 + 100 - 1 000";
    // The last row is the calculated total less the amount typed here: 3 273 - 3 000 = 273.
    Type(block, r + 9, "3000");
    EXPECT_EQ(V(block, 0, r + 10), "273");

    // 5 % of 100 000 capped at 3 090; 10 % of 100 000 extended, capped at 7 100.
    Type(block, Page::Base(1), "100000");
    Type(block, Page::Deduction(1) + 1, "100000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 6), "-3090");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 7), "-7100");
    // 5 % of 50 000 is 2 500, under the cap of 3 090, so the percentage decides.
    Type(block, Page::Base(2), "50000");
    EXPECT_EQ(V(block, 0, Page::Recon(2) + 6), "-2500");
    // A column of special payroll-tax base only has no company support.
    Type(block, Page::Base(3), "40000");
    // The special category takes the whole base, which leaves nothing to support: the deduction
    // base becomes 0, not empty.
    Type(block, Page::Calc(3) + 3, "40000");
    EXPECT_EQ(V(block, 0, Page::Deduction(3)), "0");
    EXPECT_EQ(V(block, 0, Page::Recon(3) + 6), "0");
    EXPECT_EQ(V(block, 0, Page::Recon(3) + 3), "9704") << "40 000 x 24.26 %";
    // Rate rows and contribution rows are not numbered alike: the contribution at offset 3 was
    // worked out at 24.26 %, but the rate at offset 3 is 25.39 %.
    EXPECT_EQ(V(block, 0, Page::Rate(0) + 3), "25.39") << "the rate without a permanent establishment";
}

// Summa runs on from page to page: the first page shows its own 10 000, the second adds 20 000 to
// it. At 31.42 % the contributions are 3 142 and 6 284.
TEST_F(Blk070NyTest, SummaOverThePagesAndTheClear)
{
    CBlk070Ny& block = Make();
    Type(block, Page::Base(0), "10000");
    Type(block, 100000 + Page::Base(5), "20000");
    Type(block, 100000 + Page::Deduction(1) + 1, "5000");
    EXPECT_EQ(V(block, 0, Page::kSumBase), "10000");
    EXPECT_EQ(V(block, 1, Page::kSumBase), "30000");
    EXPECT_EQ(V(block, 1, Page::kSumRecon), "9426") << "3 142 + 6 284";
    EXPECT_EQ(V(block, 1, Page::kSumDeduction + 1), "5000");
    // Clearing empties typed cells, while the sums are recalculated to 0 and the rates stay in
    // place.
    block.Clear();
    EXPECT_EQ(V(block, 1, Page::Deduction(1) + 1), "") << "the extended base is cleared too";
    EXPECT_EQ(V(block, 1, Page::kSumBase), "0");
    EXPECT_EQ(V(block, 1, Page::kSumDeduction + 1), "0");
    EXPECT_EQ(V(block, 0, Page::Rate(0)), "31.42");
}

// Pins the version boundary: upgrading from 69 keeps the typed percentage and maximum, upgrading
// from 68 replaces them with the defaults. The order matters, since the second call overwrites
// what the first must leave alone.
TEST_F(Blk070NyTest, OldFilesTakeThisLayoutsDefaults)
{
    CBlk070Ny& block = Make();
    Type(block, Page::kExtendedPercent, "7");
    Type(block, Page::kExtendedMax, "1000");
    block.UpgradeFromVersion(69);
    EXPECT_EQ(V(block, 0, Page::kExtendedPercent), "7.00");
    EXPECT_EQ(V(block, 0, Page::kExtendedMax), "1000");
    block.UpgradeFromVersion(68);
    EXPECT_EQ(V(block, 0, Page::kExtendedPercent), "10.00");
    EXPECT_EQ(V(block, 0, Page::kExtendedMax), "7100");
    EXPECT_EQ(V(block, 0, Page::kSupportMax), "3090");
}

TEST_F(Blk070NyTest, RecordRoundTripIsExact)
{
    CBlk070Ny& block = Make();
    Type(block, Page::Base(0), "30000");
    // This entry lies on the second page, so the reading below also shows that later pages are
    // stored: 10 % of 4 000 gives -400.
    Type(block, 100000 + Page::Deduction(2) + 1, "4000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    if (const char* seed = std::getenv("TAMRELL_WRITE_070NY_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    // The reader is given the first writer's buffer, and the same bytes are compared again at the
    // end.
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070Ny*>(read.GetBlockData(kBlk070NyType, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(*again, 1, Page::Recon(2) + 7), "-400");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}
