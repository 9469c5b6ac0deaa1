#pragma once

#include "blocks/ledger/asset_movement_block.h"

// "018", the year's sales and scrappings of one fixed-asset account: per
// row the date, the asset, its acquisition date and value, the accumulated
// depreciation and the sale price, 27 rows a page; the gain or loss on
// disposal and the four accounts it is booked on. The block "016" of the
// account reads the values sold and scrapped (cells 1035 and 1070).
class CBlk018 : public CAssetMovementBlock
{
public:
    static constexpr int kRows = 27;
    static constexpr int kCostAccount = 1000, kDepreciationAccount = 1010, kSpareAccount = 1020,
                         kGainAccount = 1030, kLossAccount = 1040;
    static constexpr int kDate = 1050, kText = 1150, kAcquired = 1250, kCost = 1350, kDepreciation = 1450,
                         kPrice = 1550, kCostTotal = 1650, kDepreciationTotal = 1660, kPriceTotal = 1670,
                         kGain = 1680, kLoss = 1690;
    static constexpr int kAccounts[4] = {kCostAccount, kDepreciationAccount, kGainAccount, kLossAccount};
    CBlk018();
    // The account cells of any page show the first page's account.
    int ShowFocusAccount(int cellId) override;
    static const CColumnPageDef& PageDef();

    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kCostTotal; }
    // The disposal entries on the four accounts of the first page.
    int CollectBookingProposals(BookingProposals& out) override;
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    // Every page's four accounts exist.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void GetReferenceValues(int requesterType, int key, CNum& a, CNum& b) override;
    void OnLoaded() override;

    // A cell of the last page (the block's totals, gain and loss).
    CNum& LastPageNum(int local) const { return *PageAt(GetPageCount() - 1).Num(local); }
    // The account of a page; 0 when none is typed.
    int AccountOf(int page, int cell) const;
    // Acquisition values and accumulated depreciation of the assets sold
    // and scrapped, as the last recalculation found them.
    const CNum2& CostSold() const { return m_costSold; }
    const CNum2& CostScrapped() const { return m_costScrapped; }
    const CNum2& DepreciationSold() const { return m_depreciationSold; }
    const CNum2& DepreciationScrapped() const { return m_depreciationScrapped; }

protected:
    bool WriteRecord(const CAssetMovementRecord& record, std::string& refusal) override;

private:
    // Page 1's accounts onto the later pages. A later page keeps an account
    // of its own (one the import wrote): only an empty cell, or one that
    // still holds what page 1 had before, takes page 1's.
    void CopyAccountsToPages();
    void RememberFirstPageAccounts();
    int m_copied[4] = {0, 0, 0, 0};
    CNum2 m_costSold, m_costScrapped, m_depreciationSold, m_depreciationScrapped;
    mutable CBlkRowTable m_rowTables[2];
};
