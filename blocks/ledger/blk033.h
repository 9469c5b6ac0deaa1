#pragma once

#include <map>
#include <memory>

#include "blocks/blk_data2.h"
#include "blocks/ledger/reconcile.h"

inline constexpr int kBlk033Type = 42;

// "033", accrued social fees at the closing date: the employer
// contributions of the last month's tax return with corrections, the
// contributions on salary debts (six account rows, amount x typed rate), the
// AFA fees (ten account rows less what was paid in advance) and the TGL
// premium per employee. The bottom line, in whole kronor, is reconciled with
// the header account. Rates are typed; none comes from the rates file.
class CBlk033 : public CBlkData2, public IReconciledAppendix
{
public:
    static constexpr int kDebtRows = 6, kAfaRows = 10;
    static constexpr int kMonth = 1000, kDeclared = 1010, kFixText1 = 1011, kFix1 = 1012, kFixText2 = 1013,
                         kFix2 = 1014;
    static constexpr int kDebtSum = 1070, kContributions = 1080, kAfaSum = 1559, kAfaPaid = 1560,
                         kAfaNet = 1490, kAfaNetCopy = 1491, kSubtotal = 1240, kTglPremium = 1530,
                         kEmployees = 1540, kTgl = 1230, kTotal = 1580;
    // The layout group of the month line (its labels and cells 1000, 1010).
    static constexpr int kMonthGroup = 142;

    // One account table: the first cell id of each column.
    struct CTable
    {
        int account, name, amount, times, rate, percent, fee, rows;
    };
    static constexpr CTable kDebtTable{1020, 1030, 1040, 2000, 1050, 2100, 1060, kDebtRows};
    static constexpr CTable kAfaTable{1120, 1140, 1160, 2200, 1180, 2300, 1200, kAfaRows};

    CBlk033();
    // A cell of a table row (account, name, amount, rate, fee) shows the row's account.
    int ShowFocusAccount(int cellId) override;
    void Attach(CBlkCollection* collection, int index) override;
    void Recalculate(int calcKey, int cellId) override;
    void RefreshHeaderCells() override;
    void Clear() override;
    CNum2 GetReconcileAmount() const override;
    int CollectBookingProposals(BookingProposals& out) override;
    void AddClosingChecks(CCheckList& list, const IAppendixRuleContext& context) override;

    // amount x rate / 100 to cents, halves away from zero; an empty amount or
    // rate counts as 0, an invalid one makes the fee invalid.
    static CNum2 Fee(const CNum& amount, const CNum& rate);
    // a x b / divisor to cents the same way.
    static CNum2 Product(const CNum& a, const CNum& b, int divisor);
    CNum& Amount(int id);
    CBlkLongE& Account(int id);
    CBlkString& Text(int id);

private:
    // The row's account checked, its name and balance fetched (a balance-
    // sheet debt shown positive), then its fee.
    void FetchRow(const CTable& table, int row);
    void ComputeFee(const CTable& table, int row);
    void SumFees(const CTable& table, int target);
    // The row of a table that holds the cell, or -1.
    static int RowOf(const CTable& table, int cellId, bool& isAccount);

    std::map<int, std::unique_ptr<CBlkLongE>> m_accounts;
    std::map<int, std::unique_ptr<CBlkString>> m_texts;
    std::map<int, std::unique_ptr<CBlkNum2E>> m_amounts;
    CBlkNum0E m_total;
};
