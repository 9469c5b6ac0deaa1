/*
 * Tests the checks made on the balance sheet and income statement as a whole: that they balance,
 * that rounding differences have a row, that the result is booked and that closing transactions
 * add up. CFakeFacts supplies the figures and starts out in a state where the totals balance and
 * no rounding is needed, so a test changes just what it wants reported. Most comparisons go
 * through the finding codes, collected in list order by Codes, which does not follow chains.
 */
#include "check/balance_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "check/check.h"

namespace
{
CNum2 Kr(const char* text)
{
    CNum2 value;
    value.Parse(text, ',', ' ');
    return value;
}

// Public members are the answers, to be overwritten by a test. Several getters are not const in
// the interface, so the rules and TotalsCodes take the facts by non-const reference.
class CFakeFacts : public IBalanceCheckFacts
{
public:
    SBalanceSheetTotals GetBalanceSheetTotals() override { return totals; }
    SRoundingDifferences GetBalanceSheetRoundingDifferences() override { return balanceRounding; }
    // hasRow tells the caller whether a result row exists. When it does not, the caller chooses
    // through noRowGivesEmpty between empty amounts and the real differences; a rule that wants to
    // report the missing row needs the latter.
    SRoundingDifferences GetIncomeStatementRoundingDifferences(bool noRowGivesEmpty, bool& hasRow) override
    {
        hasRow = hasResultRow;
        if (!hasResultRow && noRowGivesEmpty)
            return SRoundingDifferences{true, CNum2E(), CNum2E()};
        return incomeRounding;
    }
    SRoundingDifferences GetFunctionDividedRoundingDifferences() override { return functionRounding; }
    // The enum value is used directly as an index into the six placements; -1 means that no row
    // has been chosen.
    int GetRoundingPlacement(ERoundingPlacement which) const override { return placements[which]; }
    int GetIncomeStatementLayout() const override { return layout; }
    int GetRegime() const override { return regime; }
    bool IsLargerCompany() const override { return larger; }
    CNum2 GetYearResult() override { return result; }
    SStatementFacts GetStatementFacts() override { return statements; }
    void ForEachClosingTransaction(const std::function<void(const SCheckedTransaction&)>& visit) override
    {
        // Visits in vector order and before returning, so the order of the findings follows the
        // order of the transactions.
        for (const SCheckedTransaction& t : transactions)
            visit(t);
    }

    // Assets and liabilities are equal in both years, 100 for the current and 80 for the previous
    // one.
    SBalanceSheetTotals totals{Kr("100"), Kr("100"), Kr("80"), Kr("80")};
    SRoundingDifferences balanceRounding{true, CNum2(0), CNum2(0)};
    SRoundingDifferences incomeRounding{true, CNum2(0), CNum2(0)};
    SRoundingDifferences functionRounding{true, CNum2(0), CNum2(0)};
    bool hasResultRow = true;
    int placements[6] = {-1, -1, -1, -1, -1, -1};
    int layout = 0;
    int regime = 2;
    bool larger = false;
    CNum2 result = CNum2(0);
    std::vector<SCheckedTransaction> transactions;
    SStatementFacts statements;
};

std::vector<int> Codes(const CCheckList& list)
{
    std::vector<int> codes;
    for (int i = 0; i < list.GetSize(); ++i)
        codes.push_back(list.GetAt(i)->GetCheckCode());
    return codes;
}

// Runs the totals check on a new list and returns its codes. It also expects the return value 1 in
// each call, whether or not there were findings.
std::vector<int> TotalsCodes(CFakeFacts& facts, bool balance = true, bool income = true)
{
    CCheckList list;
    EXPECT_EQ(CheckBalanceSheetTotals(balance, list, income, facts), 1);
    return Codes(list);
}
} // namespace

TEST(BalanceRules, EachYearOfTheBalanceSheetMustBalance)
{
    CFakeFacts facts;
    EXPECT_EQ(TotalsCodes(facts), std::vector<int>{});
    // A single öre is enough: 80,01 against 80 is reported for the previous year.
    facts.totals.liabilitiesPrevious = Kr("80,01");
    EXPECT_EQ(TotalsCodes(facts), std::vector<int>{26}) << "only the previous year is off";
    // The years are judged separately, and the current year's code 25 comes before the previous
    // year's 26.
    facts.totals.liabilitiesCurrent = Kr("99");
    EXPECT_EQ(TotalsCodes(facts), (std::vector<int>{25, 26}));
    EXPECT_EQ(TotalsCodes(facts, false, true), std::vector<int>{}) << "the balance sheet not asked for";
    // One invalid side is enough to leave a year out. Both years were off before this, so an empty
    // result shows that each one is skipped.
    facts.totals.assetsCurrent.SetInvalid();
    facts.totals.liabilitiesPrevious = CNum2();
    facts.totals.liabilitiesPrevious.SetInvalid();
    EXPECT_EQ(TotalsCodes(facts), std::vector<int>{}) << "an invalid total gives no finding for its year";

    CCheckList list;
    CFakeFacts unbalanced;
    // Assets of 1 against liabilities of 100 give an error for the current year; the income part
    // is switched off to keep the list to that one finding.
    unbalanced.totals.assetsCurrent = Kr("1");
    CheckBalanceSheetTotals(true, list, false, unbalanced);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0)->GetKind(), kCheckError);
    EXPECT_EQ(list.GetAt(0)->GetReferens(), "\tBalansräkningen innevarande år balanserar inte");
    EXPECT_EQ(list.GetAt(0)->GetAdviceTextId(), 61159);
}

TEST(BalanceRules, RoundingDifferencesMustBePlaced)
{
    // One row of the table: the layout, the three sources of rounding differences, where they are
    // placed and the codes expected from the totals check.
    struct Case
    {
        const char* name;
        int layout;
        SRoundingDifferences balance, income, function;
        std::vector<int> placements; // BR assets, BR liabilities, RR (current), then the same previous
        bool hasResultRow;
        std::vector<int> expected;
    };
    const SRoundingDifferences none{true, CNum2(0), CNum2(0)};
    const SRoundingDifferences currentOne{true, Kr("1"), CNum2(0)};
    const SRoundingDifferences previousOne{true, CNum2(0), Kr("1")};
    // Only the current year's amount is made invalid, which must be treated as nothing to place
    // rather than as a difference.
    SRoundingDifferences invalid{true, CNum2(), CNum2()};
    invalid.current.SetInvalid();
    // Code 27 stands for the balance sheet, where a difference needs a row on both the asset and
    // the liability side. Code 28 stands for the income statement: by nature, row 500 is accepted
    // and 12000 is not; by function it is the reverse. A source whose first member is false counts
    // as not computed and is ignored, even with a difference of 1.
    const std::vector<Case> cases = {
        {"nothing to place", 0, none, none, none, {-1, -1, -1, -1, -1, -1}, true, {}},
        {"balance, assets side only placed", 0, currentOne, none, none, {10, -1, 500, -1, -1, 500}, true, {27}},
        {"balance, both sides placed", 0, currentOne, none, none, {10, 11, 500, -1, -1, 500}, true, {}},
        {"balance, previous year unplaced", 0, previousOne, none, none, {10, 11, 500, -1, -1, 500}, true, {27}},
        {"balance, not computed", 0, {false, Kr("1"), Kr("1")}, none, none, {-1, -1, 500, -1, -1, 500}, true, {}},
        {"income by nature on row 500", 0, none, currentOne, none, {1, 1, 500, 1, 1, 500}, true, {}},
        {"income by nature on row 12000", 0, none, currentOne, none, {1, 1, 12000, 1, 1, 500}, true, {28}},
        {"income by nature unplaced", 0, none, currentOne, none, {1, 1, -1, 1, 1, -1}, true, {28}},
        {"income by nature without result row", 0, none, currentOne, none, {1, 1, -1, 1, 1, -1}, false, {}},
        {"income invalid difference", 0, none, invalid, none, {1, 1, -1, 1, 1, -1}, true, {}},
        {"by function on row 12000", 1, none, none, currentOne, {1, 1, 12000, 1, 1, 12000}, true, {}},
        {"by function on row 500", 1, none, none, currentOne, {1, 1, 500, 1, 1, 12000}, true, {28}},
        {"by function, previous year", 1, none, none, previousOne, {1, 1, 12000, 1, 1, -1}, true, {28}},
    };
    for (const Case& c : cases)
    {
        // New facts for each case, so no placement or difference is carried over from the previous
        // one.
        CFakeFacts facts;
        facts.layout = c.layout;
        facts.balanceRounding = c.balance;
        facts.incomeRounding = c.income;
        facts.functionRounding = c.function;
        facts.hasResultRow = c.hasResultRow;
        // A case has to list six placements, since the loop reads that many without looking at the
        // size of the vector.
        for (int i = 0; i < 6; ++i)
            facts.placements[i] = c.placements[static_cast<size_t>(i)];
        EXPECT_EQ(TotalsCodes(facts), c.expected) << c.name;
    }
}

TEST(BalanceRules, ResultRowResultBookedAndTheAbbreviatedStatement)
{
    {
        CFakeFacts facts;
        facts.hasResultRow = false;
        // The fake hands out this 0,4 when asked not to give empty amounts for a missing row. The
        // totals check in the table above is silent without a result row; the missing row is
        // reported here, as code 88.
        facts.incomeRounding = {true, Kr("0,4"), CNum2(0)};
        CCheckList list;
        CheckResultAccountRow(list, facts);
        EXPECT_EQ(Codes(list), std::vector<int>{88}) << "a rounding difference needs an 8990-8999 row";
        facts.incomeRounding = {true, CNum2(0), CNum2(0)};
        CCheckList none;
        CheckResultAccountRow(none, facts);
        EXPECT_EQ(none.GetSize(), 0);
        // Still no result row, and the difference is now a whole krona, but layout 1 is by
        // function and does not need one.
        facts.layout = 1;
        facts.incomeRounding = {true, Kr("1"), CNum2(0)};
        CheckResultAccountRow(none, facts);
        EXPECT_EQ(none.GetSize(), 0) << "not by function";
    }
    {
        CFakeFacts facts;
        CCheckList list;
        CheckResultBooked(list, facts);
        facts.result = CNum2E();
        CheckResultBooked(list, facts);
        EXPECT_EQ(list.GetSize(), 0) << "zero and empty results are booked";
        // Zero and empty passed just before; one öre left over already counts as a result that is
        // not booked.
        facts.result = Kr("0,01");
        CheckResultBooked(list, facts);
        ASSERT_EQ(Codes(list), std::vector<int>{29});
        EXPECT_EQ(list.GetAt(0)->GetKind(), kCheckError);
        EXPECT_EQ(list.GetAt(0)->GetReferenceField(1),
                  "Balansräkningens tillgångs- och skuldsida balanserar inte. Boka upp resultatet.");
    }
    struct Case
    {
        int regime;
        bool larger;
        int layout;
        bool finding;
    };
    // All three conditions must hold: regime 3, a larger company and layout 2. The other cases
    // each break one of them and expect no finding.
    for (const Case& c : {Case{3, true, 2, true}, Case{3, false, 2, false}, Case{2, true, 2, false},
                          Case{3, true, 0, false}})
    {
        CFakeFacts facts;
        facts.regime = c.regime;
        facts.larger = c.larger;
        facts.layout = c.layout;
        CCheckList list;
        CheckAbbreviatedIncomeStatement(list, facts);
        EXPECT_EQ(list.GetSize(), c.finding ? 1 : 0) << c.regime << c.larger << c.layout;
    }
}

TEST(BalanceRules, EveryUnbalancedClosingTransactionIsNamedInOrder)
{
    CFakeFacts facts;
    // A4 is zero and A8 is empty, so both are skipped. The other two keep their sign, and each
    // becomes an entry of its own, not a link in a chain.
    facts.transactions = {{"A3", Kr("-150,5"), 3}, {"A4", CNum2(0), 4}, {"A7", Kr("1234,56"), 7}, {"A8", CNum2E(), 8}};
    CCheckList list;
    EXPECT_EQ(CheckTransactionsBalance(list, facts), 1);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(0)->GetText(), "Vernr: A3, Differens: -150,50 kr");
    EXPECT_EQ(list.GetAt(1)->GetText(), "Vernr: A7, Differens: 1\u00a0234,56 kr");
    EXPECT_EQ(list.GetAt(1)->GetKind(), kCheckWarning);
    EXPECT_EQ(list.GetAt(1)->GetCheckCode(), 34);
    // The cast relies on the finding being a CTransDlgCheck; the number it returns, 7, is the
    // transaction's last field and not its position in the list.
    EXPECT_EQ(static_cast<CTransDlgCheck*>(list.GetAt(1))->GetTransactionNumber(), 7);
}

namespace
{
// A negative asset row and a liability row with a debit amount are warned
// of, naming the accounts that pull them over (a contra account that does
// not is left out); equity rows may be negative (a loss). The results of
// the statements are compared only once the result is booked.
TEST(BalanceRules, RowsOnTheWrongSideAndDifferingResults)
{
    CFakeFacts facts;
    // The two flags are asset and equity. Inventarier adds up to 1000 - 1500 = -500. Liabilities
    // are positive when they are normal, so -132000 is on the wrong side and 400 is not. That
    // leaves three warnings out of five rows.
    facts.statements.balanceRows = {
        {"Inventarier", true, false, Kr("-500"), {{1220, "Inventarier", Kr("1000")}, {1229, "Ack avskr", Kr("-1500")}}, {}},
        {"Kassa och bank", true, false, Kr("-3490441"), {{1930, "Bank", Kr("-3490441")}}, {}},
        {"Skatteskulder", false, false, Kr("-132000"), {{2510, "Skatteskulder", Kr("-132000")}}, {}},
        {"Balanserat resultat", false, true, Kr("-90000"), {{2091, "Balanserad vinst", Kr("-90000")}}, {}},
        {"Leverantörsskulder", false, false, Kr("400"), {{2440, "Leverantörsskulder", Kr("400")}}, {}},
    };
    CCheckList list;
    CheckStatementRowSides(list, facts);
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        texts.push_back(list.GetAt(i)->GetText());
    ASSERT_EQ(texts.size(), 3u);
    // 1229 is named because its amount is negative like the row's; 1220 pulls the other way and is
    // left out.
    EXPECT_NE(texts[0].find("konto 1229 Ack avskr"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0].find("1220"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("konto 1930 Bank"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("Skatteskulder"), std::string::npos) << texts[2];
    EXPECT_EQ(list.GetAt(2)->GetReferens(), "\tSkuld med positivt saldo (negativt belopp) i balansräkningen");

    // Both statements are marked as having a result, and the results differ by 1902096 - 813293 =
    // 1088803.
    facts.statements.hasBalanceResult = facts.statements.hasIncomeResult = true;
    facts.statements.balanceResult = Kr("1902096");
    facts.statements.incomeResult = Kr("813293");
    facts.statements.balanceResultAccounts = {{2099, "Årets resultat", Kr("1902096")}};
    facts.result = Kr("-813293"); // not booked yet: that finding says what to do
    CCheckList unbooked;
    CheckYearResultAgrees(unbooked, facts);
    EXPECT_EQ(unbooked.GetSize(), 0);
    // Nothing but the booked state changes here, so the error that now appears was held back by
    // the unbooked result alone.
    facts.result = CNum2(0);
    CCheckList booked;
    CheckYearResultAgrees(booked, facts);
    ASSERT_EQ(booked.GetSize(), 1);
    EXPECT_EQ(booked.GetAt(0)->GetKind(), kCheckError);
    EXPECT_NE(booked.GetAt(0)->GetText().find("konto 2099"), std::string::npos) << booked.GetAt(0)->GetText();
    // The search uses the middle group of digits, which avoids depending on the character that
    // separates the thousands.
    EXPECT_NE(booked.GetAt(0)->GetText().find("088"), std::string::npos) << "the difference 1 088 803";
    // The collected texts come from the same facts: the differing results are the one error, and
    // the three rows on the wrong side are the warnings.
    const SStatementFindingTexts all = StatementFindingTexts(facts);
    EXPECT_EQ(all.errors.size(), 1u);
    EXPECT_EQ(all.warnings.size(), 3u);
}

// A row is judged as it prints, in whole kronor, but named with its amount
// in kronor and öre as its accounts are: a printed -1 221 that is -1 221,49
// in the books does not read "-1 221,00 kr".
TEST(BalanceRules, AWrongSideRowIsNamedWithItsExactAmount)
{
    CFakeFacts facts;
    // The accounts add up to -1238,60 + 17,11 = -1221,49, which is given as the row's last field,
    // while -1221 is the rounded amount that decides the side.
    facts.statements.balanceRows = {
        {"Övriga skulder", false, false, Kr("-1221"),
         {{2640, "Ingående moms", Kr("-1238,60")}, {2650, "Redovisningskonto för moms", Kr("17,11")}}, Kr("-1221,49")},
    };
    CCheckList list;
    CheckStatementRowSides(list, facts);
    ASSERT_EQ(list.GetSize(), 1);
    const std::string text = list.GetAt(0)->GetText();
    // The text searched for starts after the thousands separator and runs on to the account, so it
    // shows both the exact amount and that 2640 is named first.
    EXPECT_NE(text.find("221,49 kr: konto 2640"), std::string::npos) << text;
    EXPECT_EQ(text.find("221,00"), std::string::npos) << text;
}
} // namespace
