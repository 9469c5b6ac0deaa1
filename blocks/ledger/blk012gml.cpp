/*
 * Keeps a list of receivables whose value after write-down is turned into an amount including VAT,
 * and totals the three amount columns. An edit before or after write-down makes Recalculate derive
 * the row through DeriveLeft; the column totals follow, and from them the VAT part and the amount
 * written down. CollectBookingProposals works on those stored totals, so they must be current when
 * it is called.
 */
#include "blocks/ledger/blk012gml.h"

#include "blocks/blk_accounts.h"
#include "blocks/ledger/ledger_rates.h"

namespace
{
constexpr int kLimit = 99999999;
// The position here is the index into m_totals, and Recalculate writes the totals by that index,
// so the order must not change.
constexpr int kTotalIds[5] = {CBlk012Gml::kBeforeTotal, CBlk012Gml::kAfterTotal, CBlk012Gml::kLeftTotal,
                              CBlk012Gml::kVat, CBlk012Gml::kWrittenDown};

CNum2 Sum(const CBlkNum2E (&column)[CBlk012Gml::kRows])
{
    CNum2 sum(0);
    for (const CBlkNum2E& cell : column)
        sum.Add(cell, sum);
    return sum;
}

// An invalid number counts as non-zero, so it is still proposed for booking.
bool IsNonZero(const CNum& n) { return !n.IsEmpty() && !(n.IsValue() && n.GetRaw() == 0); }
} // namespace

CBlk012Gml::CBlk012Gml() { SetType(kBlk012GmlType); }

void CBlk012Gml::Attach(CBlkCollection* collection, int index)
{
    CBlkData2::Attach(collection, index);
    for (int i = 0; i < kRows; ++i)
    {
        m_customers[i].Bind(*this, kCustomer + i, 0, 50);
        m_invoices[i].Bind(*this, kInvoice + i, 0, 20);
        m_dates[i].Bind(*this, kDate + i, 99999999);
        m_before[i].Bind(*this, kBefore + i, 0, kLimit);
        m_after[i].Bind(*this, kAfter + i, 0, kLimit);
        m_left[i].Bind(*this, kLeft + i, 0, kLimit);
    }
    for (int k = 0; k < 5; ++k)
    {
        m_totals[k].Bind(*this, kTotalIds[k], 0, kLimit);
        SetCellEditable(kTotalIds[k], false);
    }
}

// Totals are matched first, since their ids would otherwise fall into the default branch. For a
// row cell, 1407 splits into base 1400 and row 7, which is m_after[7]; the second modulo keeps the
// index inside the arrays.
CNum& CBlk012Gml::Amount(int cellId)
{
    for (int k = 0; k < 5; ++k)
        if (kTotalIds[k] == cellId)
            return m_totals[k];
    const int row = cellId % 100 % kRows;
    switch (cellId - cellId % 100)
    {
    case kBefore: return m_before[row];
    case kAfter: return m_after[row];
    default: return m_left[row];
    }
}

// An empty net amount empties the result and does not make it 0. With 1000 after write-down and a
// rate of 0.25 the row gets 1250.00.
void CBlk012Gml::DeriveLeft(int row)
{
    const CNum& after = m_after[row];
    if (after.IsEmpty())
    {
        m_left[row].SetEmpty();
        return;
    }
    const std::optional<double> rate = BlockVatRate(*this);
    if (!rate || !after.IsValue())
    {
        // No rate for the year: the receivable left is unknown, not a guess.
        m_left[row].SetInvalid();
        return;
    }
    CNum factor;
    factor = 1.0 + *rate;
    CNum product;
    CNum::MultiplyExact(after, factor, product, false);
    product.Round(2);
    m_left[row] = product;
}

void CBlk012Gml::Recalculate(int calcKey, int cellId)
{
    const bool full = calcKey == 0 && cellId == 0;
    if (full || cellId == kCellAccount)
        CheckAccountCell(kCellAccount);
    // The ids have gaps between the columns: 1329 is the last row before write-down, while 1335
    // belongs to no row and is ignored.
    const bool inColumns = cellId >= kBefore && cellId < kLeft + kRows && cellId % 100 < kRows;
    if (!full && !inColumns)
        return;
    // A typed receivable left stays as typed until an amount before or after write-down is edited
    // in its row. A full call only sums and derives no row.
    if (inColumns && cellId < kLeft)
        DeriveLeft(cellId % 100);
    m_totals[0] = Sum(m_before);
    m_totals[1] = Sum(m_after);
    m_totals[2] = Sum(m_left);
    // With totals of 5000 before, 1000 after and 1250 left, the VAT part is 250 and the amount
    // written down 4000.
    CNum2 v;
    m_totals[2].Subtract(m_totals[1], v);
    m_totals[3] = v;
    m_totals[0].Subtract(m_totals[1], v);
    m_totals[4] = v;
}

const CBlkRowTable* CBlk012Gml::GetRowTables() const
{
    static const CBlkRowTable tables[] = {{1000, 1529, 6, {1300, 0, 0}}, {0, 0, 0, {0, 0, 0}}};
    return tables;
}

void CBlk012Gml::Clear()
{
    CBlkData2::Clear();
    for (int i = 0; i < kRows; ++i)
    {
        m_customers[i].SetText("");
        m_invoices[i].SetText("");
        m_dates[i] = CPDate(EDateInit::Unset);
        m_before[i].SetEmpty();
        m_after[i].SetEmpty();
        m_left[i].SetEmpty();
    }
    for (CBlkNum2E& total : m_totals)
        total.SetEmpty();
}

int CBlk012Gml::CollectBookingProposals(BookingProposals& out)
{
    IBlkAccounts* accounts = GetBlkAccounts();
    const int account = GetHeaderAccount(*this);
    if (!accounts || !accounts->KontoExists(account))
        return 0;
    CNum2 difference;
    m_totals[2].Subtract(GetSaldo(account), difference);
    // When the list agrees with the ledger nothing is proposed, not even the VAT part or the
    // write-down. An invalid difference skips the account's own entry, but the other two are still
    // tried.
    if (difference.IsValue() && difference.GetRaw() == 0)
        return 0;
    int n = 0;
    if (difference.IsValue())
    {
        out.push_back({account, difference, difference.GetRaw() > 0 ? kSideDebit : kSideCredit});
        ++n;
    }
    // The VAT part and the amount written down: the user picks the account
    // when booking.
    for (const CBlkNum2E* amount : {&m_totals[3], &m_totals[4]})
        if (IsNonZero(*amount))
        {
            out.push_back({0, CNum2(*amount), kSideDebit});
            ++n;
        }
    return n;
}

void CBlk012Gml::AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context)
{
    if (!BlockVatRate(*this))
        AddMissingRateCheck(*this, list, context, "Momssatsen", RateYearOf(*this));
}
