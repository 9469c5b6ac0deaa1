// The values of an older digital annual report written into the newest
// template's report: texts, the row blocks of S1900/S1910, the statement of
// changes in equity and cells by key, with the sign filters and overwrite
// rules.

#include "report/templates/upgrade/insert_old_values.h"

#include <gtest/gtest.h>

#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_element.h"
#include "report/model/report_rub.h"
#include "tests/report/report_test_support.h"

namespace
{
// Regime numbers handed to the visitor. The tests below expect English texts to be written under 2
// and left out under 3.
constexpr int kK2 = 2;
constexpr int kK3 = 3;

// A heading with one alternative whose active body holds the given parts.
struct CHeadingFixture
{
    // The document id is the first half of the address of an old value: a test must pass the same
    // id to Set, or the visitor finds nothing for this heading.
    explicit CHeadingFixture(const std::string& docId)
    {
        heading = std::make_unique<CReportRub>("Rubrik");
        heading->m_docId = docId;
        heading->AddAlternative(std::make_unique<CReportAlt>("A"));
        // The heading's body is the active copy of its alternative.
        alt = heading->GetActiveAlt();
    }
    // An empty period stands for a column without one, such as the label column. The returned
    // reference lets a test prepare cells before Insert and read them after it.
    CRepTabell& AddTable(const std::vector<std::string>& periods, int rows)
    {
        auto table = std::make_unique<CRepTabell>(0);
        for (const std::string& period : periods)
            table->AddColumn("K", 0, 10, period);
        for (int i = 0; i < rows; ++i)
            table->AddRow();
        // Taken before the move below, which leaves the unique_ptr empty; the table itself stays
        // where it is, now held by the alternative.
        CRepTabell& result = *table;
        alt->AddTable(std::move(table));
        return result;
    }
    CRepText& AddText(const std::string& element)
    {
        auto text = std::make_unique<CRepText>();
        text->SetElementName(element);
        CRepText& result = *text;
        alt->AddText(std::move(text));
        return result;
    }
    // Visits this one heading without a document around it. Old values must be set before the
    // call, since a new visitor is built from them each time.
    void Insert(const COldReportValues& sv, const COldReportValues& en, int regime)
    {
        CVisitorInsertValuesx visitor(sv, en, regime);
        visitor.VisitRub(*heading);
    }
    std::unique_ptr<CReportRub> heading;
    // Not owned: it points into the heading, so it must not be used after the heading is gone.
    CReportAlt* alt = nullptr;
};

// Takes the column first and then the row, the reverse of the GetRow and GetCell calls inside.
std::string Cell(const CRepTabell& table, int column, int row)
{
    return table.GetRow(row)->GetCell(column)->text;
}

TEST(InsertOldValues, SmallRules)
{
    // The tab stands only between two non-empty parts, so a missing part leaves no stray
    // separator.
    EXPECT_EQ(JoinWithTab("", "b"), "b");
    EXPECT_EQ(JoinWithTab("a", ""), "a");
    EXPECT_EQ(JoinWithTab("a", "b"), "a\tb");
    // The sign filters return the value unchanged or an empty string; they never change the sign.
    EXPECT_EQ(KeepWithoutMinus("-5"), "");
    EXPECT_EQ(KeepWithoutMinus("5"), "5");
    EXPECT_EQ(KeepWithMinus("-5"), "-5");
    EXPECT_EQ(KeepWithMinus("5"), "");
    EXPECT_EQ(StripBeforeHash("Tabell#Namn:3"), "Namn:3");
    EXPECT_EQ(StripBeforeHash("Namn:3"), "Namn:3");
    // The input holds a backslash and the letter n as two characters, not a line break; the pair
    // becomes a carriage return and a line feed.
    EXPECT_EQ(ExpandLineBreaks("a\\nb"), "a\r\nb");

    // name, cell text, value, may overwrite
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"an old sum never replaces a cell", "", "#SUM#", false},
        {"nor a part sum", "", "#delsum#", false},
        {"a placeholder keeps against a placeholder", "#Falt#", "#Annat#", false},
        {"a placeholder takes a plain value", "#Falt#", "100", true},
        {"a plain cell takes a placeholder", "text", "#Annat#", true},
    };
    for (const auto& [name, text, value, expected] : cases)
    {
        CRepTabellCell cell;
        cell.text = text;
        EXPECT_EQ(MayOverwriteCell(cell, value), expected) << name;
    }
}

TEST(InsertOldValues, TextsTakeTheirOldValuesAndEnglishUnderK2Only)
{
    for (const int regime : {kK2, kK3})
    {
        CReportTestScope scope;
        CHeadingFixture f("S1900");
        CRepText& named = f.AddText("Verksamheten");
        CRepText& unnamed = f.AddText("");
        COldReportValues sv, en;
        // Covers two steps at once: the written-out break inside becomes a real one, and the real
        // break at the end is dropped.
        sv.Set("S1900", "Verksamheten", 0, "Bolaget säljer\\nverktyg\r\n");
        en.Set("S1900", "Verksamheten", 0, "The company sells tools");
        // A text part without an element name has no key of its own, so its value is kept under a
        // name built around the document id.
        sv.Set("S1900", "_S1900Txt", 0, "Fri text");
        f.Insert(sv, en, regime);
        EXPECT_EQ(named.GetSwedishText(), "Bolaget säljer\r\nverktyg") << regime;
        EXPECT_EQ(named.GetEnglishText(), regime == kK2 ? "The company sells tools" : "") << regime;
        EXPECT_EQ(unnamed.GetSwedishText(), "Fri text") << regime;
    }
}

TEST(InsertOldValues, RowBlocksAreRebuiltWhole)
{
    CReportTestScope scope;
    CHeadingFixture f("S1910");
    // More rows than the 101 the old walk removed: none of them stays.
    CRepTabell& table = f.AddTable({"", ""}, 120);
    table.GetRow(110)->GetCell(0)->text = "kvar";
    COldReportValues sv, en;
    // Each line is a row and each tab starts the next cell, so three lines of two fields give
    // three rows whatever the table held before.
    sv.Set("S1910", "ValuesS1910", 0, "Rad 1\t10\nRad 2\t20\nRad 3\t30");
    // The second line has one field where the Swedish has two. That stops the English there, so
    // row 3 gets none although its own line would match.
    en.Set("S1910", "ValuesS1910", 0, "Row 1\t10\nRow 2 without its amount\nRow 3\t30");
    f.Insert(sv, en, kK2);
    ASSERT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(Cell(table, 0, 2), "Rad 3");
    EXPECT_EQ(Cell(table, 1, 2), "30");
    // English until the first line whose fields do not match, then Swedish alone.
    EXPECT_EQ(table.GetRow(0)->GetCell(0)->english, "Row 1");
    EXPECT_EQ(table.GetRow(1)->GetCell(0)->english, "");
    EXPECT_EQ(table.GetRow(2)->GetCell(0)->english, "");
}

// Unlike a field mismatch, a differing number of lines drops the English from the start: row 0
// stays without it even though its line has the right two fields.
TEST(InsertOldValues, EnglishLinesFewerThanSwedishGiveSwedishAlone)
{
    CReportTestScope scope;
    CHeadingFixture f("S1900");
    CRepTabell& table = f.AddTable({"", ""}, 1);
    COldReportValues sv, en;
    sv.Set("S1900", "ValuesS1900", 0, "A\t1\nB\t2");
    en.Set("S1900", "ValuesS1900", 0, "A\t1");
    f.Insert(sv, en, kK2);
    ASSERT_EQ(table.GetRowCount(), 2);
    EXPECT_EQ(Cell(table, 0, 1), "B");
    EXPECT_EQ(table.GetRow(0)->GetCell(0)->english, "");
}

// The filter works on each period's value by itself. For received contributions, -50 and 40 give
// an empty cell and 40; for given ones, the same pair gives -50 and an empty cell.
TEST(InsertOldValues, CellsByRowKeyPeriodAndSignFilter)
{
    struct Case
    {
        const char* key;
        const char* current;
        const char* previous;
        const char* cellCurrent;
        const char* cellPrevious;
    };
    const Case cases[] = {
        {"Nettoomsattning", "1000", "900", "1000", "900"},
        {"ForandringKassaflodeErhallnaKoncernbidragFinansieringsverksamheten", "-50", "40", "", "40"},
        {"ForandringKassaflodeErhallnaKoncernbidragFinansieringsverksamheten", "-50", "-40", "", ""},
        {"ForandringKassaflodeLamnadeKoncernbidragFinansieringsverksamheten", "-50", "40", "-50", ""},
    };
    for (const Case& c : cases)
    {
        CReportTestScope scope;
        CHeadingFixture f("Kassaflodesanalys");
        CRepTabell& table = f.AddTable({"", "Aktuellt", "Föregående"}, 1);
        table.GetRow(0)->m_elementName = c.key;
        COldReportValues sv, en;
        // The third argument counts years back: 0 fills the column of period "Aktuellt", 1 that of
        // "Föregående".
        sv.Set("Kassaflodesanalys", c.key, 0, c.current);
        sv.Set("Kassaflodesanalys", c.key, 1, c.previous);
        f.Insert(sv, en, kK2);
        EXPECT_EQ(Cell(table, 1, 0), c.cellCurrent) << c.key << " " << c.current << " " << c.previous;
        EXPECT_EQ(Cell(table, 2, 0), c.cellPrevious) << c.key << " " << c.current << " " << c.previous;
    }
}

// The suffix "_Ingaende" is dropped for the lookup and the year index raised by one, so the
// current column reads index 1 (50000) and the previous one index 2 (25000).
TEST(InsertOldValues, AnOpeningKeyReadsOneYearFurtherBackAndSumsStay)
{
    CReportTestScope scope;
    CHeadingFixture f("NotEgetKapital");
    CRepTabell& table = f.AddTable({"", "Aktuellt", "Föregående"}, 2);
    table.GetRow(0)->m_elementName = "Aktiekapital_Ingaende";
    table.GetRow(1)->m_elementName = "SummaEgetKapital";
    // A sum cell is stricter than other placeholders: "#Falt#" would give way to a plain value,
    // but this one must survive the 70000 set below.
    table.GetRow(1)->GetCell(1)->text = "#SUM#";
    COldReportValues sv, en;
    // The old report kept the opening balance under the plain name, one
    // year back.
    sv.Set("NotEgetKapital", "Aktiekapital", 0, "wrong year");
    sv.Set("NotEgetKapital", "Aktiekapital", 1, "50000");
    sv.Set("NotEgetKapital", "Aktiekapital", 2, "25000");
    sv.Set("NotEgetKapital", "SummaEgetKapital", 0, "70000");
    f.Insert(sv, en, kK2);
    EXPECT_EQ(Cell(table, 1, 0), "50000");
    EXPECT_EQ(Cell(table, 2, 0), "25000");
    EXPECT_EQ(Cell(table, 1, 1), "#SUM#");
}

TEST(InsertOldValues, AListTableByColumnNamesGrowsWithTheOldValues)
{
    CReportTestScope scope;
    CHeadingFixture f("NotLista");
    CRepTabell& table = f.AddTable({""}, 3);
    // The column, not the row, carries the name here. The part after the hash, "Post", is joined
    // with a colon and the row index to form the key, as in "Post:3".
    table.GetColumn(0)->m_xbrlElement = "Lista#Post";
    COldReportValues sv, en;
    for (int i = 0; i < 5; ++i)
        sv.Set("NotLista", "Post:" + std::to_string(i), 0, "Post " + std::to_string(i));
    f.Insert(sv, en, kK2);
    // Three rows must grow to at least five; spare rows are allowed. The assertion stops the test
    // before the loop reads a row that does not exist.
    ASSERT_GE(table.GetRowCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Cell(table, 0, i), "Post " + std::to_string(i)) << i;
}

TEST(InsertOldValues, AlternativesChosenByTheOldReport)
{
    CReportTestScope scope;
    CHeadingFixture f("S1910");
    auto second = std::make_unique<CReportAlt>("Annan");
    f.heading->AddAlternative(std::move(second));
    COldReportValues sv, en;
    // The choice is stored as the alternative's title under a key ending in the document id. The
    // fixture's "A" was added first, so "Annan" becomes active only through this value.
    sv.Set("S1910", "SelectedAlternativS1910", 0, "Annan");
    f.Insert(sv, en, kK2);
    ASSERT_NE(f.heading->GetActiveAlt(), nullptr);
    EXPECT_EQ(f.heading->GetActiveAlt()->GetTitle(false), "Annan");
}
} // namespace
