#pragma once

#include "blocks/ledger/column_page.h"

inline constexpr int kBlk034Type = 43;

// "034", accrued loan interest: per loan the lender, the loan number, the
// date interest runs from, the yearly rate and the debt give the interest
// up to the closing date in whole kronor; the last page's total is
// reconciled with the accrued-interest account.
class CBlk034 : public CColumnListBlock
{
public:
    static constexpr int kLender = 1000, kLoan = 1100, kFrom = 1200, kRate = 1300, kDebt = 1400,
                         kInterest = 1500;
    static constexpr int kTotal = 1600, kLabel = 1610;
    CBlk034();
    static const CColumnPageDef& PageDef();

    // The edited row's interest on the edited page, when its date, rate or
    // debt changed (a typed interest stays), then the carries and totals of
    // every page.
    void Recalculate(int calcKey, int cellId) override;
    // A new closing date gives every row the interest up to it.
    void RefreshHeaderCells() override;
    int ReconcileCell() const override { return kTotal; }
    const CBlkRowTable* GetRowTables() const override;
    // Cell 11 of any page offers the ways to go on with the appendix; the
    // other commands are the framework's.
    int OnCellCommand(int cellId) override;
    // The loans stay for the next year; dates, rates, debts and interest go.
    void ClearPageValues(CColumnPage& page) override;
    void Clear() override;
    // A page comes with 35 row links of its own; its carried row's link is
    // taken, so that no sub-appendix lands on it.
    std::unique_ptr<CBlkVariabler> CreatePage() override;

private:
    // The interest of the row of the page-relative cell (none for a cell of
    // the interest column) up to `closing`, by the shared interest routine,
    // and the page total.
    static void ComputeRow(CColumnPage& page, int local, const CPDate& closing);

    mutable CBlkRowTable m_rowTables[2];
};
