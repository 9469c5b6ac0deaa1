#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk001Type = 2;

// "001", the amount breakdown of one account: a text and an amount a
// row, the page total carried into row 0 of the next page.
class CBlk001 : public CColumnListBlock
{
public:
    static constexpr int kText = 1000, kAmount = 1100, kTotal = 1200, kLabel = 1300;
    CBlk001();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
};
