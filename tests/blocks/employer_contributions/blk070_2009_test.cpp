// The 2009 employer-contribution layout "070_2009": captions and rates by
// the fiscal year, the contributions, the regional support of two age
// groups under one cap and its captions, the Summa column and the record.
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

// Stands in for the closing the blocks ask for company, dates and user. The two dates are plain
// public fields so that a test can move the fiscal year before it makes its next block; left alone
// they give the calendar year 2009.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2009, 12, 31};
    CPDate previousDate{2008, 12, 31};
};

class Blk070_2009Test : public ::testing::Test
{
protected:
    // The block classes are registered before a test calls CreateBlock. The constant store is a
    // program-wide object, so it is cleared first and then pointed at the rates file in resources,
    // and its reports are swallowed.
    Blk070_2009Test()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070_2009Test() override
    {
        // The global closing pointer aims at a member of this fixture, so it is taken back before
        // that member goes away.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    void FiscalYear(int y0, int m0, int y1, int m1)
    {
        // The previous closing date is the day before the first month begins: FiscalYear(2008, 7,
        // 2009, 6) gives 2008-06-30.
        closing.previousDate = CPDate(y0, m0, 1) - 1;
        // The closing date is the day before the month after m1, which spares a table of month
        // lengths. December must roll into the next year: 2009 and 12 become 2010-01-01 less one
        // day, 2009-12-31.
        closing.closingDate = CPDate(m1 == 12 ? y1 + 1 : y1, m1 == 12 ? 1 : m1 + 1, 1) - 1;
    }
    CBlk070_2009& Make()
    {
        // Each call adds another block to the same collection, so a test that loops over cases
        // gets a fresh block for the dates set just before.
        const int index = blocks.CreateBlock(kBlk070_2009Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2009*>(blocks.GetBlockData(kBlk070_2009Type, index));
        block.RefreshHeaderCells();
        return block;
    }
    static void Type(CBlk070_2009& block, int cellId, const char* text)
    {
        // A typed value takes two steps: OnCellChanged stores it and must answer 1, then
        // Recalculate brings the dependent cells up to date. A cell id of 100000 plus a local id
        // means the second page.
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(CBlk070_2009& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        // The invalid test comes first, so an unknown number reads "#", an empty one "" and a real
        // zero "0"; the tests rely on telling these three apart.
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

TEST_F(Blk070_2009Test, CaptionsAndRatesByTheFiscalYear)
{
    struct Case
    {
        int y0, m0, y1, m1, pages;
        const char *page1, *page2, *page3;
    };
    // Twelve months fill two pages of six and eighteen months fill three. The year stands only at
    // the first caption and at a January.
    const Case cases[] = {
        {2009, 1, 2009, 12, 2, "2009 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|", nullptr},
        {2008, 7, 2009, 6, 2, "2008 Jul| Aug| Sep| Okt| Nov| Dec|", "2009 Jan| Feb| Mar| Apr| Maj| Jun|", nullptr},
        {2009, 1, 2010, 6, 3, "2009 Jan| Feb| Mar| Apr| Maj| Jun|", " Jul| Aug| Sep| Okt| Nov| Dec|",
         "2010 Jan| Feb| Mar| Apr| Maj| Jun|"},
    };
    for (const Case& c : cases)
    {
        FiscalYear(c.y0, c.m0, c.y1, c.m1);
        CBlk070_2009& block = Make();
        // The page count is asserted before the captions are read, since the third page is looked
        // at only when the case has one.
        ASSERT_EQ(block.GetPageCount(), c.pages);
        EXPECT_EQ(Labels(block, 0), c.page1);
        EXPECT_EQ(Labels(block, 1), c.page2);
        if (c.page3)
        {
            EXPECT_EQ(Labels(block, 2), c.page3);
        }
    }
    FiscalYear(2008, 7, 2009, 6);
    CBlk070_2009& block = Make();
    // One block can hold two rates: July to December 2008 on the first page and January to June
    // 2009 on the second.
    EXPECT_EQ(V(block, 0, Page::Rate(0)), "32.42") << "2008";
    EXPECT_EQ(V(block, 1, Page::Rate(0)), "31.42") << "2009";
}

TEST_F(Blk070_2009Test, RegionalSupportOfTwoAgeGroupsUnderOneCap)
{
    CBlk070_2009& block = Make(); // 2009: 31.42 %
    Type(block, Page::Base(0), "100000");
    Type(block, Page::Base(1), "50000");
    Type(block, Page::Base(2), "80000");
    // The third month splits its 80 000: 30 000 is typed in the next column, which leaves 50 000
    // in Calc(2).
    Type(block, Page::Calc(2) + 1, "30000");
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 5), "0") << "both options off";
    EXPECT_EQ(block.PageOf(0).Text(3112).GetText().rfind("För födda 1944 - 1982 är avdraget 10%", 0), 0u);
    block.PageOf(0).OlderOption().SetValue(true);
    block.Recalculate(0, Page::kOlderOption);
    // 10 % of 100 000 would be 10 000, so the cap of 7 100 decides; the next month's 5 000 stays
    // below it.
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 5), "-7100");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 5), "-5000");
    block.PageOf(0).YoungerOption().SetValue(true);
    block.Recalculate(0, Page::kYoungerOption);
    EXPECT_EQ(V(block, 0, Page::Calc(2)), "50000");
    EXPECT_EQ(V(block, 0, Page::Regional(2)), "80000");
    EXPECT_EQ(V(block, 0, Page::Recon(2) + 5), "-6584") << "5 000 + 5.28 % of 30 000";
    EXPECT_EQ(V(block, 0, Page::Recon(1)), "15710");
    // 50 000 x 31.42 % = 15 710, and less the deduction of 5 000 that leaves 10 710.
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 6), "10710");
    // The percentage is written straight into the number, past OnCellChanged, so it is Recalculate
    // that must bring 150 down to 100 and rewrite the caption.
    block.PageOf(0).Num(Page::kOlderPercent) = CNum2(150);
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block, 0, Page::kOlderPercent), "100.00");
    EXPECT_EQ(block.PageOf(0).Text(3112).GetText(), "För födda 1944 - 1982 är avdraget 100%");
    EXPECT_EQ(V(block, 1, Page::kCap), "0") << "page 2 keeps no parameters";
}

TEST_F(Blk070_2009Test, EmptyPageShowsNoughtsAndTheSummaRunsOn)
{
    CBlk070_2009& block = Make();
    for (int id : {Page::Base(0) + 5, Page::Calc(0), Page::Regional(0), Page::Recon(0), Page::Recon(0) + 8,
                   Page::kSumRecon + 6})
        EXPECT_EQ(V(block, 0, id), "0") << id;
    Type(block, Page::Base(0), "10001");
    Type(block, 100000 + Page::Base(0), "10000");
    EXPECT_EQ(V(block, 0, Page::Recon(0)), "3142") << "3 142.31 cut";
    // The Summa on page 2 carries page 1 with it: 3 142 + 3 142.
    EXPECT_EQ(V(block, 1, Page::kSumRecon), "6284");
    EXPECT_EQ(block.Cells().Lookup(Page::kReconcileNote)->status, kCellStatusHidden);
}

TEST_F(Blk070_2009Test, RecordRoundTripIsExact)
{
    CBlk070_2009& block = Make();
    block.PageOf(0).OlderOption().SetValue(true);
    Type(block, Page::Base(0), "30000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Writes a seed file only when the environment variable names one; an ordinary run skips this.
    // The file is one leading byte followed by the same bytes as the record.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_2009_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2009*>(read.GetBlockData(kBlk070_2009Type, 0));
    ASSERT_NE(again, nullptr);
    // 10 % of 30 000 shows that both the ticked option and the typed base came back.
    EXPECT_EQ(V(*again, 0, Page::Recon(0) + 5), "-3000");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Writing the read blocks again must give the same bytes, which catches a field that is read
    // but lost, or written in another order.
    EXPECT_EQ(second.Data(), out.Data());
}
