#pragma once

#include <functional>
#include <string>

#include "util/value/num_types.h"

class CCheckList;

// The balance-sheet totals of one computation (assets side and equity and
// liabilities side, current and previous year).
struct SBalanceSheetTotals
{
    CNum2 assetsCurrent, liabilitiesCurrent, assetsPrevious, liabilitiesPrevious;
};

// A rounding difference for both years.
struct SRoundingDifferences
{
    bool computed = false;
    CNum2 current, previous;
};

// Where a rounding difference is placed: the row id, -1 when not placed.
enum ERoundingPlacement
{
    kPlacementBalanceAssetsCurrent,
    kPlacementBalanceLiabilitiesCurrent,
    kPlacementIncomeCurrent,
    kPlacementBalanceAssetsPrevious,
    kPlacementBalanceLiabilitiesPrevious,
    kPlacementIncomePrevious,
};

// One closing transaction as the balance rule sees it.
struct SCheckedTransaction
{
    std::string numberText; // as the voucher list shows it
    CNum2 difference;       // debit minus credit after recomputing
    int navigationKey = 0;  // selects the voucher on the closing-transactions page
};

// What the balance, result and transaction rules read of the closing.
class IBalanceCheckFacts
{
public:
    virtual ~IBalanceCheckFacts() = default;
    // Totals of a copy of the balance-sheet template, computed in report units.
    virtual SBalanceSheetTotals GetBalanceSheetTotals() = 0;
    virtual SRoundingDifferences GetBalanceSheetRoundingDifferences() = 0;
    // The income statement's rounding differences up to its row for the
    // year's result; `hasResultRow` tells whether the template has that row.
    // Without the row the differences are empty when `noRowGivesEmpty`.
    virtual SRoundingDifferences GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty, bool& hasResultRow) = 0;
    virtual SRoundingDifferences GetFunctionDividedRoundingDifferences() = 0;
    virtual int GetRoundingPlacement(ERoundingPlacement which) const = 0;
    // 0 by nature of expense, 1 by function, 2 abbreviated.
    virtual int GetIncomeStatementLayout() const = 0;
    // 2 K2, 3 K3, 0 none.
    virtual int GetRegime() const = 0;
    virtual bool IsLargerCompany() const = 0;
    virtual CNum2 GetYearResult() = 0;
    // Every closing transaction in the store's sorted order, totals recomputed.
    virtual void ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit) = 0;
};

// The balance sheet balances in both years and its rounding differences
// are placed; the income statement's too. Answers 1.
int CheckBalanceSheetTotals(bool checkBalanceSheet, CCheckList& list, bool checkIncomeStatement,
                            IBalanceCheckFacts& facts);
// A rounding difference of the income statement needs a row for 8990-8999.
void CheckResultAccountRow(CCheckList& list, IBalanceCheckFacts& facts);
// The year's result is booked (zero).
void CheckResultBooked(CCheckList& list, IBalanceCheckFacts& facts);
// Only smaller companies may use the abbreviated income statement.
void CheckAbbreviatedIncomeStatement(CCheckList& list, IBalanceCheckFacts& facts);
// Every closing transaction balances. Answers 1.
int CheckTransactionsBalance(CCheckList& list, IBalanceCheckFacts& facts);
