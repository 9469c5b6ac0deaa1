#pragma once

#include "blocks/ledger/asset_movement_block.h"

// "017", the year's purchases of one fixed-asset account: per row the date,
// what was bought, the voucher, the number of items, a disposal date and the
// acquisition value, 35 rows a page. The block "016" of the account reads
// the total (cell 1030).
class CBlk017 : public CAssetMovementBlock
{
public:
    static constexpr int kDate = 1000, kText = 1100, kVoucher = 1200, kCount = 1300, kDisposed = 1400,
                         kCost = 1500, kTotal = 1600;
    CBlk017();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kTotal; }
    // Purchases are not reconciled with the account, nor proposed.
    CNum2 GetReconcileAmount() const override { return CNum2(0); }
    int CollectBookingProposals(BookingProposals& /*out*/) override { return 0; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    // Dates outside the fiscal year.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void GetReferenceAmount(int requesterType, int key, CNum& a) override;
    // The last page's total: the year's purchases.
    CNum2 Total() const;

protected:
    bool WriteRecord(const CAssetMovementRecord& record, std::string& refusal) override;

private:
    mutable CBlkRowTable m_rowTables[2];
};
