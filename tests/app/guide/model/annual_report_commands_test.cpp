#include "app/guide/model/annual_report_commands.h"

#include <gtest/gtest.h>

#include "closing/bokf_data.h"
#include "tests/report/ctrl/report_ctrl_test_support.h"

namespace {

const std::string kTemplate = DefinitionText(
    "\\MALLFIL", "\\K2TAMRELL", Heading("A", "Std", "Förvaltningsberättelse", "\\K2ALT") + Heading("B", "Std", "Noter", "\\K2ALT"));

class AnnualReportCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closing.SetRegime(2);
        WriteFileAtomically(where.GetTemplateFilePath("ardokk2.mal"), kTemplate);
        ASSERT_TRUE(report.LoadTemplateAndCreateData());
        report.ApplyTemplate();
        ASSERT_TRUE(report.SaveDataIfModified());
        ASSERT_TRUE(FileExists(DataPath()));
        bokf.Clear();
    }
    std::string DataPath() const { return where.GetBinFilePath("ArDok.bin"); }

    CTestLocations where;
    CFakeReportClosing closing;
    CScopedReportClosing installed{&closing};
    CRecordingPresenter boxes;
    CScopedMessagePresenter shown{&boxes};
    CReportCtrl report{&where};
    CBokfData bokf;
};

} // namespace

TEST(AnnualReportFiles, TemplateFileAndCopyNames)
{
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog", 2), "/data/prog/mall/K2ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", 3), "/data/prog/mall/K3ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", 0), "/data/prog/mall/ArDok.usr");
    EXPECT_EQ(AnnualReportTemplateFileName("/data/prog/", -1), "/data/prog/mall/ArDok.usr");
    EXPECT_EQ(DeletedReportCopyPath("/d/556000-0001", "556000-0001", "2024-12-31"),
              "/d/556000-0001/Dokument/Årsredovisning 556000-0001 2024-12-31 Elektronisk inlämning.rtf");
}

TEST_F(AnnualReportCommandsTest, DeleteStartsAnewFromTheTemplate)
{
    bokf.m_startGuideB = 1;
    std::vector<std::string> copies;
    const auto copy = [&](const std::string& path) {
        copies.push_back(path);
        return true;
    };
    ASSERT_TRUE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", copy));
    EXPECT_EQ(copies, (std::vector<std::string>{where.root + "/kopia.rtf"}));
    EXPECT_TRUE(report.HasNoDataDoc());
    EXPECT_TRUE(report.HasTemplateDoc());
    EXPECT_FALSE(FileExists(DataPath()));
    EXPECT_EQ(bokf.m_startGuideA.GetValue(), 0);
    EXPECT_EQ(bokf.m_startGuideB.GetValue(), 0);
    EXPECT_TRUE(bokf.IsModified());
}

TEST_F(AnnualReportCommandsTest, NoMarkerNoCopyAndAFailedCopyKeepsTheReport)
{
    int copies = 0;
    // Without a marker the path is not used.
    const auto fails = [&](const std::string&) {
        ++copies;
        return false;
    };
    bokf.m_startGuideA = 1;
    EXPECT_FALSE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", fails));
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(report.HasNoDataDoc());
    EXPECT_TRUE(FileExists(DataPath()));
    EXPECT_EQ(bokf.m_startGuideA.GetValue(), 1);

    bokf.m_startGuideA = 0;
    EXPECT_TRUE(DeleteAnnualReport(bokf, report, where.root + "/kopia.rtf", fails));
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(report.HasNoDataDoc());
}
