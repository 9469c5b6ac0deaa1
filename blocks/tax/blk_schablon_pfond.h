#pragma once

#include "blocks/blk_data2.h"
#include "blocks/tax/tax_return_items.h"

inline constexpr int kBlkSchablonPFondType = 101;

// "110", the taxable standard income on tax allocation reserves: the
// reserves at the start of the fiscal year times the government borrowing
// rate of 30 November the year before (constant 4; 72 % of it for fiscal
// years starting before 2019, at least 0.50 % from 2017), for the length of
// the fiscal year. The income (1320) goes to 060's 3502, 015 asks it for
// its standard-income row, and the tax return takes it as field 7654.
class CBlkSchablonPFond : public CBlkData2, public CTaxReturnItems
{
public:
    static constexpr int kIncome = 1120, kReserves = 1220, kShare = 1340, kRateText = 1240, kRateUsed = 1250,
                         kYearIncome = 1275, kDays = 1300, kYearDays = 1310, kResult = 1320;
    CBlkSchablonPFond();
    void Attach(CBlkCollection* collection, int index) override;
    void RefreshHeaderCells() override;
    void Recalculate(int calcKey, int cellId) override;
    // No account: focusing a cell leaves the account analysis alone.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }
    void Clear() override;
    void OnRemove() override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    std::vector<STaxReturnField> GetTaxReturnFieldsOfForm(int companyForm) const override;

    // The day counts and the share from the fiscal year's dates.
    void UpdatePeriod();
    CNum& Amount(int id);
    const CNum& Amount(int id) const { return const_cast<CBlkSchablonPFond*>(this)->Amount(id); }
    CBlkString& Text(int id);
    CBlkLong& Days(int id) { return id == kDays ? m_days : m_yearDays; }

private:
    CPDate FiscalYearStart() const;
    void SetShare();
    void PushToReserves();

    CBlkNum0E m_whole[5];
    CBlkNum2E m_rateUsed;
    CBlkNum3E m_share;
    CBlkLongE m_days, m_yearDays;
    CBlkString m_texts[9];
};
