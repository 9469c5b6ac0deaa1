#pragma once

#include "blocks/social_fees/fee_block.h"

inline constexpr int kBlkSocAvgFirstType = 100;  // "109"
inline constexpr int kBlkSocAvgSecondType = 111; // "109_2"

// The first one-page accrued collective-agreement fee forms, "109" and
// "109_2": the year's final premiums against the preliminary payments, a
// standard accrual of the AFA fees for workers and salaried employees, and
// the total debt or claim that the balance account is booked to. The first
// form has a row of its own for SAF-LO on wage parts over 7.5 income base
// amounts; the second has one SAF-LO row.
class COnePageFeeForm : public CFeeBlock
{
public:
    static constexpr int kUpdateRates = 1940, kBalanceAccount = 1870, kResultAccount = 1880, kTotal = 1700;

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    void Clear() override;

    // The period texts of the premiums and of the accrual, then the rates.
    void SetPeriodLabels();
    // The rates from the rates file while the switch is set, then a full
    // recalculation; nothing in a locked closing.
    void UpdateRates();
    bool HasUpperPensionRow() const { return m_upperRow; }

protected:
    COnePageFeeForm(int type, bool upperRow);

private:
    void BindCells();
    void LockRateCells();

    bool m_upperRow;
    bool m_new = false;
};

class CBlkUpplupnaSocAvg : public COnePageFeeForm
{
public:
    CBlkUpplupnaSocAvg() : COnePageFeeForm(kBlkSocAvgFirstType, true) {}
};

class CBlkUpplupnaSocAvg_2 : public COnePageFeeForm
{
public:
    CBlkUpplupnaSocAvg_2() : COnePageFeeForm(kBlkSocAvgSecondType, false) {}
};
