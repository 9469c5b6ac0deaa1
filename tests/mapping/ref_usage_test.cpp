// How often each group reference is used: row by row or cell by cell as
// the headings say, per year by the columns' periods in any letter case.
#include <gtest/gtest.h>

#include <memory>

#include "mapping/ref_usage.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace {

// A table with the given column periods; row r's references (row level)
// or cell references (cell level) from the lists.
std::unique_ptr<CRepTabell> Table(const std::vector<std::string>& periods)
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Text", 0, 40, "");
    for (const std::string& period : periods)
        table->AddColumn(period, 1, 20, period);
    return table;
}

CRepTabellRad& Row(CRepTabell& table)
{
    table.AddRow();
    return *table.GetRow(table.GetRowCount() - 1);
}

CReportRub& Heading(CReportDoc& document, const std::string& name, int rowLevel)
{
    auto heading = std::make_unique<CReportRub>(name);
    heading->m_linkRowLevel = rowLevel;
    heading->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
    CReportRub& own = *heading;
    document.AppendHeading(std::move(heading));
    return own;
}

TEST(RefUsageTest, RowLevelCountsOncePerYearAndCellLevelByColumn)
{
    CReportDoc document("Data");
    CReportRub& rows = Heading(document, "Rader", 1);
    auto both = Table({"Aktuellt", "FÖREGÅENDE"});
    Row(*both).m_linkReference = "R";
    Row(*both).m_linkReference = "R";
    Row(*both).m_linkReference = "";
    auto neither = Table({"Budget"});
    Row(*neither).m_linkReference = "N";
    rows.GetActiveAlt()->AddTable(std::move(both));
    rows.GetActiveAlt()->AddTable(std::move(neither));

    // A sub-heading mapped cell by cell inside the row-level heading.
    auto cells = std::make_unique<CReportRub>("Celler");
    cells->m_linkRowLevel = 0;
    cells->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
    auto cellTable = Table({"aktuellt", "Föregående", "Annan"});
    CRepTabellRad& row = Row(*cellTable);
    row.GetCell(1)->linkRowReference = "C";
    row.GetCell(2)->linkRowReference = "C";
    row.GetCell(3)->linkRowReference = "X";
    Row(*cellTable).GetCell(1)->linkRowReference = "c";
    cells->GetActiveAlt()->AddTable(std::move(cellTable));
    rows.AddSubHeading(std::move(cells));

    // The next heading counts by its own flag again.
    CReportRub& after = Heading(document, "Efter", 1);
    auto afterTable = Table({"Aktuellt"});
    Row(*afterTable).m_linkReference = "R";
    Row(*afterTable).GetCell(1)->linkRowReference = "ignored";
    after.GetActiveAlt()->AddTable(std::move(afterTable));

    CRefUsage current{{"stale", 3}};
    CRefUsage previous;
    CRepVisitorKopplingRef visitor(current, previous);
    visitor.VisitDoc(document);
    EXPECT_EQ(current, (CRefUsage{{"R", 3}, {"C", 1}, {"c", 1}}));
    EXPECT_EQ(previous, (CRefUsage{{"R", 2}, {"C", 1}}));
}

TEST(RefUsageTest, TheTableBeingEditedCountsInItsNewMode)
{
    CReportDoc document("Data");
    CReportRub& heading = Heading(document, "Rader", 1);
    auto table = Table({"Aktuellt"});
    CRepTabellRad& row = Row(*table);
    row.m_linkReference = "R";
    row.GetCell(1)->linkRowReference = "C";
    const CRepTabell* edited = table.get();
    heading.GetActiveAlt()->AddTable(std::move(table));
    CRefUsage current, previous;
    {
        CRepVisitorKopplingRef visitor(current, previous, edited, false);
        visitor.VisitDoc(document);
    }
    EXPECT_EQ(current, (CRefUsage{{"C", 1}}));
    RaiseUsage(current, "C");
    LowerUsage(current, "C");
    LowerUsage(current, "C");
    EXPECT_TRUE(current.empty()) << "a count of 0 leaves the map";
}

} // namespace
