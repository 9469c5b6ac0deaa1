#pragma once

#include <array>

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk037Type = 46;

// "037", the older single-year form of the tax allocation reserve: the
// year's profit, plus non-deductible costs on up to eleven accounts, less
// non-taxable income on up to four, gives the base; a percentage of it is
// the largest allocation. New closings use 060; 037 keeps working for the
// closings that hold one.
class CBlk037 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kYear = 1000, kProfit = 1010, kCostAccounts = 1020, kCostNames = 1120,
                         kCostAmounts = 1220, kCostSum = 1320, kIncomeSum = 1450, kResult = 1460,
                         kPercent = 1611, kBase = 1470, kMaximum = 1480, kAllocation = 1490;
    static constexpr int kCostRows = 11, kIncomeRows = 4;
    // The first cell (the account) of income row r: 1330, 1360, 1390, 1420.
    static int IncomeAccount(int r) { return 1330 + 30 * r; }

    CBlk037();
    void Attach(CBlkCollection* collection, int index) override;
    bool UsesAccountCell() const override { return false; }
    void Recalculate(int calcKey, int cellId) override;
    void OnRowsShifted(int /*row*/, bool /*deleted*/) override { Recalculate(0, 0); }
    const CBlkRowTable* GetRowTables() const override;
    int ShowFocusAccount(int cellId) override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;
    void Clear() override;

    CNum& Amount(int id);
    CBlkIntE& Year() { return m_year; }
    CBlkIntE& Percent() { return m_percent; }

private:
    // An account row's name and amount from its account; income rows show a
    // negative balance as a positive amount.
    void FillRow(int accountCell, bool income);
    void SumCosts();
    void SumIncome();
    void ComputeBase();
    void ComputeMaximum();

    CBlkIntE m_year, m_percent;
    std::array<CBlkLongE, kCostRows + kIncomeRows> m_accounts;
    std::array<CBlkString, kCostRows + kIncomeRows> m_names;
    std::array<CBlkNum0E, kCostRows + kIncomeRows> m_rowAmounts;
    std::array<CBlkNum0E, 8> m_whole; // 1010, 1320, 1450, 1460, 1470, 1480, 1490
    bool m_bound = false;
};
