// The 2015 employer-contribution layout "070_2015": the months of 2015,
// the youth rates by month, the regional support with its youth part
// until July, the research deduction, the unprinted check boxes of the
// second page and the record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/employer_contributions/blk070_2015.h"
#include "blocks/employer_contributions/blk070_2019.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
using Page = CBlk070_2015_Variabler;

// The closing is fixed to July 2015 until June 2016, so the fiscal year reaches past 2015 and the
// captions can be seen to keep to the layout's own year.
class CFiscalClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return {2016, 6, 30}; }
    CPDate GetPreviousClosingDate() const override { return {2015, 6, 30}; }
    std::string GetUserName() const override { return "Anna"; }
};

class Blk070_2015Test : public ::testing::Test
{
protected:
    // The constant store outlives a single test, so it is cleared before the program year and the
    // rates path are set for this one.
    Blk070_2015Test()
    {
        RegisterEmployerContributionBlockClasses();
        SetBlkClosingInfo(&closing);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        store.SetProgramYear(2026);
        store.SetReportFunc([](const std::string&) {});
        store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    }
    ~Blk070_2015Test() override
    {
        // The closing is a fixture member, and the global pointer to it must not outlive it.
        SetBlkClosingInfo(nullptr);
        CConstantHandler::GetProgramStore().Clear();
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
    }
    CBlk070_2015& Make()
    {
        const int index = blocks.CreateBlock(kBlk070_2015Type, false, true);
        auto& block = *dynamic_cast<CBlk070_2015*>(blocks.GetBlockData(kBlk070_2015Type, index));
        block.RefreshHeaderCells();
        return block;
    }
    static void Type(CBlk070_2015& block, int cellId, const char* text)
    {
        // Storing and recalculating are separate calls; without the second, the contributions
        // would still show the figures from before the typing.
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    static std::string V(CBlk070_2015& block, int page, int local)
    {
        const CNum& n = block.PageOf(page).Num(local);
        // Invalid, empty and zero give three different texts, which the youth heading row needs:
        // its rate must be empty, not "0".
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }

    CFiscalClosing closing;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk070_2015Test, MonthsOf2015AndTheYouthRatesByMonth)
{
    CBlk070_2015& block = Make(); // a fiscal year from July 2015 still shows 2015
    EXPECT_EQ(block.PageOf(0).Text(Page::Label(0)).GetText(), "2015 Jan");
    EXPECT_EQ(block.PageOf(1).Text(Page::Label(0)).GetText(), " Jul");
    // Born 1989: 15.49 % until April, the full rate from May.
    EXPECT_EQ(V(block, 0, Page::Rate(3) + 4), "15.49");
    // The fourth and fifth months, April and May, stand on the same page, so the rate is chosen by
    // month and not by page.
    EXPECT_EQ(V(block, 0, Page::Rate(4) + 4), "31.42");
    // Born 1990-1991: 15.49 % until July, 25.46 % from August.
    EXPECT_EQ(V(block, 1, Page::Rate(0) + 5), "15.49");
    // July is index 0 and August index 1 on the second page.
    EXPECT_EQ(V(block, 1, Page::Rate(1) + 5), "25.46");
    // Born 1992 or later: 15.49 % until April, the old-age fee May-July,
    // 25.46 % from August.
    EXPECT_EQ(V(block, 0, Page::Rate(3) + 6), "15.49");
    EXPECT_EQ(V(block, 0, Page::Rate(4) + 6), "10.21");
    EXPECT_EQ(V(block, 1, Page::Rate(5) + 6), "25.46");
    EXPECT_EQ(V(block, 0, Page::Rate(0) + 3), "") << "the youth heading row has no rates";
}

TEST_F(Blk070_2015Test, ContributionsAndDeductionsByHand)
{
    CBlk070_2015& block = Make();
    Type(block, Page::Base(0), "24690");
    // The 12 345 typed in the youth column is taken from the month's 24 690, which leaves 12 345
    // at the full rate.
    Type(block, Page::Band(0) + 2, "12345");
    EXPECT_EQ(V(block, 0, Page::Recon(0)), "3878") << "12 345 x 31.42 %, cut";
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 2), "1912") << "12 345 x 15.49 %, rounded";
    // The regional base is the whole 24 690, youth pay included, and it is shown although the
    // option is not ticked yet.
    EXPECT_EQ(V(block, 0, Page::Regional(0)), "24690");
    block.PageOf(0).RegionalOption().SetValue(true);
    block.PageOf(0).YouthOption().SetValue(true);
    block.Recalculate(0, 0);
    // The two parts are added before the öre are dropped: 1 234.5 + 651.816 = 1 886.316. Cutting
    // each part first would give 1 885.
    EXPECT_EQ(V(block, 0, Page::Recon(0) + 7), "-1886") << "1 234.5 + 651.816";
    // July keeps the youth part, August has none.
    Type(block, 100000 + Page::Base(0), "20000");
    Type(block, 100000 + Page::Band(0) + 2, "10000");
    Type(block, 100000 + Page::Base(1), "20000");
    Type(block, 100000 + Page::Band(1) + 2, "10000");
    // The full-rate part is 20 000 - 10 000, and 10 % of it is 1 000; the 528 is 5.28 % of the 10
    // 000 youth pay.
    EXPECT_EQ(V(block, 1, Page::Recon(0) + 7), "-1528") << "1 000 + 528";
    EXPECT_EQ(V(block, 1, Page::Recon(1) + 7), "-1000");
    // Ticking the option changes no figure by itself; the Type call that follows also runs the
    // recalculation.
    block.PageOf(0).ResearchOption().SetValue(true);
    Type(block, Page::Base(1), "3000000");
    EXPECT_EQ(V(block, 0, Page::Recon(1) + 8), "-230000");
    // Pages are counted from 1 in this call, while PageOf counts from 0: 2 is the second page,
    // whose box is left out of print, and 1 the first.
    EXPECT_TRUE(block.IsCheckBoxSuppressed(Page::kRegionalOption, 2));
    EXPECT_FALSE(block.IsCheckBoxSuppressed(Page::kRegionalOption, 1));
}

TEST_F(Blk070_2015Test, RecordRoundTripIsExact)
{
    CBlk070_2015& block = Make();
    block.PageOf(0).YouthOption().SetValue(true);
    Type(block, Page::Base(0), "30000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // The seed is written only on request, through the environment variable, and holds one byte
    // ahead of the record itself.
    if (const char* seed = std::getenv("TAMRELL_WRITE_070_2015_SEED"))
    {
        std::ofstream file(seed, std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk070_2015*>(read.GetBlockData(kBlk070_2015Type, 0));
    ASSERT_NE(again, nullptr);
    // The byte comparison below could pass if both sides dropped the option alike, so it is looked
    // at directly as well.
    EXPECT_TRUE(again->PageOf(0).YouthOption().Get());
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // The second record must match the first byte for byte, so reading and writing have to agree
    // on each stored field.
    EXPECT_EQ(second.Data(), out.Data());
}
