/*
 * Follows a fixed asset from opening to closing balance along two lines, acquisition cost and
 * accumulated depreciation, whose difference is the book value in 1120. Opening balances come from
 * the ledger when an account cell changes or the block is cleared, and child appendices deliver
 * movements through OnChildChanged. Recalculate then derives the five locked cells in dependency
 * order. Booking proposals and closing checks build on the accounts and on these results.
 */
#include "blocks/ledger/blk016.h"

#include <algorithm>
#include <iterator>

#include "blocks/blk_accounts.h"
#include "blocks/routines/blk_routines.h"
#include "check/appendix_rules.h"

namespace
{
constexpr int kAccountIds[] = {1000, 1005, 1010, 1015, 1020};
constexpr int kAmountIds[] = {1025, 1030, 1035, 1040, 1045, 1050, 1060, 1070, 1080, 1090, 1100, 1110, 1120};
constexpr int kLimit = 99999999;
constexpr int kType017 = 30, kType018 = 31;
constexpr int kScheduleTypes[] = {35, 62, 90};

void AddTo(CNum& sum, const CNum& term, bool subtract = false)
{
    if (term.IsEmpty())
        return;
    if (subtract)
        sum.Subtract(term, sum);
    else
        sum.Add(term, sum);
}
} // namespace

CBlk016::CBlk016() { SetType(kBlk016Type); }

void CBlk016::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    // m_accounts and m_amounts are indexed by position in the id arrays; Amount and AccountOf rely
    // on the same positions.
    for (size_t i = 0; i < std::size(kAccountIds); ++i)
        m_accounts[i].Bind(*this, kAccountIds[i], 0, 9999);
    for (size_t i = 0; i < std::size(kAmountIds); ++i)
        m_amounts[i].Bind(*this, kAmountIds[i], 0, kLimit);
    for (int id : {1045, 1050, 1090, 1110, 1120})
        SetCellEditable(id, false);
}

CNum& CBlk016::Amount(int id)
{
    const int* at = std::find(std::begin(kAmountIds), std::end(kAmountIds), id);
    if (at != std::end(kAmountIds))
        return m_amounts[at - std::begin(kAmountIds)];
    // Shared by all unknown ids, hence invalidated anew on each such call; a value written to it
    // is not kept.
    static CNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

// Returns 0 both for a cell that is no account cell and for an account cell without a value.
int CBlk016::AccountOf(int cell) const
{
    const int* at = std::find(std::begin(kAccountIds), std::end(kAccountIds), cell);
    if (at == std::end(kAccountIds))
        return 0;
    const CBlkLongE& account = m_accounts[at - std::begin(kAccountIds)];
    return account.GetState() == VALUESTATE_VALUE ? account.GetValue() : 0;
}

void CBlk016::Recalculate(int calcKey, int cellId)
{
    if (calcKey == 0 && cellId == 0)
        for (int id : {1010, 1015, 1020})
            if (AccountOf(id))
                CheckAccountCell(id);
    // Opening balances are fetched only when their account cell is the one changed. A full
    // recalculation leaves 1025 and 1060 alone, which keeps the 1060 a depreciation schedule has
    // just delivered.
    if (cellId == kCostAccount)
    {
        CheckAccountCell(cellId);
        Amount(1025) = GetFgSaldo(AccountOf(kCostAccount));
    }
    else if (cellId == kDepreciationAccount)
    {
        CheckAccountCell(cellId);
        // Depreciation is a credit balance in the ledger but positive here: -40000 becomes 40000,
        // which 1110 builds on and 1120 subtracts.
        CNum2 previous = GetFgSaldo(AccountOf(kDepreciationAccount));
        CNum::NegateKeepEmpty(previous, previous);
        Amount(1060) = previous;
    }
    else if (cellId == 1010 || cellId == 1015 || cellId == 1020)
        CheckAccountCell(cellId);

    // Cost: 100000 opening + 20000 bought - (10000 + 5000) leaves 105000 in 1050. Depreciation:
    // 40000 opening - (8000 + 2000) + 15000 for the year gives 45000 in 1110. The book value in
    // 1120 is then 60000.
    CNum2 v(0);
    AddTo(v, Amount(1035));
    AddTo(v, Amount(1040));
    Amount(1045) = v;
    v = CNum2(0);
    AddTo(v, Amount(1025));
    AddTo(v, Amount(1030));
    AddTo(v, Amount(1045), true);
    Amount(1050) = v;
    v = CNum2(0);
    AddTo(v, Amount(1070));
    AddTo(v, Amount(1080));
    Amount(1090) = v;
    v = CNum2(0);
    AddTo(v, Amount(1060));
    AddTo(v, Amount(1090), true);
    AddTo(v, Amount(1100));
    Amount(1110) = v;
    v = CNum2(0);
    AddTo(v, Amount(1050));
    AddTo(v, Amount(1110), true);
    Amount(1120) = v;
}

void CBlk016::OnChildChanged(int childType, int childIndex, int /*flag*/)
{
    // The last argument is the key the child is asked by; CBlk017::GetReferenceAmount answers 1030
    // with its total and other keys with empty.
    if (childType == kType017)
        FetchReferencedAmount(childType, childIndex, Amount(1030), 1030);
    else if (childType == kType018)
    {
        // One child feeds both lines: the pair at 1035 reduces the cost, the pair at 1070 the
        // accumulated depreciation.
        FetchReferencedValues(childType, childIndex, Amount(1035), Amount(1040), 1035);
        FetchReferencedValues(childType, childIndex, Amount(1070), Amount(1080), 1070);
    }
    else if (std::find(std::begin(kScheduleTypes), std::end(kScheduleTypes), childType) != std::end(kScheduleTypes))
    {
        FetchReferencedAmount(childType, childIndex, Amount(1060), 1060);
        FetchReferencedAmount(childType, childIndex, Amount(1100), 1100);
    }
    else
        return;
    Recalculate(0, 0);
}

int CBlk016::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    const int cost = AccountOf(kCostAccount), depreciation = AccountOf(kDepreciationAccount),
              expense = AccountOf(kCostOfDepreciation);
    // All three accounts have to exist, otherwise nothing is proposed, not even for those that do.
    if (!accounts || !accounts->KontoExists(cost) || !accounts->KontoExists(depreciation)
        || !accounts->KontoExists(expense))
        return 0;
    // Cost as a debit balance, accumulated depreciation as a credit
    // balance, the year's depreciation as a cost.
    return MakeThreeAccountProposal(*accounts, cost, Amount(1050), depreciation, Amount(1110), expense,
                                    Amount(1100), out);
}

void CBlk016::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    if (!self)
        return;
    // Counts the accounts found. The balance comparison needs all three, while the opening balance
    // check below is added regardless.
    int present = 0;
    for (int cell : {kCostAccount, kDepreciationAccount, kCostOfDepreciation})
        present += AddBilageKontoSaknasCheck(list, self, AccountOf(cell), cell, context);
    if (present == 3)
        AddBilageSaldoDiffCheck(list, *self);
    AddBilageFgSaldoDiffCheck(list, *self, GetFgSaldo(AccountOf(kCostAccount)), CNum2(Amount(1025)), 1025);
}

void CBlk016::Clear()
{
    CBlkData2::Clear();
    // The opening balances are fetched here because the closing Recalculate(0, 0) does not read
    // them; it only rebuilds the sums from them and the emptied movements.
    Amount(1025) = GetFgSaldo(AccountOf(kCostAccount));
    for (int id : {1030, 1035, 1040, 1045, 1070, 1080, 1090, 1100})
        Amount(id).SetEmpty();
    CNum2 previous = GetFgSaldo(AccountOf(kDepreciationAccount));
    CNum::NegateKeepEmpty(previous, previous);
    Amount(1060) = previous;
    Recalculate(0, 0);
}

int CBlk016::ShowFocusAccount(int cellId)
{
    for (int id : {1000, 1005, 1010, 1015, 1020})
    {
        if (cellId == id)
            return AccountInCell(id);
    }
    return 0;
}
