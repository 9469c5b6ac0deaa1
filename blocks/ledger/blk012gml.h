#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk012GmlType = 82;

// "012Gml", the old single-page list of doubtful customer receivables: per
// invoice the net amount before and after write-down and the receivable
// left including VAT, with the totals, the VAT part of the doubtful
// receivables and the amount written down excluding VAT. It never
// reconciles its account (the amount is always 0), but proposes the
// difference of the receivables left against the ledger.
class CBlk012Gml : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 30;
    static constexpr int kCustomer = 1000, kInvoice = 1100, kDate = 1200, kBefore = 1300, kAfter = 1400,
                         kLeft = 1500, kBeforeTotal = 1600, kAfterTotal = 1610, kLeftTotal = 1620, kVat = 1630,
                         kWrittenDown = 1640;
    CBlk012Gml();

    void Attach(CBlkCollection* collection, int index) override;
    int OnCellCommand(int /*cellId*/) override { return 1; }
    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    // Reset for a new year: every row and total emptied, not recalculated.
    void Clear() override;
    CNum2 GetReconcileAmount() const override { return CNum2(0); }
    int CollectBookingProposals(BookingProposals& out) override;
    // A missing VAT rate of the year.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    CNum& Amount(int cellId);

private:
    // The receivable left of row `row`: the net after write-down with the
    // year's VAT, rounded once to öre.
    void DeriveLeft(int row);
    CBlkString m_customers[kRows], m_invoices[kRows];
    CBlkDate m_dates[kRows];
    CBlkNum2E m_before[kRows], m_after[kRows], m_left[kRows];
    CBlkNum2E m_totals[5];
};
