/*
 * Computes a liability per employee from salary, percentage and days, and carries the sum from
 * page to page. An edit runs through one row from left to right, pay per day first and then the
 * liability, after which the totals of all pages are summed again. A value typed into a derived
 * column therefore stays until a column it depends on is edited.
 */
#include "blocks/ledger/blk014.h"

#include <algorithm>

namespace
{
constexpr int kLimit = 99999999;
constexpr int kWide = 999999999;
} // namespace

const CColumnPageDef& CBlk014::PageDef()
{
    static const CColumnPageDef def{
        {{kName, EPageCellKind::Text, 50, -1},
         {kSalary, EPageCellKind::Whole0, kLimit, -2},
         {kSaved, EPageCellKind::Amount2, kWide, -2},
         {kEarned, EPageCellKind::Amount2, kWide, -2},
         {kPercent, EPageCellKind::Amount2, kLimit, -2},
         {kPerDay, EPageCellKind::Amount2, kLimit, -2},
         {kLiability, EPageCellKind::Whole0, kLimit, kPageTotal}},
        {{kPageTotal, EPageCellKind::Whole0, kLimit, false}},
        kLabel,
        kRows};
    return def;
}

CBlk014::CBlk014() : CColumnListBlock(kBlk014Type, PageDef()) {}

void CBlk014::Recalculate(int calcKey, int cellId)
{
    const int page = cellId / kPageIdStep;
    // An id beyond the last page must stop here, before PageAt is asked for that page.
    if (page >= GetPageCount())
        return;
    const int local = cellId % kPageIdStep;
    if (local == kCellAccount || (calcKey == 0 && cellId == 0))
        CheckAccountCell(kCellAccount);
    int base = 0, row = 0;
    if (FindPageColumn(local, {kSalary, kSaved, kEarned, kPercent, kPerDay, kLiability}, base, row) && row < kRows
        && !(page > 0 && row == 0))
    {
        CColumnPage& p = PageAt(page);
        // A salary of 30000 at 5 percent gives 1500 a day. A typed pay per day survives edits of
        // the days, since those do not come through here.
        if (base == kSalary || base == kPercent)
        {
            CNum2 perDay;
            perDay = p.NumAt(kSalary, row).ToDouble() * p.NumAt(kPercent, row).ToDouble() * 0.01;
            if (p.NumAt(kSalary, row).IsInvalid() || p.NumAt(kPercent, row).IsInvalid())
                perDay.SetInvalidWithoutHook();
            p.NumAt(kPerDay, row) = perDay;
        }
        if (base != kLiability)
        {
            // Saved and earned days are added before multiplying: 10 and 15 days at 1500 give
            // 37500.
            CNum2 days(0);
            days.Add(p.NumAt(kSaved, row), days);
            days.Add(p.NumAt(kEarned, row), days);
            const CNum& perDay = p.NumAt(kPerDay, row);
            CNum& liability = p.NumAt(kLiability, row);
            // Without a pay per day the liability is unknown and is left empty, not 0.
            if (perDay.IsEmpty())
                liability.SetEmpty();
            else
            {
                CNum0 product;
                CNum::MultiplyExact(days, perDay, product, false);
                if (perDay.IsInvalid() || days.IsInvalid())
                    product.SetInvalidWithoutHook();
                liability = product;
            }
        }
    }
    // Ascending order matters: a page's total must be stored before the next page links to it.
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        CNum0 sum(0);
        for (int r = 0; r < kRows; ++r)
            sum.Add(PageAt(p).NumAt(kLiability, r), sum);
        *PageAt(p).Num(kPageTotal) = sum;
    }
}

// Built anew at each call because the last id depends on the page count: two pages end at
// kPageIdStep + 1633, the last liability row. The result points into the block, so a later call
// overwrites it.
const CBlkRowTable* CBlk014::GetRowTables() const
{
    m_rowTables[0] = {1000, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1633, 7, {1600, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CBlk014::ClearPageValues(CColumnPage& page)
{
    // The names stay: the list of employees carries into the next year.
    EmptyPageNumbers(page, {kSalary, kSaved, kEarned, kPercent, kPerDay, kLiability}, {kPageTotal});
}

void CBlk014::Clear()
{
    CColumnListBlock::Clear();
    Recalculate(0, kSalary);
}
