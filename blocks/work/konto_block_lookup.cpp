/*
 * Connects accounts to appendix blocks through links that hold only a type and an id.
 * CKontoBlockLookup creates a link on first request and keeps it; the link then asks the lookup
 * for its block at each call, and a missing block makes the call do nothing or return 0 or null.
 * The calls that change a block also raise the link's busy flag, which stops them from entering
 * the same block again.
 */
#include "blocks/work/konto_block_lookup.h"

#include "blocks/blk000/blk000.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"
#include "blocks/lists/reconciled_block.h"

namespace
{
// Raised for the time of one call on the block.
class CBusyScope
{
public:
    // The flag must be down on entry: the destructor sets it to false, not to its earlier value.
    // The callers therefore test m_busy before they make a scope.
    explicit CBusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~CBusyScope() { m_busy = false; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    bool& m_busy;
};
} // namespace

CBlkData2* CKontoBlockLink::GetBlock() const
{
    return m_lookup.FindBlock(m_blockType, m_blockId);
}

void CKontoBlockLink::OnAccountChanged(int code)
{
    CBlkData2* block = m_busy ? nullptr : GetBlock();
    if (!block)
        return;
    CBusyScope busy(m_busy);
    block->OnAccountChanged(code);
}

void CKontoBlockLink::ClearReadyMarkAndRecalc(int index)
{
    CBlkData2* block = m_busy ? nullptr : GetBlock();
    if (!block)
        return;
    CBusyScope busy(m_busy);
    block->ClearReadyMarkAndRecalc(index);
}

CNum2 CKontoBlockLink::GetReconcileAmount(int /*number*/) const
{
    // The blocks reconcile their header account only; the amount is the
    // block's whichever linked account is asked about.
    const CBlkData2* block = GetBlock();
    // The appendix interface is tried first, so a block that has both answers through this one.
    if (const auto* appendix = dynamic_cast<const IReconciledAppendix*>(block))
        return appendix->GetReconcileAmount();
    if (const auto* list = dynamic_cast<const IReconciledBlock*>(block))
        return list->GetReconcileAmount();
    return CNum2(0);
}

IKontoBlock* CKontoBlockLink::GetParentKontoBlock() const
{
    const CBlkData2* block = GetBlock();
    const CBlkData* parent = block ? block->GetParent() : nullptr;
    return parent ? m_lookup.FindKontoBlock(parent->GetType(), parent->GetId()) : nullptr;
}

void CKontoBlockLink::MarkReadyIfAllAccountsReady()
{
    auto* block = dynamic_cast<CBlk000*>(m_busy ? nullptr : GetBlock());
    if (!block)
        return;
    CBusyScope busy(m_busy);
    block->MarkReadyIfAllAccountsReady();
}

CBlkData2* CKontoBlockLookup::FindBlock(int blockType, int blockId) const
{
    auto* block = dynamic_cast<CBlkData2*>(m_blocks.FindBlockById(blockType, blockId));
    // A block under deletion counts as gone, although the collection still returns it.
    return block && !block->IsDeletionInProgress() ? block : nullptr;
}

IKontoBlock* CKontoBlockLookup::FindKontoBlock(int blockType, int blockId) const
{
    if (!FindBlock(blockType, blockId))
        return nullptr;
    // The first request makes an empty slot, which is filled below. The link is held by pointer,
    // so the address handed out stays the same as the map grows.
    std::unique_ptr<CKontoBlockLink>& link = m_links[{blockType, blockId}];
    if (!link)
        link = std::make_unique<CKontoBlockLink>(*this, blockType, blockId);
    return link.get();
}
