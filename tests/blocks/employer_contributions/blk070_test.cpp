// The first employer-contribution layout "070": captions and rates by the
// column calendar, pages by the fiscal year, the contributions and the
// company-support deduction, the old-file defaults and the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070Variabler;

// The dates and the lock are plain public fields, so a test can change them while a block is
// alive. The block takes up the change at its next RefreshHeaderCells.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    // The previous closing date is the day before the fiscal year begins, so these two defaults
    // span January to December 2004.
    CPDate closingDate{2004, 12, 31};
    CPDate previousDate{2003, 12, 31};
    bool locked = false;
};

class Blk070Test : public ::testing::Test
{
protected:
    Blk070Test()
    {
        RegisterEmployerContributionBlockClasses();
        // Members are built before the constructor body runs, so the address of closing is already
        // valid here.
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        // The program store is shared by the whole process, so constants left by an earlier test
        // are dropped first. The path function set below answers every id with the same rates
        // file.
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070Test() override
    {
        // This body runs before the members are destroyed, so the shared pointer to closing is
        // withdrawn while the object still exists.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    // A fiscal year from the first day of (y0, m0) to the last of (y1, m1).
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        // The day before the first of the month: (2004, 7) gives 2004-06-30.
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        // Going back one day from the first of the following month avoids any table of month
        // lengths or leap years. December has to roll into the next year: (2004, 12) goes from
        // 2005-01-01 back to 2004-12-31.
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    // Set the fiscal year before calling this, since RefreshHeaderCells reads it for the pages,
    // captions and rates. The collection owns the block, and each call adds another one.
    CBlk070& Make()
    {
        const int index = blocks.CreateBlock(kBlk070Type, false, true);
        auto& block = *dynamic_cast<CBlk070*>(blocks.GetBlockData(kBlk070Type, index));
        block.RefreshHeaderCells();
        return block;
    }
    // Result cells are read right after this, so the entry is followed by a recalculation. Ids on
    // later pages add 100000 per page: 200000 + id is the cell on page index 2.
    static void Type(CBlk070& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Keeps three states apart that a bare number would blur: "#" for invalid, "" for empty and
    // "0" for a real zero. The page index is zero-based and the cell id is local to the page.
    static std::string V(CBlk070& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    // Each of the six captions ends with a bar, so a blank caption still takes up its place in the
    // compared string.
    static std::string Labels(CBlk070& block, int page)
    {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += block.PageOf(page).Text(Page::Label(k)).GetText() + "|";
        return out;
    }

    CFiscalClosing closing;
    // Must stay above scoped, which takes its address; members are destroyed in reverse, so the
    // presenter also outlives it.
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk070Test, CaptionsAndRatesFollowTheColumnCalendar)
{
    struct Case
    {
        int y0, m0, y1, m1;
        const char *page1, *page2;
        const char *rate1, *rate2; // the full rate of the first columns of pages 1 and 2
    };
    // The second case opens page 2 in January 2005 and so gets 32.46. The third opens it in
    // December 2004: the first column keeps 32.70 and the year moves to the second caption.
    // January 2004 as the opening month carries no year.
    const Case cases[] = {
        {2004, 1, 2004, 12, " Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|", "32.70", "32.70"},
        {2004, 7, 2005, 6, " Jul| Aug| Sep| Okt| Nov| Dec|", "2005 Jan| Feb| Mar| Apr| Maj| Jun|", "32.70", "32.46"},
        {2004, 6, 2005, 5, " Jun| Jul| Aug| Sep| Okt| Nov|", " Dec|2005 Jan| Feb| Mar| Apr| Maj|", "32.70", "32.70"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CBlk070& block = Make();
        ASSERT_EQ(block.GetPageCount(), 2);
        EXPECT_EQ(Labels(block, 0), c.page1);
        EXPECT_EQ(Labels(block, 1), c.page2);
        EXPECT_EQ(V(block, 0, Page::Rate(0)), c.rate1);
        EXPECT_EQ(V(block, 1, Page::Rate(0)), c.rate2);
        EXPECT_EQ(V(block, 0, Page::Rate(0) + 2), "24.26") << "payroll tax";
        EXPECT_EQ(V(block, 0, Page::Rate(0) + 1), "#") << "no rate for those born 1938-1939 in the rates file";
    }
}

TEST_F(Blk070Test, ContributionsAndCompanySupportByHand)
{
    CBlk070& block = Make(); // 2004: 32.70 %, payroll tax 24.26 %
    const int b = Page::Base(0), c = Page::Calc(0), r = Page::Recon(0);
    Type(block, b, "30000");
    Type(block, b + 1, "2345");
    Type(block, b + 2, "7655");
    Type(block, c + 2, "12345");
    // 30 000 + 2 345 - 7 655 = 24 690. The 12 345 typed into the calculation row leaves 12 345 for
    // the row above it.
    EXPECT_EQ(V(block, 0, b + 3), "24690");
    EXPECT_EQ(V(block, 0, c), "12345");
    EXPECT_EQ(V(block, 0, r), "4036") << "4 036.815 cut toward zero";
    EXPECT_EQ(V(block, 0, r + 2), "4037") << "the same product rounded";
    EXPECT_EQ(V(block, 0, c + 3), "24690");
    EXPECT_EQ(V(block, 0, r + 3), "-1235") << "5 % of 24 690";
    // 4 036 + 4 037 - 1 235 = 6 838. With 7 000 typed as paid, the difference below becomes -162.
    EXPECT_EQ(V(block, 0, r + 5), "6838");
    Type(block, r + 6, "7000");
    EXPECT_EQ(V(block, 0, r + 7), "-162");

    // 5 % of 100 000 capped at 3 550; of 50 000 2 500.
    Type(block, Page::Base(1), "100000");
    Type(block, Page::Base(2), "50000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 3), "-3550");
    EXPECT_EQ(V(block, 0, Page::Recon(2) + 3), "-2500");
    // A column without entries gives a zero here, not an empty cell.
    EXPECT_EQ(V(block, 0, Page::Recon(3) + 3), "0");
    // A base entered above the total leaves a negative company-support
    // base, which gives no deduction.
    Type(block, Page::Calc(4) + 4, "1000");
    EXPECT_EQ(V(block, 0, Page::Calc(4) + 3), "-1000");
    EXPECT_EQ(V(block, 0, Page::Recon(4) + 3), "0");
    // The product is 242.60, so this row is rounded and not cut.
    EXPECT_EQ(V(block, 0, Page::Recon(4) + 4), "243") << "1 000 x 24.26 %";
}

TEST_F(Blk070Test, ParametersOfThePeriodOnEveryPage)
{
    FiscalYear(2004, 7, 2005, 6);
    CBlk070& block = Make();
    Type(block, Page::Base(0), "100000");
    Type(block, 100000 + Page::Base(0), "100000");
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 3), "-3550") << "July 2004: until-2004 maximum";
    EXPECT_EQ(V(block, 1, Page::Recon(0) + 3), "-3090") << "January 2005: from-2005 maximum";
    Type(block, Page::kMaxFrom2005, "2000");
    // The parameter sits on page 1, yet one recalculation from its cell also renews page 2: 5 % of
    // 100 000 is 5 000, now capped at 2 000.
    EXPECT_EQ(V(block, 1, Page::Recon(0) + 3), "-2000");
    EXPECT_EQ(V(block, 1, Page::kMaxFrom2005), "0") << "page 2 holds no parameters of its own";
    EXPECT_EQ(block.Cells().Lookup(100000 + Page::kMaxFrom2005)->status, kCellStatusHidden);
    // Writing the field directly goes round OnCellChanged, so the limit of 100 must come from the
    // recalculation itself.
    block.PageOf(0).Num(Page::kPercentUntil2004) = CNum2(120);
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 0, Page::kPercentUntil2004), "100.00");
}

TEST_F(Blk070Test, ThirdPageForALongFiscalYearAndAskedBeforeItGoes)
{
    FiscalYear(2004, 1, 2005, 6);
    CBlk070& block = Make();
    ASSERT_EQ(block.GetPageCount(), 3);
    EXPECT_EQ(Labels(block, 2), " Jan| Feb| Mar| Apr| Maj| Jun|");
    EXPECT_EQ(V(block, 2, Page::Rate(0)), "32.46");
    // This entry makes the third page worth asking about; without it the page would go silently,
    // as in the last part of the test.
    Type(block, 200000 + Page::Base(0), "1000");

    // Shortened to twelve months: the user keeps the page with entries...
    FiscalYear(2004, 1, 2004, 12);
    presenter.answers = {2};
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 3);
    EXPECT_EQ(presenter.boxes.size(), 1u);
    // ...or lets it go.
    presenter.answers = {1};
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 2);

    // An empty third page goes without a question.
    FiscalYear(2004, 1, 2005, 6);
    // The page that returns is a new, empty one: the 1 000 typed earlier went with the old page,
    // so no question is due when the year shrinks again.
    block.RefreshHeaderCells();
    ASSERT_EQ(block.GetPageCount(), 3);
    const std::size_t asked = presenter.boxes.size();
    FiscalYear(2004, 1, 2004, 12);
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(presenter.boxes.size(), asked);
}

TEST_F(Blk070Test, LockedClosingKeepsCaptionsRatesAndPages)
{
    CBlk070& block = Make();
    closing.locked = true;
    // Unlocked, these eighteen months would call for a third page and captions from July.
    FiscalYear(2004, 7, 2005, 12);
    block.RefreshHeaderCells();
    EXPECT_EQ(block.GetPageCount(), 2);
    EXPECT_EQ(Labels(block, 0), " Jan| Feb| Mar| Apr| Maj| Jun|");
}

TEST_F(Blk070Test, OldFilesTakeTheCompanySupportDefaults)
{
    CBlk070& block = Make();
    Type(block, Page::kPercentFrom2005, "7");
    Type(block, Page::kMaxFrom2005, "1000");
    // The boundary lies between 68 and 69. Version 69 has to be tried first, because the upgrade
    // from 68 overwrites the typed values.
    block.UpgradeFromVersion(69);
    EXPECT_EQ(V(block, 0, Page::kPercentFrom2005), "7.00");
    EXPECT_EQ(V(block, 0, Page::kMaxFrom2005), "1000");
    block.UpgradeFromVersion(68);
    EXPECT_EQ(V(block, 0, Page::kPercentFrom2005), "5.00");
    EXPECT_EQ(V(block, 0, Page::kMaxFrom2005), "3090");
}

TEST_F(Blk070Test, RecordRoundTripIsExact)
{
    FiscalYear(2004, 1, 2005, 6);
    CBlk070& block = Make();
    Type(block, Page::Base(0), "30000");
    Type(block, 200000 + Page::Base(5), "4000");
    // Differs from the default of 3 090, so a default applied by mistake while reading would show.
    Type(block, Page::kMaxFrom2005, "1000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Does nothing unless the environment variable names a file; then the same record is also
    // saved as a fuzzing seed, with one byte in front.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070*>(read.GetBlockData(kBlk070Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetPageCount(), 3);
    EXPECT_EQ(V(*again, 0, Page::kMaxFrom2005), "1000") << "a file of today keeps its parameters";
    // Column index 5 of the third page is June 2005: 4 000 at 32.46 % is 1 298.40.
    EXPECT_EQ(V(*again, 2, Page::Recon(5)), "1298");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Writing the block that was read must give the same bytes, which also covers fields not
    // checked one by one above.
    EXPECT_EQ(second.Data(), out.Data());
}
