/*
 * Small template texts are written to a temporary folder, read into the shared BrRr() state and
 * put through one rule at a time, and the findings are compared by their exact Swedish texts.
 * Heading builds one row of such a text, Templates loads a balance sheet and an income statement,
 * and Texts flattens the resulting list. The tests of interval texts and of account mappings load
 * no template: they hand the rule its input directly.
 */
#include "check/template_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "check/account_rules.h"
#include "check/check.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
// A list entry can be a chain of findings linked by GetNext, so the number of texts returned may
// be larger than the list's GetSize.
std::vector<std::string> Texts(const CCheckList& list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i)
        for (const CCheck* f = list.GetAt(i); f; f = f->GetNext())
            texts.push_back(f->GetText());
    return texts;
}

// Keep an instance as a named local for the whole test: the rules read the global BrRr() state
// that its constructor fills, and its members live only as long as it does. The members are
// constructed before the constructor body runs, so the folder exists when the files are written.
// EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
struct Templates
{
    Templates(const std::string& balance, const std::string& income)
    {
        WriteBytes(folder / "br.mal", Ansi(balance));
        WriteBytes(folder / "rr.mal", Ansi(income));
        EXPECT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        EXPECT_TRUE(BrRr().incomeStatement.ReadTemplate(folder / "rr.mal", false, false));
    }
    StateGuard guard;
    TempFolder folder;
};

// Null intervals leave out the #INTERVALL line, giving a row without accounts of its own.
// Heading("Fel", 16, 1, "1939..1910") becomes #RUBRIK "Fel", #ID 16, #NIVÅ 1, #INTERVALL
// 1939..1910 and #SLUT, each ended by CRLF. Nesting comes from the level and the order of the
// rows, while the id is what FindRowById looks up.
std::string Heading(const char* text, int id, int level, const char* intervals = nullptr)
{
    std::string row = std::string("#RUBRIK \"") + text + "\"\r\n#ID " + std::to_string(id) + "\r\n#NIVÅ " +
                      std::to_string(level) + "\r\n";
    if (intervals)
        row += std::string("#INTERVALL ") + intervals + "\r\n";
    return row + "#SLUT\r\n";
}
} // namespace

TEST(TemplateRules, AccountIntervalTexts)
{
    struct Case
    {
        const char* text;
        bool valid;
        const char* message;
    };
    // An entirely empty text is valid, but an empty field before, between or after commas is not.
    // A range may start and end on the same account, yet not run backwards. 0999 and 9999 are
    // refused on either side of the accepted numbers, and blanks around the dots make the whole
    // text unreadable as a range.
    const Case cases[] = {
        {"1010..1079,1085,1090..1099", true, ""},
        {"", true, ""},
        {"1010..1010", true, ""},
        {"1010 .. 1079", false, "Felaktigt kontointervall (1010 .. 1079).Ange konton med kommatecken mellan, t ex 1010..1079,1085,1090..1099"},
        {"1010,,1020", false, "Felaktigt (tomt) konto eller kontointervall (1010,,1020)."},
        {",1010", false, "Felaktigt (tomt) konto eller kontointervall (,1010)."},
        {"1010,", false, "Felaktigt (tomt) konto eller kontointervall (1010,)."},
        {"1079..1010", false, "Felaktigt kontointervall (1079 är större än 1010)"},
        {"0999", false, "Felaktigt konto (0999)"},
        {"9999", false, "Felaktigt konto (9999)"},
        {"0999..1010", false, "Felaktiga konton i kontointervall (0999..1010)"},
        {"1010--1079", false, "Felaktigt kontointervall (1010--1079)"},
    };
    for (const Case& c : cases)
    {
        // A fresh string for each case keeps a message from an earlier case from satisfying the
        // comparison; valid texts must leave it empty.
        std::string message;
        EXPECT_EQ(ValidateAccountInterval(true, c.text, message), c.valid) << c.text;
        EXPECT_EQ(message, c.message) << c.text;
    }
    // With false as the first argument the three-digit 101 is refused with another wording, which
    // has a blank line before the instruction.
    std::string message;
    EXPECT_FALSE(ValidateAccountInterval(false, "101", message));
    EXPECT_EQ(message, "Felaktigt kontointervall (101).\n\nAnge ett eller flera konton eller kontointervall med "
                       "kommatecken mellan, t ex 1010..1079,1085,1090..1099");
}

TEST(TemplateRules, HeadingsWithAccountsAndSubHeadingsAndBadIntervals)
{
    // "Blandad" has accounts of its own and the sub-heading "Under", which is the mix to be found.
    // "Ren" has no accounts itself; they come two levels down, under "Konton djupt". "Fel" has a
    // reversed interval for the second rule.
    Templates t("#VERSION 1\r\n" + Heading("TILLGÅNGAR", 10, 0) + Heading("Blandad", 11, 1, "1510") +
                    Heading("Under", 12, 2, "1610") + Heading("Ren", 13, 1) + Heading("Djup", 14, 2) +
                    Heading("Konton djupt", 15, 3, "1910..1939") + Heading("Fel", 16, 1, "1939..1910") + "#FILSLUT\r\n",
                "#VERSION 1\r\n#FILSLUT\r\n");
    // The account rows of the mixed heading sit beside its sub-heading.
    AddAccountRow(BrRr().balanceSheet, *BrRr().balanceSheet.FindRowById(11), 1510, 0);
    // A second account under the same heading must not give a second finding.
    AddAccountRow(BrRr().balanceSheet, *BrRr().balanceSheet.FindRowById(11), 1511, 0);
    AddAccountRow(BrRr().balanceSheet, *BrRr().balanceSheet.FindRowById(15), 1930, 0);
    CCheckList list;
    CheckRowsWithAccountsAndSubrows(true, list);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"Blandad"}) << "accounts two levels down are no mix";
    // The check code here carries the id of the template row, 11 for "Blandad".
    EXPECT_EQ(list.GetAt(0)->GetCheckCode(), 11);

    CCheckList intervals;
    CheckHeadingIntervals(true, intervals);
    EXPECT_EQ(Texts(intervals), std::vector<std::string>{"\tFel Felaktigt kontointervall (1939 är större än 1910)"});
}

TEST(TemplateRules, OverlappingBaseAccounts)
{
    // Rows A (3000..3099) and B (3050..3199) share 3050-3099, C repeats 3099, and "Rad fem"
    // (2990..3000) meets A in the single account 3000. "Kassa" names 1910 twice within one row.
    Templates t("#VERSION 1\r\n" + Heading("TILLGÅNGAR", 10, 0) + Heading("Kassa", 11, 1, "1910,1910") + "#FILSLUT\r\n",
                "#VERSION 1\r\n" + Heading("Intäkter", 2, 0) + Heading("A", 3, 1, "3000..3099") +
                    Heading("B", 4, 1, "3050..3199") + Heading("C", 6, 1, "3099") + Heading("Rad fem", 5, 1, "2990..3000") +
                    Heading("Rad nio", 9, 1, "3500..3599") + Heading("Stopp", 8, 1, "4000,40,4100") + "#FILSLUT\r\n");
    CCheckList all;
    CheckBaseAccountOverlaps(all, true, true);
    const std::vector<std::string> texts = Texts(all);
    ASSERT_FALSE(texts.empty());
    // The overlap at the lowest account comes first, and "Rad fem" is named before A although it
    // stands later in the template. One shared account is written as a number, several as
    // first-last.
    EXPECT_EQ(texts[0], "3000 Baskontot ingår i definitionen för raderna 'Rad fem' och 'A'");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3050-3099 Baskontot ingår i definitionen för raderna 'A' och 'B'"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3099 Baskontot ingår i definitionen för raderna 'B' och 'C'"),
              texts.end());
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("Kassa"), std::string::npos) << "one row twice is no overlap";
    EXPECT_EQ(all.GetSize(), 1) << "every overlap in one chain";

    // Row 7 edited to 3000..3999 against the others, B and C left out.
    CCheckList edited;
    // The rows of the first template are removed so that A, B and C cannot add overlaps of their
    // own.
    BrRr().incomeStatement.DeleteAll();
    WriteBytes(t.folder / "rr2.mal", Ansi("#VERSION 1\r\n" + Heading("Intäkter", 2, 0) + Heading("Rad fem", 5, 1, "2990..3000") +
                                         Heading("Rad nio", 9, 1, "3500..3599") + "#FILSLUT\r\n"));
    ASSERT_TRUE(BrRr().incomeStatement.ReadTemplate(t.folder / "rr2.mal", false, false));
    // Row 7 is not in the template; its interval is passed as text. 3000..3999 meets 2990..3000 in
    // one account and contains all of 3500..3599, so both partial and full overlap are covered.
    CheckRowDefinitionOverlaps("3000..3999", false, true, edited, 7);
    EXPECT_EQ(Texts(edited), (std::vector<std::string>{"2990..3000 Rad fem", "3500..3599 Rad nio"}));
    // The codes run on along the chain, 30 and then 31, while the index holds the id of the other
    // row, 5 and then 9.
    EXPECT_EQ(edited.GetAt(0)->GetCheckCode(), 30);
    EXPECT_EQ(edited.GetAt(0)->GetIndex(), 5);
    EXPECT_EQ(edited.GetAt(0)->GetNext()->GetCheckCode(), 31);
    EXPECT_EQ(edited.GetAt(0)->GetNext()->GetIndex(), 9);

    // The message list gets one title line ahead of the findings' own texts.
    std::vector<std::string> messages;
    AppendFindingsToMessages(messages, edited, true);
    EXPECT_EQ(messages, (std::vector<std::string>{"Baskonto förekommer i definitionen av mer än en rad i mallen",
                                                  "2990..3000 Rad fem", "3500..3599 Rad nio"}));
}

TEST(TemplateRules, AnEmptyFieldDoesNotEndARowsBaseAccounts)
{
    // If reading stopped at the empty field in "3000,,3100", A's 3100 would be lost and its
    // overlap with B would go unreported.
    Templates t("#VERSION 1\r\n" + Heading("TILLGÅNGAR", 10, 0) + "#FILSLUT\r\n",
                "#VERSION 1\r\n" + Heading("Intäkter", 2, 0) + Heading("A", 3, 1, "3000,,3100") +
                    Heading("B", 4, 1, "3100") + "#FILSLUT\r\n");
    CCheckList all;
    CheckBaseAccountOverlaps(all, true, true);
    EXPECT_EQ(Texts(all), std::vector<std::string>{"3100 Baskontot ingår i definitionen för raderna 'A' och 'B'"});
}

TEST(TemplateRules, AccountsMappedAcrossTheStatements)
{
    // Fixed facts in place of the real accounts. Each visit gives the account number, name, base
    // account and two flags. Every base account counts as usable, so a finding cannot come from an
    // unusable one.
    class CAccounts : public IAccountCheckFacts
    {
    public:
        void ForEachTemplateAccountRow(bool, const std::function<void(const std::string&, int)>&) override {}
        void ForEachAccount(const std::function<void(const SAccount&)>& visit) override
        {
            // An income account mapped to a balance-sheet base account is the one finding
            // expected. 9100 with the same base account gives none, nor does 1930, whose base
            // account 1940 is also on the balance-sheet side.
            visit({3010, "Försäljning", 1930, true, true});
            visit({9100, "Internt", 1930, true, true});
            visit({1930, "Bank", 1940, true, true});
            visit({2010, "Eget kapital", 2010, true, true});
            // Differs from 2010 in its last flag, which is what keeps it out of the equity
            // warning.
            visit({2013, "Uttag", 2013, true, false});
        }
        bool IsUsableBaseAccount(int) const override { return true; }
    } facts;
    CCheckList list;
    // The return value is the number of findings, here 1.
    EXPECT_EQ(CheckBaseAccountSides(list, facts), 1);
    EXPECT_EQ(Texts(list), std::vector<std::string>{"3010 Försäljning kopplat mot baskonto 1930"});
    CCheckList equity;
    CheckPartnershipEquitySru(equity, facts);
    ASSERT_EQ(Texts(equity).size(), 1u) << "only a balance after closing transactions counts";
    EXPECT_EQ(equity.GetAt(0)->GetKind(), kCheckWarning);
}
