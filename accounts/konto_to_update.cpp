/*
 * Keeps one flat list of which appendix blocks depend on which accounts and SRU codes, and turns a
 * change into calls on those blocks. A change is first collected into a list of calls and then
 * delivered one by one, and the block is looked up by type and id at both stages. Since items and
 * calls hold ids instead of pointers, a block may disappear between registration, collection and
 * delivery. The last two methods only ask questions of the field links.
 */
#include "accounts/konto_to_update.h"

#include <algorithm>

#include "accounts/konto.h"

CDtUnikIdo CDtUnikIdo::FieldLink(int type, int id, int index, int konto)
{
    CDtUnikIdo item;
    item.m_index = index;
    item.m_blockType = type;
    item.m_blockId = id;
    item.m_konto = konto;
    item.m_kind = kFieldLink;
    return item;
}

CDtUnikIdo CDtUnikIdo::Subscription(int type, int id, int code)
{
    CDtUnikIdo item;
    item.m_blockType = type;
    item.m_blockId = id;
    item.m_sruCode = code;
    item.m_kind = kSruSubscription;
    return item;
}

// Type, id and index together are the key, so a field has one link at a time. Moving the link of
// field 3 from account 1910 to 1920 rewrites the item in place, sets `replaced` and answers 1910.
int CKontoToUpdate::AddFieldLink(int type, int id, int index, int konto, bool& replaced)
{
    replaced = false;
    for (CDtUnikIdo& item : m_items)
    {
        if (item.m_kind == CDtUnikIdo::kFieldLink && item.IsSameBlock(type, id) && item.m_index == index)
        {
            if (konto == 0)
            {
                // The erase invalidates both `item` and the loop's iterators, so the method has to
                // return straight after it.
                RemoveLinks(type, id, index);
                return 0;
            }
            const int old = item.m_konto;
            item.m_konto = konto;
            replaced = true;
            return old;
        }
    }
    m_items.push_back(CDtUnikIdo::FieldLink(type, id, index, konto));
    return 0;
}

// Registering the same code again answers the item already there, so the block is not told twice
// of one change. The reference points into the vector and is good only until the list next
// changes.
const CDtUnikIdo& CKontoToUpdate::AddSruSubscription(int type, int id, int code)
{
    for (const CDtUnikIdo& item : m_items)
    {
        if (item.m_kind == CDtUnikIdo::kSruSubscription && item.IsSameBlock(type, id) && item.m_sruCode == code)
            return item;
    }
    m_items.push_back(CDtUnikIdo::Subscription(type, id, code));
    return m_items.back();
}

void CKontoToUpdate::RemoveLinks(int type, int id, int index)
{
    std::erase_if(m_items, [&](const CDtUnikIdo& item) {
        if (!item.IsSameBlock(type, id))
            return false;
        return index == -1 || (item.m_kind == CDtUnikIdo::kFieldLink && item.m_index == index);
    });
}

void CKontoToUpdate::RemoveLinksOfKonto(int konto)
{
    std::erase_if(m_items, [&](const CDtUnikIdo& item) {
        return item.m_kind == CDtUnikIdo::kFieldLink && item.m_konto == konto;
    });
}

bool CKontoBlockCall::Deliver(const IKontoBlockLookup& lookup) const
{
    IKontoBlock* block = lookup.FindKontoBlock(m_blockType, m_blockId);
    if (!block)
        return false;
    if (m_kind == CDtUnikIdo::kFieldLink)
        block->ClearReadyMarkAndRecalc(m_arg);
    else
        block->OnAccountChanged(m_arg);
    return true;
}

void CKontoToUpdate::CollectFieldCalls(int konto, const IKontoBlockLookup& lookup,
                                       std::vector<CKontoBlockCall>& calls) const
{
    for (const CDtUnikIdo& item : m_items)
    {
        if (item.m_kind != CDtUnikIdo::kFieldLink || item.m_konto != konto)
            continue;
        // The call carries the field's index and not the account, because the block knows its
        // linked fields by that key.
        if (lookup.FindKontoBlock(item.m_blockType, item.m_blockId))
            calls.push_back({item.m_blockType, item.m_blockId, CDtUnikIdo::kFieldLink, item.m_index});
    }
}

void CKontoToUpdate::CollectSruCodeCalls(int code, const IKontoBlockLookup& lookup,
                                         std::vector<CKontoBlockCall>& calls) const
{
    if (code == 0)
        return;
    // Either half of a two-code value is a code of its own.
    int first = 0;
    int second = 0;
    const bool split = SplitSruCodes(code, first, second);
    const auto matches = [&](int subscribed) {
        return subscribed == code || (split && (subscribed == first || subscribed == second));
    };
    for (const CDtUnikIdo& item : m_items)
    {
        if (item.m_kind != CDtUnikIdo::kSruSubscription || !matches(item.m_sruCode))
            continue;
        // The argument is the code the block subscribed to, not the changed value. A block
        // subscribed to both halves of a two-code value therefore gets two calls, each with a code
        // of its own.
        if (lookup.FindKontoBlock(item.m_blockType, item.m_blockId))
            calls.push_back({item.m_blockType, item.m_blockId, CDtUnikIdo::kSruSubscription, item.m_sruCode});
    }
}

void CKontoToUpdate::NotifyFieldChanged(int konto, const IKontoBlockLookup* lookup) const
{
    if (!lookup)
        return;
    std::vector<CKontoBlockCall> calls;
    CollectFieldCalls(konto, *lookup, calls);
    for (const CKontoBlockCall& call : calls)
        call.Deliver(*lookup);
}

void CKontoToUpdate::NotifySruCodeChanged(int code, const IKontoBlockLookup* lookup) const
{
    if (!lookup)
        return;
    std::vector<CKontoBlockCall> calls;
    CollectSruCodeCalls(code, *lookup, calls);
    for (const CKontoBlockCall& call : calls)
        call.Deliver(*lookup);
}

// Looks for a field link to the account in a block somewhere under `block`, at any depth.
bool CKontoToUpdate::IsKontoLinkedBelowBlock(const IKontoBlock* block, int konto,
                                             const IKontoBlockLookup* lookup) const
{
    if (!lookup || !block)
        return false;
    for (const CDtUnikIdo& item : m_items)
    {
        if (item.m_kind != CDtUnikIdo::kFieldLink || item.m_konto != konto)
            continue;
        const IKontoBlock* linked = lookup->FindKontoBlock(item.m_blockType, item.m_blockId);
        if (!linked)
            continue;
        // A linked block that already has a nonzero reconciliation amount for the account does not
        // count; a zero amount, or one that is no value, does.
        const CNum2 amount = linked->GetReconcileAmount(konto);
        if (amount.IsValue() && amount.GetRaw() != 0)
            continue;
        // The climb starts at the parent, so a link held by `block` itself is not below it. It
        // ends at a main appendix, whose parent is null.
        for (const IKontoBlock* parent = linked->GetParentKontoBlock(); parent; parent = parent->GetParentKontoBlock())
        {
            if (parent == block)
                return true;
        }
    }
    return false;
}

IKontoBlock* CKontoToUpdate::FindLinkedMainAppendix(int konto, const IKontoBlockLookup* lookup) const
{
    for (const CDtUnikIdo& item : m_items)
    {
        // The first link that fits decides: if its block is gone the answer is null, and later
        // links are not tried.
        if (item.m_kind == CDtUnikIdo::kFieldLink && item.m_index > 0 && item.m_konto == konto &&
            item.m_blockType == kMainAppendixBlockType)
            return lookup ? lookup->FindKontoBlock(item.m_blockType, item.m_blockId) : nullptr;
    }
    return nullptr;
}
