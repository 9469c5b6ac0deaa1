// The older tax computation's itemised lists "062" (non-taxable income) and
// "063" (non-deductible costs): totals with the list, 063's
// non-deductible VAT, the proposal from SRU sums, what reaches the tax
// computation "065" (a fake here) and clearing.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/blk_registry.h"
#include "blocks/tax/blk062_063.h"
#include "blocks/tax/tax_blocks.h"
#include "blocks/tax/tax_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Stands in for 065 and holds the three cells in which 062 and 063 leave their results. It
// calculates nothing, so what is read there is exactly what was handed over.
class CFakeComputation : public CBlkData2
{
public:
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData2::Attach(collection, index);
        // 062 delivers its total to 12000, negated. 063 delivers its total to 12001 and a negated
        // amount to 13000.
        income.Bind(*this, 12000, 0, 0);
        costs.Bind(*this, 12001, 0, 0);
        tax.Bind(*this, 13000, 0, 0);
    }
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    CBlkNum0E income, costs, tax;
    std::vector<std::pair<int, int>> recalcs;
};

std::unique_ptr<CBlkData> MakeComputation(int type)
{
    auto block = std::make_unique<CFakeComputation>();
    block->SetType(type);
    return block;
}

class NonTaxSpecTest : public ::testing::Test
{
protected:
    // The lambda reads sums at each call, so a test can fill the map after its blocks are made. It
    // looks up with find, which adds no entries, and answers 0 for an unknown code.
    NonTaxSpecTest()
    {
        CTaxFacts facts;
        facts.sumBySru = [this](int sru) {
            const auto it = sums.find(sru);
            return it == sums.end() ? CNum2(0) : it->second;
        };
        SetTaxFacts(std::move(facts));
        // Created here, when the fake factory is already in place, so that each test's block has a
        // 065 to deliver to. The pointer is good for as long as blocks keeps that block.
        computation = dynamic_cast<CFakeComputation*>(blocks.GetBlockData(t065, blocks.CreateBlock(t065, false, true)));
    }
    // The fact captured this fixture, so the global table is emptied before the fixture
    // disappears.
    ~NonTaxSpecTest() override { SetTaxFacts({}); }
    // The class named must be the one registered for the type, since the block is cast to it.
    template <class Block>
    Block& Make(int type)
    {
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // Also checks that the block accepts the entry, which it answers with 1. A wrong cell id is
    // then reported here and not first as a strange total.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.Recalculate(0, cellId);
    }
    // Invalid shows as "#" and empty as "", so a cell without a value is not mistaken for 0.00.
    static std::string V(const CNum& n)
    {
        return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : n.FormatText(0, '.', kNumSepNone);
    }

    // The order of these members counts: the classes are registered, then the type is looked up,
    // then the fake takes over that type.
    bool registered = (RegisterTaxBlockClasses(), true);
    int t065 = FindBlockTypeByCode("065");
    CScopedBlockFactory f065{t065, &MakeComputation};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CBlkCollection blocks;
    CFakeComputation* computation = nullptr;
    std::map<int, CNum2> sums;
};
} // namespace

TEST_F(NonTaxSpecTest, NonTaxableIncomeSumsItsRowsAndTheListsLastColumn)
{
    CBlk062& block = Make<CBlk062>(kBlk062Type);
    block.Recalculate(0, 0);
    EXPECT_EQ(V(block.Amount(11300)), "0.00") << "an empty list sums to 0";
    Type(block, 10113, "1000");
    Type(block, 11100, "9000"); // booked, not summed
    // Typed with a decimal comma. The list gives 2 345.50 + 1 000 = 3 345.50, and with the 1 000
    // of row 10113 the total is 4 345.50.
    Type(block, 11200, "2345,50");
    Type(block, 11201, "1000");
    EXPECT_EQ(V(block.Amount(11300)), "3345.50");
    EXPECT_EQ(V(block.Amount(10121)), "3345.50");
    EXPECT_EQ(V(block.Amount(10122)), "4345.50");
    EXPECT_EQ(V(computation->income), "-4346") << "negated, whole kronor, half away from zero";
    ASSERT_FALSE(computation->recalcs.empty());
    // After delivering its total, 062 asks 065 to recalculate, with key 0 and cell 10234.
    EXPECT_EQ(computation->recalcs.back(), std::make_pair(0, 10234));

    // The proposal negates the SRU sums; a code no account carries gives 0.
    sums[656] = Kr("-700");
    sums[604] = Kr("-50.25");
    // The proposal overwrites what was typed: 10113 goes from 1 000 to 700. Row 10110 is not part
    // of it and stays empty, where a row without a sum gets 0.
    EXPECT_EQ(block.OnCellCommand(10108), 1);
    EXPECT_EQ(V(block.Amount(10113)), "700.00");
    EXPECT_EQ(V(block.Amount(10116)), "0.00");
    EXPECT_EQ(V(block.Amount(10119)), "50.25");
    EXPECT_EQ(V(block.Amount(10110)), "");

    // Clearing also recalculates and delivers, so 065 goes back to 0 and does not keep the
    // -700-odd kronor of the proposal.
    block.Clear();
    EXPECT_EQ(V(block.Amount(10122)), "0.00");
    EXPECT_EQ(V(computation->income), "0");
}

TEST_F(NonTaxSpecTest, NonDeductibleCostsWorkOutTheirVatAndTheTaxRow)
{
    CBlk063& block = Make<CBlk063>(kBlk063Type);
    // The amount is typed before its rate, so it is the rate's entry that brings out the VAT: 1
    // 000 * 25 % = 250. Amount, rate and VAT belong together row by row; 11501 has no rate of its
    // own.
    Type(block, 11500, "1000");
    Type(block, 11400, "25");
    EXPECT_EQ(V(block.Amount(11600)), "250.00");
    Type(block, 11501, "400");
    EXPECT_EQ(V(block.Amount(11601)), "") << "no rate: no VAT";
    Type(block, 11200, "100");
    // The listed costs, 100, and the VAT, 250, are summed apart and then go together into 10135 as
    // 350.
    EXPECT_EQ(V(block.Amount(11700)), "100.00");
    EXPECT_EQ(V(block.Amount(11710)), "250.00");
    EXPECT_EQ(V(block.Amount(10135)), "350.00");
    Type(block, 10129, "500,50");
    Type(block, 10131, "383,99");
    // 500.50 + 383.99 + 350 = 1 234.49
    EXPECT_EQ(V(block.Amount(10136)), "1234.49");
    // Each delivered amount is rounded by itself: 1 234.49 becomes 1 234, while the tax row 500.50
    // is negated and becomes -501.
    EXPECT_EQ(V(computation->costs), "1234");
    EXPECT_EQ(V(computation->tax), "-501");

    sums[607] = Kr("12000");
    // Here 12000 is 063's own command cell; the fake's cell with the same number belongs to
    // another block.
    block.OnCellCommand(12000);
    EXPECT_EQ(V(block.Amount(10129)), "12000.00") << "063 takes the sums as they are";

    // Clearing recalculates, so the tax computation keeps no old costs.
    block.Clear();
    EXPECT_EQ(V(block.Amount(10136)), "0.00");
    EXPECT_EQ(V(computation->costs), "0");
}

TEST_F(NonTaxSpecTest, StoredRecordsReadBackExactly)
{
    CBlk063& costs = Make<CBlk063>(kBlk063Type);
    // A text with a letter outside ASCII, so the round trip also covers how such letters are
    // stored.
    Type(costs, 11000, "Böter");
    Type(costs, 11200, "2500");
    CBlk062& income = Make<CBlk062>(kBlk062Type);
    Type(income, 10112, "Ackord med leverantör");
    Type(income, 10113, "800");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 280));
    auto* again = dynamic_cast<CBlk063*>(read.GetBlockData(kBlk063Type, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Text(11000).GetText(), "Böter");
    CBlkWriter second;
    // The second write takes in both lists, so 062's row is covered by the byte comparison though
    // it is not read back by cell.
    ASSERT_TRUE(read.WriteBlocks(second));
    EXPECT_EQ(second.Data(), out.Data());
}
