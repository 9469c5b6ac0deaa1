// The 2016 employer-contribution layout "070_2016": the rate year and its
// flags, the under-26 rows, the regional and research deductions, the
// Summa column and the flags in the stored record by file version.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2016.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070_2016Variabler;

// Besides the dates, which a test may move, the closing can be locked; a locked closing must keep
// a block from following new dates. The default fiscal year runs from July 2017 to June 2018, away
// from 2016.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return previousDate; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return locked; }
    CPDate closingDate{2018, 6, 30};
    CPDate previousDate{2017, 6, 30};
    bool locked = false;
};

class Blk070_2016Test : public ::testing::Test
{
protected:
    // The block classes, the global closing and the constant store are set up before a test makes
    // its first block, since Make refreshes the captions and rates at once.
    Blk070_2016Test()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070_2016Test() override
    {
        // The pointer goes first, then the store's constants and its path function, so nothing set
        // here is left for the next test.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlk070_2016& Make(const char* option = nullptr)
    {
        const int index = blocks.CreateBlock(kBlk070_2016Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2016*>(blocks.GetBlockData(kBlk070_2016Type, index));
        block.RefreshHeaderCells();
        // A null option skips the call altogether, while an empty string is passed on, so the two
        // can be tested apart. No refresh follows, so SetCreateParameter must itself bring
        // captions and rates to the chosen year.
        if (option)
            block.SetCreateParameter(option);
        return block;
    }
    static void Type(CBlk070_2016& block, int cellId, const char* text)
    {
        // Cell ids below 100000 belong to the first page; 100000 plus a local id is the same cell
        // on the second.
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(CBlk070_2016& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    static std::string Labels(CBlk070_2016& block, int page)
    {
        std::string out;
        for (int k = 0; k < 6; ++k)
            out += block.PageOf(page).Text(Page::Label(k)).GetText() + "|";
        return out;
    }
    static int State(CBlk070_2016& block, int id) { return block.Cells().Lookup(id)->status; }

    CFiscalClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk070_2016Test, NewBlockFollowsTheYear2016)
{
    CBlk070_2016& block = Make();
    EXPECT_TRUE(block.FixedYearFlag());
    EXPECT_EQ(block.GetRateYear(), 2016);
    EXPECT_EQ(Labels(block, 0), "2016 Jan| Feb| Mar| Apr| Maj| Jun|");
    EXPECT_EQ(Labels(block, 1), " Jul| Aug| Sep| Okt| Nov| Dec|");
    // January to May have the reduced rate of those under 26 and June already the full 31.42 %, so
    // the loop stops before June.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(V(block, 0, Page::Rate(k) + 1), "25.46") << k;
    EXPECT_EQ(V(block, 0, Page::Rate(5) + 1), "31.42") << "June's under-26 rate";
    // From July the under-26 column has no rate, and its base cells are locked on the second page
    // while they stay open on the first.
    EXPECT_EQ(V(block, 1, Page::Rate(0) + 1), "");
    EXPECT_EQ(State(block, 100000 + Page::Kind(0) + 1), kCellStatusReadOnly);
    EXPECT_EQ(State(block, Page::Kind(0) + 1), kCellStatusNormal);
    EXPECT_EQ(V(block, 1, Page::Rate(3) + 4), "6.15");
    EXPECT_EQ(State(block, Page::Rate(0)), kCellStatusReadOnly) << "a rate of the file is not typed over";
    EXPECT_EQ(block.PageOf(0).Text(1102).GetText(), "Arbetsgivaravgifter för födda 1938-1950");
    // The birth years move with the rate year. For 2016 the full rate starts at 2016 - 65 = 1951
    // and the deduction ends at 2016 - 27 = 1989; for 2018 the same sums give 1953 and 1991.
    EXPECT_EQ(block.PageOf(0).Text(1760).GetText(), "Full arbetsgivaravgift för födda 1951-1989");
    EXPECT_EQ(block.PageOf(0).Text(3112).GetText(), "Avdrag för födda 1951 - 1989");
    EXPECT_EQ(block.PageOf(0).Text(1101).GetText(), "Arbetsgivaravgifter ej fyllt 26 år");
}

TEST_F(Blk070_2016Test, StartOrEndOfTheFiscalYearTakesItsYearAndMonths)
{
    // Fiscal year 2017-07-01 to 2018-06-30.
    CBlk070_2016& start = Make("startDatum");
    EXPECT_FALSE(start.FixedYearFlag());
    EXPECT_EQ(start.GetRateYear(), 2017);
    EXPECT_EQ(Labels(start, 0), "2017 Jul| Aug| Sep| Okt| Nov| Dec|");
    EXPECT_EQ(Labels(start, 1), "2018 Jan| Feb| Mar| Apr| Maj| Jun|");
    EXPECT_EQ(start.PageOf(0).Text(1102).GetText(), "Arbetsgivaravgifter för födda 1938-1951");
    // With another rate year than 2016 the under-26 heading is empty and its base cell is locked
    // even on the first page.
    EXPECT_EQ(start.PageOf(0).Text(1101).GetText(), "");
    EXPECT_EQ(State(start, Page::Kind(0) + 1), kCellStatusReadOnly);
    // A text other than "startDatum" that is not empty chooses the closing date, and so the year
    // 2018.
    CBlk070_2016& end = Make("annat");
    EXPECT_EQ(end.GetRateYear(), 2018);
    EXPECT_EQ(end.PageOf(0).Text(3112).GetText(), "Avdrag för födda 1953 - 1991");
    CBlk070_2016& plain = Make("");
    EXPECT_TRUE(plain.FixedYearFlag()) << "no option keeps the year 2016";
}

TEST_F(Blk070_2016Test, ContributionsAndDeductionsByHand)
{
    CBlk070_2016& block = Make();
    const int b = Page::Base(0), c = Page::Kind(0), r = Page::Recon(0);
    Type(block, b, "112345");
    Type(block, c + 2, "100000");
    // The full-rate base is the total less the other columns: 112 345 - 100 000 = 12 345.
    EXPECT_EQ(V(block, 0, r), "3878") << "12 345 x 31.42 % = 3 878.799, cut";
    // 100 000 of which 20 000 under 26, regional support ticked.
    block.PageOf(0).RegionalOption().SetValue(true);
    const int b1 = Page::Base(1), c1 = Page::Kind(1), r1 = Page::Recon(1);
    Type(block, b1, "100000");
    Type(block, c1 + 1, "20000");
    EXPECT_EQ(V(block, 0, c1), "80000");
    EXPECT_EQ(V(block, 0, Page::Regional(1)), "80000") << "the base the deduction is taken on";
    // 10 % of the 80 000 left after the under-26 pay would be 8 000, so the cap of 7 100 holds.
    EXPECT_EQ(V(block, 0, r1 + 6), "-7100");
    EXPECT_EQ(V(block, 0, r1 + 1), "5092") << "20 000 x 25.46 %";
    // More typed in other bases than the total: no deduction on a negative base.
    const int c2 = Page::Kind(2), r2 = Page::Recon(2);
    // No total is typed for March, so the full-rate base becomes 0 - 10 001. The contribution, -3
    // 142.31, is cut toward zero to -3 142.
    Type(block, c2 + 2, "10001");
    EXPECT_EQ(V(block, 0, c2), "-10001");
    EXPECT_EQ(V(block, 0, r2), "-3142");
    EXPECT_EQ(V(block, 0, r2 + 6), "0");
    // Research at 10 % of 3 000 000, capped at 230 000.
    const int r3 = Page::Recon(3);
    Type(block, Page::Base(3), "3000000");
    EXPECT_EQ(V(block, 0, r3 + 7), "0") << "research option off";
    block.PageOf(0).ResearchOption().SetValue(true);
    // The total was typed with the option off, so ticking it needs its own recalculation before
    // the deduction shows.
    block.Recalculate(0, Page::kResearchOption);
    EXPECT_EQ(V(block, 0, r3 + 7), "-230000");
    Type(block, r3 + 9, "1000");
    EXPECT_EQ(V(block, 0, r3 + 10), "704500") << "942 600 - 7 100 - 230 000, less 1 000 paid";
}

TEST_F(Blk070_2016Test, SummaCarriesEveryRowIncludingTheUnderTwentySixBase)
{
    CBlk070_2016& block = Make();
    Type(block, Page::Base(0), "10000");
    Type(block, Page::Kind(0) + 1, "4000");
    Type(block, 100000 + Page::Base(0), "5000");
    EXPECT_EQ(V(block, 1, Page::kSumBase), "15000");
    // The 4 000 was typed in January on the first page; the second page has no open under-26 cell,
    // yet its Summa must still include it.
    EXPECT_EQ(V(block, 1, Page::kSumKind + 1), "4000") << "page 2 carries the under-26 total";
    EXPECT_EQ(block.Cells().Lookup(Page::kReconcileNote)->status, kCellStatusHidden);
    EXPECT_EQ(block.Cells().Lookup(100000 + 3111)->status, kCellStatusHidden);
}

TEST_F(Blk070_2016Test, LockedClosingKeepsLabelsAndRates)
{
    // The block gets its captions while the closing is open. The lock is set before the dates move
    // a year on, so the refresh would show 2018 Jul first if it ignored the lock.
    CBlk070_2016& block = Make("startDatum");
    closing.locked = true;
    closing.previousDate = CPDate(2018, 6, 30);
    closing.closingDate = CPDate(2019, 6, 30);
    block.RefreshHeaderCells();
    EXPECT_EQ(Labels(block, 0), "2017 Jul| Aug| Sep| Okt| Nov| Dec|");
}

TEST_F(Blk070_2016Test, FlagsByFileVersion)
{
    CBlk070_2016& block = Make();
    CBlkWriter base;
    // The qualified call writes just the base class's part, without the flags. These bytes serve
    // as a whole old record and as the tail behind the flags of a new one.
    ASSERT_TRUE(block.CBlkData2::WriteExtraData(base));
    {
        // The flags are first set the other way round, so the check fails if reading an old record
        // leaves them as they were.
        block.SetFlags(true, false);
        CBlkReader in(base.Data().data(), base.Size());
        EXPECT_TRUE(block.ReadExtraData(in, 151));
        EXPECT_FALSE(block.StartDateFlag()) << "before version 152: the year 2016";
        EXPECT_TRUE(block.FixedYearFlag());
    }
    struct Case
    {
        std::vector<std::uint8_t> flags;
        bool ok, start, fixed;
    };
    // Each flag is a two-byte length with the low byte first, then the text and a zero byte: 1, 0,
    // '1', 0 is the text "1". The third case has a text of three characters, and the last ends in
    // the middle of a length.
    const Case cases[] = {
        {{1, 0, '1', 0, 1, 0, '0', 0}, true, true, false},
        {{1, 0, '0', 0, 1, 0, '1', 0}, true, false, true},
        {{1, 0, '1', 0, 3, 0, 'a', 'b', 'c', 0}, false, false, false},
        {{1, 0, '1', 0, 0xFF}, false, false, false},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> bytes = c.flags;
        // The base part follows only where the read should succeed. After a refused read the flags
        // are not looked at.
        if (c.ok)
            bytes.insert(bytes.end(), base.Data().begin(), base.Data().end());
        CBlkReader in(bytes.data(), bytes.size());
        EXPECT_EQ(block.ReadExtraData(in, 280), c.ok);
        if (c.ok)
        {
            EXPECT_EQ(block.StartDateFlag(), c.start);
            EXPECT_EQ(block.FixedYearFlag(), c.fixed);
        }
    }
}

TEST_F(Blk070_2016Test, RecordRoundTripIsExact)
{
    CBlk070_2016& block = Make("startDatum");
    Type(block, Page::Base(0), "30000");
    // The note is typed on the second page, so the record holds a text of that page as well as a
    // number of the first.
    Type(block, 100000 + Page::kReconcileNote, "Stämmer");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Skipped unless the variable is set; the file then gets one byte and after it the record.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_2016_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2016*>(read.GetBlockData(kBlk070_2016Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->StartDateFlag());
    EXPECT_FALSE(again->FixedYearFlag());
    // 30 000 x 31.42 % = 9 426, so the typed base survived with its contribution.
    EXPECT_EQ(V(*again, 0, Page::Recon(0)), "9426");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Both flags, the number and the note pass through reading and writing without a changed byte.
    EXPECT_EQ(second.Data(), out.Data());
}
