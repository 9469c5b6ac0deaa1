#pragma once

#include <array>

#include "blocks/blk_data2.h"

inline constexpr int kBlk049Type = 20;

// "049", the salary-debt reconciliation: the period's salary cost from the
// salaries paid according to the employer's declarations and the opening
// and closing salary and holiday-pay debts, set against the balances of up
// to 15 cost accounts less the small salaries; "Diff" is what the two
// disagree by.
class CBlk013440 : public CBlkData2
{
public:
    static constexpr int kLines = 15;
    static constexpr int kOpeningDebt = 1000, kOpeningHoliday = 1010, kOpening = 1020, kPaid1 = 1030,
                         kPaid1Less = 1040, kPaid1Net = 1050, kPaid2 = 1060, kPaid2Less = 1070, kPaid2Net = 1080,
                         kPaid = 1090, kClosingDebt = 1100, kClosingHoliday = 1110, kClosing = 1120,
                         kPeriodCost = 1130, kAccounts = 1140, kNames = 1240, kAmounts = 1340, kAccountSum = 1440,
                         kSmallSalaries = 1450, kAccountNet = 1460, kDiff = 1470;

    CBlk013440();

    void Attach(CBlkCollection* collection, int index) override;
    void OnCreated() override { m_new = true; }
    // A changed account fills its line; every computed cell follows. Cell
    // 0 with key 0 (everything) also renews the account links.
    void Recalculate(int calcKey, int cellId) override;
    // A cost line's account, from any of its three cells.
    int ShowFocusAccount(int cellId) override
    {
        for (int base : {kAccounts, kNames, kAmounts})
            if (cellId >= base && cellId < base + kLines)
                return AccountInCell(kAccounts + cellId - base);
        return 0;
    }
    void OnRowsShifted(int line, bool deleted) override;
    const CBlkRowTable* GetRowTables() const override;
    // A new closing: this year's closing debts open the next, the year's
    // amounts go and the cost accounts are read again.
    void Clear() override;

    CBlkNum2E& Amount(int id);
    CBlkLongE& AccountCell(int line) { return m_accounts[line]; }
    CBlkString& NameCell(int line) { return m_names[line]; }

private:
    void FillLine(int line);
    void SumAccounts();
    void RunChain(int cell);

    std::array<CBlkNum2E, 18> m_upper;
    std::array<CBlkLongE, kLines> m_accounts;
    std::array<CBlkString, kLines> m_names;
    std::array<CBlkNum2E, kLines> m_lineAmounts;
    std::array<CBlkNum2E, 4> m_sums;
    bool m_new = false;
};
