/*
 * Finds the blocks that stand for an amount on a given account, adds up their amounts and picks
 * the one block that proposes the booking. Both public functions walk the collection in the same
 * order and share one test for a match.
 */
#include "blocks/lists/reconciled_block.h"

#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"

namespace
{
const IReconciledBlock* ReconciledOnAccount(CBlkData* data, int account)
{
    auto* block = dynamic_cast<CBlkData2*>(data);
    if (!block || block->Account().IsEmpty() || block->Account().GetValue() != account)
        return nullptr;
    // A cast across to the interface: null for a block on the right account that does not
    // reconcile.
    return dynamic_cast<const IReconciledBlock*>(block);
}
} // namespace

CNum2 SumReconcileAmountsForAccount(const CBlkCollection& collection, int account)
{
    CNum2 total(0);
    if (account == 0)
        return total;
    for (int type = 0; type < kBlockTypeSlots; ++type)
        for (int i = 0; i < collection.GetBlockCount(type); ++i)
        {
            const IReconciledBlock* block = ReconciledOnAccount(collection.GetBlockData(type, i), account);
            if (!block)
                continue;
            const CNum2 amount = block->GetReconcileAmount();
            if (!amount.IsValue() || amount.GetRaw() == 0)
                continue;
            total += amount;
        }
    return total;
}

bool IsProposingBlockOfAccount(CBlkData2& block)
{
    const CBlkCollection* collection = block.GetCollection();
    // With no collection or account there is no other block to give way to.
    if (!collection || block.Account().IsEmpty())
        return true;
    const int account = block.Account().GetValue();
    for (int type = 0; type < kBlockTypeSlots; ++type)
        for (int i = 0; i < collection->GetBlockCount(type); ++i)
        {
            CBlkData* other = collection->GetBlockData(type, i);
            // The first match decides, so a later block gets false.
            if (ReconciledOnAccount(other, account))
                return other == &block;
        }
    return true;
}
