// The notes' connection section of the XML export: a Not element per note
// with rows, row by row or cell by cell as the heading says, amounts as
// whole numbers, read back by libxml2.
#include <gtest/gtest.h>

#include <libxml/parser.h>

#include <memory>

#include "export/note_reference.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace {

// Column 0 holds the row's name and the periods follow from column 1, with the period used both as
// heading and as last argument. The heading must have an active alternative, which AddNote sets.
CRepTabell& AddTable(CReportRub& heading, const std::vector<std::string>& periods)
{
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("", 0, 40, "");
    for (const std::string& period : periods)
        table->AddColumn(period, 1, 20, period);
    // Taken before the move: the heading then owns the table, and the reference stays good because
    // the object itself does not move.
    CRepTabell& own = *table;
    heading.GetActiveAlt()->AddTable(std::move(table));
    return own;
}

// Value i goes to cell i + 1, after the name. The caller should give no more values than the table
// has period columns.
CRepTabellRad& AddRow(CRepTabell& table, const std::string& name, const std::vector<std::string>& values)
{
    table.AddRow();
    CRepTabellRad& row = *table.GetRow(table.GetRowCount() - 1);
    row.SetCellText(0, name);
    for (std::size_t i = 0; i < values.size(); ++i)
        row.GetCell(static_cast<int>(i) + 1)->value = values[i];
    return row;
}

// Builds a heading that the document then owns. As the expected text shows, `rowLevel` 1 takes the
// link from the row and gives one element per row, while 0 takes it from the cells.
CReportRub& AddNote(CReportDoc& document, const std::string& text, int rowLevel)
{
    auto heading = std::make_unique<CReportRub>(text);
    heading->SetSwedishText(text);
    heading->m_linkRowLevel = rowLevel;
    heading->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
    CReportRub& own = *heading;
    document.AppendHeading(std::move(heading));
    return own;
}

TEST(NoteReferenceTest, NotesRowsAndCellsWithTheirAmounts)
{
    CReportDoc document("Data");
    CReportRub& first = AddNote(document, "Not 1 Anläggningar", 1);
    // Two columns share the current period. For "Ingående" they hold 1 and 1 234, and the export
    // has Saldo 1234: the later column counts and they are not added.
    CRepTabell& rows = AddTable(first, {"Aktuellt", "Aktuellt", "Föregående"});
    AddRow(rows, "Ingående", {"1", "1 234", "-2 000,60"}).m_linkReference = "M1";
    // A row without name and amounts gives no element and uses up no number, so "Fel" after it
    // gets UnikID 1.
    AddRow(rows, "", {"", "", ""});
    // Text that is no amount is exported as "#" and does not stop the export; the empty previous
    // period leaves SaldoFG out.
    AddRow(rows, "Fel", {"", "x12", ""});
    CReportRub& second = AddNote(document, "Not 2 Skulder", 0);
    CRepTabell& cells = AddTable(second, {"Aktuellt", "Föregående"});
    CRepTabellRad& row = AddRow(cells, "Lån & <krediter>", {"500", "400"});
    // Two linked cells make two elements of this one row, L1 with Saldo alone and L2 with SaldoFG
    // alone. The numbering runs over elements and not rows, so "Summa" gets 2.
    row.GetCell(1)->linkRowReference = "L1";
    row.GetCell(2)->linkRowReference = "L2";
    // The marker "#SUM#" in a cell's text makes the row a sum, while the amount still comes from
    // the cell's value, 500. With no linked cell, both periods stay in one element.
    AddRow(cells, "Summa", {"500", "400"}).SetCellText(1, "#SUM#");
    // A table without rows gives no Not element, so this note is absent from the expected text.
    CReportRub& empty = AddNote(document, "Not 3 Tom", 1);
    AddTable(empty, {"Aktuellt"});

    CNoteReferenceInput input;
    input.report = &document;
    input.amountUnit = 5;
    const std::string xml = BuildNoteReferenceXml(input);
    // Other letters must come out as numeric references, such as "&#229;" for "å". The section
    // then reads the same whatever encoding the surrounding document declares.
    for (char c : xml)
        ASSERT_LT(static_cast<unsigned char>(c), 128u);
    const std::string expected =
        "<ArsRedovisningKopplingsRefNot Enhet=\"H Euro\" XBRL=\"Nej\">"
        "<Not Namn='Not 1 Anl&#228;ggningar'>"
        "<NotRad UnikID='0' RadNamn='Ing&#229;ende' KopplingsRef='M1' Saldo='1234' SaldoFG='-2001' IsSumma='0' IsDelSumma='0'/>"
        "<NotRad UnikID='1' RadNamn='Fel' KopplingsRef='' Saldo='#' IsSumma='0' IsDelSumma='0'/>"
        "</Not>"
        "<Not Namn='Not 2 Skulder'>"
        "<NotRad UnikID='0' RadNamn='L&#229;n &amp; &lt;krediter&gt;' KopplingsRef='L1' Saldo='500' IsSumma='0' IsDelSumma='0'/>"
        "<NotRad UnikID='1' RadNamn='L&#229;n &amp; &lt;krediter&gt;' KopplingsRef='L2' SaldoFG='400' IsSumma='0' IsDelSumma='0'/>"
        "<NotRad UnikID='2' RadNamn='Summa' KopplingsRef='' Saldo='500' SaldoFG='400' IsSumma='1' IsDelSumma='0'/>"
        "</Not>"
        "</ArsRedovisningKopplingsRefNot>";
    EXPECT_EQ(xml, expected);
    // The file name serves libxml2's messages and nothing is read from it; XML_PARSE_NONET keeps
    // the parser off the network.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "n.xml", nullptr, XML_PARSE_NONET);
    EXPECT_NE(doc, nullptr);
    xmlFreeDoc(doc);
}

TEST(NoteReferenceTest, UnitsAndAmountTexts)
{
    // Unit 5 is missing here because the test above covers it with "H Euro"; 8 shows that a number
    // past the last unit falls back to "kr".
    const std::vector<std::pair<int, std::string>> units = {{0, "kr"}, {1, "kkr"}, {2, "Mkr"}, {3, "SEK"},
                                                            {4, "Euro"}, {6, "T Euro"}, {7, "Tkr"}, {8, "kr"}};
    for (const auto& [setting, text] : units)
        EXPECT_EQ(AmountUnitText(setting), text) << setting;
    // Spaces between digits are dropped and a decimal part is rounded, so "1,5" gives 2. Empty
    // text stays empty and does not become 0.
    const std::vector<std::pair<std::string, std::string>> amounts = {
        {"", ""}, {"12", "12"}, {"1 234 567", "1234567"}, {"-45", "-45"}, {"1,5", "2"}, {"abc", "#"}};
    for (const auto& [cell, text] : amounts)
        EXPECT_EQ(WholeAmountText(cell), text) << cell;
}

} // namespace
