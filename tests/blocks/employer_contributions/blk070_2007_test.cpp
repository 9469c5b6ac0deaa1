// The 2007 and 2008 employer-contribution layouts ("070_2007",
// "070_2008") on the split-layout page: captions and rates by the fiscal
// year, the contributions, both company-support deductions, the Summa
// column, the reconciliation note and the section lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2007.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "blocks/employer_contributions/contribution_frame.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CSplitLayoutPage;

// Feeds the blocks their fiscal year. The year starts the day after previousDate and ends on
// closingDate, so the defaults give January to December 2007 to a test that never calls
// FiscalYear.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2007, 12, 31};
    CPDate previousDate{2006, 12, 31};
};

class SplitLayoutTest : public ::testing::Test
{
protected:
    // The closing info and the constant store are global, so each test sets them up anew before it
    // creates a block. The path function ignores its argument and returns the one rate file.
    SplitLayoutTest()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~SplitLayoutTest() override
    {
        // Must run before the members go: the global pointer refers to this fixture's closing
        // object and would dangle after it.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // Takes the first and last month of the fiscal year. Call it before Make, which fills the
    // captions and rates from these dates.
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        // The last day of a month is the first of the next less one day, which also handles leap
        // years. December rolls over: (2008, 12) becomes 1 January 2009 less one, 31 December
        // 2008.
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    // The collection owns the block, so the reference lives as long as the fixture's blocks.
    // Repeated calls add further blocks beside the earlier ones.
    CSplitLayoutBlock& Make(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CSplitLayoutBlock*>(blocks.GetBlockData(type, index));
        block.RefreshHeaderCells();
        return block;
    }
    // Commits a text the way an edited cell does and then recalculates, since the tests read the
    // computed cells straight afterwards. An id is page index x 100000 + local cell.
    static void Type(CSplitLayoutBlock& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Renders a cell so that an invalid number ("#") and an empty one ("") differ from a real 0.
    // The 0 passed to FormatText does not cut decimals here: rates come back as "22.71".
    static std::string V(CSplitLayoutBlock& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // Joins the six month captions of a page, each closed by "|". A caption without a year keeps
    // its leading space, hence " Feb" in the expected texts.
    static std::string Labels(CSplitLayoutBlock& block, int page)
    {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += block.PageOf(page).Text(Page::Label(k)).GetText() + "|";
        return out;
    }

    CFiscalClosing closing;
    CScriptedPresenter presenter;
    // Takes the address of presenter, so it has to be declared after it; members are destroyed in
    // reverse order.
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

// Months fill pages of six: 12 months give two pages, 18 give three. The year is written at the
// first month and again at January.
TEST_F(SplitLayoutTest, PagesCaptionsAndRatesByTheFiscalYear)
{
    struct Case
    {
        int y0, m0, y1, m1, pages;
        // The captions are those of page indexes 1 and 2; nullptr means that there is no third
        // page to look at.
        const char *page2, *page3, *youngRate3;
    };
    // The rate for those born 1982-1988: 22.71 % in 2007, 21.31 % in 2008.
    const Case cases[] = {
        {2007, 7, 2008, 6, 2, "2008 Jan| Feb| Mar| Apr| Maj| Jun|", nullptr, nullptr},
        {2007, 7, 2008, 12, 3, "2008 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|", "21.31"},
        {2007, 1, 2008, 6, 3, " Jul| Aug| Sep| Okt| Nov| Dec|", "2008 Jan| Feb| Mar| Apr| Maj| Jun|", "21.31"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CSplitLayoutBlock& block = Make(kBlk070_2008Type);
        // Has to stop the test on a mismatch, because the lines below address pages by index.
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(Labels(block, 1), c.page2);
        EXPECT_EQ(V(block, 0, Page::Rate(0) + 1), "22.71");
        if (c.page3)
        {
            EXPECT_EQ(Labels(block, 2), c.page3);
            // Column 5 is the last month of the third page, December or June 2008, while column 0
            // of the first page lies in 2007. One block thus carries the rates of both years.
            EXPECT_EQ(V(block, 2, Page::Rate(5) + 1), c.youngRate3);
        }
    }
    FiscalYear(2007, 7, 2008, 6);
    CSplitLayoutBlock& older = Make(kBlk070_2007Type);
    EXPECT_EQ(Labels(older, 0), "2007 Jul| Aug| Sep| Okt| Nov| Dec|");
    EXPECT_EQ(V(older, 0, Page::Rate(0) + 1), "10.21") << "the 2007 layout's second rate is the old-age fee";
}

TEST_F(SplitLayoutTest, ContributionsAndBothDeductionsOf2007ByHand)
{
    CSplitLayoutBlock& block = Make(kBlk070_2007Type); // 2007: 32.42 %, payroll tax 24.26 %
    const int b = Page::Base(0), c = Page::Calc(0), d = Page::Deduction(0), r = Page::Recon(0);
    // The first column: 112 345 less the special base of 100 000 leaves 12 345, of which 32.42 %
    // is 4 002.249. The special base gives 100 000 x 24.26 % = 24 260.
    Type(block, b, "112345");
    Type(block, c + 2, "100000");
    EXPECT_EQ(V(block, 0, c), "12345");
    EXPECT_EQ(V(block, 0, r), "4002") << "4 002.249 cut toward zero";
    EXPECT_EQ(V(block, 0, r + 2), "24260");
    EXPECT_EQ(V(block, 0, d), "12345") << "the special payroll-tax base has no company support";
    EXPECT_EQ(V(block, 0, r + 5), "-309") << "2.50 % of 12 345 = 308.6";
    // Columns 1 and 2 show each deduction below and at its ceiling. The first is 2.50 %: 40 000
    // gives 1 000, but 100 000 would give 2 500 and stops at 1 545. The second is 10 %: 50 000
    // gives 5 000, but 80 000 would give 8 000 and stops at 7 100.
    Type(block, Page::Base(1), "100000");
    Type(block, Page::Base(2), "40000");
    Type(block, Page::Deduction(1) + 1, "50000");
    Type(block, Page::Deduction(2) + 1, "80000");
    EXPECT_EQ(V(block, 0, Page::Recon(1)), "32420");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 5), "-1545");
    EXPECT_EQ(V(block, 0, Page::Recon(2) + 5), "-1000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 6), "-5000");
    EXPECT_EQ(V(block, 0, Page::Recon(2) + 6), "-7100");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 7), "25875") << "32 420 - 1 545 - 5 000";
    // Typed on the second page, whose sum carries the first page along: 112 345 + 100 000 + 40 000
    // = 252 345, plus 1 000. The first page's own sum must not change.
    Type(block, 100000 + Page::Base(0), "1000");
    EXPECT_EQ(V(block, 1, Page::kSumBase), "253345") << "both pages";
    EXPECT_EQ(V(block, 0, Page::kSumBase), "252345");
}

// Runs on the fixture's default year 2007, so the layout type alone makes the difference to the
// test above.
TEST_F(SplitLayoutTest, The2008LayoutsNoteAndSections)
{
    CSplitLayoutBlock& block = Make(kBlk070_2008Type);
    const int b = Page::Base(0), c = Page::Calc(0);
    Type(block, b, "100000");
    Type(block, c + 1, "20000");
    Type(block, c + 2, "10000");
    Type(block, c + 3, "10000");
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 1), "4542") << "20 000 x 22.71 %";
    // 100 000 - 10 000 - 10 000: the 20 000 in c + 1 stays in the deduction base.
    EXPECT_EQ(V(block, 0, Page::Deduction(0)), "80000") << "without the old-age and payroll-tax bases";
    // The note belongs to the last page, so the same local cell is hidden on the first of the two.
    EXPECT_EQ(block.Cells().Lookup(Page::kReconcileNote)->status, kCellStatusHidden);
    EXPECT_EQ(block.Cells().Lookup(100000 + Page::kReconcileNote)->status, kCellStatusNormal);
    EXPECT_EQ(block.PageOf(1).Text(Page::kReconcileLabel).GetText(), "Avstämt mot kontrolluppgifter:");
    EXPECT_EQ(block.GetHiddenSections(false, 0), ContributionLayoutStyle(2));
    // Filled in first so that the empty text after Clear proves something.
    Type(block, 100000 + Page::kReconcileNote, "Stämmer");
    block.Clear();
    EXPECT_EQ(block.PageOf(1).Text(Page::kReconcileNote).GetText(), "");
}

TEST_F(SplitLayoutTest, RecordRoundTripsAreExact)
{
    for (int type : {kBlk070_2007Type, kBlk070_2008Type})
    {
        // A collection of its own for each type keeps the record to one block, which is then found
        // at index 0 after reading.
        CBlkCollection own;
        const int index = own.CreateBlock(type, false, true);
        auto& block = *dynamic_cast<CSplitLayoutBlock*>(own.GetBlockData(type, index));
        block.RefreshHeaderCells();
        Type(block, Page::Base(0), "30000");
        // A value on the second page shows that the record reaches beyond the first.
        Type(block, 100000 + Page::Deduction(2) + 1, "4000");
        CBlkWriter out;
        ASSERT_TRUE(own.WriteBlocks(out));
        const char* seed = std::getenv(type == kBlk070_2007Type ? "TAMRELL_WRITE_070_2007_SEED"
                                                                : "TAMRELL_WRITE_070_2008_SEED");
        // With the environment variable set, the record is also saved as a fuzzing seed, one
        // version byte ahead of the data. Without it no file is written.
        if (seed)
        {
            std::ofstream file(seed, std::ios::binary);
            const char version = 13; // the fuzz target's pick of version 280
            file.write(&version, 1);
            file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
        }
        CBlkCollection read;
        CBlkReader in(out.Data().data(), out.Size());
        ASSERT_TRUE(read.ReadBlocks(in, 280));
        auto* again = dynamic_cast<CSplitLayoutBlock*>(read.GetBlockData(type, 0));
        ASSERT_NE(again, nullptr);
        // 10 % of 4 000. The row is asked of the page because its place depends on the layout.
        EXPECT_EQ(V(*again, 1, Page::Recon(2) + again->PageOf(1).ExtendedRow()), "-400");
        CBlkWriter second;
        ASSERT_TRUE(read.WriteBlocks(second));
        // Comparing bytes also catches a field that is read wrongly but shows in none of the cells
        // checked above.
        EXPECT_EQ(second.Data(), out.Data()) << type;
    }
}
