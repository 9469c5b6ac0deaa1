#pragma once

#include <compare>
#include <vector>

#include "util/value/num_types.h"

// What the account links need of an appendix block. The block framework
// implements it on its blocks; tests use small models.
class IKontoBlock
{
public:
    virtual ~IKontoBlock() = default;
    // A subscribed SRU code changed: the ready mark falls back to "Ändrad"
    // and the whole block recalculates.
    virtual void OnAccountChanged(int code) = 0;
    // The account of a linked field changed (index: the block's own key).
    virtual void ClearReadyMarkAndRecalc(int index) = 0;
    // Balance listeners: every account change with the new balance.
    virtual void OnAccountValuesChanged(int /*number*/, const CNum2& /*balance*/) {}
    // The block's reconciliation amount for an account.
    virtual CNum2 GetReconcileAmount(int /*number*/) const { return CNum2(0); }
    // The block this one is a sub-appendix of; null for a main appendix.
    virtual IKontoBlock* GetParentKontoBlock() const { return nullptr; }
    // An account the block lists was marked ready: a main appendix whose
    // accounts are now all ready becomes ready itself.
    virtual void MarkReadyIfAllAccountsReady() {}
};

// Finds a block of the closing by block type and block id (null when gone).
class IKontoBlockLookup
{
public:
    virtual ~IKontoBlockLookup() = default;
    virtual IKontoBlock* FindKontoBlock(int blockType, int blockId) const = 0;
};

inline constexpr int kMainAppendixBlockType = 1;

// One dependency of a block on an account (field link, kind 0) or on an SRU
// code (subscription, kind 1). Blocks are named, never held by pointer.
struct CDtUnikIdo
{
    static constexpr int kFieldLink = 0;
    static constexpr int kSruSubscription = 1;

    int m_index = -1;
    int m_blockType = -1;
    int m_blockId = -1;
    int m_konto = -1;
    int m_sruCode = -1;
    int m_kind = kFieldLink;

    static CDtUnikIdo FieldLink(int type, int id, int index, int konto);
    static CDtUnikIdo Subscription(int type, int id, int code);
    bool IsSameBlock(int type, int id) const { return m_blockType == type && m_blockId == id; }
};

// One call the links make on a block: ClearReadyMarkAndRecalc(arg) for a
// field link, OnAccountChanged(arg) for a subscription. The block is named
// and found again when the call is made, so that a block removed meanwhile
// is skipped.
struct CKontoBlockCall
{
    int m_blockType = -1;
    int m_blockId = -1;
    int m_kind = CDtUnikIdo::kFieldLink;
    int m_arg = 0;

    auto operator<=>(const CKontoBlockCall&) const = default;
    // Finds the block and makes the call; false when the block is gone.
    bool Deliver(const IKontoBlockLookup& lookup) const;
};

// The field links and SRU subscriptions of the appendix blocks, in
// registration order.
class CKontoToUpdate
{
public:
    // The list half of registering a field link; answers the account the
    // link had before (0 when the link is new or was removed).
    int AddFieldLink(int type, int id, int index, int konto, bool& replaced);
    const CDtUnikIdo& AddSruSubscription(int type, int id, int code);
    // index -1: every item of the block; else its field links with the index.
    void RemoveLinks(int type, int id, int index);
    // The field links to the account (a deleted account).
    void RemoveLinksOfKonto(int konto);
    void RemoveAll() { m_items.clear(); }

    // Tells the blocks linked to the account; collected before the calls so
    // that blocks may change the list while they recalculate.
    void NotifyFieldChanged(int konto, const IKontoBlockLookup* lookup) const;
    // Tells the blocks subscribed to a field code; a two-code value tells the
    // subscribers of either code.
    void NotifySruCodeChanged(int code, const IKontoBlockLookup* lookup) const;
    // The calls of the two above, appended to `calls` in list order (only
    // those whose block is found), for a caller that makes them later.
    void CollectFieldCalls(int konto, const IKontoBlockLookup& lookup, std::vector<CKontoBlockCall>& calls) const;
    void CollectSruCodeCalls(int code, const IKontoBlockLookup& lookup, std::vector<CKontoBlockCall>& calls) const;
    bool IsKontoLinkedBelowBlock(const IKontoBlock* block, int konto, const IKontoBlockLookup* lookup) const;
    IKontoBlock* FindLinkedMainAppendix(int konto, const IKontoBlockLookup* lookup) const;

    const std::vector<CDtUnikIdo>& GetItems() const { return m_items; }

private:
    std::vector<CDtUnikIdo> m_items;
};
