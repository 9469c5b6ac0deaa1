#include "blocks/ledger/blk031.h"

#include <cmath>

#include "util/file/message_box.h"

namespace
{
constexpr double kAmountLimit = 99999999.0;

bool Fits(const CNum& amount) { return !amount.IsValue() || std::fabs(amount.ToDouble()) <= kAmountLimit; }

// Characters, not bytes: the cells count what is shown.
std::size_t Length(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
} // namespace

const CInvoicePageLayout& CBlk031::Layout()
{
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
    if (!Fits(net) || !Fits(vat) || !Fits(adjustment) || !Fits(gross) || Length(supplier) > 50
        || Length(invoiceNumber) > static_cast<std::size_t>(Layout().numberLength))
    {
        m_refused.push_back(supplier + " " + invoiceNumber);
        return false;
    }
    return AddImportedRow(row,
                          MakeRow(supplier, invoiceNumber, invoiceDate, paymentDay, net, vat, adjustment, gross));
}

void CBlk031::RecalcImportedTotals()
{
    FinishImportedRows();
    if (m_refused.empty())
        return;
    std::string list;
    for (const std::string& invoice : m_refused)
        list += "\n" + invoice;
    ShowWarningBox("Följande leverantörsfakturor har inte förts in på bilagan eftersom ett belopp eller en text "
                   "inte ryms i sitt fält:" + list);
    m_refused.clear();
}
