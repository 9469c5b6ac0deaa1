/*
 * Tests the checks made before a document is sent for signing: the signer lists, the login address
 * and, for the annual report, the findings of the closing check. CheckSigners and IsPlausibleEmail
 * get plain values and are tested directly. CheckBeforeSigning runs in a fixture whose callbacks
 * supply the login and the finding counts and whose presenter answers the message boxes. Its
 * result tells whether signing may go on or which window to open instead.
 */
#include "online/signing_checks.h"

#include <gtest/gtest.h>

#include "tests/util/file/scripted_presenter.h"

namespace
{
// Role 0 stands for no duty at the meeting. The cases below use 101 for the chairman, 103 for the
// secretary and 102 for one person who does both.
SSigningPerson Person(const std::string& name, const std::string& email, int meetingRole = 0)
{
    return {name, email, meetingRole};
}

TEST(SigningChecks, TheFirstRefusalOfTheSignerListsIsNamed)
{
    const std::string fifty(50, 'n');
    struct SCase
    {
        const char* what;
        ESigningDocument document;
        std::vector<SSigningPerson> first;
        std::vector<SSigningPerson> second;
        // Empty when the lists pass; otherwise the whole message, compared literally.
        std::string refusal;
    };
    // A blank name gets the same message as one that is too long. The name limit counts
    // characters, not bytes: 47 letters plus three Swedish ones are 50 characters but 53 bytes in
    // UTF-8, and must pass. In the last case the two addresses differ only in the case of one
    // letter and sit in different lists, yet they count as the same.
    const SCase cases[] = {
        {"no board signer", ESigningDocument::AnnualReport, {}, {Person("Revisor R", "r@rev.se")},
         "Det finns inga undertecknare för årsredovisningen. Komplettera under Grunduppgifter årsredovisning."},
        {"a chairman but no secretary", ESigningDocument::MeetingMinutes, {Person("Ann A", "a@ab.se", 101)}, {},
         "Det måste minst finnas en ordförande och en protokollförare som signerar årsstämmoprotokollet. Komplettera "
         "under Grunduppgifter årsredovisning."},
        {"one person chairs and keeps the minutes", ESigningDocument::MeetingMinutes,
         {Person("Ann A", "a@ab.se", 102)}, {}, ""},
        {"chairman and secretary", ESigningDocument::MeetingMinutes,
         {Person("Ann A", "a@ab.se", 101), Person("Bo B", "b@ab.se", 103)}, {}, ""},
        {"an auditor without e-mail", ESigningDocument::AnnualReport, {Person("Ann A", "a@ab.se")},
         {Person("Revisor R", "")},
         "E-post saknas för en eller flera undertecknare. Komplettera med deras e-postadresser under Grunduppgifter "
         "årsredovisning."},
        {"an address without @", ESigningDocument::AnnualReport, {Person("Ann A", "a.ab.se")}, {},
         "Felaktigt format på E-post. Ska vara på formen fornamn.efternamn@foretaget.se"},
        {"a name of 51 characters", ESigningDocument::AnnualReport, {Person(fifty + "x", "a@ab.se")}, {},
         "Antal tecken i för- och efternamn får inte vara längre än 50 tecken (mellanslag medräknat).\r\nSe över "
         "namnen på de som ska signera under Grunduppgifter årsredovisning."},
        {"a name of blanks only", ESigningDocument::AnnualReport, {Person(" ", "a@ab.se")}, {},
         "Antal tecken i för- och efternamn får inte vara längre än 50 tecken (mellanslag medräknat).\r\nSe över "
         "namnen på de som ska signera under Grunduppgifter årsredovisning."},
        {"a name of 50 characters", ESigningDocument::AnnualReport, {Person(fifty, "a@ab.se")}, {}, ""},
        {"50 characters with Swedish letters", ESigningDocument::AnnualReport,
         {Person(std::string(47, 'n') + "åäö", "a@ab.se")}, {}, ""},
        {"one address on a board member and an auditor", ESigningDocument::AnnualReport,
         {Person("Ann A", "Sam@ab.se")}, {Person("Revisor R", "sam@ab.se")},
         "Alla användare som signerar måste ha unika e-postadresser. Se över deras e-postadresser under "
         "Grunduppgifter årsredovisning."},
    };
    for (const SCase& c : cases)
    {
        SSigningFacts facts;
        facts.first = c.first;
        facts.second = c.second;
        EXPECT_EQ(CheckSigners(c.document, facts), c.refusal) << c.what;
    }
}

TEST(SigningChecks, PlausibleEmailAddresses)
{
    for (const char* good : {"a@b.se", "anna.berg@exempel.se", "x+y@sub.domain.com"})
        EXPECT_TRUE(IsPlausibleEmail(good)) << good;
    // These lack something before or after the @, have two of them, contain a blank, or have a
    // domain without a dot or with nothing on one side of it.
    for (const char* bad : {"", "@b.se", "a@", "a@b", "a@b.", "a@@b.se", "a b@c.se", "a@.se"})
        EXPECT_FALSE(IsPlausibleEmail(bad)) << bad;
}

// Starts from a state that passes: one signer whose role covers both meeting duties, a login
// address and no findings. A test then spoils one part at a time.
class SigningFlow : public ::testing::Test
{
protected:
    SigningFlow() : scope(&presenter)
    {
        facts.first = {Person("Ann A", "a@ab.se", 102)};
        // Both callbacks capture this and read the members when they are called, so a test can
        // assign login, errors or warnings later without setting up facts again.
        facts.loginEmail = [this] { return login; };
        facts.countFindings = [this](int& e, int& w) {
            ++counts;
            e = errors;
            w = warnings;
        };
    }
    CScriptedPresenter presenter;
    // Must stay below presenter: members are destroyed in reverse order, so the scope ends before
    // the object it points to.
    CScopedMessagePresenter scope;
    SSigningFacts facts;
    std::string login = "byra@ab.se";
    int errors = 0;
    int warnings = 0;
    // Number of times the findings were asked for, which lets a test prove that the check was
    // skipped.
    int counts = 0;
};

TEST_F(SigningFlow, ARefusalOffersTheBasicDataAndAMissingLoginTheSettings)
{
    facts.first.clear();
    presenter.answers = {1};
    SSigningCheckResult result = CheckBeforeSigning(ESigningDocument::AnnualReport, facts);
    EXPECT_FALSE(result.mayGoOn);
    EXPECT_TRUE(result.openBasicData);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].buttons, (std::vector<std::string>{"&Grunduppgifter årsredovisning", "&Stäng"}));
    // Escape gives 2, the close button, so leaving the box by key does not open the basic data.
    EXPECT_EQ(presenter.boxes[0].escapeResult, 2);

    // With the signer back and the login gone, the refusal can come from the login alone. The old
    // box is removed because the presenter collects boxes over several calls.
    facts.first = {Person("Ann A", "a@ab.se", 102)};
    login.clear();
    presenter.boxes.clear();
    presenter.answers = {1};
    result = CheckBeforeSigning(ESigningDocument::MeetingMinutes, facts);
    EXPECT_FALSE(result.mayGoOn);
    EXPECT_TRUE(result.openSettings);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "E-postadress saknas under Programinställningar för Inloggning till Min sida.");
}

TEST_F(SigningFlow, FindingsAreAskedAboutForTheAnnualReportOnly)
{
    struct SCase
    {
        int errors;
        int warnings;
        // The button pressed, counted from 1. With 0 no box is expected, so no answer is scripted
        // and text is null.
        int answer;
        const char* text;
        bool goesOn;
        bool openCheck;
    };
    // 1 "&Visa tamrellskontroll", 2 "&Ja", 3 "&Nej"
    const SCase cases[] = {
        {1, 4, 2,
         "Det finns fel i tamrellskontrollen som bör rättas innan signering. Vill du ändå skicka in för signering?",
         true, false},
        {0, 1, 3, "Det finns varningar i tamrellskontrollen. Vill du ändå skicka in för signering?", false, false},
        {0, 1, 1, "Det finns varningar i tamrellskontrollen. Vill du ändå skicka in för signering?", false, true},
        {0, 0, 0, nullptr, true, false},
    };
    // Errors outrank warnings: with 1 error and 4 warnings the question speaks of errors. Button 1
    // stops the signing but asks for the check to be opened, while button 3 just stops.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.answer);
        errors = c.errors;
        warnings = c.warnings;
        presenter.boxes.clear();
        if (c.answer)
            presenter.answers = {c.answer};
        const SSigningCheckResult result = CheckBeforeSigning(ESigningDocument::AnnualReport, facts);
        EXPECT_EQ(result.mayGoOn, c.goesOn);
        EXPECT_EQ(result.openCheck, c.openCheck);
        // Has to be an ASSERT, since boxes[0] is read below and must exist.
        ASSERT_EQ(presenter.boxes.size(), c.text ? 1u : 0u);
        if (c.text)
        {
            EXPECT_EQ(presenter.boxes[0].text, c.text);
            EXPECT_EQ(presenter.boxes[0].escapeResult, 3);
        }
    }
    // Three errors would raise a question for the annual report. The minutes go on with no box
    // answered, and the counter at 0 shows that the findings were not even fetched.
    counts = 0;
    errors = 3;
    EXPECT_TRUE(CheckBeforeSigning(ESigningDocument::MeetingMinutes, facts).mayGoOn);
    EXPECT_EQ(counts, 0) << "the minutes are sent without the closing check";
}
} // namespace
