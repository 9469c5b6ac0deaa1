/*
 * Keeps a paged list of asset purchases whose total feeds cell 1030 of block "016". Recalculate
 * carries each page's sum to the next, so the last page holds the grand total, and notifies the
 * parent when that total changes. The parent's request is answered by GetReferenceAmount. Imported
 * assets enter through WriteRecord, one row per record.
 */
#include "blocks/ledger/blk017.h"

#include <algorithm>

#include "blocks/ledger/blk016.h"
#include "blocks/ledger/import_fit.h"

namespace
{
constexpr int kLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk017::PageDef()
{
    // Built once and shared by all instances; the constructor hands it to the base class.
    static const CColumnPageDef def{
        {{kDate, EPageCellKind::Date, 0, -2},
         {kText, EPageCellKind::Text, 50, -1},
         {kVoucher, EPageCellKind::Text, 20, -2},
         {kCount, EPageCellKind::Whole0, kLimit, -2},
         {kDisposed, EPageCellKind::Date, 0, -2},
         {kCost, EPageCellKind::Amount2, kLimit, kTotal}},
        {{kTotal, EPageCellKind::Amount2, kLimit, false},
         {kAssetImportMarkCell, EPageCellKind::Whole0, 1, false},
         {kAssetImportNoteCell, EPageCellKind::Text, 50, false}},
        kAssetSumLabelCell,
        kLedgerRowsPerPage};
    return def;
}

CBlk017::CBlk017() : CAssetMovementBlock(kBlk017Type, PageDef(), kText, kCost) {}

// Reads only the last page, since earlier sums are carried into it: 300000 on page one and 50000
// of new rows on page two give 350000. Without pages the total is empty, not 0.
CNum2 CBlk017::Total() const
{
    CNum2 total;
    total.SetEmpty();
    if (GetPageCount() > 0)
        total = *PageAt(GetPageCount() - 1).Num(kTotal);
    return total;
}

void CBlk017::Recalculate(int calcKey, int cellId)
{
    if (GetPageCount() == 0)
        return;
    PrepareRowList(cellId);
    CheckAccountOnChange(calcKey, cellId);
    // The remainder strips the page part of the id, so the mark is recognised on whichever page it
    // was changed.
    if (cellId % kPageIdStep == kAssetImportMarkCell)
        CopyImportMark();
    const CNum2 before = Total();
    // Pages go in ascending order, and the carried sum is linked before its page is summed;
    // otherwise a later page would add an outdated amount.
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        PageAt(p).SumInto(kCost, kTotal);
    }
    ShowImportNotes();
    if (calcKey != 0 || cellId != 0)
        WarnDateOutsidePeriod(cellId, {kDate, kDisposed});
    const CNum2 after = Total();
    // The IsEmpty test also reports a change between empty and a number.
    if (after != before || after.IsEmpty() != before.IsEmpty())
        NotifyParent(false);
}

const CBlkRowTable* CBlk017::GetRowTables() const
{
    // Rebuilt on each call because the end depends on the page count; max keeps the end on the
    // first page when there are none.
    m_rowTables[0] = {kDate, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1534, 6, {kCost, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CBlk017::ClearPageValues(CColumnPage& page)
{
    // From the second page on, the first row holds the carried sum, so its text is kept.
    const bool carried = page.PageIndex() > 0;
    for (int i = 0; i < kLedgerRowsPerPage; ++i)
    {
        if (!(carried && i == 0))
            page.Text(kText + i)->SetText("");
        page.Text(kVoucher + i)->SetText("");
        *page.Date(kDate + i) = CPDate(EDateInit::Unset);
        *page.Date(kDisposed + i) = CPDate(EDateInit::Unset);
    }
    EmptyPageNumbers(page, {kCount, kCost}, {kTotal});
}

void CBlk017::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    AddDateChecks(list, context, {kDate, kDisposed});
}

void CBlk017::GetReferenceAmount(int requesterType, int key, CNum& a)
{
    if (requesterType == kBlk016Type && key == 1030)
        a = Total();
    else
        a.SetEmpty();
}

bool CBlk017::WriteRecord(const CAssetMovementRecord& record, std::string& refusal)
{
    int p = 0, row = 0;
    if (!FindFreeRow(p, row))
        return false;
    const std::string text = record.number + " " + record.name;
    CPDate bought(EDateInit::Unset), disposed(EDateInit::Unset);
    CNum2 price;
    // Everything is tested and converted before the first write, so a refused record leaves no
    // half-filled row. Number and name share one cell and have to fit together. When no row is
    // free, false is returned with refusal unchanged.
    refusal = TextFitsCell(*this, CellId(p, kText + row), text);
    if (refusal.empty())
        refusal = TextFitsCell(*this, CellId(p, kVoucher + row), record.voucher);
    if (refusal.empty())
        refusal = DateTextFits(record.acquisitionDate, bought);
    if (refusal.empty())
        refusal = DateTextFits(record.disposalDate, disposed);
    if (refusal.empty())
        refusal = AmountTextFitsCell(*this, CellId(p, kCost + row), record.acquisitionPrice, price);
    if (!refusal.empty())
        return false;
    CColumnPage& page = PageAt(p);
    page.Text(kText + row)->SetText(text);
    page.Text(kVoucher + row)->SetText(record.voucher);
    *page.Date(kDate + row) = bought;
    *page.Date(kDisposed + row) = disposed;
    *page.Num(kCost + row) = price;
    return true;
}
