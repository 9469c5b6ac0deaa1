#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/value/num_types.h"

class CCheck;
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

// An account of a statement row with its amount as the row shows it (on the
// side of equity and liabilities a credit balance is positive).
struct SStatementAccount
{
    int number = 0;
    std::string name;
    CNum2 amount;
};

// A balance-sheet row that holds accounts, with this year's amount as
// printed.
struct SStatementRow
{
    std::string text;
    bool assetSide = false;
    bool equity = false; // under "Eget kapital": a debit amount is a loss, not a wrong side
    CNum2 current; // as printed, in the report unit
    std::vector<SStatementAccount> accounts;
    CNum2 exact; // in kronor and öre, as the finding names it; empty: `current`
};

// The computed statements as the statement rules read them (this year).
struct SStatementFacts
{
    std::vector<SStatementRow> balanceRows;
    // "Årets resultat" of the balance sheet's equity with its accounts, and
    // of the income statement; `has...` false where the statement has no
    // such row.
    bool hasBalanceResult = false;
    CNum2 balanceResult;
    std::vector<SStatementAccount> balanceResultAccounts;
    bool hasIncomeResult = false;
    CNum2 incomeResult;
    // Accounts with a balance this year that neither statement shows.
    std::vector<SStatementAccount> outsideAccounts;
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
    // The statements' rows and year's results; none by default.
    virtual SStatementFacts GetStatementFacts() { return {}; }
    // Whether a row of the balance sheet or the income statement holds an
    // amount other than 0, in either year; true when not known.
    virtual bool StatementsHoldAmounts() { return true; }
};

// The balance sheet balances in both years (a finding names both totals,
// the difference and, this year, the accounts with balances that neither
// statement shows) and its rounding differences are placed; the income
// statement's too. Answers 1.
int CheckBalanceSheetTotals(bool checkBalanceSheet, CCheckList& list, bool checkIncomeStatement,
                            IBalanceCheckFacts& facts);
// A rounding difference of the income statement needs a row for 8990-8999.
void CheckResultAccountRow(CCheckList& list, IBalanceCheckFacts& facts);
// A report whose balance sheet and income statement hold no amount at all
// cannot be filed: an error.
void CheckStatementsHoldAmounts(CCheckList& list, IBalanceCheckFacts& facts);
// The year's result is booked (zero).
void CheckResultBooked(CCheckList& list, IBalanceCheckFacts& facts);
// Only smaller companies may use the abbreviated income statement.
void CheckAbbreviatedIncomeStatement(CCheckList& list, IBalanceCheckFacts& facts);
// Every closing transaction balances. Answers 1.
int CheckTransactionsBalance(CCheckList& list, IBalanceCheckFacts& facts);
// The year's result of the balance sheet's equity is the income
// statement's; a finding names the accounts of the balance sheet's row and
// the difference. Nothing while the result is not booked (that finding
// tells what to do).
void CheckYearResultAgrees(CCheckList& list, IBalanceCheckFacts& facts);
// No balance-sheet row shows a negative amount on its side (a negative
// asset, a liability with a debit balance); equity rows may. Each finding
// names the row, its amount and the accounts that pull it to the wrong side.
void CheckStatementRowSides(CCheckList& list, IBalanceCheckFacts& facts);
// The statement findings an annual report should not be signed with, each
// as "reference: text": the errors (an unbalanced balance sheet, a year's
// result that differs between the statements) and the warnings (rows on
// the wrong side).
struct SStatementFindingTexts
{
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    bool Empty() const { return errors.empty() && warnings.empty(); }
    // A finding as its reference, a colon and its text, among the errors
    // or the warnings by its kind.
    void Add(const CCheck& check);
};
SStatementFindingTexts StatementFindingTexts(IBalanceCheckFacts& facts);
