#include "blocks/ledger/blk002.h"

#include "blocks/ledger/reconcile.h"
#include "check/appendix_rules.h"

namespace
{
constexpr int kAmountLimit = 99999999;

bool IsBlank(const CNum& n) { return n.IsEmpty(); }

// a + b - c with the number rules (empty counts as 0, invalid spreads).
CNum2 Roll(const CNum& a, const CNum& b, const CNum& c)
{
    CNum2 r(0);
    r.Add(a, r);
    r.Add(b, r);
    r.Subtract(c, r);
    return r;
}
} // namespace

bool FindPageColumn(int local, std::initializer_list<int> bases, int& base, int& row)
{
    for (int b : bases)
        if (local >= b && local < b + kLedgerRowsPerPage)
        {
            base = b;
            row = local - b;
            return true;
        }
    base = 0;
    row = 0;
    return false;
}

// ---- 002 ---------------------------------------------------------------------------

const CColumnPageDef& CBlk002::PageDef()
{
    static const CColumnPageDef def{
        {{kText, EPageCellKind::Text, 50, -1},
         {kOpening, EPageCellKind::Amount2, kAmountLimit, kOpeningTotal},
         {kIncrease, EPageCellKind::Amount2, kAmountLimit, kIncreaseTotal},
         {kDecrease, EPageCellKind::Amount2, kAmountLimit, kDecreaseTotal},
         {kClosing, EPageCellKind::Amount2, kAmountLimit, kClosingTotal}},
        {{kOpeningTotal, EPageCellKind::Amount2, kAmountLimit, false},
         {kIncreaseTotal, EPageCellKind::Amount2, kAmountLimit, false},
         {kDecreaseTotal, EPageCellKind::Amount2, kAmountLimit, false},
         {kClosingTotal, EPageCellKind::Amount2, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk002::CBlk002() : CColumnListBlock(kBlk002Type, PageDef()) {}

void CBlk002::RecalculatePage(CColumnPage& page, int row, int column)
{
    // Only the edited row is derived; every other row keeps the amounts the
    // user typed (a full pass or an edit elsewhere only sums the columns).
    if (column != 0 && !(page.PageIndex() > 0 && row == 0))
    {
        CNum& ib = page.NumAt(kOpening, row);
        CNum& inc = page.NumAt(kIncrease, row);
        CNum& dec = page.NumAt(kDecrease, row);
        CNum& ub = page.NumAt(kClosing, row);
        if (column != kClosing)
        {
            // A typed increase and decrease both stay; the closing balance
            // follows them. A row without any amount keeps it empty.
            if (IsBlank(ib) && IsBlank(inc) && IsBlank(dec))
                ub.SetEmpty();
            else
                ub = Roll(ib, inc, dec);
        }
        else if (!ub.IsInvalid() && !ib.IsInvalid() && ub > ib && !(IsBlank(ub) && IsBlank(ib)))
        {
            // A typed closing balance gives the change, on one side.
            CNum2 d(0);
            d.Add(ub, d);
            d.Subtract(ib, d);
            inc = d;
            dec.SetEmpty();
        }
        else
        {
            CNum2 d(0);
            d.Add(ib, d);
            d.Subtract(ub, d);
            if (d.IsValue() && d.GetRaw() == 0)
                dec.SetEmpty();
            else
                dec = d;
            inc.SetEmpty();
        }
    }
    page.SumInto(kOpening, kOpeningTotal);
    page.SumInto(kIncrease, kIncreaseTotal);
    page.SumInto(kDecrease, kDecreaseTotal);
    page.SumInto(kClosing, kClosingTotal);
}

void CBlk002::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        int base = 0, row = 0;
        if (cellId / kPageIdStep != p
            || !FindPageColumn(cellId % kPageIdStep, {kOpening, kIncrease, kDecrease, kClosing}, base, row))
        {
            base = 0;
            row = 0;
        }
        RecalculatePage(PageAt(p), row, base);
    }
}

void CBlk002::ClearPageValues(CColumnPage& page)
{
    for (int i = 0; i < page.Rows(); ++i)
    {
        page.NumAt(kOpening, i) = page.NumAt(kClosing, i);
        page.NumAt(kIncrease, i).SetEmpty();
        page.NumAt(kDecrease, i).SetEmpty();
    }
    page.Num(kIncreaseTotal)->SetEmpty();
    page.Num(kDecreaseTotal)->SetEmpty();
    page.SumInto(kClosing, kClosingTotal);
    page.SumInto(kOpening, kOpeningTotal);
}

const CBlkRowTable* CBlk002::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1434, 5, {1100, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk002::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (GetPageCount() == 0)
        return;
    AddAccountAndBalanceChecks(*this, list, context);
    const ICheckedBlock* self = context.GetBlock(GetType(), GetIndex());
    const CNum* opening = PageAt(GetPageCount() - 1).Num(kOpeningTotal);
    if (self && opening)
        AddBilageFgSaldoDiffCheck(list, *self, GetFgSaldo(GetAccount()), CNum2(*opening), kCellAccount);
}

// ---- 002B ----------------------------------------------------------------------------

const CColumnPageDef& CBlk002B::PageDef()
{
    static const CColumnPageDef def{
        {{kText, EPageCellKind::Text, 50, -1},
         {kOpening, EPageCellKind::Amount2, kAmountLimit, kOpeningTotal},
         {kClosing, EPageCellKind::Amount2, kAmountLimit, kClosingTotal}},
        {{kOpeningTotal, EPageCellKind::Amount2, kAmountLimit, false},
         {kClosingTotal, EPageCellKind::Amount2, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk002B::CBlk002B() : CColumnListBlock(kBlk002BType, PageDef()) {}

void CBlk002B::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    bool found = false;
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        int base = 0, row = 0;
        if (cellId / kPageIdStep == p && FindPageColumn(cellId % kPageIdStep, {kOpening, kClosing}, base, row))
            found = true;
        // From the edited page on; the pages before it keep their totals.
        if (found)
        {
            PageAt(p).SumInto(kOpening, kOpeningTotal);
            PageAt(p).SumInto(kClosing, kClosingTotal);
        }
    }
}

void CBlk002B::ClearPageValues(CColumnPage& page)
{
    for (int i = 0; i < page.Rows(); ++i)
        page.NumAt(kOpening, i) = page.NumAt(kClosing, i);
    page.SumInto(kOpening, kOpeningTotal);
}

const CBlkRowTable* CBlk002B::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1434, 3, {1400, 1100, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}
