#pragma once

#include "blocks/social_fees/fee_block.h"

inline constexpr int kBlkSocAvg2011Type = 124;

// "124", accrued collective-agreement fees for a calendar fiscal year: page
// 1 is Fora's annual settlement of the year (final premiums less the
// preliminary premiums paid, split into insurance-fee and pension debt or
// claim), page 2 the premiums on accrued wages and vacation-pay debt with
// the totals of both pages and the declaration item.
class CBlkUpplupnaSocAvg_2011 : public CFeeBlock
{
public:
    // Premiums paid by the tax return (page 1), rates from the rates file,
    // the same for page 2.
    static constexpr int kPaidPage1 = 1005, kUpdateRates = 1010, kPaidPage2 = 3005;
    static constexpr int kK2Note = 6215, kYearItem = 3750, kReversedItem = 3960;

    CBlkUpplupnaSocAvg_2011();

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
    // The page-2 inputs that the K2 question guards.
    static bool IsSecondPageInput(int cellId);

private:
    bool IsFocusAccountCell(int cellId) const override;
    void BindCells();
    void FetchReversedItem();
    void LockRateCells();
    void RefreshFirstPageLabels();
    void RefreshSecondPageLabels();
    void RefreshPageHeaders();
    int FiscalStartYear();

    bool m_new = false;
};
