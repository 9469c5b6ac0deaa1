#include "check/balance_rules.h"

#include <memory>

#include "check/check.h"
#include "check/check_texts.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
bool IsNonZero(const CNum2& value)
{
    return value.IsValue() && value != CNum2(0);
}

std::string Reference(int textId)
{
    return "\t" + LoadResString(textId);
}
} // namespace

int CheckBalanceSheetTotals(bool checkBalanceSheet, CCheckList& list, bool checkIncomeStatement,
                            IBalanceCheckFacts& facts)
{
    if (checkBalanceSheet)
    {
        const SBalanceSheetTotals totals = facts.GetBalanceSheetTotals();
        const auto unbalanced = [](const CNum2& assets, const CNum2& liabilities) {
            return !assets.IsInvalid() && !liabilities.IsInvalid() && assets != liabilities;
        };
        if (unbalanced(totals.assetsCurrent, totals.liabilitiesCurrent))
            list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 25, Reference(check_text::kCurrentYearUnbalanced),
                                                           "", check_text::kAdviceCurrentYearUnbalanced, -1));
        if (unbalanced(totals.assetsPrevious, totals.liabilitiesPrevious))
            list.AddCheck(std::make_unique<CBrBalansCheck>(kCheckError, 26, Reference(check_text::kPreviousYearUnbalanced),
                                                           "", check_text::kAdvicePreviousYearUnbalanced, -1));

        const SRoundingDifferences rounding = facts.GetBalanceSheetRoundingDifferences();
        if (rounding.computed)
        {
            const auto unplaced = [&](ERoundingPlacement assets, ERoundingPlacement liabilities,
                                      const CNum2& difference) {
                return (facts.GetRoundingPlacement(assets) == -1 || facts.GetRoundingPlacement(liabilities) == -1) &&
                       IsNonZero(difference);
            };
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
                return row < 10000;
            };
            missingCurrent = missing(kPlacementIncomeCurrent);
            missingPrevious = missing(kPlacementIncomePrevious);
        }
        else
        {
            bool hasResultRow = false;
            rounding = facts.GetIncomeStatementRoundingDifferences(true, hasResultRow);
            if (!hasResultRow)
                return 1;
            // Read as unsigned, so "not placed" (-1) counts as missing too.
            const auto missing = [&](ERoundingPlacement which) {
                return static_cast<unsigned>(facts.GetRoundingPlacement(which)) > 10000u;
            };
            missingCurrent = missing(kPlacementIncomeCurrent);
            missingPrevious = missing(kPlacementIncomePrevious);
        }
        if ((missingCurrent && IsNonZero(rounding.current)) || (missingPrevious && IsNonZero(rounding.previous)))
            list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 28, Reference(check_text::kIncomeRoundingNotPlaced),
                                                       "", check_text::kAdviceIncomeRoundingNotPlaced, -1, -1));
    }
    return 1;
}

void CheckResultAccountRow(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (facts.GetIncomeStatementLayout() == 1)
        return;
    bool hasResultRow = false;
    const SRoundingDifferences rounding = facts.GetIncomeStatementRoundingDifferences(false, hasResultRow);
    if (hasResultRow)
        return;
    const auto zero = [](const CNum2& value) { return value.IsValue() && value == CNum2(0); };
    if (zero(rounding.current) && zero(rounding.previous))
        return;
    list.AddCheck(std::make_unique<CBrRrCheck>(kCheckWarning, 88, Reference(check_text::kResultAccountMissing), "",
                                               check_text::kAdviceResultAccountMissing, -1, -1));
}

void CheckResultBooked(CCheckList& list, IBalanceCheckFacts& facts)
{
    if (IsNonZero(facts.GetYearResult()))
        list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckError, 29, Reference(check_text::kResultNotBooked), "",
                                                       check_text::kAdviceResultNotBooked, -1, -1, kNoTransaction));
}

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
        if (!IsNonZero(trans.difference))
            return;
        const std::string text =
            FormatArgs(LoadResString(check_text::kTransactionUnbalancedText), trans.numberText, trans.difference);
        list.AddCheck(std::make_unique<CTransDlgCheck>(kCheckWarning, 34, Reference(check_text::kTransactionUnbalanced),
                                                       text, check_text::kAdviceTransactionUnbalanced, -1, -1,
                                                       trans.navigationKey));
    });
    return 1;
}
