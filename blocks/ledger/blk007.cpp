/*
 * Runs a paged invoice list whose page totals carry on through the first row of the next page, so
 * a change makes its own page and the later ones count again.
 */
#include "blocks/ledger/blk007.h"

#include <algorithm>

namespace
{
constexpr int kAmountLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk007::PageDef()
{
    static const CColumnPageDef def{
        {{kCustomer, EPageCellKind::Text, 50, -1},
         {kNumber, EPageCellKind::Text, 20, -2},
         {kInvoiceDate, EPageCellKind::Date, 0, -2},
         {kPaymentDay, EPageCellKind::Date, 0, -2},
         {kGross, EPageCellKind::Amount2, kAmountLimit, kTotal}},
        {{kTotal, EPageCellKind::Amount2, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk007::CBlk007() : CColumnListBlock(kBlk007Type, PageDef()) {}

void CBlk007::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    // Linking comes before summing because the carried row is part of the page's sum.
    for (int p = std::max(cellId / kPageIdStep, 0); p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        PageAt(p).SumInto(kGross, kTotal);
    }
}

void CBlk007::ClearPageValues(CColumnPage& page)
{
    for (int i = 0; i < page.Rows(); ++i)
    {
        // Row 0 of a later page is the carried row and keeps its text.
        if (page.PageIndex() == 0 || i > 0)
            page.Text(kCustomer + i)->SetText("");
        page.Text(kNumber + i)->SetText("");
        *page.Date(kInvoiceDate + i) = CPDate(EDateInit::Unset);
        *page.Date(kPaymentDay + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kGross}, {kTotal});
}

const CBlkRowTable* CBlk007::GetRowTables() const
{
    // Rebuilt at each call, as the last id moves with the page count; with no pages it is 1334, as
    // with one.
    m_rowTables[0] = {1000, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1334, 5, {1300, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}
