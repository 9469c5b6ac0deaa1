// The unused deficit that the tax cost appendix shares with the tax return
// appendices: pushed into every holder once, and the start value of a new
// tax cost appendix.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_registry.h"
#include "blocks/ledger/shared_deficit.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
// A stand-in of a holder: one whole-kronor cell, recalculations recorded.
class CFakeHolder : public CBlkData
{
public:
    explicit CFakeHolder(int cell) : m_cell(cell) {}
    void Attach(CBlkCollection* collection, int index) override
    {
        CBlkData::Attach(collection, index);
        deficit.Bind(*this, m_cell, 0, 999999999);
    }
    void Recalculate(int calcKey, int cellId) override { recalcs.push_back({calcKey, cellId}); }
    CBlkNum0E deficit;
    std::vector<std::pair<int, int>> recalcs;

private:
    int m_cell;
};

template <int Cell>
std::unique_ptr<CBlkData> MakeHolder(int /*type*/)
{
    return std::make_unique<CFakeHolder>(Cell);
}

class SharedDeficitTest : public ::testing::Test
{
protected:
    CFakeHolder& Add(const char* code)
    {
        const int type = FindBlockTypeByCode(code);
        const int index = blocks.CreateBlock(type, false, true);
        return *dynamic_cast<CFakeHolder*>(blocks.GetBlockData(type, index));
    }
    CScopedBlockFactory tax{FindBlockTypeByCode("015"), &MakeHolder<2141>};
    CScopedBlockFactory ret{FindBlockTypeByCode("060"), &MakeHolder<3510>};
    CScopedBlockFactory ret74{FindBlockTypeByCode("074"), &MakeHolder<3510>};
    CBlkCollection blocks;
};

CNum0E Kronor(int n)
{
    CNum0E v;
    v = CNum0(n);
    return v;
}
} // namespace

TEST_F(SharedDeficitTest, PushReachesEveryHolderOnceWithTheSignOf074Turned)
{
    CFakeHolder& first = Add("015");
    CFakeHolder& second = Add("015");
    CFakeHolder& ret60 = Add("060");
    CFakeHolder& ret74 = Add("074");

    EXPECT_EQ(4, BroadcastToBlocks(blocks, Kronor(50000)));
    EXPECT_EQ(first.deficit, CNum0(50000));
    EXPECT_EQ(second.deficit, CNum0(50000));
    EXPECT_EQ(ret60.deficit, CNum0(50000));
    EXPECT_EQ(ret74.deficit, CNum0(-50000));
    // Each is told with the key that keeps it from pushing the value on.
    for (CFakeHolder* holder : {&first, &second, &ret60, &ret74})
    {
        ASSERT_EQ(1u, holder->recalcs.size());
        EXPECT_EQ(kDeficitPushedCalcKey, holder->recalcs[0].first);
    }
    EXPECT_EQ(3510, ret74.recalcs[0].second);

    // An emptied deficit empties every holder.
    BroadcastToBlocks(blocks, CNum0E());
    EXPECT_TRUE(ret60.deficit.IsEmpty());
    EXPECT_TRUE(ret74.deficit.IsEmpty());
}

TEST_F(SharedDeficitTest, NewTaxAppendixStartsFromTheFirstHolderWithAValue)
{
    EXPECT_TRUE(FetchUnusedDeficit(blocks).IsEmpty());

    CFakeHolder& ret74 = Add("074");
    ret74.deficit = CNum0(-30000);
    EXPECT_EQ(FetchUnusedDeficit(blocks), CNum0(30000));

    CFakeHolder& ret60 = Add("060");
    ret60.deficit = CNum0(12000);
    EXPECT_EQ(FetchUnusedDeficit(blocks), CNum0(12000)) << "060 comes before 074";

    CFakeHolder& tax = Add("015");
    tax.deficit = CNum0(0);
    EXPECT_EQ(FetchUnusedDeficit(blocks), CNum0(12000)) << "a zero is no value";
    tax.deficit = CNum0(7000);
    EXPECT_EQ(FetchUnusedDeficit(blocks), CNum0(7000));
}
