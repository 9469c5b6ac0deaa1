#include "xbrl/tools/doublet_marker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using xbrl::tools::RunXbrlTool;

const std::string kData = TAMRELL_TEST_DATA_DIR "/xbrl/";

class CTexts : public CRepVisitorAllData
{
public:
    void VisitTabell(CRepTabell& table) override
    {
        for (int j = 0; j < table.GetRowCount(); ++j)
            for (int i = 1; i < table.GetColumnCount(); ++i)
                cells.push_back(table.GetCellText(i, j));
    }
    void VisitText(CRepText& text) override { texts.push_back(text.GetSwedishText()); }
    std::vector<std::string> cells, texts;
};

// By hand over the fixture: "Nettoomsattning" in the current-year column of
// both tables is duplicate 1, its previous-year cell has no duplicate and
// is emptied; the text element used three times carries the number given
// last (3); "BalanseratResultat" once a year has none.
TEST(DoubletMarker, NumbersDuplicatesInTextsAndCells)
{
    const std::string output = testing::TempDir() + "marked.mal";
    std::string out, err;
    ASSERT_EQ(RunXbrlTool({"markdoublets", "-m", kData + "doublets.mal", "-b", kData + "golden/brrr_br.mal", "-r",
                           kData + "golden/brrr_rr.mal", "-o", output},
                          out, err),
              0)
        << err;
    EXPECT_EQ(out, ""); // no statement row is a duplicate
    CReportCtrl report;
    ASSERT_TRUE(report.LoadTemplate(output));
    CTexts texts;
    report.GetTemplateDoc()->Accept(texts);
    EXPECT_EQ(texts.cells, (std::vector<std::string>{"1", "", "", "", "1", ""}));
    EXPECT_EQ(texts.texts, (std::vector<std::string>{"3", "3", "3"}));
    std::remove(output.c_str());

    EXPECT_EQ(RunXbrlTool({"markdoublets", "-m", kData + "doublets.mal", "-b", "/nonexistent/br.mal", "-r",
                           kData + "golden/brrr_rr.mal", "-o", output},
                          out, err),
              1);
    EXPECT_NE(err.find("Kan inte läsa '/nonexistent/br.mal'."), std::string::npos);
}

} // namespace
