#pragma once

#include "blocks/ledger/vat_invoice_block.h"

inline constexpr int kBlk006Type = 7;

// "Kundfordringar m momsspec": the open customer invoices of one account with
// their net, VAT, rounding and gross amounts. A typed net or gross amount is
// split at the VAT rate of the closing year; a typed VAT stays as typed. Its
// question before the first edit of an imported block has "OK" as default.
class CBlk006 : public CVatInvoiceBlock
{
public:
    CBlk006();
    static const CInvoicePageLayout& Layout();

    // One invoice of the ledger import at the running row number `row`; the
    // invoice number is shown in the program's default number style. True
    // when the row went one line down past a carried row.
    bool SetImportedRow(int row, const std::string& customer, const CNum& invoiceNumber, const CPDate& invoiceDate,
                        const CPDate& paymentDay, const CNum& net, const CNum& vat, const CNum& rounding,
                        const CNum& gross);
    void SetImported(bool imported) { SetImportMarker(imported); }
    bool IsImported() const { return HasImportMarker(); }
    void RecalcAfterImport() { FinishImportedRows(); }
};
