/*
 * Checks that the balance sheet and income statement agree with themselves and each other, and
 * adds errors and warnings to the caller's list. The rules read their figures through
 * IBalanceCheckFacts and keep nothing between calls. CheckResultBooked and CheckYearResultAgrees
 * split one question: the second compares the two statements only when the first has nothing to
 * report. StatementFindingTexts runs some of the rules again on a list of its own and turns chosen
 * findings into plain texts, picking them by check code.
 */
#include "check/balance_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
// Empty and invalid amounts count as not different from 0, so a rule built on this stays silent
// when a figure is missing.
bool IsNonZero(const CNum2& value)
{
    return value.IsValue() && value != CNum2(0);
}

// The reference starts with a tab, which SStatementFindingTexts::Add strips again before the text
// is shown on its own.
std::string Reference(int textId)
{
    return "\t" + LoadResString(textId);
}

// Named because a rule sets the code and, for all but kCodeStatementsWithoutAmounts,
// StatementFindingTexts selects on it. Changing a number in one place only would silently drop the
// finding from the texts.
constexpr int kCodeCurrentUnbalanced = 25;
constexpr int kCodePreviousUnbalanced = 26;
constexpr int kCodeStatementsWithoutAmounts = 96;
constexpr int kCodeResultDiffers = 92;
constexpr int kCodeWrongSide = 93;

CNum2 Minus(const CNum2& a, const CNum2& b)
{
    CNum2 difference = a;
    difference -= b;
    return difference;
}

bool IsNegative(const CNum2& value)
{
    return value.IsValue() && value < CNum2(0);
}

// "konto 2099 Årets resultat 1 902 096,00 kr, konto ..."
std::string AccountList(const std::vector<SStatementAccount>& accounts)
{
    // An empty list gives an empty string, which CheckYearResultAgrees relies on to put in a
    // substitute text.
    std::string text;
    for (const SStatementAccount& account : accounts)
    {
        if (!text.empty())
            text += ", ";
        text += FormatArgs(LoadResString(check_text::kStatementAccount), account.number, account.name, account.amount);
    }
    return text;
}
} // namespace

// The two flags choose the parts independently of each other. The result is 1 on every path, also
// when findings were added, so it cannot be used to tell whether the statements balance.
int CheckBalanceSheetTotals(bool checkBalanceSheet, CCheckList& list, bool checkIncomeStatement,
                            IBalanceCheckFacts& facts)
{
    if (checkBalanceSheet)
    {
        const SBalanceSheetTotals totals = facts.GetBalanceSheetTotals();
        // A side that is invalid cannot be judged and gives no finding. Assets of 500000 against
        // liabilities of 499000 give a finding with the difference 1000; the other way round it is
        // -1000.
        const auto unbalanced = [](const CNum2& assets, const CNum2& liabilities) {
            return !assets.IsInvalid() && !liabilities.IsInvalid() && assets != liabilities;
        };
        const auto totalsText = [](const CNum2& assets, const CNum2& liabilities) {
            return FormatArgs(LoadResString(check_text::kUnbalancedTotals), assets, liabilities,
                              Minus(assets, liabilities));
        };
        if (unbalanced(totals.assetsCurrent, totals.liabilitiesCurrent))
        {
            std::string text = totalsText(totals.assetsCurrent, totals.liabilitiesCurrent);
            // Where the difference may come from.
            const std::vector<SStatementAccount> outside = facts.GetStatementFacts().outsideAccounts;
            // Accounts outside the statements are looked up only after a difference is found, and
            // only for the current year. The previous year's finding shows just the totals.
            if (!outside.empty())
                text += " " + FormatArgs(LoadResString(check_text::kOutsideAccounts), AccountList(outside));
            list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, kCodeCurrentUnbalanced,
                                                           Reference(check_text::kCurrentYearUnbalanced), text,
                                                           check_text::kAdviceCurrentYearUnbalanced, -1));
        }
        if (unbalanced(totals.assetsPrevious, totals.liabilitiesPrevious))
            list.AddCheck(std::make_unique<CBrBalansCheck>(
                kCheckError, kCodePreviousUnbalanced, Reference(check_text::kPreviousYearUnbalanced),
                totalsText(totals.assetsPrevious, totals.liabilitiesPrevious),
                check_text::kAdvicePreviousYearUnbalanced, -1));

        const SRoundingDifferences rounding = facts.GetBalanceSheetRoundingDifferences();
        // The differences are used only when they were really computed; otherwise their values say
        // nothing about rounding.
        if (rounding.computed)
        {
            const auto unplaced = [&](ERoundingPlacement assets, ERoundingPlacement liabilities,
                                      const CNum2& difference) {
                // One side without a place (-1) is enough, but only if there is something to
                // place. With assets placed, liabilities at -1 and a difference of 1 the warning
                // is given; with a difference of 0 it is not.
                return (facts.GetRoundingPlacement(assets) == -1 || facts.GetRoundingPlacement(liabilities) == -1) &&
                       IsNonZero(difference);
            };
            // Both years share one warning, so the list gets it once even when neither year has a
            // place for its difference.
            if (unplaced(kPlacementBalanceAssetsCurrent, kPlacementBalanceLiabilitiesCurrent, rounding.current) ||
                unplaced(kPlacementBalanceAssetsPrevious, kPlacementBalanceLiabilitiesPrevious, rounding.previous))
                list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 27,
                                                           Reference(check_text::kBalanceRoundingNotPlaced), "",
                                                           check_text::kAdviceBalanceRoundingNotPlaced, -1, -1));
        }
    }
    if (checkIncomeStatement)
    {
        SRoundingDifferences rounding;
        bool missingCurrent = false;
        bool missingPrevious = false;
        if (facts.GetIncomeStatementLayout() == 1)
        {
            rounding = facts.GetFunctionDividedRoundingDifferences();
            const auto missing = [&](ERoundingPlacement which) {
                const int row = facts.GetRoundingPlacement(which);
                // In this layout a placement counts only from 10000 upwards, which makes -1
                // missing as well. The other layout below tests the opposite range, so the two
                // lambdas cannot be merged.
                return row < 10000;
            };
            missingCurrent = missing(kPlacementIncomeCurrent);
            missingPrevious = missing(kPlacementIncomePrevious);
        }
        else
        {
            bool hasResultRow = false;
            rounding = facts.GetIncomeStatementRoundingDifferences(true, hasResultRow);
            // Without a result row the placement is not judged here; CheckResultAccountRow deals
            // with that case. The return leaves the whole function, so a check added further down
            // would be skipped too.
            if (!hasResultRow)
                return 1;
            // Read as unsigned, so "not placed" (-1) counts as missing too.
            const auto missing = [&](ERoundingPlacement which) {
                return static_cast<unsigned>(facts.GetRoundingPlacement(which)) > 10000u;
            };
            missingCurrent = missing(kPlacementIncomeCurrent);
            missingPrevious = missing(kPlacementIncomePrevious);
        }
        // Each year's placement is paired with its own difference: a missing place for the current
        // year does not matter when only the previous year has something to round.
        if ((missingCurrent && IsNonZero(rounding.current)) || (missingPrevious && IsNonZero(rounding.previous)))
            list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 28, Reference(check_text::kIncomeRoundingNotPlaced),
                                                       "", check_text::kAdviceIncomeRoundingNotPlaced, -1, -1));
    }
    return 1;
}

// Warns that the income statement has no row for the result. It does not apply to layout 1, and it
// stays silent when both years' differences are exactly 0, since the missing row then has no
// effect on the amounts.
void CheckResultAccountRow(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (facts.GetIncomeStatementLayout() == 1)
        return;
    bool hasResultRow = false;
    const SRoundingDifferences rounding = facts.GetIncomeStatementRoundingDifferences(false, hasResultRow);
    if (hasResultRow)
        return;
    // Not the reverse of IsNonZero: an empty or invalid difference is neither zero here nor
    // non-zero there. Such a value therefore lets the warning through.
    const auto zero = [](const CNum2& value) { return value.IsValue() && value == CNum2(0); };
    if (zero(rounding.current) && zero(rounding.previous))
        return;
    list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 88, Reference(check_text::kResultAccountMissing), "",
                                               check_text::kAdviceResultAccountMissing, -1, -1));
}

void CheckStatementsHoldAmounts(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (facts.StatementsHoldAmounts())
        return;
    list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, kCodeStatementsWithoutAmounts,
                                                   Reference(check_text::kStatementsWithoutAmounts),
                                                   LoadResString(check_text::kStatementsWithoutAmountsText),
                                                   check_text::kAdviceStatementsWithoutAmounts, -1));
}

// A year result other than 0 means that it has not been booked yet. CheckYearResultAgrees ends
// early on the same condition.
void CheckResultBooked(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (IsNonZero(facts.GetYearResult()))
        list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckError, 29, Reference(check_text::kResultNotBooked), "",
                                                       check_text::kAdviceResultNotBooked, -1, -1, kNoTransaction));
}

// All three conditions must hold: regime 3, a larger company and layout 2. A smaller company may
// use that layout without a finding.
void CheckAbbreviatedIncomeStatement(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (facts.GetRegime() == 3 && facts.IsLargerCompany() && facts.GetIncomeStatementLayout() == 2)
        list.AddCheck(std::make_unique<CGrundUppgifterCheck>(kCheckError, 59,
                                                             Reference(check_text::kAbbreviatedOnlySmaller), "",
                                                             check_text::kAdviceAbbreviatedOnlySmaller, -1, -1));
}

int CheckTransactionsBalance(CCheckList& list, IBalanceCheckFacts& facts)
{
    facts.ForEachClosingTransaction([&](const SCheckedTransaction& trans) {
        // This return leaves only the lambda, so the walk goes on with the next transaction. Each
        // unbalanced transaction gets a warning of its own.
        if (!IsNonZero(trans.difference))
            return;
        const std::string text =
            FormatArgs(LoadResString(check_text::kTransactionUnbalancedText), trans.numberText, trans.difference);
        // The text names the transaction by numberText, while navigationKey is what the finding
        // carries to lead back to it.
        list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckWarning, 34, Reference(check_text::kTransactionUnbalanced),
                                                       text, check_text::kAdviceTransactionUnbalanced, -1, -1,
                                                       trans.navigationKey));
    });
    return 1;
}

void CheckYearResultAgrees(CCheckList& list, IBalanceCheckFacts& facts)
{
    // Until the result is booked the two statements are expected to differ, and CheckResultBooked
    // already reports the cause.
    if (IsNonZero(facts.GetYearResult()))
        return;
    const SStatementFacts statements = facts.GetStatementFacts();
    // Both results must be present and hold real values before they are compared. A balance sheet
    // result of 100000 against 90000 in the income statement gives an error with the difference
    // 10000.
    if (!statements.hasBalanceResult || !statements.hasIncomeResult || !statements.balanceResult.IsValue() ||
        !statements.incomeResult.IsValue() || statements.balanceResult == statements.incomeResult)
        return;
    std::string accounts = AccountList(statements.balanceResultAccounts);
    if (accounts.empty())
        accounts = LoadResString(check_text::kNoStatementAccount);
    const std::string text =
        FormatArgs(LoadResString(check_text::kResultDiffersText), statements.balanceResult, accounts,
                   statements.incomeResult, Minus(statements.balanceResult, statements.incomeResult));
    list.AddCheck(std::make_unique<CBrRrCheck>(kCheckError, kCodeResultDiffers, Reference(check_text::kResultDiffers),
                                               text, check_text::kAdviceResultDiffers, -1, -1));
}

// Amounts are signed so that a negative one is on the wrong side for both assets and liabilities;
// assetSide only chooses the wording. Equity rows are left out, as equity can be negative without
// a row being misplaced.
void CheckStatementRowSides(CCheckList& list, IBalanceCheckFacts& facts)
{
    for (const SStatementRow& row : facts.GetStatementFacts().balanceRows)
    {
        if (row.equity || !IsNegative(row.current))
            continue;
        // The accounts that pull the row to the other side.
        std::vector<SStatementAccount> wrong;
        for (const SStatementAccount& account : row.accounts)
            if (IsNegative(account.amount))
                wrong.push_back(account);
        // The row is judged as it prints and named in kronor and öre, as its accounts are.
        const CNum2& amount = row.exact.IsValue() ? row.exact : row.current;
        // Only the negative accounts are named when there are any: a row of 300 and -800 sums to
        // -500 and lists just the -800. If no single account is negative, all of the row's
        // accounts are listed, so the finding still shows what the row is made of.
        const std::string text = FormatArgs(LoadResString(check_text::kWrongSideText), row.text, amount,
                                            AccountList(wrong.empty() ? row.accounts : wrong));
        list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, kCodeWrongSide,
                                                   Reference(row.assetSide ? check_text::kNegativeAsset
                                                                           : check_text::kDebitLiability),
                                                   text, check_text::kAdviceWrongSide, -1, -1));
    }
}

// The rules fill a local list, so the caller's own findings are not touched. The income statement
// part is switched off by the `false` argument.
SStatementFindingTexts StatementFindingTexts(IBalanceCheckFacts& facts)
{
    CCheckList list;
    CheckBalanceSheetTotals(true, list, false, facts);
    CheckYearResultAgrees(list, facts);
    CheckStatementRowSides(list, facts);
    SStatementFindingTexts texts;
    for (int i = 0; i < list.GetSize(); ++i)
    {
        const CCheck* check = list.GetAt(i);
        const int code = check->GetCheckCode();
        // CheckBalanceSheetTotals may also add the rounding warning, code 27, which is dropped
        // here. A new rule called above needs its code in this condition to reach the texts.
        if (code != kCodeCurrentUnbalanced && code != kCodePreviousUnbalanced && code != kCodeResultDiffers &&
            code != kCodeWrongSide)
            continue;
        texts.Add(*check);
    }
    return texts;
}

// Builds one line from a finding: reference "\tA" with text "B" becomes "A: B", and without a text
// just "A". Anything that is not an error goes to the warnings. The strings are copied, so the
// texts outlive the list they came from.
void SStatementFindingTexts::Add(const CCheck& check)
{
    std::string reference = check.GetReferens();
    if (!reference.empty() && reference[0] == '\t')
        reference.erase(0, 1);
    (check.GetKind() == kCheckError ? errors : warnings)
        .push_back(check.GetText().empty() ? reference : reference + ": " + check.GetText());
}
