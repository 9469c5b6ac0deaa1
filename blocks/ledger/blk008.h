#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk008Type = 9;
inline constexpr int kBlk008GmlType = 85;

// "008", the holiday-pay liability from the salary base: up to ten salary
// accounts with additions and deductions give the base, a percentage of it
// for a number of months out of twelve the liability, further additions and
// deductions the total (cell 1500) that is reconciled with the header
// account.
class CBlk008 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 10;
    static constexpr int kAccount = 1000, kName = 1100, kBalance = 1200, kBase = 1380, kPercent = 1390,
                         kMonths = 1395, kBaseCopy = 1400, kLiability = 1410, kTotal = 1500;
    CBlk008();
    // The old form "008Gml": no month factor (percent x base / 100), the
    // base typed or taken, no checks of its own.
    explicit CBlk008(bool oldForm);
    bool IsOldForm() const { return m_oldForm; }

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    // A cell of a salary row (account, name, balance) shows its account.
    int ShowFocusAccount(int cellId) override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    CNum& Number(int id);
    // percent x months x base / 12 / 100, rounded once to whole kronor
    // (without months: percent x base / 100).
    static CNum0 Liability(const CNum& percent, const CNum& months, const CNum& base);
    static CNum0 Liability(const CNum& percent, const CNum& base);

private:
    void FetchRow(int row, bool negateBelow3000);
    void SumBase();
    void SumLiability();
    void SumTotal();

    CBlkLongE m_accounts[kRows];
    CBlkString m_names[kRows];
    CBlkNum0E m_balances[kRows];
    CBlkString m_texts[8];
    CBlkNum0E m_numbers[13];
    CBlkNum2E m_percent;
    bool m_oldForm = false;
};
