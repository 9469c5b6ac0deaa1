#pragma once

#include <map>
#include <memory>

#include "blocks/blk_data2.h"

inline constexpr int kBlk040TypeIndex = 58;

// "040", excess and under depreciation: the book value by plan from up to
// ten acquisition and ten depreciation accounts against the lowest tax
// value of its 020 and 022DPlan sub-appendices, what remains to allocate or
// dissolve, and the closing transaction for the year's choice.
class CBlk040 : public CBlkData2
{
public:
    static constexpr int kBalanceAccount = 1000, kResultAccount = 1010, kCostAccounts = 2000,
                         kDepreciationAccounts = 3000, kCost = 4500, kDepreciation = 4600, kBook = 4700,
                         kBookCopy = 5060, kTaxValue = 5040, kSourceNumber = 10004, kMaxExcess = 5080,
                         kRemaining = 4900, kChosen = 10005;
    CBlk040();
    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    // The account of a focused account cell (the balance and result
    // accounts, the acquisition and depreciation accounts); other cells
    // leave the analysis alone.
    int ShowFocusAccount(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;
    CNum& Num(int cell) { return dynamic_cast<CNum&>(*m_cells.at(cell)); }
    int AccountIn(int cell) const;

private:
    CNum2 SumOfBalances(int firstCell);
    std::map<int, std::unique_ptr<CBlkField>> m_cells;
};
