#pragma once

#include <map>
#include <memory>
#include <utility>

#include "accounts/konto_to_update.h"

class CBlkCollection;
class CBlkData2;
class CKontoBlockLookup;

// An appendix block as the account links see it. It names its block by type
// and id and finds it in the collection at every call, so that it never
// outlives the block: once the block is gone (or going) the calls do
// nothing. A block that is told of a change while it is still being told of
// one (its recalculation changed an account it follows) is not told again.
class CKontoBlockLink : public IKontoBlock
{
public:
    CKontoBlockLink(const CKontoBlockLookup& lookup, int blockType, int blockId)
        : m_lookup(lookup), m_blockType(blockType), m_blockId(blockId)
    {
    }
    void OnAccountChanged(int code) override;
    void ClearReadyMarkAndRecalc(int index) override;
    // The block's reconciliation amount (the amount its header account is
    // compared with); 0 for a block that reconciles nothing.
    CNum2 GetReconcileAmount(int number) const override;
    // The block's parent appendix; null for a block without one.
    IKontoBlock* GetParentKontoBlock() const override;
    // Only a main appendix takes its ready mark from its accounts.
    void MarkReadyIfAllAccountsReady() override;

    CBlkData2* GetBlock() const;

private:
    const CKontoBlockLookup& m_lookup;
    int m_blockType;
    int m_blockId;
    bool m_busy = false;
};

// The appendix blocks of one block collection by block type and id: the
// account store's way to its blocks. Each block has one link for as long as
// the lookup lives, so links compare as their blocks do.
class CKontoBlockLookup : public IKontoBlockLookup
{
public:
    explicit CKontoBlockLookup(CBlkCollection& blocks) : m_blocks(blocks) {}
    CKontoBlockLookup(const CKontoBlockLookup&) = delete;
    CKontoBlockLookup& operator=(const CKontoBlockLookup&) = delete;

    // The link of an appendix block of the collection; null when there is
    // no such block (or it is being deleted).
    IKontoBlock* FindKontoBlock(int blockType, int blockId) const override;
    CBlkData2* FindBlock(int blockType, int blockId) const;

private:
    CBlkCollection& m_blocks;
    mutable std::map<std::pair<int, int>, std::unique_ptr<CKontoBlockLink>> m_links;
};
