#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk014Type = 22;

// "014", the accrued holiday pay employee by employee: monthly salary,
// saved and earned days, the pay per day as a percentage of the salary and
// the liability, 34 rows a page; the last page's total is reconciled with
// the header account.
class CBlk014 : public CColumnListBlock
{
public:
    static constexpr int kRows = 34;
    static constexpr int kName = 1000, kSalary = 1100, kSaved = 1200, kEarned = 1300, kPercent = 1400, kPerDay = 1500,
                         kLiability = 1600, kPageTotal = 1700, kLabel = 1800;
    CBlk014();
    static const CColumnPageDef& PageDef();

    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kPageTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;
    void Clear() override;

private:
    mutable CBlkRowTable m_rowTables[2];
};
