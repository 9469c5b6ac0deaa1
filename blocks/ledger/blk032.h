#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk032Type = 41;

// "032": the open supplier invoices of one account with their gross amount
// only, typed by hand; the last page's total is reconciled with the account.
class CBlk032 : public CColumnListBlock
{
public:
    static constexpr int kSupplier = 1000, kNumber = 1100, kPaymentDay = 1400, kGross = 1200;
    static constexpr int kTotal = 1300, kLabel = 1280;
    CBlk032();
    static const CColumnPageDef& PageDef();

    // From the page of the change on: the carried row, then the total.
    void Recalculate(int calcKey, int cellId) override;
    void Recalc(bool /*markModified*/) override { Recalculate(0, kGross); }
    int ReconcileCell() const override { return kTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;

private:
    mutable CBlkRowTable m_rowTables[2];
};
