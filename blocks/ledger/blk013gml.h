#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk013GmlType = 83;

// "013Gml", the old single-page accrual list: per row an account with its
// name, the period as text and an amount, under "SUMMA UPPLUPNA LÖNER"
// (cell 1400), which is reconciled with the header account.
class CBlk013Gml : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 35;
    static constexpr int kAccount = 1000, kName = 1100, kPeriod = 1200, kAmount = 1300, kTotal = 1400;
    CBlk013Gml();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    // A cell of a row shows the row's account; other cells nothing.
    int ShowFocusAccount(int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override { return CNum2(m_total); }
    int CollectBookingProposals(BookingProposals& out) override;

    const CNum& Total() const { return m_total; }

private:
    CBlkLongE m_accounts[kRows];
    CBlkString m_names[kRows], m_periods[kRows];
    CBlkNum0E m_amounts[kRows];
    CBlkNum0E m_total;
};
