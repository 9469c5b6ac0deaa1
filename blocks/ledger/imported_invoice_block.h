#pragma once

#include <string>
#include <vector>

#include "blocks/blk_data2_multi.h"
#include "blocks/ledger/ledger_blocks.h" // RegisterLedgerBlockClasses
#include "blocks/ledger/reconcile.h"

// The invoice appendices the ledger import fills (customer invoices, block
// "006"; supplier invoices, block "031"): 35 rows a page, row 0 of every
// page after the first carrying the totals of the page before it. What the
// import relies on is here; each block adds its own editing rules.

inline constexpr int kInvoiceRowsPerPage = 35;
inline constexpr int kImportMarkCell = 16000;
inline constexpr int kImportNoteCell = 16010;

// One invoice row as the import writes it.
struct CImportedInvoiceRow
{
    std::string party;         // customer or supplier
    std::string invoiceNumber; // as shown
    CPDate invoiceDate{EDateInit::Unset};
    CPDate paymentDay{EDateInit::Unset};
    CNum2E net, vat, rounding, gross;
};

// The page-relative cell ids of an invoice page: the first cell of each row
// column, the totals and the label of the total row.
struct CInvoicePageLayout
{
    int party, number, invoiceDate, paymentDay, net, vat, rounding, gross;
    int netTotal, vatTotal, roundingTotal, grossTotal, label;
    int numberLength;
    // The marker of a new page is a valid 0 (else it starts empty).
    bool markStartsZero;
    // The registration order of the cells (the order they are stored in);
    // a column is named by its first id.
    std::vector<int> order;
};

class CInvoicePage : public CBlkVariabler
{
public:
    CInvoicePage(CBlkData2Multi& block, const CInvoicePageLayout& layout);
    void RegisterCells(int page) override;
    void InitPage(int page) override;
    void CarryFrom(CBlkVariabler& previous) override;
    // A new year keeps the pages but no invoice; the carried rows keep
    // "TRANSPORTSUMMA".
    void ClearPage(int page) override;

    const CInvoicePageLayout& m_layout;
    CBlkString party[kInvoiceRowsPerPage], number[kInvoiceRowsPerPage];
    CBlkDate invoiceDate[kInvoiceRowsPerPage], paymentDay[kInvoiceRowsPerPage];
    CBlkNum2E net[kInvoiceRowsPerPage], vat[kInvoiceRowsPerPage], rounding[kInvoiceRowsPerPage],
        gross[kInvoiceRowsPerPage];
    CBlkNum2E netTotal, vatTotal, roundingTotal, grossTotal;
    CBlkString label;
    CBlkNum0E mark;
    CBlkString note;
};

class CImportedInvoiceBlock : public CBlkData2Multi, public IReconciledAppendix
{
public:
    CImportedInvoiceBlock(int type, const CInvoicePageLayout& layout) : CBlkData2Multi(type), m_layout(layout) {}

    // Writes the row at the running row number `row` (35 a page), adding the
    // page it needs. Row 0 of a page after the first is the carried row: the
    // invoice goes one row down and the answer is true, so that the caller
    // skips a number. False also when nothing could be written (a negative
    // number, the page limit).
    // An invoice with a text longer than its cell or an amount the cell
    // cannot hold is refused: nothing of it is written, it takes no row and
    // it is named in RefusedRows().
    bool AddImportedRow(int row, const CImportedInvoiceRow& values);
    static CImportedInvoiceRow MakeRow(const std::string& party, const std::string& number,
                                       const CPDate& invoiceDate, const CPDate& paymentDay, const CNum& net,
                                       const CNum& vat, const CNum& rounding, const CNum& gross);
    // The page totals after the rows were written (no row is re-derived);
    // the refused invoices are then reported in one message.
    void FinishImportedRows();
    const std::vector<std::string>& RefusedRows() const { return m_refusedRows; }
    // The import marker of the first page, copied to every page.
    void SetImportMarker(bool imported);
    bool HasImportMarker() const;
    // A ledger import filled the block while its import marker is set.
    bool IsFilledByImport(EImportSource source) const override
    {
        return source == EImportSource::Ledger && HasImportMarker();
    }

    CInvoicePage& PageAt(int index) const { return *static_cast<CInvoicePage*>(GetPage(index)); }
    // The gross total of the last page: the amount reconciled with the account.
    CNum2 GetLastGrossTotal() const;
    CNum2 GetReconcileAmount() const override { return GetLastGrossTotal(); }
    // One proposal against the ledger for every appendix on the account.
    int CollectBookingProposals(BookingProposals& out) override;
    // The account's existence, then the difference against the ledger.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    // Checks the account cell on a full pass, then per page from the changed
    // one: marker and note, the carried row and the column totals.
    void Recalculate(int calcKey, int cellId) override;
    void Recalc(bool /*markModified*/) override { Recalculate(0, m_layout.paymentDay); }
    std::unique_ptr<CBlkVariabler> CreatePage() override { return std::make_unique<CInvoicePage>(*this, m_layout); }

protected:
    // The marker hidden, the note shown on a page whose own marker is 1.
    void ShowImportNote(int index);
    // The four totals of a page from its columns.
    void SumTotals(int index);
    void SumPage(int index);
    const CInvoicePageLayout& m_layout;

private:
    // Why the invoice cannot be written at page `index`, row `line`; empty
    // when every value fits its cell.
    std::string CheckImportedRow(int index, int line, const CImportedInvoiceRow& values) const;
    std::vector<std::string> m_refusedRows;
};

