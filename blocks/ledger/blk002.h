#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk002Type = 3;
inline constexpr int kBlk002BType = 63;

// "002", the balance breakdown from opening to closing balance: per row
// the opening balance, the year's increase and decrease and the closing
// balance. Cleared for a new year, every closing balance becomes the opening
// one.
class CBlk002 : public CColumnListBlock
{
public:
    static constexpr int kText = 1000, kOpening = 1100, kIncrease = 1200, kDecrease = 1300, kClosing = 1400;
    static constexpr int kOpeningTotal = 1050, kIncreaseTotal = 1060, kDecreaseTotal = 1070,
                         kClosingTotal = 1080, kLabel = 1090;
    CBlk002();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kClosingTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    // Besides account and balance: the opening total against the previous
    // year's balance.
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

private:
    void RecalculatePage(CColumnPage& page, int row, int column);
};

// "002B": the same breakdown with the opening and closing balance only.
class CBlk002B : public CColumnListBlock
{
public:
    static constexpr int kText = 1000, kOpening = 1100, kClosing = 1400;
    static constexpr int kOpeningTotal = 1050, kClosingTotal = 1080, kLabel = 1090;
    CBlk002B();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kClosingTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
};
