// The values of an annual report's data document by document, key and year,
// as the template upgrade and the submission data read them.

#include "report/values/visitor_get_data.h"

#include <gtest/gtest.h>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "tests/report/report_test_support.h"

namespace
{
// The members are built in the order they stand: the scope first, then the reference into its
// closing, then the document. The constructor body can therefore use the closing already, and the
// reference stays valid for as long as the fixture does.
struct CReportFixture
{
    CReportFixture()
    {
        // Framework 2, filed digitally, on template version 20.
        closing.SetRegime(2, true, 20);
        doc = std::make_unique<CReportDoc>("Data");
    }
    // Adds one heading with an alternative for each name and returns the active one for the test
    // to fill. No alternative is picked here: with "Inga" and "Några" the test below finds "Inga",
    // the first, selected.
    CReportAlt& AddHeading(const std::string& docId, const std::vector<std::string>& alternatives = {"A"})
    {
        auto heading = std::make_unique<CReportRub>("Rubrik " + docId);
        heading->m_docId = docId;
        for (const std::string& name : alternatives)
        {
            auto alt = std::make_unique<CReportAlt>(name);
            alt->m_regimeMarker = 2;
            heading->AddAlternative(std::move(alt));
        }
        // The raw pointer is taken before the move, which leaves the unique_ptr null. The document
        // owns the heading from then on, so the returned reference lives as long as the document.
        CReportRub* added = heading.get();
        doc->AppendHeading(std::move(heading));
        return *added->GetActiveAlt();
    }
    CReportTestScope scope;
    CFakeReportClosing& closing = scope.closing;
    std::unique_ptr<CReportDoc> doc;
};

std::string Value(const CVisitorGetData& data, const std::string& doc, const std::string& key, int year)
{
    std::string value;
    return data.GetDocumentValueForYear(doc, key, year, value) ? value : "<none>";
}

TEST(VisitorGetData, TablesGiveTheirValuesByRowCellAndColumnNames)
{
    CReportFixture f;
    CReportAlt& alt = f.AddHeading("NotX");
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", 0, 10, "");
    table->AddColumn("", 0, 10, "Aktuellt");
    table->AddColumn("", 0, 10, "Föregående");
    for (int i = 0; i < 4; ++i)
        table->AddRow();
    // A column's element name gives keys with the row number after a colon: "Namn:3" is the first
    // cell of row 3. Row 0 has a text there too, but "Namn:0" is expected to be missing; that row
    // has an element name of its own.
    table->GetColumn(0)->m_xbrlElement = "Lista#Namn";
    table->GetRow(0)->m_elementName = "Nettoomsattning";
    table->GetRow(0)->GetCell(0)->text = "Nettoomsättning";
    table->GetRow(0)->GetCell(1)->text = "100";
    table->GetRow(0)->GetCell(2)->text = "90";
    // The cell stands in the "Aktuellt" column, year 0, and is found there by its full name.
    // Without the ending "_Ingaende" the same 50 answers for year 1, as the opening balance of one
    // year is the closing balance of the year before.
    table->GetRow(1)->GetCell(1)->elementName = "Aktiekapital_Ingaende";
    table->GetRow(1)->GetCell(1)->text = "50";
    // The ending "Belopp" may be left out of the key: "Skuld" and "SkuldBelopp" both give 7 for
    // year 0.
    table->GetRow(2)->GetCell(1)->elementName = "SkuldBelopp";
    table->GetRow(2)->GetCell(1)->text = "7";
    table->GetRow(3)->GetCell(0)->text = "Företag AB";
    table->GetRow(3)->GetCell(1)->text = "#SUM#";
    alt.AddTable(std::move(table));

    CVisitorGetData data(true);
    data.VisitDoc(*f.doc);
    // The heading was added as "NotX", so this lookup shows that case does not matter.
    EXPECT_TRUE(data.HasDocument("notx"));
    EXPECT_FALSE(data.HasDocument("NotY"));
    // key, year, expected
    const std::tuple<const char*, int, const char*> cases[] = {
        {"Nettoomsattning", 0, "100"},     {"nettoomsattning", 1, "90"},
        {"Aktiekapital", 1, "50"},         {"Aktiekapital_Ingaende", 0, "50"},
        {"Skuld", 0, "7"},                 {"SkuldBelopp", 0, "7"},
        {"Namn:3", 0, "Företag AB"},       {"Namn:0", 0, "<none>"},
        {"Nettoomsattning", 2, "<none>"},
    };
    for (const auto& [key, year, expected] : cases)
        EXPECT_EQ(Value(data, "NotX", key, year), expected) << key << " " << year;
}

TEST(VisitorGetData, TextsBlocksAndAlternativesInEitherLanguage)
{
    CReportFixture f;
    auto text = std::make_unique<CRepText>();
    text->SetElementName("AllmantVerksamheten");
    text->SetSwedishText("Rad ett\r\nRad två");
    text->SetEnglishText("Line one");
    f.AddHeading("S0020").AddText(std::move(text));

    CReportAlt& free = f.AddHeading("S1910", {"Inga", "Några"});
    free.AddText(std::make_unique<CRepText>());
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", 0, 10, "");
    table->AddColumn("", 0, 10, "");
    table->AddRow();
    table->AddRow();
    table->GetRow(0)->GetCell(0)->text = "a";
    table->GetRow(0)->GetCell(1)->text = "b";
    table->GetRow(1)->GetCell(1)->text = "c\r\nd";
    free.AddTable(std::move(table));

    // The language is fixed when the visitor is made, so two visitors read the same document.
    CVisitorGetData swedish(true), english(false);
    swedish.VisitDoc(*f.doc);
    english.VisitDoc(*f.doc);
    // The line break in the text comes out as a backslash and an n, two characters, which keeps
    // the value on one line.
    EXPECT_EQ(Value(swedish, "S0020", "AllmantVerksamheten", 0), "Rad ett\\nRad två");
    EXPECT_EQ(Value(english, "S0020", "AllmantVerksamheten", 0), "Line one");
    // Tabs part the cells and real line breaks part the rows, while a break inside a cell is
    // written as backslash and n. Row 0 gives "a", tab, "b"; row 1 has an empty first cell and so
    // begins with its tab.
    EXPECT_EQ(Value(swedish, "S1910", "ValuesS1910", 0), "a\tb\n\tc\\nd");
    // The cells were given their Swedish text alone. In English the four cells are empty, but the
    // separators of two rows with two cells remain.
    EXPECT_EQ(Value(english, "S1910", "ValuesS1910", 0), "\t\n\t");
    EXPECT_EQ(Value(swedish, "S1910", "SelectedAlternativS1910", 0), "Inga");
    // An empty body text leaves nothing.
    EXPECT_EQ(Value(swedish, "S1910", "_S1910Txt", 0), "<none>");
}

TEST(VisitorGetData, AReportWithoutDataGivesNothing)
{
    CReportTestScope scope;
    CReportCtrl report;
    EXPECT_EQ(CollectReportValues(report, true), nullptr);
}
} // namespace
