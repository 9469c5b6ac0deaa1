/*
 * Compares what the appendices specify with the ledger balance of their header account and turns a
 * difference into booking proposals or check findings. GetHeaderAccount ties a block to its
 * account, and SumReconcileAmounts uses it to add up the blocks that share one. The proposal
 * functions append to the caller's list and return 0 without adding anything when there is nothing
 * to book.
 */
#include "blocks/ledger/reconcile.h"

#include <cstdlib>
#include <vector>

#include "blocks/blk_accounts.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/blk_registry.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"

int GetHeaderAccount(const CBlkData& block)
{
    const CBlkCellDesc* desc = block.Cells().Lookup(kCellAccount);
    if (!desc || !desc->value)
        return 0;
    // Only an account cell of type CLong in the value state counts; an empty or invalid one gives
    // 0, like a missing cell.
    if (const auto* number = dynamic_cast<const CLong*>(desc->value))
        return number->GetState() == VALUESTATE_VALUE ? static_cast<int>(number->GetValue()) : 0;
    return 0;
}

CNum2 SumReconcileAmounts(const CBlkData& block, int account)
{
    CNum2 sum(0);
    CBlkCollection* blocks = block.GetCollection();
    // Outside a collection the block can only answer for itself; inside one the loop below meets
    // it among the others.
    if (!blocks)
    {
        if (const auto* self = dynamic_cast<const IReconciledAppendix*>(&block))
            sum = self->GetReconcileAmount();
        return sum;
    }
    for (int type = 1; type < kBlockTypeSlots; ++type)
        for (int i = 0; i < blocks->GetBlockCount(type); ++i)
        {
            const CBlkData* other = blocks->GetBlockData(type, i);
            // The cast of a null block gives null too, so an empty slot is skipped here before
            // *other is read.
            const auto* reconciled = dynamic_cast<const IReconciledAppendix*>(other);
            if (!reconciled || GetHeaderAccount(*other) != account)
                continue;
            const CNum2 amount = reconciled->GetReconcileAmount();
            if (!amount.IsEmpty())
                sum.Add(amount, sum);
        }
    return sum;
}

int ProposeBalanceAdjustment(CBlkData2& /*block*/, int account, const CNum& amount, BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    // An amount that cannot be told is not booked: the closing check tells of it.
    if (!accounts || amount.IsInvalid())
        return 0;
    return MakeAdjustProposal(*accounts, account, amount, out);
}

int ProposeWholeKronaAdjustment(CBlkData2& block, int account, const CNum& amount, BookingProposals& out)
{
    // Collected in a local list first, so an entry dropped below never reaches `out`.
    BookingProposals entries;
    if (ProposeBalanceAdjustment(block, account, amount, entries) == 0)
        return 0;
    // The whole-kronor value only decides; the entry keeps its exact amount. A difference of 0.30
    // becomes 0 and is dropped, one of 12.30 is passed on as 12.30.
    CNum0 whole;
    whole.Assign(entries[0].amount, false, 0);
    if (whole.GetRaw() == 0)
        return 0;
    out.push_back(entries[0]);
    return 1;
}

int ProposeRowBookings(int account, const CNum& total, const std::vector<CRowBooking>& rows, int rowSide,
                       bool skipFirst, BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (account == 0 || !accounts || !accounts->KontoExists(account) || total.IsInvalid())
        return 0;
    // Parallel lists: index i in both is the same row, so a row without an account or amount is
    // still passed on.
    std::vector<CNum2> amounts;
    std::vector<int> counters;
    for (const CRowBooking& row : rows)
    {
        amounts.push_back(row.amount);
        counters.push_back(row.account);
    }
    return MakeAdjustAndRowsProposal(*accounts, account, total, amounts, counters, rowSide == kSideDebit, skipFirst,
                                     out);
}

void AddAccountAndBalanceChecks(CBlkData2& block, CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(block.GetType(), block.GetIndex()))
        AddBilageKontoAndSaldoChecks(list, *self, GetHeaderAccount(block), context);
}
