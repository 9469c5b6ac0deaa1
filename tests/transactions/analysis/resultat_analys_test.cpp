/*
 * Checks how CResultatAnalys sorts account amounts into the lines of an income analysis, adds them
 * up, rounds them and words the change between years. The tests pass accounts to Compute() and
 * then read texts, flags and unplaced accounts back from the lines, which they find by heading
 * through LineOf(). Amounts go in with the sign of the books, income negative, and come out with
 * the sign of the result, costs negative. The last test takes its accounts from the BAS group
 * table, so a change in that table can fail it without a change in the analysis.
 */
#include "transactions/analysis/resultat_analys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace
{
// The base account is given apart from the number because they can differ, as for 3011 under 3010
// or 9100 with base 0. Amounts are in kronor and kept as millionths, so 300.5 is stored as
// 300500000.
CAnalysisAccount Account(int number, int base, double thisYear, double lastYear = 0, double budget = 0)
{
    CAnalysisAccount account;
    account.number = number;
    account.baseAccount = base;
    account.thisYear.millionths = static_cast<std::int64_t>(thisYear * 1000000);
    account.lastYear.millionths = static_cast<std::int64_t>(lastYear * 1000000);
    account.budget.millionths = static_cast<std::int64_t>(budget * 1000000);
    return account;
}

// Compares the whole heading, including a unit the analysis puts into it: "Förädlingsvärde (kr)"
// is found when the unit text is "kr" but not when it is "tkr". The first match wins, and -1 means
// that no line has the heading.
int LineOf(const CResultatAnalys& analysis, const std::string& heading)
{
    for (int i = 0; i < CResultatAnalys::kLineCount; ++i)
    {
        if (analysis.GetLine(i).heading == heading)
            return i;
    }
    return -1;
}

TEST(ResultAnalysisTest, AccountsLandInTheirLines)
{
    CResultatAnalys analysis(1, "kr", ',', ' ');
    analysis.Compute({Account(3999, 3999, -100), Account(3985, 3985, -40), Account(2440, 2440, 7000),
                      Account(3011, 3010, -1200.4, -1000), Account(4010, 4010, 300.5, 200)});
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Övriga intäkter"), 0), "100");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Erhållna bidrag"), 0), "40");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Intäkter utfört arbete"), 0), "1 200");
    const int revenue = LineOf(analysis, "Summa intäkter");
    // Made up of 100 + 40 + 1200, where 1200.4 has been rounded to whole kronor. Last year has
    // just the 1000 of 3011, so the change is 340 / 1000 = 34,0 %.
    EXPECT_EQ(analysis.GetAmountText(revenue, 0), "1 340");
    EXPECT_EQ(analysis.GetAmountText(revenue, 1), "1 000");
    EXPECT_EQ(analysis.GetLine(revenue).changeText, "34,0 %") << "income of 1340 against 1000 is a rise";
    // The lines show the result's sign: costs negative. 4010 rounds half
    // away from zero: -301.
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Summa varukostnader"), 0), "-301");
    // Revenue 1340 less goods 301 gives 1039, and 1039 / 1340 is 77,54 %.
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Förädlingsvärde (kr)"), 0), "1 039");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Förädlingsvärde (%)"), 0), "77,54 %");
    // The final line adds everything up; the balance-sheet account is out and
    // not listed as unplaced.
    EXPECT_EQ(analysis.GetAmountText(CResultatAnalys::kLineCount - 1, 0), "1 039");
    EXPECT_TRUE(analysis.GetUnplacedAccounts().empty());
    // A sum line is printed even when it is zero, whereas a plain line without amounts is dropped.
    // With zero in both years there is no change to state, so the change text stays empty.
    EXPECT_TRUE(analysis.IsPrinted(LineOf(analysis, "Summa lokalkostnader")));
    EXPECT_EQ(analysis.GetLine(LineOf(analysis, "Summa lokalkostnader")).changeText, "");
    EXPECT_FALSE(analysis.IsPrinted(LineOf(analysis, "Legoarbeten")));
}

TEST(ResultAnalysisTest, ChangeTexts)
{
    CResultatAnalys analysis(1, "kr", ',', ' ');
    struct Case
    {
        std::int64_t p;
        std::int64_t q;
        const char* expected;
    };
    // The change is measured against the size of last year's amount, so -1200 after -1000 is -200
    // / 1000 = -20,0. A "*" stands where a percentage has no meaning: nothing to compare with (5
    // after 0) or a change of sign (-5 after 3). A change too large to show becomes ">>": 250000
    // after 2 would be 12 499 900 %, while 9 800,0 still prints.
    const Case cases[] = {{-1200, -1000, "-20,0"}, {0, 0, ""}, {5, 0, "*"}, {250000, 2, ">>"},
                          {-5, 3, "*"}, {1, 3, "-66,7"}, {1000, 999, "0,1"}, {10, 1000, "-99,0"},
                          {99, 1, "9 800,0"}};
    for (const Case& c : cases)
        EXPECT_EQ(analysis.ChangeText({c.p, true}, {c.q, true}, 1), c.expected) << c.p << " " << c.q;
    // One invalid amount is enough to make the change invalid, even though the other is good.
    EXPECT_EQ(analysis.ChangeText({1, false}, {1, true}, 1), "#");
    // The sign is added to numbers alone; a marker such as ">>" passes through unchanged.
    EXPECT_EQ(CResultatAnalys::WithPercentSign("-20,0"), "-20,0 %");
    EXPECT_EQ(CResultatAnalys::WithPercentSign(">>"), ">>");
}

TEST(ResultAnalysisTest, ThousandsRoundEachComponent)
{
    CResultatAnalys analysis(1000, "tkr", ',', ' ');
    // In thousands, 1499 becomes -1 and 1501 becomes -2, and the sum line shows -3, so the printed
    // column adds up.
    analysis.Compute({Account(5010, 5010, 0, 0, 0), Account(5210, 5210, 1499), Account(5310, 5310, 1501)});
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Hyra/leasing av anläggningstillgångar"), 0), "-1");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Bränsle, energi, vatten"), 0), "-2");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Summa driftskostnader"), 0), "-3");
    // A half is rounded away from zero for negative amounts too: -1500 is -1,5 thousand and
    // becomes -2, not -1.
    EXPECT_EQ(analysis.RoundToUnit(-1500), -2);
}

TEST(ResultAnalysisTest, InvalidAmountsAndUnplacedAccountsShow)
{
    CResultatAnalys analysis(1, "kr", ',', ' ');
    CAnalysisAccount broken = Account(6110, 6110, 0);
    broken.thisYear.valid = false;
    // The accounts cover different cases: 6110 is invalid this year, 6210 is a good amount beside
    // it, 8610 has a base account outside the lines, 9100 has no base account, and 7010 has a
    // budget but no outcome.
    analysis.Compute({broken, Account(6210, 6210, 50), Account(8610, 8610, 10), Account(9100, 0, 5),
                      Account(7010, 7010, 0, 0, 900)});
    const int office = LineOf(analysis, "Summa adm. kostnader");
    EXPECT_EQ(analysis.GetAmountText(LineOf(analysis, "Kontorsmaterial"), 0), "#");
    EXPECT_EQ(analysis.GetAmountText(office, 0), "#") << "an invalid part makes the sum invalid";
    EXPECT_EQ(analysis.GetLine(office).changeText, "#");
    // Validity is kept per column: the fault lies in this year's amount, so last year's sum is
    // still a plain zero.
    EXPECT_EQ(analysis.GetAmountText(office, 1), "0");
    EXPECT_EQ(analysis.GetAmountText(CResultatAnalys::kLineCount - 1, 0), "#");
    // Unplaced accounts are reported by their own number, which is why 9100 appears although its
    // base account is 0.
    EXPECT_EQ(analysis.GetUnplacedAccounts(), (std::vector<int>{8610, 9100}));
    // A line with only a budget amount is printed.
    EXPECT_TRUE(analysis.IsPrinted(LineOf(analysis, "Löner arbetare")));
}

// Every account group of the income statement in the BAS group table lies in
// exactly one line, except the free groups and the appropriations and tax
// groups that the analysis stops before.
TEST(ResultAnalysisTest, RangesCoverTheBasResultGroups)
{
    std::ifstream in(std::string(TAMRELL_TEST_DATA_DIR) + "/../../resources/tables/bas-groups.tsv");
    ASSERT_TRUE(in);
    std::map<int, std::string> groups;
    std::string row;
    while (std::getline(in, row))
    {
        std::istringstream fields(row);
        std::string level, code, name;
        std::getline(fields, level, '\t');
        std::getline(fields, code, '\t');
        std::getline(fields, name, '\t');
        // The code is converted for group rows alone, since std::stoi throws on a code that does
        // not begin with a number.
        if (level == "group")
            groups[std::stoi(code)] = name;
    }
    int checked = 0;
    for (const auto& [code, name] : groups)
    {
        // A name that begins with a bracket marks a free group in the table, which has no line to
        // land in.
        if (code < 30 || code >= 88 || name.rfind("(", 0) == 0)
            continue;
        for (int account = code * 100; account < code * 100 + 100; ++account)
        {
            // A new analysis for each account keeps the amounts apart, so whatever shows up in a
            // line comes from this account.
            CResultatAnalys one(1, "kr", ',', ' ');
            one.Compute({Account(account, account, -1)});
            int lines = 0;
            // Lines with components are sums and would count the account again, so they are passed
            // over. The amount goes in as -1 and shows as 1 kronor once the sign is turned, which
            // makes the count the number of plain lines the account fell into: 0 is a gap, 2 an
            // overlap.
            for (int i = 0; i < CResultatAnalys::kLineCount; ++i)
                lines += one.GetLine(i).components.empty() && one.GetLine(i).amounts[0].kronor == 1 ? 1 : 0;
            ASSERT_EQ(lines, 1) << account << " (" << name << ")";
            ASSERT_TRUE(one.GetUnplacedAccounts().empty()) << account;
        }
        ++checked;
    }
    // Groups 30 to 84 are 55 codes, and 55 less 4 free ones is 51. Without this count, a table
    // that yielded no groups would pass, as the loop would have nothing to test.
    EXPECT_EQ(checked, 51) << "groups 30-84 less the free groups 48, 66, 67 and 71";
}
}
