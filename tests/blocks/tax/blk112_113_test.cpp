// The pledged-assets (112) and contingent-liabilities (113) lists: the four
// column sums, what a new closing keeps, and the stored record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk112_113.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// The dates are fixed, as no test here moves the fiscal year. Its start is not overridden, so the
// base class answers for it.
class CPledgeClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// The parameter is the block type. Each test runs once for 112 and once for 113, and reaches both
// through their common class CBlkPledgeList.
class PledgeListTest : public ::testing::TestWithParam<int>
{
protected:
    PledgeListTest()
    {
        RegisterTaxBlockClasses();
        SetBlkClosingInfo(&closing);
    }
    ~PledgeListTest() override { SetBlkClosingInfo(nullptr); }
    CBlkPledgeList& Make()
    {
        const int index = blocks.CreateBlock(GetParam(), false, true);
        return *dynamic_cast<CBlkPledgeList*>(blocks.GetBlockData(GetParam(), index));
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        // Recalculates the block directly with the edited cell. As the check above is an EXPECT,
        // this also runs when the edit was refused.
        block.Recalculate(0, cellId);
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    CPledgeClosing closing;
    CBlkCollection blocks;
};
} // namespace

TEST_P(PledgeListTest, SumsEveryColumnOverAllThirtySixLines)
{
    CBlkPledgeList& block = Make();
    EXPECT_FALSE(block.UsesAccountCell());
    // Without this the sums of a new list would not have been worked out yet; the recalculation
    // turns them into 0.00.
    block.Recalculate(0, 0);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(V(block.Sum(c)), "0.00") << "no amounts still sum to zero, column " << c;

    Type(block, 1000, "Handelsbanken, Storgatan 1");
    Type(block, CBlkPledgeList::AmountCell(0, 0), "1500000");
    Type(block, CBlkPledgeList::AmountCell(0, 35), "250000,50");
    Type(block, CBlkPledgeList::AmountCell(1, 3), "400000");
    Type(block, CBlkPledgeList::AmountCell(3, 35), "12,25");
    EXPECT_EQ(V(block.Sum(0)), "1750000.50") << "the 36th line counts";
    EXPECT_EQ(V(block.Sum(1)), "400000.00");
    EXPECT_EQ(V(block.Sum(2)), "0.00");
    EXPECT_EQ(V(block.Sum(3)), "12.25");
    for (int c = 0; c < 4; ++c)
        EXPECT_NE(block.Cells().Lookup(CBlkPledgeList::SumCell(c))->status, 0) << "a sum is not typed";

    block.Amount(1, 7).SetInvalid();
    // Column 1 would otherwise still show 400000.00. The invalid amount must reach its own sum and
    // leave the other columns as they were.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block.Sum(1)), "#") << "an invalid amount makes its column invalid";
    EXPECT_EQ(V(block.Sum(0)), "1750000.50");
}

TEST_P(PledgeListTest, ANewClosingKeepsTheNamesAndEmptiesTheRest)
{
    CBlkPledgeList& block = Make();
    Type(block, 1000, "Sparbanken");
    Type(block, 1035, "Kommunen");
    Type(block, 1100, "12:1");
    Type(block, CBlkPledgeList::AmountCell(2, 0), "9000");
    // Names stand at 1000 + line and references at 1100 + line. A new closing keeps the names
    // only; references, amounts and sums are emptied.
    block.Clear();
    EXPECT_EQ(block.Name(0).GetText(), "Sparbanken");
    EXPECT_EQ(block.Name(35).GetText(), "Kommunen");
    EXPECT_EQ(block.Reference(0).GetText(), "");
    EXPECT_EQ(V(block.Amount(2, 0)), "");
    EXPECT_EQ(V(block.Sum(2)), "");
    // The sum was empty after Clear, and it takes a recalculation to make it zero again.
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block.Sum(2)), "0.00");
}

TEST_P(PledgeListTest, RecordRoundTripIsExact)
{
    CBlkPledgeList& block = Make();
    Type(block, 1000, "Nordea, pantbrev i Lund 4:12 om 2 000 000 kr");
    Type(block, 1100, "7B");
    Type(block, CBlkPledgeList::AmountCell(0, 0), "2000000");
    Type(block, CBlkPledgeList::AmountCell(3, 12), "-35,10");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    // Writes the record to disk as a seed for the fuzz target when the variable is set; an
    // ordinary run touches no files. The folder must exist already, since ofstream creates none.
    if (const char* folder = std::getenv("TAMRELL_WRITE_PLEDGE_SEEDS"))
    {
        std::ofstream file(std::string(folder) + "/tax_" + (GetParam() == kBlk112Type ? "112" : "113") +
                               "_v280.bin",
                           std::ios::binary);
        const char version = 13; // the fuzz target's pick of version 280
        // The version byte goes first and the unchanged record after it, so a seed is one byte
        // longer than what ReadBlocks gets below.
        file.write(&version, 1);
        file.write(reinterpret_cast<const char*>(out.Data().data()), static_cast<std::streamsize>(out.Size()));
    }
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlkPledgeList*>(read.GetBlockData(GetParam(), 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Name(0).GetText(), "Nordea, pantbrev i Lund 4:12 om 2 000 000 kr");
    // A negative amount must keep its sign and decimals through the record.
    EXPECT_EQ(V(again->Sum(3)), "-35.10");
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}

// The generator names the runs after the block type, so a failure reads Blk112 or Blk113 and not
// an index. The names must differ from each other.
INSTANTIATE_TEST_SUITE_P(Both, PledgeListTest, ::testing::Values(kBlk112Type, kBlk113Type),
                         [](const auto& info) { return info.param == kBlk112Type ? "Blk112" : "Blk113"; });
