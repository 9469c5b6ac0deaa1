// The submission's collection sends the columns the printed report shows.

#include "online/pdf/printed_columns.h"

#include <gtest/gtest.h>

#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "report/values/visitor_get_data.h"
#include "tests/report/report_test_support.h"

namespace
{
// A label column and two amount columns under these headings.
CRepTabell Table(const char* second, const char* third, const char* secondValue, const char* thirdValue)
{
    CRepTabell table(0);
    table.AddColumn("Post", 63040, 10, "");
    table.AddColumn(second, 63043, 10, "Aktuellt");
    table.AddColumn(third, 63043, 10, "Föregående");
    table.AddRow();
    table.GetRow(0)->GetCell(0)->text = "Bolag A";
    table.GetRow(0)->GetCell(1)->text = secondValue;
    table.GetRow(0)->GetCell(2)->text = thirdValue;
    return table;
}

TEST(PrintedColumns, FirstYearAndEmptyColumnsOfTupleTables)
{
    using V = std::vector<bool>;
    // The first two columns stay in each case; the third is what varies. With no previous year its
    // heading decides, and the column goes although it holds "7". In a digital tuple table the
    // value decides, and "0-0" counts as zero just as "0" does in the collection test below.
    const struct
    {
        const char* name;
        const char* heading;
        bool digital;
        bool previousYear;
        const char* thirdHeading;
        const char* thirdValue;
        V expected;
    } cases[] = {
        {"two years: every column", "NotLan", true, true, "Föregående år", "7", V{1, 1, 1}},
        {"first year: no previous-year column", "NotLan", true, false, "Föregående år", "7", V{1, 1, 0}},
        {"an ordinary note keeps an empty column", "NotLan", true, true, "Andel", "0", V{1, 1, 1}},
        {"a digital tuple table drops a zero column", "FusionBolagTuple", true, true, "Andel", "0-0", V{1, 1, 0}},
        {"not digital: the tuple table keeps it", "FusionBolagTuple", false, true, "Andel", "0", V{1, 1, 1}},
    };
    for (const auto& c : cases)
    {
        STableColumnQuestion question;
        question.regime = 3;
        question.digital = c.digital;
        // A version goes with digital filing; without it the question carries -1.
        question.version = c.digital ? 33 : -1;
        question.headingName = c.heading;
        question.hasPreviousYear = c.previousYear;
        EXPECT_EQ(PrintedColumnsOf(Table("Belopp", c.thirdHeading, "10", c.thirdValue), question), c.expected)
            << c.name;
    }
}

// Installed, the rule keeps a digital tuple table's zero column out of the
// collected values.
TEST(PrintedColumns, TheCollectionSendsOnlyPrintedColumns)
{
    CReportTestScope scope;
    // The closing gets the same regime, digital choice and version as the digital cases of the
    // test above, so the same rule outcome is expected here.
    scope.closing.SetRegime(3, true, 33);
    // The rule is shared by the whole process. It has to be in place before VisitDoc, which
    // collects the values.
    SetTableColumnRule(PrintedColumnsOf);
    CReportDoc doc("Data");
    auto heading = std::make_unique<CReportRub>("Fusion");
    heading->m_docId = "FusionBolagTuple";
    heading->m_level = 1;
    auto alt = std::make_unique<CReportAlt>("A");
    alt->m_regimeMarker = 3;
    // The alternative must be in the heading before GetActiveAlt is used below to add the table.
    heading->AddAlternative(std::move(alt));
    // "Andel" holds "0" in a digital tuple table and is to be dropped, while "Belopp" with "10"
    // stays.
    auto table = std::make_unique<CRepTabell>(Table("Belopp", "Andel", "10", "0"));
    table->GetColumn(0)->m_xbrlElement = "FusionBolagNamn";
    table->GetColumn(1)->m_xbrlElement = "FusionBolagBelopp";
    // The column to be dropped gets an element name as well, so its absence from the result is the
    // rule's doing and not that of a missing name.
    table->GetColumn(2)->m_xbrlElement = "FusionBolagAndel";
    heading->GetActiveAlt()->AddTable(std::move(table));
    doc.AppendHeading(std::move(heading));

    SSubmissionFacts facts;
    // Index 0 is the current year, 2024, and index 1 the year before.
    for (int k = 0; k < 2; ++k)
    {
        facts.periodStart[k] = k == 0 ? "2024-01-01" : "2023-01-01";
        facts.periodEnd[k] = k == 0 ? "2024-12-31" : "2023-12-31";
    }
    SGetDataSwitches switches;
    switches.buildMode = true;
    CVisitorGetData data(switches, facts);
    data.VisitDoc(doc);
    // Taken out as soon as the values are collected, so later tests run without the rule.
    SetTableColumnRule(nullptr);
    std::string value;
    // Finding the amount shows that the table was collected at all; without this the loop below
    // would also pass on an empty list.
    EXPECT_TRUE(data.GetDocumentValueForYear("FusionBolagTuple", "FusionBolagBelopp:0", 0, value));
    EXPECT_EQ(value, "10");
    for (const CDocumentValues& v : data.DocumentValues())
        EXPECT_EQ(v.Key.find("FusionBolagAndel"), std::string::npos) << v.Key;
}
} // namespace
