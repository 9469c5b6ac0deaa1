#pragma once

#include "blocks/social_fees/fee_block.h"

inline constexpr int kBlkSocAvg2011bType = 125;

// "125", accrued collective-agreement fees for a broken fiscal year: page 1
// is Fora's annual settlement of the calendar year in which the fiscal year
// starts, page 2 the premiums of the closing's calendar year up to the
// closing date, each split into insurance-fee and pension debt or claim;
// page 3 the premiums on accrued wages and vacation-pay debt with the totals
// of all pages and the declaration item.
class CBlkUpplupnaSocAvg_2011b : public CFeeBlock
{
public:
    // Premiums paid by the tax return (pages 1 and 2), rates from the rates
    // file, premiums paid by the tax return (page 3).
    static constexpr int kPaidPages12 = 1005, kUpdateRates = 1010, kPaidPage3 = 6082;
    static constexpr int kK2Note = 6215, kYearItem = 6060, kReversedItem = 6030;
    static constexpr int kItemIncrease = 6070, kItemDecrease = 6071;

    CBlkUpplupnaSocAvg_2011b();

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void RefreshHeaderCells() override;
    bool MayEdit(int cellId, int flag) override;
    void SetAppendixNumber(const std::string& text) override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    void Clear() override;

    void SetPeriodLabels();
    void UpdateRates();
    // The page-3 inputs that the K2 question guards.
    static bool IsThirdPageInput(int cellId);

private:
    bool IsFocusAccountCell(int cellId) const override;
    void BindCells();
    void FetchReversedItem();
    void LockRateCells();
    void RefreshPremiumLabels();
    void RefreshThirdPageLabels();
    void RefreshPageHeaders();
    void CopyAccounts();
    // One settlement page (0 or 1): premiums, debt and claim; answers the
    // pension difference that enters the declaration item.
    CNum0 Settle(int page);
    int FiscalStartYear();
    int ClosingYear();

    bool m_new = false;
};
