/*
 * Describes the four columns and the total of a paged invoice list and keeps the totals chained
 * from page to page. A change is worked through from its own page to the last, since each page
 * opens with the sum of the one before.
 */
#include "blocks/ledger/blk032.h"

#include <algorithm>

namespace
{
constexpr int kAmountLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk032::PageDef()
{
    // Registered (and stored) in this order.
    static const CColumnPageDef def{
        {{kPaymentDay, EPageCellKind::Date, 0, -2},
         {kGross, EPageCellKind::Amount2, kAmountLimit, kTotal},
         {kNumber, EPageCellKind::Text, 20, -2},
         {kSupplier, EPageCellKind::Text, 50, -1}},
        {{kTotal, EPageCellKind::Amount2, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk032::CBlk032() : CColumnListBlock(kBlk032Type, PageDef()) {}

void CBlk032::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    // Dividing by the id step gives the page; max keeps a negative id on page 0. The carried sum
    // must be linked before the page is summed, or the total would miss it.
    for (int p = std::max(cellId / kPageIdStep, 0); p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        PageAt(p).SumInto(kGross, kTotal);
    }
}

void CBlk032::ClearPageValues(CColumnPage& page)
{
    for (int i = 0; i < page.Rows(); ++i)
    {
        // On later pages the first row holds the carried sum, so its supplier text is left alone.
        if (page.PageIndex() == 0 || i > 0)
            page.Text(kSupplier + i)->SetText("");
        page.Text(kNumber + i)->SetText("");
        *page.Date(kPaymentDay + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kGross}, {kTotal});
}

const CBlkRowTable* CBlk032::GetRowTables() const
{
    // A row is supplier, number, payment day and gross on every page.
    m_rowTables[0] = {1000, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1234, 4, {1200, 0, 0}};
    // Filled again on each call, because the last id depends on the current number of pages.
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}
