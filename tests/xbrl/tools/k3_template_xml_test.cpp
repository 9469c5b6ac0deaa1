/*
 * Reads the template XML into documents, parts, rows and cells and checks the values that are easy
 * to get wrong: absent numbers, empty ids and the order of type and decimals. The 2021 flag
 * changes how an amount with decimals is typed. Broken input must give a message with the file
 * name, and a line where one is known, and leave the caller's list as it was.
 */
#include "xbrl/tools/k3_template_xml.h"

#include <gtest/gtest.h>

namespace {

using namespace xbrl::tools;

const std::string kFile = TAMRELL_TEST_DATA_DIR "/xbrl/k3/k3_template.xml";

TEST(K3TemplateXml, DocumentsPartsRowsAndCells)
{
    std::vector<CK3Dokument> documents;
    std::string error;
    ASSERT_TRUE(ReadK3TemplateXml(kFile, false, documents, error)) << error;
    // An ASSERT, since the checks below index into the list and must not run on a shorter one.
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(documents[0].level, 1);
    EXPECT_EQ(documents[0].id, "NotStalldaSakerheter");
    EXPECT_EQ(documents[1].level, -1); // no children: still a record
    EXPECT_TRUE(documents[1].parts.empty());
    EXPECT_EQ(documents[2].level, 0); // no number reads as 0
    ASSERT_EQ(documents[0].parts.size(), 2u);
    const CK3DokumentPart& table = documents[0].parts[0];
    EXPECT_TRUE(table.isTable);
    EXPECT_TRUE(documents[0].parts[1].isTextBlock);
    // A column without a period keeps its place as an empty string, so index and column number
    // stay in step.
    EXPECT_EQ(table.columnPeriods, (std::vector<std::string>{"NoPeriod", "YearZero", ""}));
    ASSERT_EQ(table.rows.size(), 5u);
    const K3PartRow& data = table.rows[1];
    EXPECT_EQ(data.cells[1].contentType, "TAL2"); // decimals after the type
    EXPECT_EQ(data.cells[1].declaredContentType, "Amount");
    EXPECT_EQ(data.cells[2].contentType, "Amount"); // decimals before the type
    EXPECT_FALSE(data.mixedIds);                    // one Id, an empty one
    EXPECT_EQ(data.GetRowId(), "");                 // the last Id given was empty
    EXPECT_TRUE(table.rows[2].mixedIds);
    EXPECT_EQ(table.rows[2].GetRowId(), "");
    EXPECT_TRUE(table.rows[3].isPlaceholder);

    std::vector<CK3Dokument> modern;
    ASSERT_TRUE(ReadK3TemplateXml(kFile, true, modern, error));
    EXPECT_EQ(modern[0].parts[0].rows[1].cells[1].contentType, "Amount"); // 2021: two decimals stay amounts

    // A copy, because the call below fills in fields and table is a const reference into the list.
    CK3DokumentPart part = table;
    ComputeUniformContentType(part);
    EXPECT_TRUE(part.uniformContentType);
    EXPECT_EQ(part.columnContentTypes[1], "TAL2");
    // Type names match in any letter case, and a type with no report counterpart, such as
    // "Formula", falls back to "TEXT".
    EXPECT_EQ(GetReportCellType("tal2"), "TAL2");
    EXPECT_EQ(GetReportCellType("SelectBox"), "CHOICELIST");
    EXPECT_EQ(GetReportCellType("Formula"), "TEXT");
}

TEST(K3TemplateXml, DamagedFilesAddNothing)
{
    std::string rows;
    for (int i = 0; i < 201; ++i)
        rows += "<Row><RowType>Data</RowType></Row>\n";
    const std::pair<std::string, std::string> cases[] = {
        {"<ArrayOfAnnualReportDocument><A>", "k3.xml, rad 1: filen är inte giltig XML."},
        {"<Other/>", "k3.xml: rotelementet ArrayOfAnnualReportDocument saknas."},
        {"<ArrayOfAnnualReportDocument><D><Parts><P><Table><Rows>\n" + rows + "</Rows></Table></P></Parts></D></ArrayOfAnnualReportDocument>",
         "k3.xml, rad 202: tabellen har fler än 200 rader."},
    };
    for (const auto& [text, message] : cases)
    {
        // Starts with one document, so the size check catches both an added record and a cleared
        // list.
        std::vector<CK3Dokument> documents(1);
        std::string error;
        EXPECT_FALSE(ReadK3TemplateXmlText(text, "k3.xml", false, documents, error));
        EXPECT_EQ(error, message);
        EXPECT_EQ(documents.size(), 1u);
    }
}

} // namespace
