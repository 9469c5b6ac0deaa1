#pragma once

#include "blocks/lists/list_block.h"

// Two single-page reconciliation forms on the list block: the preliminary
// tax deducted per month of the fiscal year (066) and the cash, postal giro
// and bank balances against the ledger (050). Neither reads the ledger.

inline constexpr int kBlk066Type = 77;
inline constexpr int kBlk050Type = 64;

class CBlk066 : public CListBlock
{
public:
    CBlk066();
    void RefreshHeaderCells() override;
    bool UsesAccountCell() const override { return false; }
    // Focusing a cell leaves the account analysis alone.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }
    // Row r is the r-th month of the fiscal year.
    void SetMonthLabels();

protected:
    void ComputeLines(int cellId) override;
};

class CBlk050 : public CListBlock
{
public:
    CBlk050();
    // Focusing a cell leaves the account analysis alone, even with a header
    // account.
    int ShowFocusAccount(int /*cellId*/) override { return 0; }

protected:
    void ComputeLines(int cellId) override;
};
