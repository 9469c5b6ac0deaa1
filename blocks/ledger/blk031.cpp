/*
 * Gives the shared VAT invoice block its type and cell layout and passes each imported invoice on
 * to it as a finished row.
 */
#include "blocks/ledger/blk031.h"

const CInvoicePageLayout& CBlk031::Layout()
{
    // Static, because the constructor hands a reference to the base class, and the layout has to
    // outlive every block that uses it.
    static const CInvoicePageLayout layout{
        1000, 1100, 1800, 1600, 1200, 1300, 1700, 1400, 1500, 1510, 1530, 1520, 1490, 20, true,
        {1600, 1400, 1520, 1100, 1000, 1300, 1510, 1200, 1500, 1530, 1700, 1800, 1490, kImportNoteCell,
         kImportMarkCell}};
    return layout;
}

CBlk031::CBlk031() : CVatInvoiceBlock(kBlk031Type, Layout())
{
    SetInitialPages(1);
}

bool CBlk031::ImportInvoiceRow(int row, const std::string& supplier, const std::string& invoiceNumber,
                               const CPDate& invoiceDate, const CPDate& paymentDay, const CNum& net,
                               const CNum& vat, const CNum& adjustment, const CNum& gross)
{
    return AddImportedRow(row,
                          MakeRow(supplier, invoiceNumber, invoiceDate, paymentDay, net, vat, adjustment, gross));
}
