#include "blocks/ledger/blk034.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "blocks/ledger/page_dated_rows.h"
#include "blocks/routines/blk_routines.h"

namespace
{
constexpr int kAmountLimit = 99999999;
} // namespace

const CColumnPageDef& CBlk034::PageDef()
{
    // Registered (and stored) in this order.
    static const CColumnPageDef def{
        {{kLender, EPageCellKind::Text, 50, -1},
         {kInterest, EPageCellKind::Whole0, kAmountLimit, kTotal},
         {kFrom, EPageCellKind::Date, 0, -2},
         {kLoan, EPageCellKind::Text, 50, -2},
         {kRate, EPageCellKind::Amount2, kAmountLimit, -2},
         {kDebt, EPageCellKind::Amount2, kAmountLimit, -2}},
        {{kTotal, EPageCellKind::Whole0, kAmountLimit, false}},
        kLabel};
    return def;
}

CBlk034::CBlk034() : CColumnListBlock(kBlk034Type, PageDef())
{
    // The first page was made by the base, without its links.
    RowInfo().SetSize(GetPageCount() * kLedgerRowsPerPage, true);
}

void CBlk034::ComputeRow(CColumnPage& page, int local, const CPDate& closing)
{
    CPageDatedRows rows(page, {kFrom, kRate, kDebt, kInterest}, true, kTotal);
    if (!ComputeInterestRow(rows.Table(), local, closing))
        return;
    // An interest beyond what the cell holds is no figure: it is invalid,
    // and the page total with it.
    int row = 0, base = 0;
    if (FindPageColumn(local, {kFrom, kRate, kDebt}, base, row))
        if (CNum& interest = rows.Table().results[row];
            interest.IsValue() && std::llabs(interest.GetRaw()) > std::int64_t{kAmountLimit} * CNum::kMillion)
        {
            interest.SetInvalid();
            ComputeInterestRow(rows.Table(), kInterest, closing);
        }
    rows.WriteBack(local);
}

void CBlk034::Recalculate(int calcKey, int cellId)
{
    CheckAccountOnChange(calcKey, cellId);
    const int edited = std::max(cellId, 0) / kPageIdStep;
    const int local = std::max(cellId, 0) % kPageIdStep;
    int base = 0, row = 0;
    const bool rowInput = FindPageColumn(local, {kFrom, kRate, kDebt}, base, row);
    for (int p = 0; p < GetPageCount(); ++p)
    {
        LinkCarriedSum(p);
        CColumnPage& page = PageAt(p);
        // Only the row that was edited: the same row of other pages keeps
        // what it holds, typed interest included; the carried row is never
        // computed. A cell of the interest column only sums the page.
        const bool compute = rowInput && p == edited && !(p > 0 && row == 0);
        ComputeRow(page, compute ? local : kInterest, ClosingDate());
    }
}

void CBlk034::RefreshHeaderCells()
{
    const CPDate before = ClosingDate();
    CColumnListBlock::RefreshHeaderCells();
    if (!before.HasValue() || CPDate(ClosingDate()) == before)
        return;
    for (int p = 0; p < GetPageCount(); ++p)
    {
        CColumnPage& page = PageAt(p);
        for (int r = p > 0 ? 1 : 0; r < page.Rows(); ++r)
            if (page.Date(kFrom + r)->HasValue())
                ComputeRow(page, kFrom + r, ClosingDate());
    }
    Recalculate(0, 0);
}

std::unique_ptr<CBlkVariabler> CBlk034::CreatePage()
{
    const int pages = GetPageCount() + 1;
    RowInfo().SetSize(pages * kLedgerRowsPerPage, true);
    for (int p = 1; p < pages; ++p)
        RowInfo().Reserve(p * kLedgerRowsPerPage); // only a free one changes
    return CColumnListBlock::CreatePage();
}

void CBlk034::ClearPageValues(CColumnPage& page)
{
    for (int i = 0; i < page.Rows(); ++i)
        *page.Date(kFrom + i) = CPDate(EDateInit::Unset);
    EmptyPageNumbers(page, {kRate, kDebt, kInterest}, {kTotal});
}

void CBlk034::Clear()
{
    CColumnListBlock::Clear();
    // A parent appendix sums its sub-appendices: it hears of the new year.
    NotifyParentBlock();
}

int CBlk034::OnCellCommand(int cellId)
{
    if (CBlkVariabler::PageLocalCellId(cellId) == kCellNewPageChoice)
    {
        ShowBlkNewPageChoice();
        return 1;
    }
    return CColumnListBlock::OnCellCommand(cellId);
}

const CBlkRowTable* CBlk034::GetRowTables() const
{
    // A row is lender, loan, date, rate, debt and interest, on every page.
    m_rowTables[0] = {1000, 1534, 6, {1300, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}
