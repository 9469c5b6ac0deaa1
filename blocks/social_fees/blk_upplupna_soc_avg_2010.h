#pragma once

#include "blocks/social_fees/fee_block.h"

inline constexpr int kBlkSocAvg2010Type = 116;
inline constexpr int kBlkSocAvg2010bType = 118;

// The older accrued collective-agreement fee forms "116" (calendar fiscal
// year, two pages) and "118" (broken fiscal year, three pages). The first
// page sets the final premiums of the calendar year in which the fiscal year
// starts against the preliminary payments and splits the result into
// insurance-fee and pension debt or claim; the broken-year form repeats that
// for the closing's own calendar year up to the closing date on its second
// page. The last page is the standard-rate premiums on accrued wages and
// vacation pay, ending in the declaration item. Closings saved with them
// still open and compute, and the newer forms and the payroll-tax forms
// read their results.
class COldFeeForm : public CFeeBlock
{
public:
    static constexpr int kUpdateRates = 1640, kPeriod = 1630, kPeriod2 = 3630;
    static constexpr int kPaidPension = 1450, kPensionDebt = 1702, kPensionClaim = 1704;
    static constexpr int kSecondPageItem = 4190, kYearItem = 2210;
    // The year's declaration item as it stood before the roll-over to this
    // closing; stored with the block so that the form of the new year can
    // reverse it whenever the closing is opened.
    static constexpr int kCarriedItem = 2230;

    void OnCreated() override { m_new = true; }
    void Attach(CBlkCollection* collection, int index) override;
    int OnCellChanged(int cellId, const std::string& text, bool changed) override;
    void RefreshHeaderCells() override;
    void SetAppendixNumber(const std::string& text) override;
    void Recalculate(int calcKey, int cellId) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    bool UsesAccountCell() const override { return false; }
    void Clear() override;

    // The period texts of the fiscal year, then the rates.
    void SetPeriodLabels();
    // The rates from the rates file while the switch is set, then a full
    // recalculation; nothing in a locked closing.
    void UpdateRates();
    // The declaration item the next year's form reverses: the carried item
    // after a roll-over, else the year's item.
    CNum0 ItemForNextForm();
    // The broken-year form, with the second settlement page.
    bool IsBrokenYear() const { return m_broken; }

protected:
    COldFeeForm(int type, bool broken);
    bool IsFocusAccountCell(int cellId) const override;

private:
    void BindCells();
    void BindSettlement(int offset);
    void FillSettlementRates(int offset, int year);
    // One settlement page (offset 0 or 2000): its premiums, debt and claim;
    // answers the pension difference that enters the declaration item.
    CNum0 Settle(int offset);
    void CopyAccounts();
    void LockRateCells();
    void RefreshPageHeaders();
    int FiscalStartYear();
    int ClosingYear();

    bool m_broken;
    bool m_new = false;
};

class CBlkUpplupnaSocAvg_2010 : public COldFeeForm
{
public:
    CBlkUpplupnaSocAvg_2010() : COldFeeForm(kBlkSocAvg2010Type, false) {}
};

class CBlkUpplupnaSocAvg_2010b : public COldFeeForm
{
public:
    CBlkUpplupnaSocAvg_2010b() : COldFeeForm(kBlkSocAvg2010bType, true) {}
};
