#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/blk023.h"
#include "blocks/ledger/reconcile.h"

// "024", the stock valuation: up to 14 part values, typed or taken from a
// sub-appendix (an inventory list "023" or a project "009"), additions and
// deductions, then the main rule (the lowest value) against the
// alternative rule (acquisition value less an obsolescence deduction); the
// lower is the stock value (cell 1620), reconciled with the header account.
class CBlk024 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 14;
    static constexpr int kText = 1010, kNumber = 1110, kCost = 1210, kFair = 1310, kLowest = 1350;
    static constexpr int kCostSum = 1410, kFairSum = 1420, kLowestSum = 1425, kCostTotal = 1550, kFairTotal = 1560,
                         kLowestTotal = 1562, kMainRule = 10000, kCostAll = 10001, kPercent = 1590,
                         kDeduction = 1600, kAfterDeduction = 1610, kRuleText = 10002, kLower = 10003,
                         kStockValue = 1620;
    CBlk024();

    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    bool MayLinkChild(int childType, int childIndex, int childId) override;
    void OnChildChanged(int childType, int childIndex, int flag) override;
    void ClearChildRow(int childType, int childIndex, int row) override;
    void OnRowsShifted(int row, bool deleted) override;
    const CBlkRowTable* GetRowTables() const override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    CNum& Number(int id);
    std::string Text(int id);
    // The first acquisition value that is empty beside a fair value; -1 none.
    int FindMissingCost();

private:
    CBlkString m_basis, m_texts[kRows], m_numbers[kRows], m_extraTexts[4], m_ruleText;
    CBlkNum2E m_cost[kRows], m_fair[kRows], m_lowest[kRows];
    CBlkNum2E m_sums[24];
    CBlkNum0E m_deduction;
};
