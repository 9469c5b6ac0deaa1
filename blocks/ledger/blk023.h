#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk023Type = 36;
inline constexpr int kBlk024Type = 37;

// "023", the inventory list: per row an item with quantity, unit,
// acquisition value per unit and in total, fair value and the value by the
// lowest-value principle, 32 rows a page. It is the sub-appendix of an
// inventory valuation "024", which reads its heading, number and totals.
class CBlk023 : public CColumnListBlock
{
public:
    static constexpr int kRows = 32;
    static constexpr int kBasis = 1000, kText = 1010, kQuantity = 1110, kUnit = 1210, kUnitValue = 1310,
                         kCost = 1410, kFairValue = 1510, kLowest = 1700, kLabel = 1600, kCostTotal = 1610,
                         kFairTotal = 1620, kLowestTotal = 1630;
    CBlk023();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    void Recalc(bool /*markModified*/) override { Recalculate(kCostTotal, kQuantity); }
    int ReconcileCell() const override { return kCostTotal; }
    // The list is not reconciled with an account.
    CNum2 GetReconcileAmount() const override { return CNum2(0); }
    int CollectBookingProposals(BookingProposals& /*out*/) override { return 0; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    void Clear() override;
    void SetAppendixNumber(const std::string& text) override;
    // Besides the account: a row with a fair value but no acquisition value.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    void GetReferenceText(int requesterType, int key, CBlkString& text) override;

    // The full id of the first total that is empty beside a fair value; -1
    // when every such row has one.
    int FindMissingCost() const;

private:
    mutable CBlkRowTable m_rowTables[2];
};
