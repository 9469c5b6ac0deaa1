/*
 * Compares the book value held in the ledger with the tax value reported by child blocks, and
 * turns the chosen amount into a two-line booking. The cells live in one map keyed by cell number:
 * the constructor creates them and Attach binds them to the block. A change in a relevant child
 * refreshes the tax value and then runs the full recalculation, which goes from account balances
 * to sums, book value, difference and remaining amount. The booking proposal reads the result
 * account's balance afresh from the ledger.
 */
#include "blocks/assets/blk040.h"

#include "blocks/blk_accounts.h"
#include "blocks/blk_collection.h"
#include "check/appendix_rules.h"

namespace
{
constexpr int kLimit = 99999999;
constexpr int kBlk020TypeIndex = 33;
constexpr int kBlk022DPlanTypeIndex = 90;

// Account 0, an unknown account, an absent chart and an empty balance all count as 0, so blank
// account cells add nothing to the sums.
CNum2 LedgerBalance(int account)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    if (account == 0 || !accounts || !accounts->KontoExists(account))
        return CNum2(0);
    CNum2 balance = accounts->GetSaldo(account);
    return balance.IsEmpty() ? CNum2(0) : balance;
}

// The acquisition cells end at 2900 and the depreciation cells start at 3000, so one range in
// steps of 100 covers both groups: 2300 is accepted, 2350 is not.
bool IsAccountCell(int cell)
{
    return cell == CBlk040::kBalanceAccount || cell == CBlk040::kResultAccount
           || (cell >= 2000 && cell <= 3900 && cell % 100 == 0);
}
} // namespace

// Num and AccountIn look a cell up with at() and cast it to a reference, so a cell left out here,
// or created with an unsuitable field type, makes them throw.
CBlk040::CBlk040()
{
    SetType(kBlk040TypeIndex);
    auto account = [this](int cell) { m_cells[cell] = std::make_unique<CBlkLongE>(); };
    account(kBalanceAccount);
    account(kResultAccount);
    for (int i = 0; i < 10; ++i)
    {
        account(kCostAccounts + 100 * i);
        account(kDepreciationAccounts + 100 * i);
    }
    for (int cell : {4000, 4100, 4200, 4300, 4400})
        account(cell);
    for (int cell : {kCost, kDepreciation, kBook, kBookCopy, kTaxValue, kMaxExcess, kRemaining, kChosen, 4800, 5000,
                     5020})
        m_cells[cell] = std::make_unique<CBlkNum2E>();
    m_cells[kSourceNumber] = std::make_unique<CBlkString>();
}

void CBlk040::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (auto& [cell, field] : m_cells)
    {
        if (auto* text = dynamic_cast<CBlkString*>(field.get()))
            text->Bind(*this, cell, 0, 50);
        else if (auto* account = dynamic_cast<CBlkLongE*>(field.get()))
            account->Bind(*this, cell, 0, 9999);
        else if (auto* amount = dynamic_cast<CBlkNum2E*>(field.get()))
            amount->Bind(*this, cell, 0, kLimit);
    }
}

int CBlk040::AccountIn(int cell) const
{
    const auto& value = dynamic_cast<const CBlkLongE&>(*m_cells.at(cell));
    return value.IsEmpty() ? 0 : value.GetValue();
}

int CBlk040::ShowFocusAccount(int cellId)
{
    return IsAccountCell(cellId) ? AccountIn(cellId) : 0;
}

CNum2 CBlk040::SumOfBalances(int firstCell)
{
    CNum2 sum(0);
    for (int i = 0; i < 10; ++i)
        sum.Add(LedgerBalance(AccountIn(firstCell + 100 * i)), sum);
    return sum;
}

// Cell 0 recalculates everything; for a single cell only the account group it belongs to is summed
// again, while book value and difference are redone on each call. Depreciation is added, not
// subtracted, so it has to carry its own minus sign: acquisitions of 1000 and depreciation of -400
// give a book value of 600, a tax value of 450 a difference of 150, and a balance account at -100
// leaves 50 remaining.
void CBlk040::Recalculate(int /*calcKey*/, int cellId)
{
    const bool full = cellId == 0;
    if (full)
    {
        for (int cell : {kBalanceAccount, kResultAccount})
            CheckAccountCell(cell);
        for (int i = 0; i < 10; ++i)
            CheckAccountCell(kCostAccounts + 100 * i);
        for (int i = 0; i < 10; ++i)
            CheckAccountCell(kDepreciationAccounts + 100 * i);
    }
    else if (IsAccountCell(cellId))
        CheckAccountCell(cellId);
    if (full || (cellId >= 2000 && cellId <= 2900 && cellId % 100 == 0))
        Num(kCost) = SumOfBalances(kCostAccounts);
    if (full || (cellId >= 3000 && cellId <= 3900 && cellId % 100 == 0))
        Num(kDepreciation) = SumOfBalances(kDepreciationAccounts);
    CNum2 book;
    Num(kCost).Add(Num(kDepreciation), book);
    Num(kBook) = book;
    Num(kBookCopy) = book;
    CNum2 excess;
    Num(kBookCopy).Subtract(Num(kTaxValue), excess);
    Num(kMaxExcess) = excess;
    // A typed remaining amount is kept on its own change; a later change of another cell
    // overwrites it.
    if (cellId != kRemaining)
    {
        CNum2 remaining;
        LedgerBalance(AccountIn(kBalanceAccount)).Add(excess, remaining);
        Num(kRemaining) = remaining;
    }
}

void CBlk040::OnChildChanged(int childType, int /*childIndex*/, int /*flag*/)
{
    // Either child type triggers a new total over both, because the tax value cell is replaced as
    // a whole. Other child types leave that cell as it is.
    if (childType == kBlk020TypeIndex || childType == kBlk022DPlanTypeIndex)
    {
        CNum2 total(0);
        for (int type : {kBlk022DPlanTypeIndex, kBlk020TypeIndex})
        {
            // The children of the type, each answer counted once.
            CNum2 sum;
            sum.SetEmpty();
            CBlkCollection* blocks = GetCollection();
            for (int i = 0; blocks && i < blocks->GetBlockCount(type); ++i)
            {
                auto* child = dynamic_cast<CBlkData2*>(blocks->GetBlockData(type, i));
                if (!child || child->GetParent() != this)
                    continue;
                CNum2 answer;
                answer.SetEmpty();
                child->GetReferenceAmount(GetType(), kTaxValue, answer);
                if (!answer.IsEmpty())
                {
                    CNum2 next;
                    sum.Add(answer, next);
                    sum = next;
                }
            }
            // The sign is turned on the sum of a type, not on each answer: -300 and 100 from one
            // type become 200 before the other type's sum is added.
            if (sum.IsValue() && sum.GetRaw() < 0)
                CNum::Negate(sum, sum);
            total.Add(sum, total);
        }
        Num(kTaxValue) = total;
    }
    Recalculate(0, 0);
}

int CBlk040::CollectBookingProposals(BookingProposals& out)
{
    const CNum& chosen = Num(kChosen);
    // An invalid choice cannot be booked; an empty or zero one asks for nothing.
    if (chosen.IsEmpty() || chosen.IsInvalid() || chosen.GetRaw() == 0)
        return 0;
    // What is already booked on the result account is left out: the
    // proposal books the rest of the year's choice.
    CNum2 rest;
    chosen.Subtract(LedgerBalance(AccountIn(kResultAccount)), rest);
    if (!rest.IsValue() || rest.GetRaw() == 0)
        return 0;
    // A choice of 500 with 200 already on the result account leaves 300, credited to the balance
    // account and debited to the result account. A negative rest swaps the two sides.
    const bool allocation = rest.GetRaw() > 0;
    out.push_back({AccountIn(kBalanceAccount), rest, allocation ? kSideCredit : kSideDebit});
    out.push_back({AccountIn(kResultAccount), rest, allocation ? kSideDebit : kSideCredit});
    return 2;
}

void CBlk040::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

// The account cells are not among those emptied here. The closing recalculation fills the sums and
// the remaining amount again from whatever accounts the cells then hold.
void CBlk040::Clear()
{
    CBlkData2::Clear();
    for (int cell : {kRemaining, kTaxValue, kChosen})
        Num(cell).SetEmpty();
    dynamic_cast<CBlkString&>(*m_cells.at(kSourceNumber)).SetText("");
    Recalculate(0, 0);
}
