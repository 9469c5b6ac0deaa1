/*
 * Checks what the annual report settings page asks, what it changes and what it hands back. A page
 * is built over the fixture's closing data, and a recording presenter answers its boxes from a
 * queue of button numbers, where 1 is yes, 2 no and 3 cancel, and keeps their texts. A refused
 * choice must leave the page as it was. Leave then brings the choices to the closing data and
 * works the report through the rebuilder, here a fake that counts. The closing data is shared by
 * the pages of one test, so a test sets the fields it depends on before it builds the next page.
 */
#include "company/ar_settings_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing/bokf_data.h"
#include "company/foretags_uppg_ar.h"
#include "tests/closing/closing_test_support.h"

namespace
{
// Builds nothing; the two counters tell whether leaving the page closed the report and opened it
// again.
class CFakeReport : public IReportRebuilder
{
public:
    bool HasReport() const override { return exists; }
    std::string GetDataFilePath() const override { return std::string(); }
    void CloseReport() override { ++closes; }
    // The comma counts the call first and then returns true, so opening does not fail here.
    bool OpenReport() override { return ++opens, true; }
    bool exists = true;
    int closes = 0;
    int opens = 0;
};

// Stands for a submission service that agrees whatever it is asked. The bool tells it whether to
// show its own note about services that are not set up.
const auto kAccepts = [](int, bool) { return true; };

class ArSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { closing.m_closingType = 1; }
    CRecordingPresenter presenter;
    // Holds a pointer to the presenter, so it is declared after it and destroyed before it.
    CScopedMessagePresenter scope{&presenter};
    CBokfData closing;
};
} // namespace

TEST_F(ArSettingsTest, RegimeQuestionsFollowWhetherTheReportExists)
{
    // The wording depends on two things, the regime being left or chosen and whether a report
    // exists. The asked field is just a part of the text, and each regime pair is tried with both
    // yes and no.
    struct Case
    {
        int framework;
        bool hasReport;
        int choose;
        int answer;
        const char* asked;
        bool accepted;
    } cases[] = {
        {1, true, 0, 1, "kontrollera årsredovisning och balans", true},
        {1, false, 0, 2, "Om du byter regelverk kontrollera balans- och resultaträkning.", false},
        {2, true, 3, 1, "kommer årsredovisning och balans- och resultaträkningen att skapas om.", true},
        {2, false, 3, 2, "Om du byter regelverk kommer balans- och resultaträkningen att skapas om.", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.asked);
        closing.m_framework = c.framework;
        CArSettingsPage page(closing, 1, c.hasReport);
        presenter.texts.clear();
        presenter.answers = {c.answer};
        EXPECT_EQ(page.ChooseRegime(c.choose), c.accepted);
        EXPECT_TRUE(presenter.Saw(c.asked));
        EXPECT_TRUE(presenter.Saw("OBS Tänk på att ta en säkerhetskopia"));
        // After no, the page must show the regime that the stored framework maps to, not the one
        // that was clicked.
        EXPECT_EQ(page.GetRegime(), c.accepted ? c.choose : RegimeFromFramework(c.framework));
    }
    // The regime already chosen asks nothing.
    closing.m_framework = 3;
    CArSettingsPage page(closing, 1, true);
    presenter.texts.clear();
    // True means that the chosen regime stands, not that something changed.
    EXPECT_TRUE(page.ChooseRegime(3));
    EXPECT_TRUE(presenter.texts.empty());
}

TEST_F(ArSettingsTest, K2MakesTheCompanySmallerAndLeavingK3DropsTEuro)
{
    closing.m_framework = 3;
    closing.m_classification.size = 1;
    closing.m_units[0] = 6; // T Euro
    closing.m_units[1] = 4;
    CArSettingsPage page(closing, 1, false);
    EXPECT_TRUE(page.CompanySizeEnabled());
    presenter.answers = {1};
    ASSERT_TRUE(page.ChooseRegime(2));
    // The smaller size is in the closing data at once, before any call of Leave.
    EXPECT_EQ(closing.m_classification.size, 0);
    EXPECT_FALSE(page.CompanySizeEnabled());
    // T Euro exists under K3 alone, so unit 6 falls back to plain Euro, while the second unit,
    // already Euro, is left as it is.
    EXPECT_EQ(GetAmountUnitText(page.m_units[0]), "Euro");
    EXPECT_EQ(GetAmountUnitText(page.m_units[1]), "Euro");
    EXPECT_EQ(page.MultiYearUnitLabel(), "Flerårsöversikt i:");
}

TEST_F(ArSettingsTest, DigitalFilingQuestionsAndWhatItFixes)
{
    closing.m_framework = 2;
    // Units and report kind start at values that digital filing does not allow, so that the choice
    // has something to correct.
    closing.m_units[0] = 5; // H Euro
    closing.m_units[2] = 4;
    closing.m_reportKind = 1;
    CArSettingsPage page(closing, 1, true);
    // A number that is no limited company's is asked about first.
    presenter.answers = {2};
    // The answer no ends the choice although the service would have agreed.
    EXPECT_FALSE(page.ChooseFilingForm(true, "802000-1111", kAccepts));
    EXPECT_TRUE(presenter.Saw("'802000-1111' verkar inte vara ett organisationsnummer för ett aktiebolag."));
    // Without the submission service the choice is refused with a message.
    presenter.texts.clear();
    // This number passes as a limited company's without a question, so the refusal comes from the
    // empty service.
    EXPECT_FALSE(page.ChooseFilingForm(true, "556677-8899", nullptr));
    EXPECT_TRUE(presenter.Saw("tjänsten för digital inlämning"));
    presenter.answers = {1};
    ASSERT_TRUE(page.ChooseFilingForm(true, "556677-8899", kAccepts));
    EXPECT_TRUE(page.IsDigital());
    EXPECT_EQ(GetAmountUnitText(page.m_units[0]), "kr");
    EXPECT_EQ(GetAmountUnitText(page.m_units[2]), "kr");
    EXPECT_EQ(page.GetReportType(), 0);
    // The report type was forced from 1 to 0 above, and while the form is digital it is locked:
    // the attempt returns false and shows a message.
    EXPECT_FALSE(page.ChooseReportType(1));
    EXPECT_TRUE(presenter.Saw("Denna inställning får inte ändras vid digital inlämning"));

    CFakeReport report;
    EXPECT_TRUE(page.Leave(&report));
    EXPECT_TRUE(closing.m_kFrameworkReport);
    EXPECT_TRUE(closing.m_digitalReport);
    // The one flag the submission, the check and the printing ask.
    EXPECT_TRUE(closing.IsDigitalFilingChosen());
    EXPECT_EQ(closing.m_eFiling.GetValue(), 0);
    EXPECT_EQ(closing.m_units[0], 0);
    // Going digital needs the report rebuilt: one close and one open. The counts are compared
    // again after the next Leave.
    EXPECT_EQ(report.opens, 1);
    EXPECT_EQ(report.closes, 1);

    // Back to paper keeping the report: nothing is built again.
    presenter.answers = {1};
    ASSERT_TRUE(page.ChooseFilingForm(false, "556677-8899", kAccepts));
    // Answer 1 keeps the existing report. Leave still clears the flags in the closing data, but
    // the open count stays at 1.
    EXPECT_FALSE(page.GetRecreate());
    EXPECT_TRUE(page.Leave(&report));
    EXPECT_FALSE(closing.m_kFrameworkReport);
    EXPECT_FALSE(closing.IsDigitalFilingChosen());
    EXPECT_EQ(report.opens, 1);
    // Cancel keeps the digital form.
    presenter.answers = {1};
    ASSERT_TRUE(page.ChooseFilingForm(true, "556677-8899", kAccepts));
    presenter.answers = {3};
    // Cancel returns false, and the page stays digital as chosen just before.
    EXPECT_FALSE(page.ChooseFilingForm(false, "556677-8899", kAccepts));
    EXPECT_TRUE(page.IsDigital());
}

TEST_F(ArSettingsTest, OnlyLimitedCompaniesFileAndOnlyUnderK2OrK3)
{
    closing.m_framework = 2;
    // The stored flag says digital, but the second constructor argument, 3 here and 1 in the other
    // pages, is a company form that cannot file, so the page ignores the flag.
    closing.m_kFrameworkReport = true;
    CArSettingsPage partnership(closing, 3, false);
    EXPECT_FALSE(partnership.FilingFormShown());
    EXPECT_FALSE(partnership.IsDigital());

    closing.m_framework = 0;
    CArSettingsPage simplified(closing, 1, false);
    // The digital flag is still set from above, so the page has to turn the form off because of
    // the regime alone.
    simplified.ApplyRules();
    EXPECT_FALSE(simplified.FilingFormEnabled());
    EXPECT_FALSE(simplified.IsDigital());
    EXPECT_FALSE(simplified.MultiYearShown());
}

// "Digitalt" for a fiscal year that ends before the first one digital
// filing takes says so when it is chosen; later years choose it in silence.
TEST_F(ArSettingsTest, DigitalFilingForAnEarlyYearEndIsToldWhenChosen)
{
    const char* told = "Denna version stödjer inte slutdatum äldre än 2021-12-31.";
    // The last pair is the boundary: a year ending on 2021-12-31 itself is taken, so nothing is
    // told.
    for (const auto& [end, tells] : {std::pair{CPDateEx(2021, 6, 30), true}, std::pair{CPDateEx(2008, 12, 31), true},
                                     std::pair{CPDateEx(2021, 12, 31), false}})
    {
        // The pages of the loop work on the same closing data, so the regime and the flag are put
        // back in each round.
        closing.m_framework = 2;
        closing.m_kFrameworkReport = false;
        closing.m_yearEnd[0] = CDDate(end);
        CArSettingsPage page(closing, 1, true);
        presenter.texts.clear();
        presenter.answers = {1};
        ASSERT_TRUE(page.ChooseFilingForm(true, "556677-8899", kAccepts));
        EXPECT_EQ(presenter.Saw(told), tells) << end.ToText(2, '-');
        EXPECT_TRUE(page.IsDigital()) << "the report may still be printed for signing by hand";
    }
}

// "Digitalt" for a year that digital filing does not take: the year's
// message comes first, and the submission service, still asked, is told to
// leave out its note that the services are not set up (it would stand in
// front of the year's message); a later year asks it with the note.
TEST_F(ArSettingsTest, AnEarlyYearIsToldBeforeTheServicesCheckAndAlone)
{
    const char* told = "Denna version stödjer inte slutdatum äldre än 2021-12-31.";
    for (const auto& [end, early] : {std::pair{CPDateEx(2021, 6, 30), true}, std::pair{CPDateEx(2022, 6, 30), false}})
    {
        closing.m_framework = 2;
        closing.m_kFrameworkReport = false;
        closing.m_yearEnd[0] = CDDate(end);
        CArSettingsPage page(closing, 1, true);
        presenter.texts.clear();
        std::vector<bool> notes;
        size_t boxesBeforeService = 0;
        ASSERT_TRUE(page.ChooseFilingForm(true, "556677-8899", [&](int, bool tellNotSetUp) {
            notes.push_back(tellNotSetUp);
            // Counting the boxes inside the service call is what proves the order: one box already
            // shown for the early year, none for the later.
            boxesBeforeService = presenter.texts.size();
            return true;
        }));
        // The vector has a single element, so this also checks that the service is asked exactly
        // once.
        EXPECT_EQ(notes, std::vector<bool>{!early}) << end.ToText(2, '-');
        EXPECT_EQ(boxesBeforeService, early ? 1u : 0u) << end.ToText(2, '-');
        EXPECT_EQ(presenter.Saw(told), early) << end.ToText(2, '-');
        EXPECT_TRUE(page.IsDigital());
    }
}
