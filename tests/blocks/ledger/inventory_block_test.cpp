// The inventory list "023": row totals, the lowest value, the missing cost
// that empties the total and is named by the check, what "024" reads.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk023.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class InventoryTest : public ::testing::Test
{
protected:
    InventoryTest() { RegisterLedgerBlockClasses(); }
    CBlk023& Make(int pages = 1)
    {
        auto& block =
            *dynamic_cast<CBlk023*>(blocks.GetBlockData(kBlk023Type, blocks.CreateBlock(kBlk023Type, false, true)));
        while (block.GetPageCount() < pages)
            block.AddPage(false);
        return block;
    }
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        block.OnCellChanged(cellId, text, true);
        block.Recalculate(0, cellId);
    }
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(InventoryTest, RowTotalsAndTheLowestValue)
{
    CBlk023& block = Make();
    struct Case
    {
        int row;
        const char *quantity, *unitValue, *fair;
        const char *cost, *lowest;
    } cases[] = {
        {0, "10", "12,34", "", "123.40", "123.40"},
        {1, "4", "25", "80", "100.00", "80.00"},
        {2, "4", "25", "120", "100.00", "100.00"},
        {3, "5", "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        Type(block, 1110 + c.row, c.quantity);
        Type(block, 1310 + c.row, c.unitValue);
        Type(block, 1510 + c.row, c.fair);
        EXPECT_EQ(T(*block.PageAt(0).Num(1410 + c.row)), c.cost) << c.row;
        EXPECT_EQ(T(*block.PageAt(0).Num(1700 + c.row)), c.lowest) << c.row;
    }
    EXPECT_EQ(T(*block.PageAt(0).Num(1610)), "323.40");
    EXPECT_EQ(T(*block.PageAt(0).Num(1630)), "303.40");
}

TEST_F(InventoryTest, AFairValueWithoutCostEmptiesTheTotalAndIsAnError)
{
    CBlk023& block = Make(2);
    Type(block, 1110, "2");
    Type(block, 1310, "50");
    Type(block, 100000 + 1513, "40");
    EXPECT_EQ(block.FindMissingCost(), 100000 + 1413);
    EXPECT_TRUE(block.PageAt(0).Num(1610)->IsEmpty());
    EXPECT_TRUE(block.PageAt(1).Num(1610)->IsEmpty());
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    const std::vector<int> codes = CheckCodes(list);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 38);

    CNum2 amount = Kr("1");
    block.GetReferenceAmount(kBlk024Type, 1210, amount);
    EXPECT_TRUE(amount.IsEmpty()) << "024 sees no total";
    block.GetReferenceAmount(kBlk024Type, 1310, amount);
    EXPECT_EQ(T(amount), "40.00");
    block.GetReferenceAmount(12, 1310, amount);
    EXPECT_EQ(T(amount), "0.00");
}
