// The monthly table "102": the labels from the string table in both halves,
// the read-only percentage and sum cells, the line sums of the twelve months,
// and the stored record bringing back its own labels.
#include <gtest/gtest.h>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/tax/blk102.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// Needs no closing, unlike the fixtures that install one: labels and sums are tested without any
// dates, and Make does not refresh the header cells.
class Blk102Test : public ::testing::Test
{
protected:
    Blk102Test() { RegisterTaxBlockClasses(); }
    CBlk102& Make()
    {
        const int index = blocks.CreateBlock(kBlk102Type, false, true);
        return *dynamic_cast<CBlk102*>(blocks.GetBlockData(kBlk102Type, index));
    }
    // An accepted edit returns 1 and is followed by the recalculation that brings the line's sum
    // up to date.
    static void Type(CBlk102& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }
    CBlkCollection blocks;
};
} // namespace

TEST_F(Blk102Test, LabelsStandInBothHalves)
{
    CBlk102& block = Make();
    const std::pair<int, const char*> labels[] = {{1000, "Avgift %"},
                                                  {3001, "Löneskatt %"},
                                                  {2000, "Bruttolöner enl bokf > 1000 kr"},
                                                  {4001, "Naturaförmån \nBilförmån"},
                                                  {2008, "Nedsättning 5%"},
                                                  {4013, "Diff"},
                                                  {2014, "Bet dag"},
                                                  {4014, "Bet dag"}};
    for (const auto& [cell, text] : labels)
        EXPECT_EQ(block.Label(cell).GetText(), text) << cell;
    // A status other than 0 closes a cell for typing, which covers labels, percentages and sums
    // here. The last month cell, with status 0, is open.
    for (int cell : {1000, 1010, 1061, 3070, 3071, 2000, 4014, CBlk102::SumCell(0)})
        EXPECT_NE(block.Cells().Lookup(cell)->status, 0) << cell << " is not typed";
    EXPECT_EQ(block.Cells().Lookup(CBlk102::MonthCell(11, 14))->status, 0);
}

TEST_F(Blk102Test, SummaAddsTheTwelveMonthsOfALine)
{
    CBlk102& block = Make();
    EXPECT_EQ(CBlk102::MonthCell(0, 0), 2100);
    EXPECT_EQ(CBlk102::MonthCell(5, 3), 2603);
    EXPECT_EQ(CBlk102::MonthCell(6, 0), 4100);
    EXPECT_EQ(CBlk102::MonthCell(11, 14), 4614);
    Type(block, CBlk102::MonthCell(0, 0), "41000");
    Type(block, CBlk102::MonthCell(6, 0), "39000");
    Type(block, CBlk102::MonthCell(11, 0), "-500");
    Type(block, CBlk102::MonthCell(11, 13), "12");
    Type(block, CBlk102::MonthCell(3, 14), "12");
    // Months from both halves count, and negative amounts are subtracted: 41000 + 39000 - 500 =
    // 79500.
    EXPECT_EQ(V(block.Sum(0)), "79500");
    EXPECT_EQ(V(block.Sum(13)), "12") << "the Diff line, December only";
    // A line with no entries has an empty sum, not a zero.
    EXPECT_EQ(V(block.Sum(1)), "") << "a line without months";
    EXPECT_EQ(V(block.Sum(14)), "") << "payment days are not summed";
    // This month was empty before, so a single invalid cell is enough to turn the 79500 into "#".
    block.Month(4, 0).SetInvalid();
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block.Sum(0)), "#");
}

TEST_F(Blk102Test, ARecordBringsBackItsEntriesAndLabels)
{
    CBlk102& block = Make();
    Type(block, CBlk102::MonthCell(2, 5), "3140");
    // Overwrites a label through the edit path. Labels take no part in the sums, so no
    // recalculation is needed before writing.
    block.OnCellChanged(2001, "Bilförmån", true);
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk102*>(read.GetBlockData(kBlk102Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(V(again->Month(2, 5)), "3140");
    EXPECT_EQ(V(again->Sum(5)), "3140");
    EXPECT_EQ(again->Label(2001).GetText(), "Bilförmån") << "the stored label, not the string table's";
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // The second record must match the first byte for byte, or reading has lost or altered
    // something.
    EXPECT_EQ(second.Data(), out.Data());
}
