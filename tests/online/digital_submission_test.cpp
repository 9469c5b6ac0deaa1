/*
 * Checks the conditions for filing an annual report digitally and the texts shown around it. A
 * scripted presenter stands in for the message boxes: it records each box and hands out the
 * prepared answers, so the tests can compare both the text and what the user's choice leads to.
 * The precondition tests share a fixture whose facts are acceptable from the start and then spoil
 * one thing at a time. The last tests compare page names and check summaries, which need no
 * presenter.
 */
#include "online/digital_submission.h"
#include "online/finish_texts.h"

#include <gtest/gtest.h>

#include "tests/util/file/scripted_presenter.h"

namespace
{
TEST(SubmitterNumber, OnlyAValidTwelveDigitPersonalNumberPasses)
{
    struct SCase
    {
        const char* text;
        // Empty when the number is accepted. 19121212-1213 fails on its check digit: doubling
        // every other digit of 121212121 gives the sum 18, so the last digit must be 2 and not 3.
        // The number without a century gets the same refusal as the organisation number.
        const char* message;
    };
    // 19121212-1212 is the tax agency's published test person.
    const SCase cases[] = {
        {"19121212-1212", ""},
        {"191212121212", ""},
        {"", "Ditt personnummer måste anges."},
        {"19121212-1213", "Personnumret är inte giltigt."},
        {"abc", "Personnumret är inte giltigt."},
        {"121212-1212", "Här ska ett personnummer anges."},
        {"5560360793", "Här ska ett personnummer anges."}, // an organisation number
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CheckSubmitterNumber(c.text), c.message) << c.text;
}

// Starts with digital filing on, a report present, an accepted number and no findings, so a test
// only has to set what it wants refused.
class DigitalPreconditions : public ::testing::Test
{
protected:
    DigitalPreconditions() : scope(&presenter)
    {
        facts.digitalFiling = true;
        facts.hasAnnualReport = true;
        facts.personalNumber = "19121212-1212";
        // Reads the two counters when it is called, not now, so a test can change them after
        // construction.
        facts.countFindings = [this](int& e, int& w) {
            e = errors;
            w = warnings;
        };
    }
    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first and never outlives it.
    CScopedMessagePresenter scope;
    SDigitalFacts facts;
    int errors = 0;
    int warnings = 0;
};

TEST_F(DigitalPreconditions, EachRefusalNamesItsActionAndStops)
{
    struct SCase
    {
        EDigitalAction action;
        bool digital;
        int errors;
        int warnings;
        bool report;
        // Button numbers for the boxes. With errors 2 opens the check and 1 just closes; with
        // warnings 3 opens the check, 2 stops and 1 goes on.
        std::vector<int> answers;
        const char* text;
        bool openCheck;
        bool goesOn;
    };
    // The Preview row with 1 error and 5 warnings expects a single box about the errors, so errors
    // are settled before warnings are asked about.
    const SCase cases[] = {
        {EDigitalAction::Submit, false, 0, 0, true, {}, "Endast för tamrell som ska lämnas in digitalt", false, false},
        {EDigitalAction::Validate, true, 1, 0, true, {2},
         "Det finns fel i tamrellskontrollen som måste rättas innan du kan kontrollera filen mot bolagsverket.", true,
         false},
        {EDigitalAction::Preview, true, 1, 5, true, {1},
         "Det finns fel i tamrellskontrollen som måste rättas innan du kan förhandsgranska filen.", false, false},
        {EDigitalAction::Submit, true, 0, 1, true, {3},
         "Det finns varningar i tamrellskontrollen. Vill du ändå lämna in?", true, false},
        {EDigitalAction::Submit, true, 0, 1, true, {2},
         "Det finns varningar i tamrellskontrollen. Vill du ändå lämna in?", false, false},
        {EDigitalAction::Preview, true, 0, 0, false, {}, "Finns ingen årsredovisning att förhandsgranska.", false,
         false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The fixture lives through the whole loop, so boxes left from one row would break the
        // count of 1 in the next.
        presenter.boxes.clear();
        presenter.answers.assign(c.answers.begin(), c.answers.end());
        facts.digitalFiling = c.digital;
        facts.hasAnnualReport = c.report;
        errors = c.errors;
        warnings = c.warnings;

        const SPreconditionResult result = CheckDigitalPreconditions(c.action, facts);

        ASSERT_EQ(presenter.boxes.size(), 1u);
        EXPECT_EQ(presenter.boxes[0].text, c.text);
        EXPECT_EQ(result.openCheck, c.openCheck);
        EXPECT_EQ(result.mayGoOn, c.goesOn);
    }
}

TEST_F(DigitalPreconditions, AcceptedWarningsAndAGoodNumberLetTheActionGoOn)
{
    warnings = 2;
    presenter.answers = {1};
    const SPreconditionResult result = CheckDigitalPreconditions(EDigitalAction::Submit, facts);
    EXPECT_TRUE(result.mayGoOn);
    // The one box is the warning question, answered with 1; the accepted number adds none.
    EXPECT_EQ(presenter.boxes.size(), 1u);

    presenter.boxes.clear();
    // Without this the warning question would come up again and the refusal would not be the only
    // box.
    warnings = 0;
    facts.personalNumber = "121212-1212";
    const SPreconditionResult refused = CheckDigitalPreconditions(EDigitalAction::Submit, facts);
    EXPECT_FALSE(refused.mayGoOn);
    EXPECT_TRUE(refused.focusPersonalNumber);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Här ska ett personnummer anges.");
}

TEST(DigitalSubmission, WithoutAServiceEveryCallSaysItIsNotThereYet)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    SetDigitalSubmission(nullptr);
    EXPECT_FALSE(GetDigitalSubmission().IsAvailable());
    GetDigitalSubmission().Submit();
    GetDigitalSubmission().SendForSigning(1);
    // One box from Submit and one from SendForSigning; IsAvailable has to answer without showing
    // anything.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].text, "Funktionen finns inte i programmet ännu.");
}

TEST(FinishTexts, StepButtonsNameTheNeighbouringPages)
{
    struct SCase
    {
        int page;
        // Tells an unknown page from one at the end of the row: 14003 is known and has an empty
        // next name, while 14000 has both names empty because it is unknown.
        bool known;
        const char* previous;
        const char* next;
    };
    // The steps do not follow the page numbers: 14003 has no next page, but 14004 still has one.
    const SCase cases[] = {
        {14001, true, "", "Tamrellskontroll"},
        {14002, true, "Förstasida Färdigställ", "Signera årsredovisning digitalt"},
        {14003, true, "Digital inlämning av årsredovisning", ""},
        {14004, true, "Signera årsredovisning digitalt", "Lås & Exportera"},
        {15000, false, "", ""},
        {14000, false, "", ""},
    };
    for (const SCase& c : cases)
    {
        const finish::SPageStepNames names = finish::FinishPageStepNames(c.page);
        EXPECT_EQ(names.known, c.known) << c.page;
        EXPECT_EQ(names.previous, c.previous) << c.page;
        EXPECT_EQ(names.next, c.next) << c.page;
    }
}

TEST(FinishTexts, CheckSummaries)
{
    EXPECT_EQ(finish::StartPageCheckText(0, 0), "innehåller 0 fel och 0 varningar");
    EXPECT_EQ(finish::StartPageCheckText(3, 12), "innehåller 3 fel och 12 varningar");
    struct SCase
    {
        int errors;
        int warnings;
        const char* text;
    };
    // Unlike the start page text, this summary is empty at 0/0, leaves out a count that is zero,
    // puts warnings before errors and writes "1 varning" in the singular.
    const SCase cases[] = {
        {0, 0, ""},
        {2, 0, "Tamrellskontrollen innehåller 2 fel som stoppar inlämningen."},
        {2, 1, "Tamrellskontrollen innehåller 1 varning och 2 fel som stoppar inlämningen."},
        {0, 1, "Tamrellskontrollen innehåller 1 varning."},
        {0, 4, "Tamrellskontrollen innehåller 4 varningar."},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(finish::FormatClosingCheckSummary(c.errors, c.warnings), c.text) << c.errors << "/" << c.warnings;
}
} // namespace
