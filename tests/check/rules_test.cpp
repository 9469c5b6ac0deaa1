// The account, basic-data and action-list rules over small fakes.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "check/account_rules.h"
#include "check/action_rules.h"
#include "check/basic_data_rules.h"
#include "check/check.h"

namespace
{
// Answers the account rules from public lists that a test fills in directly. Rows and accounts are
// visited in list order, which fixes the order of the findings.
class CFakeAccounts : public IAccountCheckFacts
{
public:
    void ForEachTemplateAccountRow(bool balanceSheet,
                                   const std::function<void(const std::string&, int)>& visit) override
    {
        // The key is the account number as text; side 0 is debit and 1 is credit.
        for (const auto& [key, side] : balanceSheet ? balanceRows : incomeRows)
            visit(key, side);
    }
    void ForEachAccount(const std::function<void(const SAccount&)>& visit) override
    {
        for (const SAccount& account : accounts)
            visit(account);
    }
    // Only the presence of the number counts; the bool stored with it is not read.
    bool IsUsableBaseAccount(int baseAccount) const override { return baseChart.count(baseAccount) != 0; }

    std::vector<std::pair<std::string, int>> balanceRows, incomeRows;
    // The fields are the account number, name, base account (0 for none) and whether it has a
    // balance.
    std::vector<SAccount> accounts;
    std::map<int, bool> baseChart{{1930, true}, {3010, true}, {1000, true}};
};

std::vector<std::string> Texts(const CCheckList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts.push_back(f->GetText());
    return texts;
}

// Gives facts with digital filing on, both names set and only the current year filled in, so a
// test has to change just what it is about. Index 0 is the current year, and higher indexes go
// back in time.
SBasicDataFacts Year(CPDateEx start, CPDateEx end)
{
    SBasicDataFacts facts;
    facts.digitalFiling = true;
    facts.companyName = "Exempel AB";
    facts.reportCompanyName = "Exempel AB";
    facts.yearStart[0] = start;
    facts.yearEnd[0] = end;
    return facts;
}
} // namespace

TEST(AccountRules, AnAccountStandsOnceForEachBalanceSide)
{
    CFakeAccounts facts;
    facts.balanceRows = {{"1930", 0}};
    facts.incomeRows = {{"1930", 1}};
    CCheckList list;
    CheckAccountsOnceInTemplates(list, true, true, facts);
    EXPECT_TRUE(Texts(list).empty()) << "debit in one, credit in the other";

    // Same account on the same side now, once in each template, so the two templates are counted
    // together. The list can be reused because the first call left it empty.
    facts.incomeRows = {{"1930", 0}};
    CheckAccountsOnceInTemplates(list, true, true, facts);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"\tKonto 1930 finns mer än en gång i Balans-/Resultaträkningsmallen!"});

    CCheckList three;
    // The second row is on the other side and is allowed. The third repeats the first and gives
    // the finding.
    facts.balanceRows = {{"2440", 0}, {"2440", 1}, {"2440", 0}};
    facts.incomeRows = {};
    CheckAccountsOnceInTemplates(three, true, false, facts);
    EXPECT_EQ(Texts(three).size(), 1u) << "debit, credit, debit: one finding, for the third row";
}

TEST(AccountRules, AccountsWithBalancesReachARowAndABaseAccount)
{
    CFakeAccounts facts;
    facts.balanceRows = {{"1930", 0}};
    // 1930 has a row and 3040 no balance, so neither is listed. 2440 and 9301 have no base account
    // and are left to the mapping rule, while 1000 shows that the range includes its lowest
    // number.
    facts.accounts = {{999, "Kort", 999, true},   {1000, "Tusen", 1000, true}, {1930, "Bank", 1930, true},
                      {2440, "Skuld", 0, true},   {3010, "Sålt", 3010, true},  {3040, "Noll", 3010, false},
                      {4010, "Inköp", 4010, true}, {9301, "Inarbetad semester", 0, true}};
    CCheckList missing;
    CheckAccountsInTemplates(missing, facts);
    EXPECT_EQ(Texts(missing), (std::vector<std::string>{"1000 Tusen", "3010 Sålt", "4010 Inköp"}))
        << "999 and accounts without balance or base account are skipped";

    CCheckList unmapped;
    // 4010 turns up in both lists, since it has neither a template row nor a base account in the
    // chart. 999 is skipped here too, although its base account is not in the chart.
    CheckAccountsMappedToBaseAccount(unmapped, facts);
    EXPECT_EQ(Texts(unmapped), (std::vector<std::string>{"2440 Skuld", "4010 Inköp"}))
        << "no base account, and one that is not in the base chart; class 9 is outside the statements";
    EXPECT_EQ(unmapped.GetAt(0)->GetCheckCode(), 7);
}

TEST(AccountRules, StatementSides)
{
    // The size of the number does not decide: 19301 is above 3000 yet belongs with 2440, and 999
    // below is under 3000 yet goes with 5000.
    EXPECT_TRUE(IsSameStatementSide(19301, 2440));
    EXPECT_FALSE(IsSameStatementSide(3010, 2440));
    EXPECT_TRUE(IsSameStatementSide(999, 5000));
    EXPECT_TRUE(IsSameStatementSide(8999, 3000));
}

TEST(BasicDataRules, FiscalYearLength)
{
    struct Case
    {
        CPDateEx start, end;
        bool tooLong;
    };
    // A year may last up to the day before the same date 18 months on: from 2023-01-01 that date
    // is 2024-07-01, so 2024-06-30 is the last end allowed. From 2023-08-31 the date would be 31
    // February, so the last day of that month, 2025-02-28, takes its place and is already too
    // long. A year without an end is not judged.
    for (const Case& c : {Case{{2023, 1, 1}, {2024, 6, 30}, false}, Case{{2023, 1, 1}, {2024, 7, 1}, true},
                          Case{{2023, 8, 31}, {2025, 2, 27}, false}, Case{{2023, 8, 31}, {2025, 2, 28}, true},
                          Case{{2023, 1, 1}, CPDateEx(), false}})
        EXPECT_EQ(IsFiscalYearTooLong(c.start, c.end), c.tooLong) << c.start.GetYear() << "-" << c.end.GetDay();

    // Both years break the limit, with 24 and 36 months, and still share a single finding.
    SBasicDataFacts facts = Year({2023, 1, 1}, {2024, 12, 31});
    facts.yearStart[1] = CPDateEx(2020, 1, 1);
    facts.yearEnd[1] = CPDateEx(2022, 12, 31);
    CCheckList list;
    EXPECT_FALSE(CheckFiscalYearLength(list, facts));
    EXPECT_EQ(Texts(list), std::vector<std::string>{"Max längd för räkenskapsår är 18 månader."}) << "one finding for two";
}

TEST(BasicDataRules, FiscalYearDates)
{
    // Passes the dates as start and end in turn, current year first. The facts are taken by value,
    // and the pointers refer to that copy, which lives until the call returns.
    const auto problems = [](SBasicDataFacts facts) {
        const CPDate* const dates[8] = {&facts.yearStart[0], &facts.yearEnd[0], &facts.yearStart[1],
                                        &facts.yearEnd[1],   &facts.yearStart[2], &facts.yearEnd[2],
                                        &facts.yearStart[3], &facts.yearEnd[3]};
        return HasFiscalYearDateProblems(dates);
    };
    SBasicDataFacts facts = Year({2024, 1, 1}, {2024, 12, 31});
    EXPECT_FALSE(problems(facts));
    facts.yearStart[1] = CPDateEx(2022, 1, 1);
    facts.yearEnd[1] = CPDateEx(2022, 12, 31);
    EXPECT_TRUE(problems(facts)) << "a gap of one year";
    // The earlier year now ends the day before the current one starts, which is what the rule asks
    // for.
    facts.yearStart[1] = CPDateEx(2023, 1, 1);
    facts.yearEnd[1] = CPDateEx(2023, 12, 31);
    EXPECT_FALSE(problems(facts));
    SBasicDataFacts skipped = Year({2024, 1, 1}, {2024, 12, 31});
    skipped.yearStart[2] = CPDateEx(2022, 1, 1);
    skipped.yearEnd[2] = CPDateEx(2022, 12, 31);
    EXPECT_TRUE(problems(skipped)) << "a set year after an empty one";
    SBasicDataFacts half = Year({2024, 1, 1}, {2024, 12, 31});
    half.yearStart[1] = CPDateEx(2023, 1, 1);
    EXPECT_TRUE(problems(half)) << "an earlier year with only its start";
    EXPECT_TRUE(problems(Year({2024, 12, 31}, {2024, 1, 1}))) << "a start after its end";

    CCheckList list;
    // False means that a problem was found and added. With digital filing off the same dates give
    // true, and the count stays at the one finding from this call.
    EXPECT_FALSE(CheckFiscalYearDates(list, skipped));
    skipped.digitalFiling = false;
    EXPECT_TRUE(CheckFiscalYearDates(list, skipped));
    EXPECT_EQ(list.GetSize(), 1) << "nothing without digital filing";
}

TEST(BasicDataRules, CompanyNamesAndTheDateTests)
{
    SBasicDataFacts facts = Year({2024, 1, 1}, {2024, 12, 31});
    facts.companyName.clear();
    facts.reportCompanyName.clear();
    CCheckList list;
    EXPECT_FALSE(CheckCompanyName(list, facts));
    EXPECT_FALSE(CheckCompanyNameForReports(list, facts));
    // GetSize counts the chain once, while Texts walks it and finds both.
    ASSERT_EQ(list.GetSize(), 1) << "the two findings share one group";
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Företagsnamn måste vara angivet.",
                                                    "Företagsnamn för rapporter måste vara angivet."}));

    EXPECT_TRUE(IsBrokenFiscalYear(CPDateEx(2024, 7, 1), CPDateEx(2025, 6, 30)));
    EXPECT_FALSE(IsBrokenFiscalYear(CPDateEx(2024, 1, 1), CPDateEx(2024, 12, 31)));
    EXPECT_TRUE(IsClosingFrom20240701(CPDateEx(2024, 7, 1)));
    EXPECT_FALSE(IsClosingFrom20240701(CPDateEx(2024, 6, 30)));
    // A date that is not set is on neither side of the limit, as the test two lines down shows, so
    // the two functions are not each other's opposite.
    EXPECT_FALSE(IsClosingFrom20240701(CPDateEx()));
    EXPECT_TRUE(IsClosingBefore20240701(CPDateEx(2024, 6, 30), 2, false, 21));
    EXPECT_FALSE(IsClosingBefore20240701(CPDateEx(), 2, false, 21));
    // Regime 2 passes above without the digital template. Regime 3 needs it and a low enough
    // version as well: 31 is accepted and 33 is not.
    EXPECT_FALSE(IsClosingBefore20240701(CPDateEx(2024, 6, 30), 3, false, 0)) << "K3 without the digital template";
    EXPECT_FALSE(IsClosingBefore20240701(CPDateEx(2024, 6, 30), 3, true, 33));
    EXPECT_TRUE(IsClosingBefore20240701(CPDateEx(2024, 6, 30), 3, true, 31));
}

TEST(ActionRules, WarningsWhenNothingIsChosenAndNoneStandAlone)
{
    // The members are plain fields that the test changes between runs, so one object serves all
    // three.
    class CActions : public IActionCheckFacts
    {
    public:
        bool IsStandAlone() const override { return standAlone; }
        int GetGeneralActionCount() const override { return general; }
        int GetAnnualReportActionCount() const override { return report; }
        void ForEachShownMainAppendix(const std::function<void(int)>& visit) const override
        {
            for (int chosen : appendices)
                visit(chosen);
        }
        bool standAlone = false;
        int general = 0, report = 0;
        std::vector<int> appendices;
    } facts;
    // Takes a new list for each run but captures the facts by reference, so it sees the latest
    // values. Only the heads of the list are read, which means the warnings must stand as separate
    // entries and not in one chain.
    const auto run = [&] {
        CCheckList list;
        CheckGeneralActionsChosen(list, facts);
        CheckAnnualReportActionsChosen(list, facts);
        CheckAppendixActionsChosen(list, facts);
        std::vector<int> codes;
        for (int i = 0; i < list.GetSize(); ++i)
            codes.push_back(list.GetAt(i)->GetCheckCode());
        return codes;
    };
    EXPECT_EQ(run(), (std::vector<int>{40, 41, 42}));
    facts.general = 1;
    // One main appendix has no chosen check and the other has two, and that is enough to silence
    // code 42. The annual report count is still 0, so 41 remains.
    facts.appendices = {0, 2};
    EXPECT_EQ(run(), std::vector<int>{41}) << "one chosen check anywhere silences its warning";
    // The counts go back to those that gave three warnings in the first run, so the stand-alone
    // flag is what empties the list.
    facts.general = 0;
    facts.report = 0;
    facts.appendices = {};
    facts.standAlone = true;
    EXPECT_TRUE(run().empty()) << "nothing in stand-alone mode";
}
