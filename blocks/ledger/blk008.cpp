/*
 * Works out a liability in a chain: account rows and four adjustments give a base, the base with a
 * percentage and a month count gives the liability, and four more adjustments give the total.
 * Recalculate enters the chain at the step the changed cell belongs to and runs it to the end, so
 * later steps find fresh input. The amounts live in bound cells reached by id through Number, and
 * m_oldForm decides which cells can be typed and whether months count.
 */
#include "blocks/ledger/blk008.h"

#include <algorithm>
#include <iterator>

#include "blocks/blk_accounts.h"

namespace
{
constexpr int kTextIds[] = {1300, 1320, 1340, 1360, 1420, 1440, 1460, 1480};
// The position here is the index into m_numbers, so the two must change together; 1395 sits at
// index 5.
constexpr int kNumberIds[] = {1310, 1330, 1350, 1370, 1380, 1395, 1400, 1410, 1430, 1450, 1470, 1490, 1500};
constexpr int kLimit = 999999999;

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

CBlk008::CBlk008() { SetType(kBlk008Type); }

CBlk008::CBlk008(bool oldForm) : m_oldForm(oldForm) { SetType(oldForm ? kBlk008GmlType : kBlk008Type); }

void CBlk008::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int i = 0; i < kRows; ++i)
    {
        m_accounts[i].Bind(*this, kAccount + i, 0, 9999);
        m_names[i].Bind(*this, kName + i, 0, 50);
        m_balances[i].Bind(*this, kBalance + i, 0, kLimit);
    }
    for (size_t i = 0; i < std::size(kTextIds); ++i)
        m_texts[i].Bind(*this, kTextIds[i], 0, 50);
    // The old form has no month cell: its element stays unbound and the later ids keep their
    // places.
    for (size_t i = 0; i < std::size(kNumberIds); ++i)
        if (!(m_oldForm && kNumberIds[i] == kMonths))
            m_numbers[i].Bind(*this, kNumberIds[i], 0, kNumberIds[i] == kMonths ? 99999999 : kLimit);
    m_percent.Bind(*this, kPercent, 0, 99999999);
    for (int id : {kBase, kLiability, kTotal})
        SetCellEditable(id, false);
    // The old form lets the base of the percentage be typed.
    SetCellEditable(kBaseCopy, m_oldForm);
}

CNum& CBlk008::Number(int id)
{
    if (id == kPercent)
        return m_percent;
    if (id >= kBalance && id < kBalance + kRows)
        return m_balances[id - kBalance];
    const int* at = std::find(std::begin(kNumberIds), std::end(kNumberIds), id);
    if (at != std::end(kNumberIds))
        return m_numbers[at - std::begin(kNumberIds)];
    // An unknown id gets a shared placeholder, made invalid again at each such call, so a value
    // written to it does not reach the block.
    static CNum0E none;
    none.SetInvalidWithoutHook();
    return none;
}

// With 12 percent, 6 months and a base of 200000 the products are 2400000 and 14400000, and
// dividing by 1200 (12 months times 100) gives 12000.
CNum0 CBlk008::Liability(const CNum& percent, const CNum& months, const CNum& base)
{
    // One rounding at the end: rounding the product before the division by
    // 100 would move 2430.495 to 2431.
    CNum6 product;
    CNum::MultiplyExact(percent, base, product, false);
    CNum6 withMonths;
    CNum::MultiplyExact(product, months, withMonths, false);
    CNum6 quotient;
    CNum::Divide(withMonths, CNum6(1200), quotient, false);
    CNum0 liability;
    liability.Assign(quotient, false, 0);
    // The invalid mark is set from the inputs, so it does not depend on coming through the
    // arithmetic.
    if (percent.IsInvalid() || months.IsInvalid() || base.IsInvalid() || quotient.IsInvalid())
        liability.SetInvalidWithoutHook();
    return liability;
}

CNum0 CBlk008::Liability(const CNum& percent, const CNum& base)
{
    // Twelve months cancel the 12 within 1200: 12 percent of 50000 gives 6000.
    return Liability(percent, CNum0(12), base);
}

void CBlk008::FetchRow(int row, bool negateBelow3000)
{
    const CBlkLongE& account = m_accounts[row];
    if (account.GetState() != VALUESTATE_VALUE || account.GetValue() == 0)
        return;
    CheckAccountCell(kAccount + row);
    // Tested again in case the check changed the cell, since the lookup needs a real account.
    if (account.GetState() != VALUESTATE_VALUE || account.GetValue() == 0)
        return;
    std::string name;
    CNum2 balance(0);
    // Without an account source the name becomes empty and the balance 0.
    if (IBlkAccounts* accounts = GetBlkAccounts())
        accounts->GetSaldoForBlock(account.GetValue(), name, balance);
    m_names[row].SetText(name);
    // With main account 2920 a balance of -1500.40 turns into 1500.40 and is stored as 1500; from
    // 3000 up the sign stays.
    if (negateBelow3000 && SignMainAccount(GetBlkAccounts(), account.GetValue(), balance) < 3000)
        CNum::Negate(balance, balance);
    CNum0 whole;
    whole.Assign(balance, false, 0);
    m_balances[row] = whole;
}

// Balances of 300000 and 100000 with 5000 in 1310 and 2000 in 1350 give 403000. The result goes to
// both base cells, so in the old form a typed base lasts until the next run of this method.
void CBlk008::SumBase()
{
    CNum0 base(0);
    for (const CBlkNum0E& balance : m_balances)
        AddTo(base, balance);
    AddTo(base, Number(1310));
    AddTo(base, Number(1330));
    AddTo(base, Number(1350), true);
    AddTo(base, Number(1370), true);
    Number(kBase) = base;
    Number(kBaseCopy) = base;
}

void CBlk008::SumLiability()
{
    if (m_oldForm)
    {
        Number(kLiability) = Liability(m_percent, Number(kBaseCopy));
        return;
    }
    CNum& months = Number(kMonths);
    // The limit is written back to the cell, so a typed 24 becomes 18. An empty or invalid count
    // is left as it is.
    if (!months.IsInvalid() && !months.IsEmpty())
    {
        if (months > CNum0(18))
            months = CNum0(18);
        else if (months < CNum0(0))
            months = CNum0(0);
    }
    Number(kLiability) = Liability(m_percent, months, Number(kBaseCopy));
}

// A liability of 72000 with 3000 in 1430 and 5000 in 1470 gives 70000.
void CBlk008::SumTotal()
{
    CNum0 total(0);
    AddTo(total, Number(kLiability));
    AddTo(total, Number(1430));
    AddTo(total, Number(1450));
    AddTo(total, Number(1470), true);
    AddTo(total, Number(1490), true);
    Number(kTotal) = total;
}

void CBlk008::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    if (full)
    {
        if (!m_oldForm)
            CheckAccountCell(kCellAccount);
        // A full pass checks the accounts but sums the balances already in the cells; fetching is
        // left to a change of a row's account and to Clear.
        for (int r = 0; r < kRows; ++r)
            if (m_accounts[r].GetState() == VALUESTATE_VALUE && m_accounts[r].GetValue() != 0)
                CheckAccountCell(kAccount + r);
    }
    else if (cellId == kCellAccount && !m_oldForm)
        CheckAccountCell(kCellAccount);

    bool fromBase = full;
    bool fromLiability = false;
    bool fromTotal = false;
    if (cellId >= kAccount && cellId < kAccount + kRows)
    {
        FetchRow(cellId - kAccount, !m_oldForm);
        fromBase = true;
    }
    else if (cellId >= kBalance && cellId < kBalance + kRows)
        fromBase = true;
    else if (cellId == 1310 || cellId == 1330 || cellId == 1350 || cellId == 1370)
        fromBase = true;
    else if (cellId == kPercent || (cellId == kMonths && !m_oldForm) || (cellId == kBaseCopy && m_oldForm))
        fromLiability = true;
    else if (cellId == 1430 || cellId == 1450 || cellId == 1470 || cellId == 1490)
        fromTotal = true;
    if (fromBase)
        SumBase();
    if (fromBase || fromLiability)
        SumLiability();
    if (fromBase || fromLiability || fromTotal)
        SumTotal();
}

const CBlkRowTable* CBlk008::GetRowTables() const
{
    // The span 1000 to 1209 covers three columns of ten rows, so its end depends on kRows.
    static const CBlkRowTable tables[] = {{1000, 1209, 3, {1200, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk008::Clear()
{
    CBlkData2::Clear();
    // Emptied before the fetch because FetchRow returns early on a row with no account and would
    // leave the old name and balance standing.
    for (int r = 0; r < kRows; ++r)
    {
        m_names[r].SetText("");
        m_balances[r].SetEmpty();
    }
    for (CBlkNum0E& n : m_numbers)
        n.SetEmpty();
    m_percent.SetEmpty();
    for (CBlkString& text : m_texts)
        text.SetText("");
    // The accounts stay; their balances are fetched again for the new year.
    for (int r = 0; r < kRows; ++r)
        FetchRow(r, true);
    Recalculate(0, 0);
}

// Number is not const because it hands out writable cells; the cast here serves a plain read.
CNum2 CBlk008::GetReconcileAmount() const { return CNum2(const_cast<CBlk008*>(this)->Number(kTotal)); }

int CBlk008::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CBlk008::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (!m_oldForm)
        AddAccountAndBalanceChecks(*this, list, context);
}

int CBlk008::ShowFocusAccount(int cellId)
{
    // Cell 1105 is row 5 of the names, so the account is read from cell 1005; a cell outside the
    // three columns gives 0.
    for (int base : {kAccount, kName, kBalance})
    {
        if (cellId >= base && cellId < base + kRows)
            return AccountInCell(kAccount + cellId - base);
    }
    return 0;
}
