#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk007Type = 8;

// "007": the open customer invoices of one account with their gross amount
// only, typed by hand.
class CBlk007 : public CColumnListBlock
{
public:
    static constexpr int kCustomer = 1000, kNumber = 1100, kInvoiceDate = 1200, kPaymentDay = 1500, kGross = 1300;
    static constexpr int kTotal = 1400, kLabel = 1390;
    CBlk007();
    static const CColumnPageDef& PageDef();

    // From the page of the change on: the carried row, then the total.
    void Recalculate(int calcKey, int cellId) override;
    int ReconcileCell() const override { return kTotal; }
    const CBlkRowTable* GetRowTables() const override;
    void ClearPageValues(CColumnPage& page) override;

private:
    mutable CBlkRowTable m_rowTables[2];
};
