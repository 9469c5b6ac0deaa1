#include "blocks/ledger/blk006.h"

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

const CInvoicePageLayout& CBlk006::Layout()
{
    static const CInvoicePageLayout layout{
        1000, 1100, 1200, 1250, 1300, 1400, 1450, 1500, 1600, 1610, 1615, 1620, 1590, 50, false,
        {1000, 1100, 1200, 1250, 1300, 1400, 1450, 1500, 1590, 1600, 1610, 1615, 1620, kImportMarkCell,
         kImportNoteCell}};
    return layout;
}

CBlk006::CBlk006() : CImportedInvoiceBlock(kBlk006Type, Layout())
{
    SetInitialPages(1);
}

bool CBlk006::SetImportedRow(int row, const std::string& customer, const CNum& invoiceNumber,
                             const CPDate& invoiceDate, const CPDate& paymentDay, const CNum& net, const CNum& vat,
                             const CNum& rounding, const CNum& gross)
{
    // Style 4: the program's default number style ("#" invalid, "" empty).
    return AddImportedRow(
        row, MakeRow(customer, invoiceNumber.FormatText(4), invoiceDate, paymentDay, net, vat, rounding, gross));
}

void CBlk006::SplitVat(int page, int local)
{
    const CInvoicePageLayout& l = m_layout;
    int row = 0, base = 0;
    const int bases[3] = {l.net, l.vat, l.gross};
    if (!CBlkData::FindRowBase(local, row, base, bases, 3, kInvoiceRowsPerPage))
        return;
    CInvoicePage& p = PageAt(page);
    const std::optional<double> rate = BlockVatRate(*this);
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
    if (ComputeVatRow(table, base, rate.value_or(0)))
    {
        p.net[row] = net;
        p.vat[row] = vat;
        p.gross[row] = gross;
    }
}

void CBlk006::Recalculate(int calcKey, int cellId)
{
    const int first = cellId / kPageIdStep;
    const int local = cellId % kPageIdStep;
    if (local == kCellAccount || (calcKey == 0 && cellId == 0))
        CheckAccountCell(kCellAccount);
    for (int index = first; index < GetPageCount(); ++index)
    {
        ShowImportNote(index);
        LinkCarriedSum(index);
        if (index == first)
            SplitVat(index, local);
        CInvoicePage& page = PageAt(index);
        for (int k = index > 0 ? 1 : 0; k < kInvoiceRowsPerPage; ++k)
        {
            // A row with only a gross amount keeps it.
            if (IsNonZero(page.rounding[k]) || IsNonZero(page.net[k]) || IsNonZero(page.vat[k]))
            {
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

bool CBlk006::MayEdit(int cellId, int flag)
{
    if (!CImportedInvoiceBlock::MayEdit(cellId, flag))
        return false;
    if (CBlkVariabler::IsHeaderCellId(cellId) || !IsImported())
        return true;
    if (PMessageBox(kImportedEditQuestion, LoadResString(kStrBlkOkCancel), kIconQuestion) != 1)
        return false;
    SetImportMarker(false);
    Recalculate(0, 0);
    return true;
}

const CBlkRowTable* CBlk006::GetRowTables() const
{
    // One entry over the rows of every page.
    m_rowTables[0] = {1000, (std::max(GetPageCount(), 1) - 1) * kPageIdStep + 1534, 8, {1000, 0, 0}};
    m_rowTables[1] = {0, 0, 0, {0, 0, 0}};
    return m_rowTables;
}

void CBlk006::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    CImportedInvoiceBlock::AddClosingChecks(list, context);
    if (!BlockVatRate(*this))
        AddMissingRateCheck(*this, list, context, "Momssatsen", RateYearOf(*this));
}
