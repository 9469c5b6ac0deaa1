#pragma once

#include "blocks/social_fees/fee_block.h"

inline constexpr int kBlkForaType = 138;

// "138", accrued collective-agreement fees collected by Fora: the workers'
// AFA insurances, transition insurance, contract pension SAF-LO, premium
// waiver and other agreement fees on page 1 (two periods a row), the
// white-collar annual settlement on page 2 and the premiums on accrued
// wages and vacation-pay debt on page 3. The pension rows form the
// declaration item unless the switch of their page says the premiums are
// paid by the time of the tax return.
class CBlkFora : public CFeeBlock
{
public:
    // Switches: pension premiums paid (page 1), rates from the rates file,
    // pension premiums paid (page 3).
    static constexpr int kPaidPage1 = 1040, kUpdateRates = 1050, kPaidPage3 = 4015;
    static constexpr int kSum = 2120, kFeeDebt = 2160, kPensionItem = 2190;
    static constexpr int kSettlementDebt = 3510, kSettlementClaim = 3540;
    static constexpr int kYearItem = 4750, kReversedItem = 4960, kItemIncrease = 4760, kItemDecrease = 4770;
    static constexpr int kK2Note = 4980;

    CBlkFora();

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

    // The captions of the periods for the closing's dates, then the rates.
    void SetPeriodLabels();
    // The year caption, the rates from the rates file while the switch is
    // set, then a full recalculation.
    void UpdateRates();

    // True for the inputs of page 3, which the K2 question guards.
    static bool IsThirdPageInput(int cellId);

private:
    bool IsFocusAccountCell(int cellId) const override;
    void BindCells();
    CPDate FiscalStart() const;
    void ProposeAccounts();
    void LockRateCells();
    void RefreshFirstPageLabels();
    void RefreshThirdPageLabels();
    void RefreshPageHeaders();
    void CopyAccounts();
    void Set(int id, const CNum& value);
    void Empty(int id) { Num(id).SetEmpty(); }

    bool m_new = false;
};
