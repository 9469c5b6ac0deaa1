// The inventory list "023": row totals, the lowest value, the missing cost
// that empties the total and is named by the check, what "024" reads.
#include <gtest/gtest.h>

#include "blocks/blk_collection.h"
#include "blocks/ledger/blk023.h"
#include "blocks/ledger/blk023gml.h"
#include "blocks/ledger/blk024gml.h"
#include "blocks/ledger/blk024.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The tests type into a list or a valuation and read the results back, some of them across a
// parent link between the two. Both blocks of such a pair must live in the one collection here,
// since a link names its partner by type and index.
class InventoryTest : public ::testing::Test
{
protected:
    InventoryTest() { RegisterLedgerBlockClasses(); }
    // The default of one page is enough for most tests; the loop adds pages only up to the wanted
    // count and leaves a block that already has them alone.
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

// Cost is quantity times unit value, and the lowest value is the smaller of cost and fair value.
// With no fair value the cost itself is the lowest, as in row 0. Row 3 has a quantity but no unit
// value, so both results stay empty instead of becoming 0.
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
    // 123.40 + 100.00 + 100.00; the empty row 3 adds nothing.
    EXPECT_EQ(T(*block.PageAt(0).Num(1610)), "323.40");
    // 123.40 + 80.00 + 100.00: the lower value is taken row by row before summing, not once on the
    // totals.
    EXPECT_EQ(T(*block.PageAt(0).Num(1630)), "303.40");
}

// One incomplete row, here on the second page, empties the total on both pages, although row 0 of
// the first page has a complete cost of 100.
TEST_F(InventoryTest, AFairValueWithoutCostEmptiesTheTotalAndIsAnError)
{
    CBlk023& block = Make(2);
    Type(block, 1110, "2");
    Type(block, 1310, "50");
    Type(block, 100000 + 1513, "40");
    // The answer is the cost cell of the faulty row, page offset included: the fair value was
    // typed in column 1510, row 3, and the cost missing beside it belongs in 1413.
    EXPECT_EQ(block.FindMissingCost(), 100000 + 1413);
    EXPECT_TRUE(block.PageAt(0).Num(1610)->IsEmpty());
    EXPECT_TRUE(block.PageAt(1).Num(1610)->IsEmpty());
    CCheckContextFake context(blocks, ledger);
    CCheckList list;
    block.AddClosingChecks(list, context);
    const std::vector<int> codes = CheckCodes(list);
    // ASSERT is needed because back() on an empty vector is undefined.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 38);

    // Starts at a value that is neither empty nor an expected result, so the test shows that the
    // call overwrites it.
    CNum2 amount = Kr("1");
    block.GetReferenceAmount(kBlk024Type, 1210, amount);
    EXPECT_TRUE(amount.IsEmpty()) << "024 sees no total";
    block.GetReferenceAmount(kBlk024Type, 1310, amount);
    // The sum of the fair values is still answered while the cost total is empty, since the two
    // are kept apart.
    EXPECT_EQ(T(amount), "40.00");
    block.GetReferenceAmount(12, 1310, amount);
    // For another asking type the amount becomes 0, and the 40.00 from the call before does not
    // remain.
    EXPECT_EQ(T(amount), "0.00");
}

namespace
{
CBlk024& Make024(CBlkCollection& blocks)
{
    return *dynamic_cast<CBlk024*>(blocks.GetBlockData(kBlk024Type, blocks.CreateBlock(kBlk024Type, false, true)));
}
} // namespace

// The deduction is 3 % of cost in whole kronor: 1234567.89 gives 37037.04, shown as 37037. Cost
// less deduction is then compared with the sum of lowest values, and the smaller becomes the stock
// value. With 99000 against 97000 that is "Alt."; with 90000 it is "Huv.".
TEST_F(InventoryTest, ValuationTakesTheLowerRule)
{
    struct Case
    {
        const char *cost, *fair, *lowest; // lowest "" leaves it to the row
        const char *deduction, *after, *rule, *stock;
    } cases[] = {
        {"100000", "90000", "90000", "3000", "97000.00", "Huv.", "90000.00"},
        {"100000", "", "99000", "3000", "97000.00", "Alt.", "97000.00"},
        {"100000", "97000", "", "3000", "97000.00", "Huv.", "97000.00"}, // equal: the main rule
        // A typed row without a lowest value gets the lower of its own two,
        // so the main rule no longer counts it as 0.
        {"100000", "95000", "", "3000", "97000.00", "Huv.", "95000.00"},
        {"1234567,89", "", "", "37037", "1197530.89", "Alt.", "1197530.89"},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new block, so a lowest value typed in one case cannot remain in the
        // next.
        CBlk024& block = Make024(blocks);
        Type(block, 1210, c.cost);
        Type(block, 1310, c.fair);
        // Typing an empty text would also count as an edit of the cell, so the call is left out
        // and the row fills in the value.
        if (*c.lowest)
            Type(block, 1350, c.lowest);
        EXPECT_EQ(T(block.Number(1600)), c.deduction) << c.cost << " " << c.fair;
        EXPECT_EQ(T(block.Number(1610)), c.after) << c.cost << " " << c.fair;
        EXPECT_EQ(block.Text(10002), c.rule) << c.cost << " " << c.fair;
        EXPECT_EQ(T(block.GetReconcileAmount()), c.stock) << c.cost << " " << c.fair;
    }
}

// The valuation has to accept the child before the list is given its parent. After that, edits
// typed into the list alone are enough to update the valuation's first row.
TEST_F(InventoryTest, AnInventoryListFillsItsRowOfTheValuation)
{
    CBlk024& valuation = Make024(blocks);
    CBlk023& list = Make();
    ASSERT_TRUE(valuation.MayLinkChild(kBlk023Type, list.GetIndex(), list.GetId()));
    list.SetParentLink(kBlk024Type, valuation.GetIndex());
    list.Heading().SetText("Råvarulager");
    Type(list, 1110, "10");
    Type(list, 1310, "50");
    Type(list, 1510, "450");
    EXPECT_EQ(valuation.Text(1010), "Råvarulager");
    EXPECT_EQ(T(valuation.Number(1210)), "500.00");
    // The lower of the cost 10 x 50 = 500 and the fair value 450.
    EXPECT_EQ(T(valuation.Number(1350)), "450.00");
    // 3 % off 500 leaves 485, so the 450 from the main rule is the lower and is used.
    EXPECT_EQ(T(valuation.GetReconcileAmount()), "450.00");

    // A row with a fair value and no acquisition value is an error.
    Type(valuation, 1311, "10");
    // Row 1 has a fair value in 1311 and nothing in 1211. The linked row 0 is complete, but the
    // total is emptied all the same.
    EXPECT_EQ(valuation.FindMissingCost(), 1211);
    EXPECT_TRUE(valuation.Number(1610).IsEmpty());
}

// The old list keeps a cost sum in 1610 and a fair value sum in 1620. Row 1 has a fair value and
// no cost, which does not empty the cost sum here as it does in "023".
TEST_F(InventoryTest, OldListSumsAndAnswersTheOldValuation)
{
    auto& list = *dynamic_cast<CBlk023Gml*>(
        blocks.GetBlockData(kBlk023GmlType, blocks.CreateBlock(kBlk023GmlType, false, true)));
    Type(list, 1110, "10");
    Type(list, 1310, "12,34");
    Type(list, 1511, "80");
    EXPECT_EQ(T(list.Number(1410)), "123.40");
    EXPECT_EQ(T(list.Number(1610)), "123.40");
    EXPECT_EQ(T(list.Number(1620)), "80.00");
    // A typed total changes the sum only with the next quantity, value or fair value.
    Type(list, 1411, "50");
    EXPECT_EQ(T(list.Number(1610)), "123.40");
    CNum2 a, b;
    // One call hands back both sums, cost in the first and fair value in the second, where the
    // newer list answers one amount per cell.
    list.GetReferenceValues(kBlk024GmlType, 1210, a, b);
    EXPECT_EQ(T(a), "123.40");
    EXPECT_EQ(T(b), "80.00");
    list.GetReferenceValues(12, 1210, a, b);
    EXPECT_EQ(T(a), "0.00");
}

// The list is linked as in the newer pair, but the deduction keeps its decimals: 1234567.89 -
// 37037.04 = 1197530.85, against 1197530.89 when it is rounded to whole kronor.
TEST_F(InventoryTest, OldValuationTakesTheOldListsPair)
{
    auto& valuation = *dynamic_cast<CBlk024Gml*>(
        blocks.GetBlockData(kBlk024GmlType, blocks.CreateBlock(kBlk024GmlType, false, true)));
    auto& list = *dynamic_cast<CBlk023Gml*>(
        blocks.GetBlockData(kBlk023GmlType, blocks.CreateBlock(kBlk023GmlType, false, true)));
    ASSERT_TRUE(valuation.MayLinkChild(kBlk023GmlType, list.GetIndex(), list.GetId()));
    list.SetParentLink(kBlk024GmlType, valuation.GetIndex());
    Type(list, 1110, "1234567,89");
    Type(list, 1310, "1");
    // A fair value above the cost, so the cost is the lowest value and the alternative rule comes
    // out lower.
    Type(list, 1510, "1300000");
    // 3 % of 1234567.89 is 37037.04 in the old form (two decimals).
    EXPECT_EQ(T(valuation.Number(1600)), "37037.04");
    EXPECT_EQ(T(valuation.Number(1610)), "1197530.85");
    EXPECT_EQ(T(valuation.GetReconcileAmount()), "1197530.85") << "the alternative rule is lower";
}

// The row is typed before the link is made. A list must look for a free row and not assume the
// first, or the typed text and amount would be lost.
TEST_F(InventoryTest, ARowTypedIntoTheValuationIsNotTakenByAList)
{
    CBlk024& valuation = Make024(blocks);
    Type(valuation, 1010, "Handelsvaror");
    Type(valuation, 1210, "800");
    CBlk023& list = Make();
    ASSERT_TRUE(valuation.MayLinkChild(kBlk023Type, list.GetIndex(), list.GetId()));
    list.SetParentLink(kBlk024Type, valuation.GetIndex());
    list.Heading().SetText("Råvarulager");
    Type(list, 1110, "10");
    Type(list, 1310, "50");
    Type(list, 1510, "450");
    // The typed first row stays; the list fills the next one.
    EXPECT_EQ(valuation.Text(1010), "Handelsvaror");
    EXPECT_EQ(T(valuation.Number(1210)), "800.00");
    EXPECT_EQ(valuation.Text(1011), "Råvarulager");
    // 10 x 50 from the list, now one row further down than in a valuation that was empty when
    // linked.
    EXPECT_EQ(T(valuation.Number(1211)), "500.00");
}
