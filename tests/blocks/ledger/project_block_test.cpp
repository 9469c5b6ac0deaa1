// The project cost appendix "009": rows, overheads, totals after any edit and
// after a full pass, and what the asset, inventory and work-in-progress
// appendices read of it.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk009.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class ProjectTest : public ::testing::Test
{
protected:
    ProjectTest() { RegisterLedgerBlockClasses(); }
    CBlk009& Make()
    {
        const int index = blocks.CreateBlock(kBlk009Type, false, true);
        return *dynamic_cast<CBlk009*>(blocks.GetBlockData(kBlk009Type, index));
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
};
} // namespace

TEST_F(ProjectTest, CostsFromRowsAndOverheads)
{
    CBlk009& block = Make();
    Type(block, 1050, "12,5");  // 12.5 x 80.33 = 1004.125 -> 1004.13
    Type(block, 1060, "80,33");
    Type(block, 1051, "3");
    Type(block, 1061, "100");
    Type(block, 1100, "40");    // 40 h x 450
    Type(block, 1110, "450");
    Type(block, 1170, "10");    // 10 % of materials 1304.13
    Type(block, 1200, "25");    // 25 % of work 18000
    Type(block, 1230, "35");    // 35 kr an hour x 40 h
    struct
    {
        int cell;
        const char* value;
    } expected[] = {{1070, "1004.13"}, {1080, "1304.13"}, {1130, "40.00"}, {1150, "18000.00"},
                    {1155, "19304.13"}, {1180, "130.41"},  {1210, "4500.00"}, {1240, "1400.00"},
                    {1250, "6030.41"},  {1255, "25334.54"}};
    for (const auto& e : expected)
        EXPECT_EQ(T(block.Number(e.cell)), e.value) << e.cell;

    // A typed row sum stays; the totals follow it.
    Type(block, 1071, "250");
    EXPECT_EQ(T(block.Number(1080)), "1254.13");
}

TEST_F(ProjectTest, FullPassRecomputesTheIndirectCosts)
{
    CBlk009& block = Make();
    Type(block, 1100, "10");
    Type(block, 1110, "100");
    Type(block, 1230, "50");
    EXPECT_EQ(T(block.Number(1250)), "500.00");
    // A changed rate that was not recalculated (a record read back, say)
    // is taken by the next full pass, 1250 and 1255 included.
    block.Number(1230) = Kr("60");
    block.Recalculate(0, 0);
    EXPECT_EQ(T(block.Number(1240)), "600.00");
    EXPECT_EQ(T(block.Number(1250)), "600.00");
    EXPECT_EQ(T(block.Number(1255)), "1600.00");
}

TEST_F(ProjectTest, OtherAppendicesReadCostAndText)
{
    CBlk009& block = Make();
    block.OnCellChanged(1000, "P-12", true);
    block.OnCellChanged(1010, "Tillbyggnad lager", true);
    Type(block, 1050, "2");
    Type(block, 1060, "500");
    Type(block, 1290, "400");
    CNum2 cost;
    cost.SetEmpty();
    block.GetReferenceAmount(30, 1500, cost); // asset purchases
    EXPECT_EQ(T(cost), "1000.00");
    CNum2 untouched = Kr("7");
    block.GetReferenceAmount(30, 1499, untouched);
    EXPECT_EQ(T(untouched), "7.00");
    CBlkString text;
    block.GetReferenceText(37, 1010, text); // inventory valuation
    EXPECT_EQ(text.GetText(), "P-12 Tillbyggnad lager");
    CNum2 a, b;
    block.GetReferenceValues(47, 1320, a, b); // work in progress
    EXPECT_EQ(T(b), "400.00");
    block.GetReferenceValues(12, 1320, a, b);
    EXPECT_EQ(T(a), "0.00");

    block.Clear();
    EXPECT_TRUE(block.Number(1080).IsEmpty());
    EXPECT_EQ(block.GetCellText(1010), "");
}
