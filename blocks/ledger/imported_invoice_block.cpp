/*
 * Stores imported invoices in pages of 35 rows and keeps each page's totals, carrying them forward
 * so that the last page holds the sum of the whole appendix. An import calls AddImportedRow per
 * invoice, which turns a running number into a page and a line, tests the values against the cell
 * limits and adds pages as needed. FinishImportedRows must follow, since adding a row updates no
 * total. Refused invoices gather in m_refusedRows, which both shifts the numbering of later rows
 * and supplies the closing message. Edits go through Recalculate, which reuses the same per-page
 * summing.
 */
#include "blocks/ledger/imported_invoice_block.h"

#include "blocks/blk_registry.h"
#include "blocks/ledger/blk006.h"
#include "blocks/ledger/blk031.h"
#include "blocks/ledger/import_fit.h"
#include "util/file/message_box.h"

namespace
{
constexpr int kTextLength = 50;
// Compared with the whole part of an amount, so 99999999.50 still fits and 100000000 does not.
constexpr int kAmountLimit = 99999999;
constexpr char kCarriedRowText[] = "TRANSPORTSUMMA";
constexpr char kImportedNote[] = "Bilagan är uppdaterad från Larnex Fendral/Pyldra";
constexpr char kRefusedRowsText[] =
    "Följande fakturor ryms inte i bilagans fält och har inte lästs in. Bilagans summa stämmer därför inte med "
    "reskontran:";
} // namespace

// The layout is kept by reference and must outlive the page.
CInvoicePage::CInvoicePage(CBlkData2Multi& block, const CInvoicePageLayout& layout)
    : CBlkVariabler(block), m_layout(layout)
{
    m_sumLabel = &label;
}

// Walks the layout's order and binds 35 consecutive cells for a column id but one for a single
// cell. The order decides the storage order, so moving an id in it changes how the page is stored,
// and an id left out leaves its member unbound.
void CInvoicePage::RegisterCells(int page)
{
    CBlkVariabler::RegisterCells(page);
    const CInvoicePageLayout& l = m_layout;
    for (int id : l.order)
        for (int i = 0; i < kInvoiceRowsPerPage; ++i)
        {
            const int cell = id + i;
            if (id == l.party)
                party[i].Bind(m_block, Register(page, cell), 0, kTextLength);
            else if (id == l.number)
                number[i].Bind(m_block, Register(page, cell), 0, l.numberLength);
            else if (id == l.invoiceDate)
                invoiceDate[i].Bind(m_block, Register(page, cell));
            else if (id == l.paymentDay)
                paymentDay[i].Bind(m_block, Register(page, cell));
            else if (id == l.net)
                net[i].Bind(m_block, Register(page, cell), 0, kAmountLimit);
            else if (id == l.vat)
                vat[i].Bind(m_block, Register(page, cell), 0, kAmountLimit);
            else if (id == l.rounding)
                rounding[i].Bind(m_block, Register(page, cell), 0, kAmountLimit);
            else if (id == l.gross)
                gross[i].Bind(m_block, Register(page, cell), 0, kAmountLimit);
            else
            {
                // A single cell, not a column.
                if (id == l.netTotal)
                    netTotal.Bind(m_block, Register(page, id), 0, kAmountLimit);
                else if (id == l.vatTotal)
                    vatTotal.Bind(m_block, Register(page, id), 0, kAmountLimit);
                else if (id == l.roundingTotal)
                    roundingTotal.Bind(m_block, Register(page, id), 0, kAmountLimit);
                else if (id == l.grossTotal)
                    grossTotal.Bind(m_block, Register(page, id), 0, kAmountLimit);
                else if (id == l.label)
                    label.Bind(m_block, Register(page, id), 0, kTextLength);
                else if (id == kImportNoteCell)
                    note.Bind(m_block, Register(page, id), 0, kTextLength);
                else if (id == kImportMarkCell)
                {
                    mark.Bind(m_block, Register(page, id), 0, 1);
                    if (l.markStartsZero)
                        mark = 0;
                }
                // Leaves the row loop after its first turn; otherwise a single cell would be
                // registered 35 times.
                break;
            }
        }
}

void CInvoicePage::InitPage(int page)
{
    CBlkVariabler::InitPage(page);
    if (page == 0)
        return;
    // A column's layout id is also the id of its row 0, so adding the page's offset gives the full
    // id of the carried cell: with a step of 100000, column 100 on page 2 gives 200100.
    const CInvoicePageLayout& l = m_layout;
    for (int id : {l.party, l.number, l.invoiceDate, l.paymentDay, l.net, l.vat, l.rounding, l.gross})
        m_block.SetCellEditable(page * kPageIdStep + id, false);
    party[0].SetText(kCarriedRowText);
}

void CInvoicePage::ClearPage(int page)
{
    CBlkVariabler::ClearPage(page);
    for (int i = 0; i < kInvoiceRowsPerPage; ++i)
    {
        // Row 0 of a later page keeps its carried-row text, which InitPage sets and the summing
        // does not write again. Its amounts are emptied like the others, as they come from the
        // page before.
        if (page == 0 || i > 0)
            party[i].SetText("");
        number[i].SetText("");
        invoiceDate[i] = CPDate(EDateInit::Unset);
        paymentDay[i] = CPDate(EDateInit::Unset);
        for (CNum* n : {static_cast<CNum*>(&net[i]), static_cast<CNum*>(&vat[i]), static_cast<CNum*>(&rounding[i]),
                        static_cast<CNum*>(&gross[i])})
            n->SetEmpty();
    }
    for (CNum* n : {static_cast<CNum*>(&netTotal), static_cast<CNum*>(&vatTotal),
                    static_cast<CNum*>(&roundingTotal), static_cast<CNum*>(&grossTotal)})
        n->SetEmpty();
}

// Takes the totals of the page before as they stand, so that page must be summed first. Row 0 then
// counts as an ordinary row: with 1000 carried and 500 of its own, the page totals 1500. The
// previous page must be a CInvoicePage.
void CInvoicePage::CarryFrom(CBlkVariabler& previous)
{
    auto& before = static_cast<CInvoicePage&>(previous);
    net[0] = before.netTotal;
    vat[0] = before.vatTotal;
    rounding[0] = before.roundingTotal;
    gross[0] = before.grossTotal;
}

CImportedInvoiceRow CImportedInvoiceBlock::MakeRow(const std::string& party, const std::string& number,
                                                   const CPDate& invoiceDate, const CPDate& paymentDay,
                                                   const CNum& net, const CNum& vat, const CNum& rounding,
                                                   const CNum& gross)
{
    CImportedInvoiceRow row;
    row.party = party;
    row.invoiceNumber = number;
    row.invoiceDate = invoiceDate;
    row.paymentDay = paymentDay;
    row.net = net;
    row.vat = vat;
    row.rounding = rounding;
    row.gross = gross;
    return row;
}

// Tests the texts first, then the amounts, and keeps the first reason found, so an invoice with
// several misfits is reported with one of them.
std::string CImportedInvoiceBlock::CheckImportedRow(int index, int line, const CImportedInvoiceRow& values) const
{
    const CInvoicePageLayout& l = m_layout;
    const int page = index * kPageIdStep;
    std::string reason = TextFitsCell(*this, page + l.party + line, values.party);
    if (reason.empty())
        reason = TextFitsCell(*this, page + l.number + line, values.invoiceNumber);
    const std::pair<int, const CNum*> amounts[] = {
        {l.net, &values.net}, {l.vat, &values.vat}, {l.rounding, &values.rounding}, {l.gross, &values.gross}};
    for (const auto& [column, amount] : amounts)
        if (reason.empty())
            reason = NumberFitsCell(*this, page + column + line, *amount);
    return reason;
}

bool CImportedInvoiceBlock::AddImportedRow(int row, const CImportedInvoiceRow& values)
{
    // Refused rows took a number of the caller's count but no row here.
    row -= static_cast<int>(m_refusedRows.size());
    if (row < 0)
        return false;
    const int pageIndex = row / kInvoiceRowsPerPage;
    int line = row % kInvoiceRowsPerPage;
    const bool skipped = pageIndex > 0 && line == 0;
    if (skipped)
        line = 1;
    // A value the cell cannot hold refuses the whole invoice, so that no
    // row shows a part of one (every page's cells have the first page's
    // limits).
    if (GetPageCount() > 0)
        if (const std::string reason = CheckImportedRow(0, line, values); !reason.empty())
        {
            // Answers false even if the line was moved past a carried row. If number 35 is
            // refused, number 36 becomes row 35 again and makes the same move itself.
            m_refusedRows.push_back("Faktura " + values.invoiceNumber + " (" + values.party + "): " + reason);
            return false;
        }
    while (GetPageCount() <= pageIndex)
        if (!AddPage(false))
            return false;
    CInvoicePage& page = PageAt(pageIndex);
    page.party[line].SetText(values.party);
    page.number[line].SetText(values.invoiceNumber);
    page.invoiceDate[line] = values.invoiceDate;
    page.paymentDay[line] = values.paymentDay;
    page.net[line] = values.net;
    page.vat[line] = values.vat;
    page.rounding[line] = values.rounding;
    page.gross[line] = values.gross;
    return skipped;
}

void CImportedInvoiceBlock::ShowImportNote(int index)
{
    CInvoicePage& page = PageAt(index);
    SetCellDrawn(index * kPageIdStep + kImportMarkCell, false);
    // The marker may be empty, so it must hold a value before it is compared. The note is
    // rewritten from the marker on each pass, so text put there by other means does not last.
    if (page.mark.IsValue() && page.mark == CNum0(1))
    {
        SetCellDrawn(index * kPageIdStep + kImportNoteCell, true);
        page.note.SetText(kImportedNote);
    }
    else
    {
        SetCellDrawn(index * kPageIdStep + kImportNoteCell, false);
        page.note.SetText("");
    }
}

void CImportedInvoiceBlock::SumTotals(int index)
{
    CInvoicePage& page = PageAt(index);
    CNum2 net, vat, rounding, gross;
    for (int i = 0; i < kInvoiceRowsPerPage; ++i)
    {
        net += page.net[i];
        vat += page.vat[i];
        rounding += page.rounding[i];
        gross += page.gross[i];
    }
    page.netTotal = net;
    page.vatTotal = vat;
    page.roundingTotal = rounding;
    page.grossTotal = gross;
}

void CImportedInvoiceBlock::SumPage(int index)
{
    // The carried row must be linked before the totals are taken, because SumTotals includes row
    // 0. For the same reason callers go through the pages in ascending order.
    ShowImportNote(index);
    LinkCarriedSum(index);
    SumTotals(index);
}

void CImportedInvoiceBlock::FinishImportedRows()
{
    for (int i = 0; i < GetPageCount(); ++i)
        SumPage(i);
    if (m_refusedRows.empty())
        return;
    std::string text = kRefusedRowsText;
    for (const std::string& refused : m_refusedRows)
        text += "\n" + refused;
    PMessageBoxWarning(text, std::string("OK"));
}

void CImportedInvoiceBlock::Recalculate(int calcKey, int cellId)
{
    // A full id splits into page and local id: with a step of 100000, 200105 is page 2, cell 105.
    // Earlier pages are left alone because totals only carry forward. Key 0 with local id 0 is the
    // full pass, which also checks the account.
    const int first = cellId / kPageIdStep;
    const int local = cellId % kPageIdStep;
    if (local == kCellAccount || (calcKey == 0 && local == 0))
        CheckAccountCell(kCellAccount);
    for (int i = first; i < GetPageCount(); ++i)
        SumPage(i);
}

// Sets the markers only; the visible note follows when the pages are next summed.
void CImportedInvoiceBlock::SetImportMarker(bool imported)
{
    for (int i = 0; i < GetPageCount(); ++i)
        PageAt(i).mark = imported ? 1 : 0;
}

bool CImportedInvoiceBlock::HasImportMarker() const
{
    if (GetPageCount() == 0)
        return false;
    // The first page speaks for the whole block, and an empty or invalid marker counts as not
    // imported.
    const CBlkNum0E& mark = PageAt(0).mark;
    return mark.IsValue() && mark == CNum0(1);
}

CNum2 CImportedInvoiceBlock::GetLastGrossTotal() const
{
    CNum2 total;
    // The last page's total already contains the earlier pages through the carried rows, so adding
    // up the pages would count them twice.
    if (GetPageCount() > 0)
        total = PageAt(GetPageCount() - 1).grossTotal;
    return total;
}

int CImportedInvoiceBlock::CollectBookingProposals(BookingProposals& out)
{
    const int account = GetHeaderAccount(*this);
    return ProposeBalanceAdjustment(*this, account, SumReconcileAmounts(*this, account), out);
}

void CImportedInvoiceBlock::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    // Without pages there is no amount to reconcile, so no check is added.
    if (GetPageCount() > 0)
        AddAccountAndBalanceChecks(*this, list, context);
}
