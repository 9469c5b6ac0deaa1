#pragma once

#include <map>
#include <memory>

#include "blocks/blk_data2.h"
#include "blocks/blk_field.h"

inline constexpr int kBlkForaType = 138;

// "138", accrued collective-agreement fees collected by Fora: the workers'
// AFA insurances, transition insurance, contract pension SAF-LO, premium
// waiver and other agreement fees on page 1 (two periods a row), the
// white-collar annual settlement on page 2 and the premiums on accrued
// wages and vacation-pay debt on page 3. The pension rows form the
// declaration item unless the switch of their page says the premiums are
// paid by the time of the tax return.
class CBlkFora : public CBlkData2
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

    CNum& Num(int id);
    CBlkString& Text(int id);
    CBlkLongE& Long(int id);
    bool Switch(int id) const;
    void SetSwitch(int id, bool on);
    // The rates the rates file lacked at the last update: (constant, year).
    const std::vector<std::pair<int, int>>& MissingRates() const { return m_missing; }
    // True for the inputs of page 3, which the K2 question guards.
    static bool IsThirdPageInput(int cellId);
    // Tells whether the K2 question was accepted in this program run.
    static bool& K2Accepted();

private:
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
    std::map<int, std::unique_ptr<CBlkNum0E>> m_whole;
    std::map<int, std::unique_ptr<CBlkNum4E>> m_percent;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkLongE>> m_longs;
    std::map<int, std::unique_ptr<CBlkDate>> m_dates;
    std::map<int, std::unique_ptr<CBlkBoolF>> m_switches;
    std::vector<std::pair<int, int>> m_missing;
};
