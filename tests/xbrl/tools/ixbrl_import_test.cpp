/*
 * Checks the import of an inline XBRL file into a report template. The tool is run on fixture
 * files, and its output is loaded again as a template and walked by a visitor that collects cells
 * and texts by element name. The second test makes sure that a failed run leaves no output file
 * behind.
 */
#include "xbrl/tools/ixbrl_import.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "util/file/file_ops.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using xbrl::tools::RunXbrlTool;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";

// Row element -> its cell texts; text element -> its Swedish text.
class CValues : public CRepVisitorAllData
{
public:
    void VisitTabell(CRepTabell& table) override
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
        {
            std::vector<std::string> texts;
            for (int i = 0; i < table.GetColumnCount(); ++i)
                texts.push_back(table.GetCellText(i, j));
            // Rows without an element name are passed over, and a later row with the same name
            // replaces the earlier one.
            if (!table.GetRow(j)->m_elementName.empty())
                rows[table.GetRow(j)->m_elementName] = texts;
        }
    }
    void VisitText(CRepText& text) override
    {
        if (!text.GetElementName().empty())
            texts[text.GetElementName()] = text.GetSwedishText();
    }
    std::map<std::string, std::vector<std::string>> rows;
    std::map<std::string, std::string> texts;
};

// The K2 template of the writer's fixture filled from a hand-made file in
// tkr: scaled amounts by column year, the opening-balance row moved to the
// current year, sum placeholders kept, text with its line break.
TEST(IxbrlImport, FillsTablesAndTexts)
{
    const std::string output = testing::TempDir() + "imported.mal";
    std::string out, err;
    ASSERT_EQ(RunXbrlTool({"import", "-m", kData + "golden/k2_template.mal", "-s", "3", kData + "import_facts.xhtml",
                           "-o", output},
                          out, err),
              0)
        << err;
    // The output gives the number of values first and then one line for each document.
    EXPECT_EQ(out, "Antal värden: 4\nDokument: AllmantVerksamheten\nDokument: Flerarsoversikt\nDokument: KassaflodesanalysAbstract\n");
    CReportCtrl report;
    ASSERT_TRUE(report.LoadTemplate(output));
    CValues values;
    report.GetTemplateDoc()->Accept(values);
    // The first cell is the row's heading, so the amounts start at the second. An element that was
    // not found would be added by operator[] as an empty list and fail the comparison.
    EXPECT_EQ(values.rows["Nettoomsattning"], (std::vector<std::string>{"Nettoomsättning", "1234", "-5", "", ""}));
    EXPECT_EQ(values.rows["LikvidaMedelVidPeriodensBorjan"], (std::vector<std::string>{"Ingående likvida medel", "0.7", ""}));
    EXPECT_EQ(values.rows["LikvidaMedelVidPeriodensSlut"],
              (std::vector<std::string>{"Likvida medel vid årets slut", "#SUM#", "#SUM#"}));
    // The line break comes back as CRLF, and the ampersand as a plain character.
    EXPECT_EQ(values.texts["AllmantVerksamheten"], "Rad ett\r\nrad två & tre");
    std::remove(output.c_str());
}

TEST(IxbrlImport, ADamagedFileWritesNothing)
{
    const std::string output = testing::TempDir() + "not_imported.mal";
    // A file left by an earlier run would make the FileExists checks below fail for the wrong
    // reason.
    std::remove(output.c_str());
    std::string out, err;
    EXPECT_EQ(RunXbrlTool({"import", "-m", kData + "golden/k2_template.mal", kData + "report_records.tsv", "-o", output},
                          out, err),
              1);
    EXPECT_NE(err.find("report_records.tsv', rad 1: filen är inte giltig XML"), std::string::npos) << err;
    EXPECT_FALSE(FileExists(output));
    // Here the facts are readable and the template is missing, and still nothing may be written.
    EXPECT_EQ(RunXbrlTool({"import", "-m", "/nonexistent/m.mal", kData + "import_facts.xhtml", "-o", output}, out, err), 1);
    EXPECT_FALSE(FileExists(output));
}

} // namespace
