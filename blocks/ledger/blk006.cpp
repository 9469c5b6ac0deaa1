/*
 * Describes the cell layout of this invoice block and hands it to the shared base, and turns an
 * imported invoice into a row for that base to place.
 */
#include "blocks/ledger/blk006.h"

const CInvoicePageLayout& CBlk006::Layout()
{
    // Built on the first call, so the constructor can pass it to the base before this object is
    // complete.
    static const CInvoicePageLayout layout{
        1000, 1100, 1200, 1250, 1300, 1400, 1450, 1500, 1600, 1610, 1615, 1620, 1590, 50, false,
        {1000, 1100, 1200, 1250, 1300, 1400, 1450, 1500, 1590, 1600, 1610, 1615, 1620, kImportMarkCell,
         kImportNoteCell}};
    return layout;
}

CBlk006::CBlk006() : CVatInvoiceBlock(kBlk006Type, Layout(), false)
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
