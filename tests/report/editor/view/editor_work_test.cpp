#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "closing/settings/start_data.h"
#include "report/editor/view/editor_work.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
#include "tests/report/editor/view/ar_dlg_harness.h"
#include "util/file/file_ops.h"

namespace
{
// A report controller over a closing folder without "ArDok.bin" and a
// template of two headings.
class CreateReportFromTemplateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ardlgtest::WriteTwoHeadingTemplate(where);
    }

    CTestLocations where;
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
};

TEST_F(CreateReportFromTemplateTest, YesMakesAChangedReportOfEveryTemplateHeading)
{
    CReportCtrl report(&where);
    boxes.answers = {1};
    ASSERT_TRUE(CreateReportFromTemplate(report));
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("ingen årsredovisning"), std::string::npos) << boxes.texts[0];
    CReportDoc* data = report.GetDataDoc();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetDataFlag(), 1);
    ASSERT_EQ(data->GetHeadingCount(), 2);
    EXPECT_EQ(data->GetHeading(0)->GetName(), "Förvaltningsberättelse");
    EXPECT_EQ(data->GetHeading(1)->GetName(), "Balansräkning");
    // A new report is saved with the closing.
    EXPECT_TRUE(report.IsDataModified());
    // A second call finds the report and asks nothing.
    EXPECT_TRUE(CreateReportFromTemplate(report));
    EXPECT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(report.GetDataDoc(), data);
}

TEST_F(CreateReportFromTemplateTest, NoOrAMissingTemplateLeavesTheClosingWithoutAReport)
{
    {
        CReportCtrl report(&where);
        boxes.answers = {2};
        EXPECT_FALSE(CreateReportFromTemplate(report));
        EXPECT_EQ(report.GetDataDoc(), nullptr);
    }
    where.templateName = "finns_inte.mal";
    boxes.texts.clear();
    CReportCtrl report(&where);
    boxes.answers = {1};
    EXPECT_FALSE(CreateReportFromTemplate(report));
    EXPECT_EQ(report.GetDataDoc(), nullptr);
    for (const std::string& text : boxes.texts)
        EXPECT_EQ(text.find("ingen årsredovisning"), std::string::npos) << "no question without a template";
}
} // namespace

// A closing without a report gets one only when it may be changed: open,
// not read-only, and its annual report unlocked or unlocked by the user. A
// read-only closing is not asked at all: a report it could not save would
// be lost.
TEST(MayCreateReportTest, OnlyAClosingThatMayBeChangedGetsAReport)
{
    struct SCase
    {
        bool open;
        int readWrite;
        bool locked;
        int unlockAnswer; // 1 yes, 2 no
        bool expected;
        std::size_t questions;
    };
    const SCase cases[] = {
        {true, 1, false, 2, true, 0}, {true, 1, true, 1, true, 1},   {true, 1, true, 2, false, 1},
        {true, 0, false, 1, false, 0}, {true, 0, true, 1, false, 0}, {false, 1, false, 1, false, 0},
    };
    for (const SCase& c : cases)
    {
        CRecordingPresenter boxes;
        CScopedMessagePresenter shown{&boxes};
        boxes.answers = {c.unlockAnswer};
        CKHAppData start;
        start.m_readWrite = c.readWrite;
        CAppSettings::Get().SetStartData(&start);
        CBokfData closing;
        closing.SetOpen(c.open);
        closing.m_reportLocked = c.locked ? 1 : 0;
        EXPECT_EQ(MayCreateReport(closing), c.expected) << c.readWrite << c.locked << c.unlockAnswer;
        EXPECT_EQ(boxes.texts.size(), c.questions);
        CAppSettings::Get().SetStartData(nullptr);
    }
}
