#include <gtest/gtest.h>

#include "report/editor/view/editor_work.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"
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
        WriteFileAtomically(where.GetTemplateFilePath(where.templateName),
                            DefinitionText("\\MALLFIL", "\\K2TAMRELL",
                                           Heading("Förvaltningsberättelse", "Std", "Text A", "\\K2ALT") +
                                               Heading("Balansräkning", "Std", "Text B", "\\K2ALT")));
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
