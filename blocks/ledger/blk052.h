#pragma once

#include "blocks/ledger/cell_form.h"

inline constexpr int kBlk052Type = 66;

// "052", the partners' capital accounts: per partner the opening balance,
// deposits and withdrawals, own fees and provisions, the reported result and
// the closing balance, with the sums. "Föreslå" takes up to four partners'
// amounts from the accounts mapped to the base accounts 2010-2049 (ten a
// partner); a new year opens with last year's closing balances.
class CBlk052 : public CCellFormBlock
{
public:
    static constexpr int kRows = 20, kPropose = 990;
    static constexpr int kName = 1000, kOpening = 1100, kDeposits = 1200, kFees = 1300, kResult = 1400,
                         kClosing = 1500;
    static constexpr int kSums[5] = {1600, 1610, 1620, 1630, 1640};

    CBlk052();
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    int OnCellCommand(int cellId) override;
    const CBlkRowTable* GetRowTables() const override;
    void Clear() override;

    // The sum of the balances of the accounts mapped to the base accounts,
    // its sign changed (a partner's capital is a credit balance); 0 when
    // none carries a balance.
    static CNum2 BaseAccountsAmount(std::initializer_list<int> bases);
};
