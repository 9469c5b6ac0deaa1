/*
 * Compares a period's cost worked out from debts and payments with the cost booked on listed
 * accounts, and shows the difference. Recalculate is the centre: for an edited account cell it
 * refills that line from the ledger, then SumAccounts totals the lines and RunChain carries the
 * subtotals forward to kDiff. Attach binds the cells to members and locks the computed ones, and
 * Amount finds the member for an id. Clear rolls the form over to a new year and ends with a full
 * recalculation.
 */
#include "blocks/tax/blk049.h"

#include "blocks/blk_accounts.h"
#include "blocks/ledger/ledger_facts.h"

namespace
{
// The amount cells above the account table and the sum lines, each with
// the cell computed from it (0: none).
struct SChainCell
{
    int id, next;
};
// The index here is also the index into m_upper. The links in next go only to Bind; RunChain has
// its own in its switch, so a changed link must be changed in both places.
constexpr SChainCell kUpper[] = {{1000, 1020}, {1010, 1020}, {1020, 1130}, {1030, 1050}, {1040, 1050},
                                 {1050, 1090}, {1060, 1080}, {1070, 1080}, {1080, 1090}, {1090, 1130},
                                 {1100, 1120}, {1110, 1120}, {1120, 1130}, {1130, 1470}};
constexpr SChainCell kSums[] = {{1440, 1460}, {1450, 1460}, {1460, 1470}, {1470, 0}};
constexpr int kComputed[] = {1020, 1050, 1080, 1090, 1120, 1130, 1440, 1450, 1460, 1470};

CNum2 Plus(const CNum& a, const CNum& b)
{
    CNum2 r;
    a.Add(b, r);
    return r;
}
CNum2 Minus(const CNum& a, const CNum& b)
{
    CNum2 r;
    a.Subtract(b, r);
    return r;
}
} // namespace

CBlk013440::CBlk013440() { SetType(kBlk049Type); }

void CBlk013440::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (std::size_t k = 0; k < std::size(kUpper); ++k)
        m_upper[k].Bind(*this, kUpper[k].id, kUpper[k].next, 99999999);
    for (std::size_t k = 0; k < std::size(kSums); ++k)
        m_sums[k].Bind(*this, kSums[k].id, kSums[k].next, 99999999);
    for (int i = 0; i < kLines; ++i)
    {
        m_accounts[i].Bind(*this, kAccounts + i, 0, 9999);
        m_names[i].Bind(*this, kNames + i, 0, 50);
        m_lineAmounts[i].Bind(*this, kAmounts + i, 0, 99999999);
    }
    for (int id : kComputed)
        SetCellEditable(id, false);
    if (m_new)
    {
        // A new form shows its computed lines from the start.
        m_new = false;
        Recalculate(0, 0);
    }
}

CBlkNum2E& CBlk013440::Amount(int id)
{
    for (std::size_t k = 0; k < std::size(kUpper); ++k)
        if (kUpper[k].id == id)
            return m_upper[k];
    for (std::size_t k = 0; k < std::size(kSums); ++k)
        if (kSums[k].id == id)
            return m_sums[k];
    if (id >= kAmounts && id < kAmounts + kLines)
        return m_lineAmounts[id - kAmounts];
    // Unknown ids get one shared cell, reset to invalid on each call; writing to it changes no
    // cell of the form.
    static CBlkNum2E none;
    none.SetInvalidWithoutHook();
    return none;
}

const CBlkRowTable* CBlk013440::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{kAccounts, kAmounts + kLines - 1, 3, {kAmounts, 0, 0}}, {}};
    return tables;
}

void CBlk013440::FillLine(int line)
{
    // A line without an account keeps its name and amount, so Clear has to empty such amounts
    // itself.
    CBlkLongE& account = m_accounts[line];
    if (account.IsEmpty() || account.GetValue() == 0)
        return;
    m_names[line].SetText(LedgerAccountName(account.GetValue()));
    // Cost accounts as booked (debit positive); revenue accounts 3000-3999
    // with their sign changed.
    m_lineAmounts[line] = GetSaldo(account.GetValue());
}

void CBlk013440::SumAccounts()
{
    CNum2 sum(0);
    for (const CBlkNum2E& amount : m_lineAmounts)
        sum.Add(amount, sum);
    Amount(kAccountSum) = sum;
}

void CBlk013440::RunChain(int cell)
{
    // Each pass computes one cell and moves to the one that depends on it: kPaid1Net leads to
    // kPaid, kPeriodCost and kDiff, where next stays 0 and the loop ends. A cell without a case
    // ends it at once.
    while (cell != 0)
    {
        int next = 0;
        switch (cell)
        {
        case kOpening:
            Amount(kOpening) = Plus(Amount(kOpeningDebt), Amount(kOpeningHoliday));
            next = kPeriodCost;
            break;
        case kPaid1Net:
            Amount(kPaid1Net) = Minus(Amount(kPaid1), Amount(kPaid1Less));
            next = kPaid;
            break;
        case kPaid2Net:
            Amount(kPaid2Net) = Minus(Amount(kPaid2), Amount(kPaid2Less));
            next = kPaid;
            break;
        case kPaid:
            Amount(kPaid) = Plus(Amount(kPaid1Net), Amount(kPaid2Net));
            next = kPeriodCost;
            break;
        case kClosing:
            Amount(kClosing) = Plus(Amount(kClosingDebt), Amount(kClosingHoliday));
            next = kPeriodCost;
            break;
        case kPeriodCost:
            // Paid 100, closing debts 30 and opening debts 20 give a cost of 110.
            Amount(kPeriodCost) = Minus(Plus(Amount(kPaid), Amount(kClosing)), Amount(kOpening));
            next = kDiff;
            break;
        case kAccountNet:
            // An account sum of 115 less 5 gives 110, which against a period cost of 110 leaves a
            // difference of 0.
            Amount(kAccountNet) = Minus(Amount(kAccountSum), Amount(kSmallSalaries));
            next = kDiff;
            break;
        case kDiff:
            // The cost the debts give less the cost the accounts give: both
            // are positive, so agreeing figures leave 0.
            Amount(kDiff) = Minus(Amount(kPeriodCost), Amount(kAccountNet));
            break;
        default:
            break;
        }
        cell = next;
    }
}

void CBlk013440::Recalculate(int calcKey, int cellId)
{
    // A full run registers the accounts but does not fetch balances, so stored line amounts
    // remain.
    if (calcKey == 0 && cellId == 0)
    {
        // Everything: the account links again.
        for (int i = 0; i < kLines; ++i)
            if (!m_accounts[i].IsEmpty() && m_accounts[i].GetValue() != 0 && GetBlkAccounts())
                GetBlkAccounts()->RegisterKontoField(GetType(), GetId(), kAccounts + i, m_accounts[i].GetValue());
    }
    else if (cellId >= kAccounts && cellId < kAccounts + kLines)
    {
        CheckAccountCell(cellId);
        FillLine(cellId - kAccounts);
    }
    // Every computed cell, whatever changed: the chain of an edit is a part
    // of it, and a record read back computes what it was written with.
    (void)calcKey;
    // RunChain reads kAccountSum but does not compute it, so the sum comes first.
    SumAccounts();
    // Early chains may read subtotals not yet renewed; later ones overwrite the results, and
    // kAccountNet, run last, gives kDiff its final value.
    for (int cell : {kOpening, kPaid1Net, kPaid2Net, kPaid, kClosing, kPeriodCost, kAccountNet})
        RunChain(cell);
}

// After a shift the accounts sit in other cells, so the full run registers them under their new
// cell ids.
void CBlk013440::OnRowsShifted(int /*line*/, bool /*deleted*/) { Recalculate(0, 0); }

void CBlk013440::Clear()
{
    CBlkData2::Clear();
    // This year's closing debts are next year's opening debts.
    Amount(kOpeningDebt) = CNum2(Amount(kClosingDebt));
    Amount(kOpeningHoliday) = CNum2(Amount(kClosingHoliday));
    // Must follow the two copies above, or the opening debts would be carried over empty.
    for (int id : {kPaid1, kPaid1Less, kPaid2, kPaid2Less, kClosingDebt, kClosingHoliday, kSmallSalaries})
        Amount(id).SetEmpty();
    for (int i = 0; i < kLines; ++i)
    {
        if (m_accounts[i].IsEmpty() || m_accounts[i].GetValue() == 0)
            m_lineAmounts[i].SetEmpty();
        else
            FillLine(i);
    }
    Recalculate(0, 0);
}
