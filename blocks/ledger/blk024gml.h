#pragma once

#include "blocks/blk_data2.h"
#include "blocks/ledger/blk023gml.h"
#include "blocks/ledger/reconcile.h"

// "024GML", the old stock valuation: acquisition and fair value only, rows
// from old inventory lists "023Gml" or projects "009"; the stock value
// (cell 1620) is reconciled with the header account.
class CBlk024Gml : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kRows = 14;
    CBlk024Gml();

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

    CNum& Number(int id);

private:
    CBlkString m_basis, m_texts[kRows], m_numbers[kRows], m_extraTexts[4], m_ruleText;
    CBlkNum2E m_cost[kRows], m_fair[kRows];
    CBlkNum2E m_sums[20];
    CBlkNum2E m_stock;
};
