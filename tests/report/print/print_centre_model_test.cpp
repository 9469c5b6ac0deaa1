/*
 * Checks the choices behind the print dialog without any window: the list of reports, the page
 * range, the area for the closing check and the question about printing a draft. The functions
 * take the options or findings and return plain texts, flags and button numbers, which the tests
 * compare. PrintOptionSet is the shared state, changed through ChosenFlag and StoreRange.
 */
#include "report/print/print_centre_model.h"

#include <gtest/gtest.h>

namespace
{
using namespace print_centre;

TEST(PrintCentreModel, TheReportListHasALinePerTabAndSelectsTheLastChosen)
{
    PrintOptionSet o;
    // Twelve lines without the English reports and fourteen with them; the two extra lines stand
    // right after their Swedish counterparts, so the lines below them move down.
    EXPECT_EQ(BuildReportList(o, false, "Reko").size(), 12u);
    const std::vector<CReportLine> english = BuildReportList(o, true, "Rex");
    ASSERT_EQ(english.size(), 14u);
    const char* captions[] = {
        "Tamrellstransaktioner", "Verifikationslista", "Huvudbok", "Balans-/Resultatrapporter",
        "Balans-/Resultatrapporter engelsk", "Kontrollbalansr\xC3\xA4kning", "Bilagor", "\xC3\x85rsredovisning",
        "\xC3\x85rsredovisning p\xC3\xA5 engelska", "Generella \xC3\xA5tg\xC3\xA4rder, Rex",
        "\xC3\x85tg\xC3\xA4rder \xC3\xA5rsredovisning, Rex", "Kopplingstabell", "Tamrellskontrollen",
        "Kontosammanst\xC3\xA4llning",
    };
    for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(english[i].caption, captions[i]) << i;
    EXPECT_EQ(InitiallySelectedLine(english), 0) << "nothing chosen: the first line";

    o.Huvudbok.Vald = true;
    o.Konto.Vald = true;
    const std::vector<CReportLine> lines = BuildReportList(o, false, "Reko");
    EXPECT_TRUE(lines[2].checked);
    EXPECT_EQ(InitiallySelectedLine(lines), 11) << "the account summary wins";

    // ChosenFlag gives a reference into the options, so assigning to it changes the Vald field of
    // the tab's report.
    ChosenFlag(o, EPrintTab::AnnualReportEnglish) = true;
    EXPECT_TRUE(o.ArsRedovisningEng.Vald);
    ChosenFlag(o, EPrintTab::AccountSummary) = false;
    EXPECT_FALSE(o.Konto.Vald);
}

TEST(PrintCentreModel, PageRangeChoiceAndStoredValues)
{
    // Printing from page 1 with no last page is the same as printing everything, so it is no
    // range; a last page makes it one, even with the first page left empty.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", false}, {"1", "", false}, {"2", "", true}, {"1", "5", true}, {"", "3", true},
    };
    for (const auto& [first, last, range] : cases)
        EXPECT_EQ(RangeChosen(first, last), range) << first << "-" << last;
    PrintOptionSet o;
    // The texts are stored as numbers, and an empty last page becomes 0.
    StoreRange(o, false, "3", "", "2");
    EXPECT_FALSE(o.AllPages);
    EXPECT_EQ(o.FromPage, 3);
    EXPECT_EQ(o.ToPage, 0);
    EXPECT_EQ(o.Copies, 2);
}

TEST(PrintCentreModel, TheClosingCheckAreaShowsWhatTheSilentCheckFound)
{
    struct Case
    {
        bool checkBeforePrint;
        int errors;
        int warnings;
        bool showsResult;
        bool canShow;
        const char* text;
    };
    const Case cases[] = {
        {true, 2, 1, true, true, "Tamrellskontrollen innehåller 2 fel och 1 varningar"},
        {true, 0, 3, true, true, "Tamrellskontrollen innehåller 0 fel och 3 varningar"},
        // A clean check leaves "Visa..." disabled.
        {true, 0, 0, true, false, "Tamrellskontrollen innehåller 0 fel och 0 varningar"},
        // With the setting off the check does not run.
        {false, 5, 5, false, false, ""},
    };
    for (const Case& c : cases)
    {
        int runs = 0;
        // Plays the silent check, which hands back its counts through the two references. Counting
        // the calls shows that the check is not run at all when the setting is off, and just once
        // when it is on.
        const CClosingCheckArea area = MakeClosingCheckArea(c.checkBeforePrint, [&](int& errors, int& warnings) {
            ++runs;
            errors = c.errors;
            warnings = c.warnings;
            return errors + warnings;
        });
        EXPECT_EQ(runs, c.checkBeforePrint ? 1 : 0);
        EXPECT_EQ(area.showsResult, c.showsResult) << c.text;
        EXPECT_EQ(area.canShowFindings, c.canShow) << c.text;
        EXPECT_EQ(area.resultText, c.text);
    }
    // Without a check to run the area offers the button that runs it.
    EXPECT_FALSE(MakeClosingCheckArea(true, nullptr).showsResult);
}

// Errors leave only a draft (or nothing); warnings alone leave the choice of
// a draft or the report as it is; without findings nothing is asked.
TEST(PrintCentreModel, TheDraftQuestionFollowsTheStatementFindings)
{
    EXPECT_TRUE(MakeDraftQuestion(CStatementWarnings{}).text.empty());
    EXPECT_TRUE(StatementWarningLine(CStatementWarnings{}).empty());
    // The first list holds the errors and the second the warnings; the question shows both, errors
    // first, each on a line of its own.
    const CStatementWarnings errors{{"Balansräkningen innevarande år balanserar inte: differens -150,00 kr."},
                                    {"Tillgång med negativt belopp i balansräkningen: Kassa och bank -10,00 kr"}};
    const CDraftQuestion draftOnly = MakeDraftQuestion(errors);
    EXPECT_NE(draftOnly.text.find("differens -150,00 kr.\nTillgång med negativt"), std::string::npos) << draftOnly.text;
    EXPECT_EQ(draftOnly.buttons, "Skriv ut som &utkast;Avbryt");
    // Answers are the places of the buttons, counted from 1, and 0 means that the button is not
    // offered. With errors the draft is button 1; with warnings alone printing as it is comes
    // first, which moves the draft to 2.
    EXPECT_EQ(draftOnly.draftAnswer, 1);
    EXPECT_EQ(draftOnly.finalAnswer, 0);
    // The line quotes the error only up to its colon, so the difference in kronor is left out.
    EXPECT_EQ(StatementWarningLine(errors), "Årsredovisningen skrivs ut som utkast tills felen är rättade: "
                                            "Balansräkningen innevarande år balanserar inte");
    const CStatementWarnings warnings{{}, {"Skuld med positivt saldo (negativt belopp) i balansräkningen: x"}};
    const CDraftQuestion choice = MakeDraftQuestion(warnings);
    EXPECT_EQ(choice.buttons, "Skriv ut &ändå;Skriv ut som &utkast;Avbryt");
    EXPECT_EQ(choice.finalAnswer, 1);
    EXPECT_EQ(choice.draftAnswer, 2);
    EXPECT_TRUE(StatementWarningLine(warnings).empty()) << "warnings alone print as they are";
}
} // namespace
