/*
 * Keeps net, VAT and gross of the invoice rows consistent while the user types. Recalculate takes
 * the page and row from the cell id, splits the edited row through SplitVat, then rebuilds gross
 * amounts and totals from that page to the last. MayEdit guards an imported block: once the user
 * agrees, the import marker is removed and the block recalculated as a manual one.
 */
#include "blocks/ledger/vat_invoice_block.h"

#include <algorithm>

#include "blocks/blk_texts.h"
#include "blocks/ledger/ledger_rates.h"
#include "blocks/routines/blk_routines.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
constexpr char kImportedEditQuestion[] =
    "Innehållet på bilagan är importerad från Larnex Fendral/Pyldra. Om du ändrar i något fält på bilagan kommer "
    "denna inte längre att stämma överens med Larnex Fendral/Pyldra. Vill du fortsätta?";

bool IsNonZero(const CNum& n) { return n.IsValue() && n.GetRaw() != 0; }
} // namespace

void CVatInvoiceBlock::SplitVat(int page, int local)
{
    const CInvoicePageLayout& l = m_layout;
    int row = 0, base = 0;
    const int bases[3] = {l.net, l.vat, l.gross};
    if (!CBlkData::FindRowBase(local, row, base, bases, 3, kInvoiceRowsPerPage))
        return;
    if (page > 0 && row == 0)
        return; // the carried row keeps the carried totals
    CInvoicePage& p = PageAt(page);
    const std::optional<double> rate = BlockVatRate(*this);
    // A typed VAT amount needs no rate and goes on; a typed net or gross cannot be split without
    // one.
    if (!rate && base != l.vat)
    {
        // No rate for the year: what the rate would give is invalid, never
        // a guess.
        p.vat[row].SetInvalid();
        (base == l.net ? static_cast<CNum&>(p.gross[row]) : static_cast<CNum&>(p.net[row])).SetInvalid();
        return;
    }
    // The routine indexes plain number arrays: the row goes through a
    // one-row table of its own.
    CNum2E net, vat, gross;
    net = p.net[row];
    vat = p.vat[row];
    gross = p.gross[row];
    CVatTable table{{l.net, l.vat, l.gross}, 1, &net, &vat, &gross, nullptr, nullptr, nullptr};
    // The fallback 0 is used only when the VAT column was edited. The page row stays untouched
    // unless the routine reports a result.
    if (ComputeVatRow(table, base, rate.value_or(0)))
    {
        p.net[row] = net;
        p.vat[row] = vat;
        p.gross[row] = gross;
    }
}

void CVatInvoiceBlock::Recalculate(int calcKey, int cellId)
{
    // A cell id is the page index times kPageIdStep plus the page-relative cell, so id 0 starts at
    // the first page and covers them all.
    const int first = std::max(cellId / kPageIdStep, 0);
    const int local = cellId % kPageIdStep;
    if (local == kCellAccount || (calcKey == 0 && cellId == 0))
        CheckAccountCell(kCellAccount);
    // Ascending order matters: a page's totals are summed before the next page links its carried
    // sum.
    for (int index = first; index < GetPageCount(); ++index)
    {
        ShowImportNote(index);
        LinkCarriedSum(index);
        if (index == first)
            SplitVat(index, local);
        CInvoicePage& page = PageAt(index);
        // Row 0 of a later page is the carried row, so its gross is not rebuilt here.
        for (int k = index > 0 ? 1 : 0; k < kInvoiceRowsPerPage; ++k)
        {
            // A row with only a gross amount keeps it.
            if (IsNonZero(page.rounding[k]) || IsNonZero(page.net[k]) || IsNonZero(page.vat[k]))
            {
                // Net 100, VAT 25 and rounding -0.50 give gross 124.50, replacing what the gross
                // cell held.
                CNum2 gross(0);
                gross.Add(page.net[k], gross);
                gross.Add(page.vat[k], gross);
                gross.Add(page.rounding[k], gross);
                page.gross[k] = gross;
            }
        }
        SumTotals(index);
    }
}

bool CVatInvoiceBlock::MayEdit(int cellId, int flag)
{
    if (!CImportedInvoiceBlock::MayEdit(cellId, flag))
        return false;
    if (CBlkVariabler::IsHeaderCellId(cellId) || !HasImportMarker())
        return true;
    // With "Avbryt" as the default it is also the answer to Escape.
    const int answer = m_cancelIsDefault
                           ? PMessageBox(kImportedEditQuestion, LoadResString(kStrBlkOkCancel), kIconQuestion, 2, 2)
                           : PMessageBox(kImportedEditQuestion, LoadResString(kStrBlkOkCancel), kIconQuestion);
    if (answer != 1)
        return false;
    // Cleared before the recalculation, so that already runs on a manual block and the next edit
    // does not ask again.
    SetImportMarker(false);
    Recalculate(0, 0);
    return true;
}

const CBlkRowTable* CVatInvoiceBlock::GetRowTables() const
{
    // Rebuilt at each call because the last cell, the bottom gross cell of the last page, moves
    // with the page count.
    m_rowTables[0] = {m_layout.party, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + m_layout.gross +
                                          kInvoiceRowsPerPage - 1,
                      8, {m_layout.party, 0, 0}};
    // The all-zero entry ends the table.
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CVatInvoiceBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CImportedInvoiceBlock::AddClosingChecks(list, context);
    if (!BlockVatRate(*this))
        AddMissingRateCheck(*this, list, context, "Momssatsen", RateYearOf(*this));
}
