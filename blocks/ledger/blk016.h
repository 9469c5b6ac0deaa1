#pragma once

#include "blocks/blk_data2.h"

inline constexpr int kBlk016Type = 29;

// "016", one fixed-asset account through the year: acquisition values from
// the start of the year with purchases, sales and scrapping to the end,
// accumulated depreciation with the year's depreciation, and the book value
// by plan. The purchase and sale appendices "017", "018" and the
// depreciation schedules report into it by cell.
class CBlk016 : public CBlkData2
{
public:
    static constexpr int kCostAccount = 1000, kDepreciationAccount = 1005, kCostOfDepreciation = 1015;
    CBlk016();

    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    // The account cells show their own account.
    int ShowFocusAccount(int cellId) override;
    void Recalculate(int calcKey, int cellId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;

    CNum& Amount(int id);
    int AccountOf(int cell) const;

private:
    CBlkLongE m_accounts[5];
    CBlkNum2E m_amounts[15];
};
