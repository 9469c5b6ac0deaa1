#include "app/guide/model/basic_data_apply.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "report/model/report_closing.h"

using namespace basic_data;

namespace {

// Records the questions and answers with a fixed button.
struct CAsk
{
    int answer = 1;
    std::vector<std::string> questions;
    std::vector<std::string> buttons;
    AskFunction Function()
    {
        return [this](const std::string& question, const std::string& choice) {
            questions.push_back(question);
            buttons.push_back(choice);
            return answer;
        };
    }
};

std::string Text(const CPDate& date)
{
    std::string out;
    return date.IsValid() ? date.FormatText(out, 2, '-') : out;
}

} // namespace

// The questions and flags follow the order of the checks: a new digital
// submission first, then an equal regime, then K2/K3 on either side, then a
// report to keep or remove.
TEST(RegimeChange, QuestionsAndFlags)
{
    struct Case
    {
        int earlierRegime, newRegime;
        bool earlierDigital, newDigital, reportExists;
        int answer;
        const char* question; // start of the question, empty for none
        const char* buttons;
        bool accepted, remove, statements, report;
    };
    const Case cases[] = {
        // Digital is new: OK rebuilds everything, Avbryt keeps the page.
        {2, 2, false, true, true, 1, "Om du byter uppställning till årsredovisning med digital inlämning kommer årsredovisning,",
         "&OK;&Avbryt", true, true, true, true},
        {2, 2, false, true, false, 1, "Om du byter uppställning till årsredovisning med digital inlämning kommer balans-",
         "&OK;&Avbryt", true, true, true, true},
        {2, 2, false, true, true, 2, "Om du byter", "&OK;&Avbryt", false, false, false, false},
        // Same regime, digital kept or dropped: no question.
        {3, 3, true, true, true, 1, "", "", true, false, false, false},
        {3, 3, true, false, true, 1, "", "", true, false, false, false},
        // K2 to K3 and from regime 0 to K2.
        {2, 3, false, false, true, 1, "Tamrellet du baserar på har ett annat regelverk. Årsredovisning,", "&OK;&Avbryt",
         true, true, true, true},
        {0, 2, false, false, false, 1, "Tamrellet du baserar på har ett annat regelverk. Balans-", "&OK;&Avbryt", true,
         true, true, true},
        {2, 3, false, false, false, 2, "Tamrellet du baserar på", "&OK;&Avbryt", false, false, false, false},
        // Neither K2 nor K3 (an older regime to the annual closing): keep,
        // remove or cancel when there is a report; accepted without one.
        {-1, 0, false, false, true, 1, "Tamrellet du baserar på har ett annat regelverk. Väljer du att behålla årsredovisningen  måste",
         "&Behåll årsredovisning;Ta bort årsredovisning;&Avbryt", true, false, true, false},
        {-1, 0, false, false, true, 2, "Tamrellet du baserar på har ett annat regelverk. Väljer",
         "&Behåll årsredovisning;Ta bort årsredovisning;&Avbryt", true, true, true, false},
        {-1, 0, false, false, true, 3, "Tamrellet du baserar på har ett annat regelverk. Väljer",
         "&Behåll årsredovisning;Ta bort årsredovisning;&Avbryt", false, false, false, false},
        {-1, 0, false, false, false, 1, "", "", true, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.earlierRegime) + "->" + std::to_string(c.newRegime) + " answer " +
                     std::to_string(c.answer));
        CAsk ask;
        ask.answer = c.answer;
        const SRegimeChange result = ConfirmRegimeChange(c.earlierRegime, c.newRegime, c.earlierDigital, c.newDigital,
                                                         c.reportExists, ask.Function());
        if (*c.question)
        {
            ASSERT_EQ(ask.questions.size(), 1u);
            EXPECT_EQ(ask.questions[0].rfind(c.question, 0), 0u) << ask.questions[0];
            EXPECT_EQ(ask.buttons[0], c.buttons);
        }
        else
            EXPECT_TRUE(ask.questions.empty());
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.removeReport, c.remove);
        EXPECT_EQ(result.recreateStatements, c.statements);
        EXPECT_EQ(result.recreateReport, c.report);
    }
}

class ApplyBasicDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.Clear();
        version.AttachRegime(&closing.m_framework);
        version.AttachDigitalFlag(&closing.m_digitalReport);
        values.name = "2024-12-31";
        values.start = "2024-01-01";
        values.fiscalEnd = values.periodEnd = "2024-12-31";
        values.previousStart[0] = "2023-01-01";
        values.previousEnd[0] = values.previousPeriodEnd[0] = "2023-12-31";
    }
    CBokfData closing;
    ArTemplateVersion version;
    SBasicDataValues values;
};

TEST_F(ApplyBasicDataTest, DigitalK3GetsTheNewestTemplateAndBothFlags)
{
    values.regime = 3;
    values.digital = 1;
    values.appendicesForIncomeStatement = true;
    values.english = true;
    closing.m_eFiling = 1;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_framework, 3);
    EXPECT_EQ(version.GetVersion(), 33);
    EXPECT_TRUE(closing.m_kFrameworkReport);
    EXPECT_TRUE(closing.m_digitalReport);
    // The old electronic filing field is cleared, yet the closing is filed
    // digitally: the submission asks the digital filing choice.
    EXPECT_TRUE(closing.IsDigitalFilingChosen());
    EXPECT_TRUE(closing.m_appendixListFlags[0]);
    EXPECT_FALSE(closing.m_appendixListFlags[1]);
    EXPECT_FALSE(closing.m_appendixListFlags[3]);
    EXPECT_EQ(closing.m_englishReport.GetValue(), 1);
    EXPECT_EQ(closing.m_eFiling.GetValue(), 0);
    EXPECT_EQ(static_cast<const std::string&>(closing.m_closingName), "2024-12-31");
    EXPECT_EQ(closing.m_closingType, 1);
    EXPECT_EQ(Text(closing.m_yearStart[0]), "2024-01-01");
    EXPECT_EQ(Text(closing.m_yearEnd[0]), "2024-12-31");
    EXPECT_EQ(Text(closing.m_periodEnd[0]), "2024-12-31");
    EXPECT_EQ(Text(closing.m_yearStart[1]), "2023-01-01");
    EXPECT_EQ(Text(closing.m_periodEnd[1]), "2023-12-31");
    EXPECT_EQ(Text(closing.m_yearStart[2]), "");
    EXPECT_TRUE(closing.IsModified());
}

TEST_F(ApplyBasicDataTest, PaperAndTheAnnualClosingRegimeClearTheDigitalFlags)
{
    closing.m_kFrameworkReport = true;
    closing.m_digitalReport = true;
    values.regime = 2;
    values.digital = 0;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_framework, 2);
    EXPECT_FALSE(closing.m_kFrameworkReport);
    EXPECT_FALSE(closing.m_digitalReport);
    EXPECT_FALSE(closing.IsDigitalFilingChosen());

    // Based on an earlier closing the digital report flag stays with paper,
    // but regime 0 clears it whatever the earlier closing had.
    closing.m_digitalReport = true;
    values.basedOnEarlier = true;
    ApplyBasicData(closing, version, values);
    EXPECT_TRUE(closing.m_digitalReport);
    values.regime = 0;
    values.digital = 1;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_framework, 0);
    EXPECT_FALSE(closing.m_kFrameworkReport);
    EXPECT_FALSE(closing.m_digitalReport);
}

TEST_F(ApplyBasicDataTest, InterimReportAndRecreationMarkersOfAnEarlierClosing)
{
    values.interim = true;
    values.periodEnd = "2024-06-30";
    values.previousPeriodEnd[0] = "2023-06-30";
    values.basedOnEarlier = true;
    values.oldElectronicFilingWasOn = true;
    values.earlierRegimeWasK2Small = true;
    values.regime = 3;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_closingType, 2);
    EXPECT_EQ(Text(closing.m_periodEnd[0]), "2024-06-30");
    EXPECT_EQ(Text(closing.m_yearEnd[0]), "2024-12-31");
    EXPECT_EQ(Text(closing.m_periodEnd[1]), "2023-06-30");
    EXPECT_EQ(closing.m_startGuideA.GetValue(), 1);
    EXPECT_EQ(closing.m_startGuideB.GetValue(), 1);

    // Staying with K2 sets no second marker; a new closing sets neither.
    closing.Clear();
    values.regime = 2;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_startGuideB.GetValue(), 0);
    closing.Clear();
    values.basedOnEarlier = false;
    values.regime = 3;
    ApplyBasicData(closing, version, values);
    EXPECT_EQ(closing.m_startGuideA.GetValue(), 0);
    EXPECT_EQ(closing.m_startGuideB.GetValue(), 0);
}

// Outside K3 the unit "T Euro" (6) is not offered: a new closing takes
// "Euro" (4) in its place; the other units and K3 keep theirs.
TEST(NewClosingUnits, TEuroBecomesEuroOutsideK3)
{
    const struct
    {
        int framework;
        int units[3];
        int expected[3];
    } cases[] = {
        {2, {6, 6, 6}, {4, 4, 4}},
        {0, {6, 1, 7}, {4, 1, 7}},
        {3, {6, 6, 1}, {6, 6, 1}},
    };
    for (const auto& c : cases)
    {
        CBokfData closing;
        closing.m_framework = c.framework;
        std::copy(std::begin(c.units), std::end(c.units), std::begin(closing.m_units));
        basic_data::ApplyNewClosingSettings(closing);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(closing.m_units[i], c.expected[i]) << c.framework << " " << i;
    }
}

// A new closing is stored on the current template files (generation 2, the
// one that takes the default templates of "mall"), whatever the earlier
// closing had; under K2 and K3 its size class starts at the smaller company.
TEST(NewClosingSettings, CurrentTemplatesAndTheSmallerCompanyUnderK2AndK3)
{
    const struct
    {
        int framework;
        int generation;
        int size;
        int expectedSize;
    } cases[] = {
        {2, 0, 1, 0},
        {3, 1, 1, 0},
        {0, 0, 1, 1},
        {1, 2, 1, 1},
        {3, 2, 0, 0},
    };
    for (const auto& c : cases)
    {
        CBokfData closing;
        closing.m_framework = c.framework;
        closing.m_templateGeneration = c.generation;
        closing.m_classification.size = c.size;
        closing.SetModified(false);
        basic_data::ApplyNewClosingSettings(closing);
        EXPECT_EQ(closing.m_templateGeneration, 2) << c.framework;
        EXPECT_EQ(closing.m_classification.size, c.expectedSize) << c.framework;
        EXPECT_EQ(closing.IsModified(), c.generation != 2 || c.size != c.expectedSize) << c.framework;
    }
}

// Only the digitally filed reports on the two templates the submission no
// longer takes are upgraded when a new closing is made from them.
TEST(DigitalTemplateUpgrade, OnlyTheRetiredDigitalTemplatesNeedIt)
{
    struct SCase
    {
        int regime;
        int version;
        bool digital;
        bool needed;
    };
    const SCase cases[] = {
        {2, 20, true, true},   {3, 31, true, true},   {2, 21, true, false}, {3, 33, true, false},
        {2, 20, false, false}, {3, 31, false, false}, {0, 20, true, false},
    };
    for (const SCase& c : cases)
    {
        bool digital = c.digital;
        ArTemplateVersion version(&digital);
        version.SetVersion(c.version);
        version.SetRegime(c.regime);
        EXPECT_EQ(basic_data::DigitalTemplateNeedsUpgrade(version), c.needed)
            << c.regime << " " << c.version << " " << c.digital;
    }
}
