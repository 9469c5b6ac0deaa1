/*
 * Computes the base and the largest allocation of a tax allocation reserve from a profit, cost
 * rows, income rows and a percentage. Editing a row's account fetches its name and balance from
 * the ledger through FillRow. Recalculate then runs the sums, ComputeBase and ComputeMaximum in
 * that order, since each step reads cells the one before it wrote; it does nothing until Attach
 * has bound the cells. The allocation is a cell of its own, and it is what GetReconcileAmount
 * reports.
 */
#include "blocks/tax/blk037.h"

#include <cmath>

#include "blocks/blk_collection.h"
#include "blocks/ledger/ledger_facts.h"
#include "check/appendix_rules.h"

namespace
{
// The position here is the index into m_whole, both when Attach binds the cells and when Amount
// looks one up.
constexpr int kWholeIds[] = {CBlk037::kProfit, CBlk037::kCostSum, CBlk037::kIncomeSum, CBlk037::kResult,
                             CBlk037::kBase, CBlk037::kMaximum, CBlk037::kAllocation};

// The row slot (0-10 costs, 11-14 income) and the column (0 account, 1
// name, 2 amount) of a row cell; false for any other cell.
bool FindRowCell(int cellId, int& slot, int& column)
{
    // Cost cells lie in three runs 100 apart, so 1125 is slot 5, column 1. The caller's column
    // serves as the loop counter, so it is meaningful only when the result is true.
    for (column = 0; column < 3; ++column)
    {
        const int base = CBlk037::kCostAccounts + 100 * column;
        if (cellId >= base && cellId < base + CBlk037::kCostRows)
        {
            slot = cellId - base;
            return true;
        }
    }
    // Income cells go row by row with columns 10 apart: 1370 belongs to row 1, which starts at
    // 1360, and gives slot 12, column 1.
    for (int r = 0; r < CBlk037::kIncomeRows; ++r)
        for (column = 0; column < 3; ++column)
            if (cellId == CBlk037::IncomeAccount(r) + 10 * column)
            {
                slot = CBlk037::kCostRows + r;
                return true;
            }
    return false;
}

int AccountCellOf(int slot)
{
    return slot < CBlk037::kCostRows ? CBlk037::kCostAccounts + slot
                                     : CBlk037::IncomeAccount(slot - CBlk037::kCostRows);
}

int NameCellOf(int slot) { return slot < CBlk037::kCostRows ? CBlk037::kCostNames + slot : AccountCellOf(slot) + 10; }
int AmountCellOf(int slot)
{
    return slot < CBlk037::kCostRows ? CBlk037::kCostAmounts + slot : AccountCellOf(slot) + 20;
}

void AddTo(CNum0& sum, const CNum& amount) { sum.Add(amount, sum); }
} // namespace

CBlk037::CBlk037() { SetType(kBlk037Type); }

void CBlk037::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    if (m_bound)
        return;
    m_bound = true;
    m_year.Bind(*this, kYear, 0, 2099);
    for (int slot = 0; slot < kCostRows + kIncomeRows; ++slot)
    {
        m_accounts[slot].Bind(*this, AccountCellOf(slot), 0, 9999);
        m_names[slot].Bind(*this, NameCellOf(slot), 0, 50);
        m_rowAmounts[slot].Bind(*this, AmountCellOf(slot), 0, 999999999);
    }
    for (size_t i = 0; i < std::size(kWholeIds); ++i)
    {
        const int id = kWholeIds[i];
        m_whole[i].Bind(*this, id, 0, id == kMaximum || id == kAllocation ? 99999999 : 999999999);
    }
    m_percent.Bind(*this, kPercent, 0, 100);
    for (int id : {kCostSum, kIncomeSum, kResult, kBase, kMaximum})
        SetCellEditable(id, false);
    SumCosts();
    SumIncome();
    ComputeBase();
    ComputeMaximum();
}

CNum& CBlk037::Amount(int id)
{
    for (size_t i = 0; i < std::size(kWholeIds); ++i)
        if (kWholeIds[i] == id)
            return m_whole[i];
    int slot = 0, column = 0;
    if (FindRowCell(id, slot, column) && column == 2)
        return m_rowAmounts[slot];
    // Ids that are not amount cells share this one cell. It is made invalid anew on each call, so
    // a value written to it does not last.
    static CBlkNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

void CBlk037::FillRow(int accountCell, bool income)
{
    int slot = 0, column = 0;
    if (!FindRowCell(accountCell, slot, column))
        return;
    const CBlkLongE& account = m_accounts[slot];
    // An empty or invalid account counts as 0 and clears the row.
    const int number = account.GetState() == VALUESTATE_VALUE ? account.GetValue() : 0;
    if (number == 0)
    {
        m_names[slot].SetText("");
        m_rowAmounts[slot].SetEmpty();
        return;
    }
    m_names[slot].SetText(LedgerAccountName(number));
    CNum2 balance = GetSaldo(number);
    if (balance.IsEmpty())
        balance = CNum2(0);
    if (income && balance.IsValue() && balance < CNum2(0))
        CNum::Negate(CNum2(balance), balance);
    CNum0 whole;
    whole.Assign(balance, false, 0);
    m_rowAmounts[slot] = whole;
}

void CBlk037::SumCosts()
{
    CNum0 sum(0);
    for (int r = 0; r < kCostRows; ++r)
        AddTo(sum, m_rowAmounts[r]);
    Amount(kCostSum) = sum;
}

void CBlk037::SumIncome()
{
    CNum0 sum(0);
    for (int r = 0; r < kIncomeRows; ++r)
        AddTo(sum, m_rowAmounts[kCostRows + r]);
    Amount(kIncomeSum) = sum;
}

void CBlk037::ComputeBase()
{
    // A profit of 100 000, costs of 5 000 and income of 2 000 give 103 000, stored as both result
    // and base.
    CNum0 result(0), less;
    AddTo(result, Amount(kProfit));
    AddTo(result, Amount(kCostSum));
    CNum::NegateKeepEmpty(Amount(kIncomeSum), less);
    AddTo(result, less);
    Amount(kResult) = result;
    Amount(kBase) = result;
}

void CBlk037::ComputeMaximum()
{
    const CNum& base = Amount(kBase);
    CNum0 maximum(0);
    // Invalid input makes the maximum invalid, while an empty base or percentage counts as 0. A
    // base of 103 000 at 25 percent gives 25 750.
    if (base.IsInvalid() || m_percent.GetState() == VALUESTATE_INVALID)
        maximum.SetInvalidWithoutHook();
    else
    {
        const double percent = m_percent.GetState() == VALUESTATE_VALUE ? m_percent.GetValue() : 0;
        const double value = (base.IsValue() ? base.ToDouble() : 0.0) * percent / 100.0;
        maximum = CNum0(std::round(value)); // half away from zero
    }
    Amount(kMaximum) = maximum;
}

void CBlk037::Recalculate(int calcKey, int cellId)
{
    if (!m_bound)
        return;
    const bool full = calcKey == 0 && cellId == 0;
    // The row accounts are checked but the rows are not refilled, so names and amounts already
    // stored stay.
    if (full)
    {
        for (int r = 0; r < kCostRows; ++r)
            CheckAccountCell(kCostAccounts + r);
        for (int r = 0; r < kIncomeRows; ++r)
            CheckAccountCell(IncomeAccount(r));
    }
    if (full || cellId == kCellAccount)
    {
        CheckAccountCell(kCellAccount);
        // Only an edit of the header account fetches the allocation; a full recalculation keeps
        // the figure already there.
        if (cellId == kCellAccount)
        {
            CNum0 balance;
            balance.Assign(GetSaldo(GetHeaderAccount(*this)), false, 0);
            Amount(kAllocation) = balance;
        }
    }
    int slot = 0, column = 0;
    const bool rowCell = FindRowCell(cellId, slot, column);
    if (rowCell && column == 0 && CheckAccountCell(cellId))
        FillRow(cellId, slot >= kCostRows);
    else if (cellId == kYear && m_percent.GetState() == VALUESTATE_EMPTY && m_year.GetState() == VALUESTATE_VALUE)
    {
        // Assessments up to 1997 allowed a quarter, later ones a fifth.
        const int year = m_year.GetValue();
        // 97 and 1997 give 25, 98 and 1998 give 20. A percentage already entered is left alone.
        m_percent.SetValue(year < 98 || (year >= 1000 && year <= 1997) ? 25 : 20);
    }
    // The sums are those of the rows as they stand, so that a block read
    // back computes what was stored.
    SumCosts();
    SumIncome();
    // The percentage affects only the maximum, so editing it leaves result and base as they are.
    if (cellId != kPercent)
        ComputeBase();
    ComputeMaximum();
}

const CBlkRowTable* CBlk037::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1020, 1230, 3, {1220, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

int CBlk037::ShowFocusAccount(int cellId)
{
    int slot = 0, column = 0;
    return FindRowCell(cellId, slot, column) ? AccountInCell(AccountCellOf(slot)) : 0;
}

CNum2 CBlk037::GetReconcileAmount() const
{
    CNum2 amount;
    amount.Assign(const_cast<CBlk037*>(this)->Amount(kAllocation), false, 2);
    // The state is copied on its own so that an empty or invalid allocation is reported as such.
    // The const_cast is needed only because Amount is not const; the cell is just read.
    amount.SetStateWithoutHook(const_cast<CBlk037*>(this)->Amount(kAllocation).GetState());
    return amount;
}

int CBlk037::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk037::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex()))
        AddBilageSaldoDiffCheck(list, *self);
}

void CBlk037::Clear()
{
    CBlkData2::Clear();
    Account().SetEmpty();
    m_year.SetEmpty();
    Amount(kProfit).SetEmpty();
    // FillRow renews name and balance from the ledger for a row that holds an account and clears a
    // row without one.
    for (int r = 0; r < kCostRows; ++r)
        FillRow(kCostAccounts + r, false);
    SumCosts();
    for (int r = 0; r < kIncomeRows; ++r)
        FillRow(IncomeAccount(r), true);
    SumIncome();
    ComputeBase();
    // Emptied after ComputeBase, which would otherwise fill the base again. The empty percentage
    // below lets the next year typed choose 25 or 20.
    for (int id : {kBase, kMaximum, kAllocation})
        Amount(id).SetEmpty();
    m_percent.SetEmpty();
}
