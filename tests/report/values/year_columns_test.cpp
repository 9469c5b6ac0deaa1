/*
 * Checks how table columns get their periods, such as "Aktuellt" and "Föregående", and how
 * placeholders in texts and cells are recognised as naming a value. The period tests build tables
 * with empty periods, put them in a heading's active alternative, run one of the two visitors over
 * the heading and read the periods back. One visitor goes by placeholders in the column headings,
 * the other by the alternative's title and the number of columns.
 */
#include <gtest/gtest.h>

#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "report/values/year_columns.h"

namespace
{
// Makes a table without rows, one column for each heading. The empty last argument is the period,
// so a period read back later was set by the visitor.
std::unique_ptr<CRepTabell> Table(const std::vector<std::string>& headings)
{
    auto table = std::make_unique<CRepTabell>(0);
    for (const std::string& heading : headings)
        table->AddColumn(heading, RepType::kAmount, 1000, "");
    return table;
}

std::vector<std::string> Periods(const CRepTabell& table)
{
    std::vector<std::string> periods;
    for (int i = 0; i < table.GetColumnCount(); ++i)
        periods.push_back(table.GetColumnPeriod(i));
    return periods;
}

// Gives null for a part that is not a table. The tests dereference the result at once, so the
// index must be that of a table.
CRepTabell* Part(CReportRub& heading, int index)
{
    return dynamic_cast<CRepTabell*>(heading.GetActiveAlt()->GetPart(index));
}

TEST(YearColumns, PlaceholdersAndTheTablesAfterThem)
{
    CReportRub heading("Resultaträkning");
    heading.SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
    CReportAlt* alt = heading.GetActiveAlt();
    alt->AddTable(Table({"", "#AKTÅR#", "#FGÅR#"}));
    // This table has no placeholders but as many columns as the one before it, three, and takes
    // over its periods. The next one has four columns, matches nothing learnt so far and stays
    // empty.
    alt->AddTable(Table({"", "", ""}));
    alt->AddTable(Table({"", "", "", ""}));
    // Two columns may share a period: "#AKTÅR#" and "#AKTÅRBR#" both give "Aktuellt", and the
    // column between them, without a placeholder, stays empty.
    alt->AddTable(Table({"", "#AKTÅR#", "", "#AKTÅRBR#"}));
    CRepVisitorUpdateVersionAktAR2AR visitor;
    visitor.VisitRub(heading);
    using V = std::vector<std::string>;
    EXPECT_EQ(Periods(*Part(heading, 0)), (V{"", "Aktuellt", "Föregående"}));
    EXPECT_EQ(Periods(*Part(heading, 1)), (V{"", "Aktuellt", "Föregående"}));
    EXPECT_EQ(Periods(*Part(heading, 2)), (V{"", "", "", ""}));
    EXPECT_EQ(Periods(*Part(heading, 3)), (V{"", "Aktuellt", "", "Aktuellt"}));
    EXPECT_EQ(Part(heading, 0)->GetColumnHeading(1, true), "#AKTÅR#"); // the heading stays

    // What one heading learnt does not serve the next one.
    CReportRub next("Balansräkning");
    next.SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
    next.GetActiveAlt()->AddTable(Table({"", "", ""}));
    // The same visitor is used again on purpose. The table has three columns like the first one
    // above, so periods kept from that heading would show up here.
    visitor.VisitRub(next);
    EXPECT_EQ(Periods(*Part(next, 0)), (V{"", "", ""}));
}

TEST(YearColumns, StandardPartsByTitle)
{
    // One alternative title with its column headings and the periods expected after the visit;
    // both lists have one entry for each column.
    struct CCase
    {
        const char* title;
        std::vector<std::string> headings;
        std::vector<std::string> periods;
    };
    // A title counts only together with enough columns: "Ekonomisk översikt" gets its five years
    // with six columns and nothing with five. "Medelantalet anställda, tabell" likewise needs
    // five, two for each year after the first.
    const CCase cases[] = {
        {"Ekonomisk översikt", {"", "", "", "", "", ""},
         {"", "Aktuellt", "Föregående", "FFöregående", "FFFöregående", "FFFFöregående"}},
        {"Ekonomisk översikt", {"", "", "", "", ""}, {"", "", "", "", ""}}, // one column short
        {"Medelantalet anställda, tabell", {"", "", "", ""}, {"", "", "", ""}},
        {"Medelantalet anställda, tabell", {"", "", "", "", ""},
         {"", "Aktuellt", "Aktuellt", "Föregående", "Föregående"}},
        {"Noterade andelar", {"", "", ""}, {"", "Aktuellt", "Aktuellt"}},
        {"likvida medel", {"", "", ""}, {"", "", ""}}, // titles are compared exactly
    };
    for (const CCase& c : cases)
    {
        CReportRub heading("Noter");
        heading.SetActiveAlt(std::make_unique<CReportAlt>(c.title));
        heading.GetActiveAlt()->AddTable(Table(c.headings));
        CRepVisitorUpdateVersionAktAR2ARSPECIAL visitor;
        visitor.VisitRub(heading);
        EXPECT_EQ(Periods(*Part(heading, 0)), c.periods) << c.title << " " << c.headings.size();
    }
}
} // namespace

#include "report/values/field_marks.h"

namespace
{
TEST(FieldMarks, PlaceholdersNamingAValue)
{
    CFormulaFieldUseTest test;
    // The name must fill the whole placeholder, spaces included, up to a "#" or, as in the next
    // case, a dot. "Soliditet" is therefore not found in "#Soliditet fg år#", nor in plain text
    // without the signs.
    EXPECT_TRUE(test.TextUsesFields("Soliditet #Soliditet fg år# %", {"Soliditet fg år"}));
    EXPECT_TRUE(test.TextUsesFields("#Nettoomsättning.Belopp#", {"Nettoomsättning"}));
    EXPECT_FALSE(test.TextUsesFields("#Soliditet fg år#", {"Soliditet"}));
    EXPECT_FALSE(test.TextUsesFields("Soliditet", {"Soliditet"}));
    auto table = Table({"", ""});
    table->AddRow();
    // The value looked for is the second placeholder of the cell, so the search must go on past
    // the first.
    table->SetCellText(1, 0, "#K1930#+#Kassalikviditet#");
    EXPECT_TRUE(test.TableUsesFields(*table, {"Kassalikviditet"}));
    EXPECT_FALSE(test.TableUsesFields(*table, {"Soliditet"}));
}
} // namespace
