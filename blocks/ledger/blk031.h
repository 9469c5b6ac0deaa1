#pragma once

#include <string>
#include <vector>

#include "blocks/ledger/vat_invoice_block.h"

inline constexpr int kBlk031Type = 40;

// "Leverantörsskuld m momsspec": the open supplier invoices of one account
// with their net, VAT, öre adjustment and gross amounts, filled by the
// ledger import or typed with the VAT split of the closing year.
class CBlk031 : public CVatInvoiceBlock
{
public:
    CBlk031();
    static const CInvoicePageLayout& Layout();

    // One invoice of the ledger import at the running row number `row`. True
    // when the row went one line down past a carried row. An invoice whose
    // amount or text does not fit its cell is not written (never cut): it
    // takes no row, and the refused invoices are named when the import
    // finishes.
    bool ImportInvoiceRow(int row, const std::string& supplier, const std::string& invoiceNumber,
                          const CPDate& invoiceDate, const CPDate& paymentDay, const CNum& net, const CNum& vat,
                          const CNum& adjustment, const CNum& gross);
    void SetImportedFromLedger(bool imported) { SetImportMarker(imported); }
    bool IsImportedFromLedger() const { return HasImportMarker(); }
    void RecalcImportedTotals() { FinishImportedRows(); }
};
