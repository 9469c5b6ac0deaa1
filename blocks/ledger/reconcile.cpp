#include "blocks/ledger/reconcile.h"

#include <cstdlib>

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
    if (const auto* number = dynamic_cast<const CLong*>(desc->value))
        return number->GetState() == VALUESTATE_VALUE ? static_cast<int>(number->GetValue()) : 0;
    return 0;
}

CNum2 SumReconcileAmounts(const CBlkData& block, int account)
{
    CNum2 sum(0);
    CBlkCollection* blocks = block.GetCollection();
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
            const auto* reconciled = dynamic_cast<const IReconciledAppendix*>(other);
            if (!reconciled || GetHeaderAccount(*other) != account)
                continue;
            const CNum2 amount = reconciled->GetReconcileAmount();
            if (!amount.IsEmpty())
                sum.Add(amount, sum);
        }
    return sum;
}

namespace
{
int MainAccountOf(int account)
{
    while (account >= 10000)
        account /= 10;
    return account;
}

// The difference in the ledger's sign: the appendix amount turned as the
// account class asks (liabilities, equity, revenue and costs, and the
// depreciation accounts of assets are credit balances), less the balance
// after closing transactions. The class is taken from the account's main
// number (the block layer knows no base accounts).
bool LedgerDifference(CBlkData2& /*block*/, int account, const CNum& amount, CNum2& difference)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (account == 0 || !accounts || !accounts->KontoExists(account) || amount.IsInvalid())
        return false;
    CNum2 target(amount);
    if (IsNegatingClass(MainAccountOf(account)))
        CNum::Negate(target, target);
    CNum2 balance = accounts->GetSaldo(account);
    if (balance.IsEmpty())
        balance = CNum2(0);
    CNum2 d;
    target.Subtract(balance, d);
    difference = d;
    return d.IsValue() && d.GetRaw() != 0;
}
} // namespace

int ProposeBalanceAdjustment(CBlkData2& block, int account, const CNum& amount, BookingProposals& out)
{
    CNum2 d;
    if (!LedgerDifference(block, account, amount, d))
        return 0;
    out.push_back({account, d, d.GetRaw() > 0 ? kSideDebit : kSideCredit});
    return 1;
}

int ProposeWholeKronaAdjustment(CBlkData2& block, int account, const CNum& amount, BookingProposals& out)
{
    CNum2 d;
    if (!LedgerDifference(block, account, amount, d))
        return 0;
    CNum0 whole;
    whole.Assign(d, false, 0);
    if (whole.GetRaw() == 0)
        return 0;
    out.push_back({account, d, d.GetRaw() > 0 ? kSideDebit : kSideCredit});
    return 1;
}

int ProposeRowBookings(int account, const CNum& total, const std::vector<CRowBooking>& rows, int rowSide,
                       bool skipAccount, BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (account == 0 || !accounts || !accounts->KontoExists(account) || total.IsInvalid())
        return 0;
    CNum2 target(0);
    target.Add(total, target);
    target.Round(0);
    if (IsNegatingClass(MainAccountOf(account)))
        CNum::Negate(target, target);
    CNum2 balance = accounts->GetSaldo(account);
    if (balance.IsEmpty())
        balance = CNum2(0);
    CNum2 d;
    target.Subtract(balance, d);
    d.Round(0);
    if (!d.IsValue() || d.GetRaw() == 0)
        return 0;
    int n = 0;
    if (!skipAccount)
    {
        out.push_back({account, d, d.GetRaw() > 0 ? kSideDebit : kSideCredit});
        ++n;
    }
    for (const CRowBooking& row : rows)
        if (row.account != 0 && row.amount.IsValue() && row.amount.GetRaw() != 0)
        {
            out.push_back({row.account, row.amount, rowSide});
            ++n;
        }
    return n;
}

void AddAccountAndBalanceChecks(CBlkData2& block, CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(block.GetType(), block.GetIndex()))
        AddBilageKontoAndSaldoChecks(list, *self, GetHeaderAccount(block), context);
}
