#include "report/print/visitor/annual_report_printable.h"

#include "report/print/esigning.h"
#include "tests/report/print/visitor/report_fixture.h"

#include <gtest/gtest.h>

using namespace report_fixture;

namespace
{
class AnnualReportRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö.", "The business is run in Växjö.");
        CReportRub& notes = report.Heading("Noter", "Noter", 1, "S3000");
        notes.m_pageBreak = 1;
        CTestReport::Text(notes, "Redovisningsprinciper enligt K2.");
        SetAnnualReportPrintSource([this](CAnnualReportPrintSource& out) {
            out.report = &report;
            out.fields = &fields;
            return true;
        });
        RegisterAnnualReportPrinting(registry);
        options.ArsRedovisning.Vald = true;
        options.ArsRedovisning.DocumentList.selected = {true, false};
        options.ArsRedovisningEng.Vald = true;
        options.ArsRedovisningEng.DocumentList.selected = {true, true};
        context.annualReportLoaded = true;
        context.englishAvailable = true;
        folder = TempFolder("run");
    }
    void TearDown() override
    {
        SetAnnualReportPrintSource(nullptr);
        std::filesystem::remove_all(folder);
    }

    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    CPrintRunRegistry registry;
    PrintOptionSet options;
    CPrintRunContext context;
    std::filesystem::path folder;
};
} // namespace

// Both annual reports in one job, each with the documents its tab selects.
TEST_F(AnnualReportRun, SwedishAndEnglishWithTheirOwnDocuments)
{
    CPrintHandler job;
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, context), options, registry);
    ASSERT_TRUE(result.added);
    EXPECT_TRUE(result.missing.empty());
    ASSERT_TRUE(job.PreparePrinterPages(0, 0));
    std::string path = (folder / "ar.pdf").string();
    ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "ar.pdf"));
    const std::string text = RunCommand("pdftotext -layout '" + path + "' -");
    const std::size_t swedish = text.find("Verksamheten bedrivs i Växjö.");
    const std::size_t english = text.find("The business is run in Växjö.");
    ASSERT_NE(swedish, std::string::npos) << text;
    ASSERT_NE(english, std::string::npos) << text;
    EXPECT_LT(swedish, english);
    // The notes are deselected in Swedish only.
    EXPECT_EQ(text.substr(0, english).find("Redovisningsprinciper"), std::string::npos) << text;
    EXPECT_NE(text.find("Noter (en)"), std::string::npos) << text;
    // The report's own page header only: no title line of the job above it.
    EXPECT_EQ(text.find("Sida 1"), std::string::npos) << text;
}

TEST_F(AnnualReportRun, NothingWithoutALoadedReport)
{
    SetAnnualReportPrintSource(nullptr);
    CPrintHandler job;
    const CPrintRunResult result = AddPlannedReports(job, PlanPrintRun(options, context), options, registry);
    EXPECT_FALSE(result.added);
    EXPECT_EQ(result.missing.size(), 2u); // both languages named
}

// The copy for electronic signing: the signing flag of the run reaches the
// report, whose signatures then carry no dates of their own.
TEST(AnnualReportPrintable, TheSigningCopyPrintsAsOne)
{
    CScopedRules rules{2, -1, false};
    CTestReport report;
    CArFieldMan fields;
    CAnnualReportPrintSource source;
    source.report = &report;
    source.fields = &fields;
    report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
    CPrintDocumentList documents;
    documents.selected = {true};
    EXPECT_FALSE(MakeAnnualReportPrintable(source, documents, true)->Settings().eSignPrint);
    const CESigningPrintScope signing;
    EXPECT_TRUE(MakeAnnualReportPrintable(source, documents, true)->Settings().eSignPrint);
}
