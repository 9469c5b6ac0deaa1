// The account store's way to the appendix blocks of a collection: the
// blocks it finds by type and id, the calls that reach them (and never a
// block that is gone), their parents and reconcile amounts.

#include "blocks/work/konto_block_lookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/lists/reconciled_block.h"
#include "tests/blocks/blocks_test_support.h"

namespace
{
constexpr int kType = 15;
constexpr int kOtherType = 16;

// Records the cells it recalculates for; may do more while it does.
class CLinkedBlock : public CBlkData2, public IReconciledBlock
{
public:
    void Recalculate(int /*calcKey*/, int cellId) override
    {
        recalcs.push_back(cellId);
        if (onRecalc)
            onRecalc();
    }
    CNum2 GetReconcileAmount() const override { return reconcile; }
    std::vector<int> recalcs;
    std::function<void()> onRecalc;
    CNum2 reconcile{0};
};

std::unique_ptr<CBlkData> MakeLinkedBlock(int)
{
    return std::make_unique<CLinkedBlock>();
}

class CLookupEnvironment : public IKontoEnvironment
{
public:
    explicit CLookupEnvironment(const IKontoBlockLookup& lookup) : m_lookup(lookup) {}
    const IKontoBlockLookup* GetBlockLookup() const override { return &m_lookup; }

private:
    const IKontoBlockLookup& m_lookup;
};

class KontoBlockLookupTest : public ::testing::Test
{
protected:
    KontoBlockLookupTest()
    {
        store.SetEnvironment(&environment);
        store.GetOrCreateKonto(1930)->m_bokfSaldo = CNum2(100);
    }
    ~KontoBlockLookupTest() override { store.SetEnvironment(nullptr); }

    CLinkedBlock& Add(int type)
    {
        const int index = blocks.CreateBlock(type, false, true);
        auto* block = dynamic_cast<CLinkedBlock*>(blocks.GetBlockData(type, index));
        EXPECT_NE(block, nullptr);
        block->recalcs.clear();
        return *block;
    }

    CScopedBlockFactory factory{kType, &MakeLinkedBlock};
    CScopedBlockFactory otherFactory{kOtherType, &MakeLinkedBlock};
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CBlkCollection blocks;
    CKontoBlockLookup lookup{blocks};
    CLookupEnvironment environment{lookup};
    CKontoHanterare store;
};
} // namespace

TEST_F(KontoBlockLookupTest, ALinkedBlockTurnsChangedAndRecalculates)
{
    CLinkedBlock& block = Add(kType);
    CLinkedBlock& other = Add(kType);
    block.Status().SetStateQuiet(1);
    other.Status().SetStateQuiet(1);
    EXPECT_EQ(lookup.FindKontoBlock(kType, block.GetId()), lookup.FindKontoBlock(kType, block.GetId()));
    EXPECT_NE(lookup.FindKontoBlock(kType, block.GetId()), lookup.FindKontoBlock(kType, other.GetId()));
    EXPECT_EQ(lookup.FindKontoBlock(kOtherType, block.GetId()), nullptr) << "the type is part of the name";
    EXPECT_EQ(lookup.FindKontoBlock(kType, 999), nullptr);

    store.RegisterKontoField(kType, block.GetId(), 1040, 1930);
    store.AddSruSubscription(kType, other.GetId(), 7281);
    store.FindKonto(1930)->m_faltkod2 = 7281;
    store.KontoChanged(1930);
    EXPECT_EQ(block.recalcs, std::vector<int>{1040});
    EXPECT_EQ(block.Status().GetState(), 2);
    EXPECT_EQ(other.recalcs, std::vector<int>{0}) << "a subscriber recalculates as a whole";
    EXPECT_EQ(other.Status().GetState(), 2);

    // A mark that is not "Klar" stays as it is.
    block.Status().SetStateQuiet(0);
    store.KontoChanged(1930);
    EXPECT_EQ(block.Status().GetState(), 0);
    EXPECT_EQ(block.recalcs.size(), 2u);
}

// Links name their blocks: a block removed before or while the store tells
// the blocks is skipped, and a link handed out before does nothing.
TEST_F(KontoBlockLookupTest, ARemovedBlockIsSkipped)
{
    CLinkedBlock& first = Add(kType);
    CLinkedBlock& second = Add(kType);
    const int secondId = second.GetId();
    IKontoBlock* link = lookup.FindKontoBlock(kType, secondId);
    ASSERT_NE(link, nullptr);
    store.RegisterKontoField(kType, first.GetId(), 1, 1930);
    store.RegisterKontoField(kType, secondId, 2, 1930);
    first.onRecalc = [&] { blocks.RemoveBlock(kType, blocks.FindBlockIndex(kType, secondId)); };
    store.KontoChanged(1930);
    EXPECT_EQ(first.recalcs, std::vector<int>{1});
    ASSERT_EQ(blocks.FindBlockById(kType, secondId), nullptr);
    EXPECT_EQ(lookup.FindKontoBlock(kType, secondId), nullptr);
    link->ClearReadyMarkAndRecalc(2);
    link->OnAccountChanged(7281);
    EXPECT_EQ(link->GetParentKontoBlock(), nullptr);
    EXPECT_EQ(link->GetReconcileAmount(1930), CNum2(0));
    first.onRecalc = nullptr;
    store.KontoChanged(1930);
    EXPECT_EQ(first.recalcs, (std::vector<int>{1, 1}));
}

// A block whose recalculation changes an account it follows is not told of
// that change while it is still recalculating; other blocks are.
TEST_F(KontoBlockLookupTest, ABlockIsNotToldAgainWhileItRecalculates)
{
    CLinkedBlock& block = Add(kType);
    CLinkedBlock& other = Add(kType);
    store.RegisterKontoField(kType, block.GetId(), 1, 1930);
    store.RegisterKontoField(kType, other.GetId(), 2, 1910);
    block.onRecalc = [&] {
        store.KontoChanged(1930);
        store.KontoChanged(1910);
    };
    other.onRecalc = [&] { store.KontoChanged(1930); };
    store.KontoChanged(1930);
    EXPECT_EQ(block.recalcs, std::vector<int>{1});
    EXPECT_EQ(other.recalcs, std::vector<int>{2});
    block.onRecalc = nullptr;
    store.KontoChanged(1930);
    EXPECT_EQ(block.recalcs, (std::vector<int>{1, 1})) << "told again once it is done";
}

// The parent chain of sub-appendices and their reconcile amounts answer
// whether an account is linked below a block.
TEST_F(KontoBlockLookupTest, ParentsAndReconcileAmountsComeFromTheBlocks)
{
    CLinkedBlock& top = Add(kOtherType);
    CLinkedBlock& middle = Add(kType);
    CLinkedBlock& child = Add(kType);
    middle.SetParentLink(kOtherType, top.GetIndex());
    child.SetParentLink(kType, middle.GetIndex());
    IKontoBlock* topLink = lookup.FindKontoBlock(kOtherType, top.GetId());
    IKontoBlock* childLink = lookup.FindKontoBlock(kType, child.GetId());
    ASSERT_NE(childLink, nullptr);
    EXPECT_EQ(childLink->GetParentKontoBlock(), lookup.FindKontoBlock(kType, middle.GetId()));
    EXPECT_EQ(childLink->GetParentKontoBlock()->GetParentKontoBlock(), topLink);
    EXPECT_EQ(topLink->GetParentKontoBlock(), nullptr);

    store.RegisterKontoField(kType, child.GetId(), 60, 1930);
    EXPECT_TRUE(store.IsKontoLinkedBelowBlock(topLink, 1930));
    EXPECT_FALSE(store.IsKontoLinkedBelowBlock(childLink, 1930)) << "the block itself does not count";
    child.reconcile = CNum2(25);
    EXPECT_EQ(childLink->GetReconcileAmount(1930), CNum2(25));
    EXPECT_FALSE(store.IsKontoLinkedBelowBlock(topLink, 1930)) << "a reconciled amount does not keep the row";
}
