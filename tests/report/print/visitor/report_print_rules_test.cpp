/*
 * Checks the rules that decide what a printed report says, mostly with small tables of input and
 * expected output. The text tests call functions that take a string and return the finished
 * caption, title or sentence. The contents-table tests append headings, then give them page ranges
 * and read back the page texts. The table tests build a small table, set up a selection context
 * and ask which rows, columns or logo cells print. Most tests build their own data, and the logo
 * file test also writes a folder on disk and removes it again.
 */
#include "report/model/rep_tabell.h"
#include "report/model/report_rub.h"
#include "report/print/visitor/rep_contents_table.h"
#include "report/fields/ar_field_man.h"
#include "report/print/visitor/report_print_settings.h"
#include "report/print/visitor/report_print_texts.h"
#include "report/print/visitor/table_selection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ReportPrintTexts, AmountCaptionsByUnit)
{
    struct CCase
    {
        int unit;
        const char* swedish;
        const char* english;
    };
    // Units 0 and 3 differ in Swedish but share the English caption. Unit 9 expects the same texts
    // as unit 0, so it pins down the result for a number without a caption of its own.
    for (const CCase& c : {CCase{0, "Belopp i kr", "Amounts in SEK"}, CCase{1, "Belopp i kkr", "Amounts in KSEK"},
                           CCase{2, "Belopp i Mkr", "Amounts in MSEK"}, CCase{3, "Belopp i SEK", "Amounts in SEK"},
                           CCase{4, "Belopp i Euro", "Amounts in Euro"}, CCase{5, "Belopp i H Euro", "Amounts in H Euro"},
                           CCase{6, "Belopp i T Euro", "Amounts in T Euro"}, CCase{7, "Belopp i Tkr", "Amounts in TSEK"},
                           CCase{9, "Belopp i kr", "Amounts in SEK"}})
    {
        // The first word passes through untouched; the unit and the language flag decide the rest.
        // With "Belopp", true and 7 the result is "Belopp i Tkr".
        EXPECT_EQ(FormatAmountCaption("Belopp", true, c.unit), c.swedish);
        EXPECT_EQ(FormatAmountCaption("Amounts", false, c.unit), c.english);
    }
}

TEST(ReportPrintTexts, NoteTitles)
{
    CReportRub note("Not");
    note.m_noteNumber = 3;
    // A leading "Not" or "Note" is dropped before the number goes in, so "Not Varulager" and plain
    // "Varulager" give the same title. Two spaces follow the number.
    EXPECT_EQ(FormatNoteTitle("Not Varulager", true, note), "Not 3  Varulager");
    EXPECT_EQ(FormatNoteTitle("Varulager", true, note), "Not 3  Varulager");
    EXPECT_EQ(FormatNoteTitle("Note Inventories", false, note), "Note 3  Inventories");
    // The same note object is used again: with this document id the number and the title are
    // joined by " - " instead of two spaces.
    note.m_docId = "_NotRapportOmArsredovisningen";
    EXPECT_EQ(FormatNoteTitle("Rapport", true, note), "Not 3 - Rapport");
}

TEST(ReportPrintTexts, DocumentKindsByName)
{
    EXPECT_EQ(ReportDocumentKind("försättsblad"), kDocCover);
    EXPECT_EQ(ReportDocumentKind("Resultaträkning, funktionsindelad"), kDocFunctionIncome);
    EXPECT_EQ(ReportDocumentKind("Innehållsförteckning årstamrell"), kDocContentsAnnual);
    EXPECT_EQ(ReportDocumentKind("Underskrifter"), kDocSignatures);
    // -1 is the answer for a name that is none of the kinds, so callers must test for it before
    // using the result as a kind.
    EXPECT_EQ(ReportDocumentKind("Noter"), -1);
}

TEST(ReportPrintTexts, AuditorStatements)
{
    // The translation ignores whether the statement opens with "Jag" or "vi", and the next case
    // shows that the final full stop may be missing too.
    EXPECT_EQ(TranslateAuditorStatement("Jag har i denna avstyrkt att resultaträkningen fastställs."),
              "I do not recommend that the income statement is adopted.");
    EXPECT_EQ(TranslateAuditorStatement("vi har i denna varken till- eller avstyrkt att resultaträkningen fastställs"),
              "We neither recommend nor not recommend that the income statement is adopted.");
    // A statement that rejects one part and abstains on the other has a translation of its own,
    // with the line break already inside it.
    EXPECT_EQ(TranslateAuditorStatement(
                  "Vi har i denna avstyrkt att balansräkningen och varken till- eller avstyrkt att resultaträkningen fastställs."),
              "We have hereby disconfirmed that the balance sheet and neither confirmed nor disconfirmed\r\nthat the income "
              "statement is established.");
    // A sentence that is not one of the standard statements comes back unchanged, so text the user
    // wrote survives an English printout.
    EXPECT_EQ(TranslateAuditorStatement("En egen mening."), "En egen mening.");

    // The double form "Jag (Vi)" counts as one pronoun and is replaced as a whole; otherwise the
    // bracket would be left in the sentence.
    EXPECT_EQ(ReplacePronoun("Jag (Vi) har granskat.", "Vi"), "Vi har granskat.");
    EXPECT_EQ(ReplacePronoun("Jag har granskat.", "Vi"), "Vi har granskat.");
    EXPECT_EQ(ReplacePronoun("Vi har granskat.", "Jag"), "Jag har granskat.");

    // The break takes the place of the blank before "balansräkningen", so no blank is left at the
    // end of the first line. The single statement below stays on one line.
    EXPECT_EQ(BreakAuditorStatement("Vi har i denna avstyrkt att resultaträkningen fastställs och varken till- eller "
                                    "avstyrkt att balansräkningen fastställs."),
              "Vi har i denna avstyrkt att resultaträkningen fastställs och varken till- eller avstyrkt att\r\n"
              "balansräkningen fastställs.");
    EXPECT_EQ(BreakAuditorStatement("Vi har i denna avstyrkt att balansräkningen fastställs."),
              "Vi har i denna avstyrkt att balansräkningen fastställs.");
}

TEST(ReportPrintTexts, PlaceholdersAreFieldsOnly)
{
    CArFieldMan fields;
    fields.AddExtraField("Företagsnamn", "Provbolaget AB");
    EXPECT_EQ(ResolveReportPlaceholders("Årsredovisning för #Företagsnamn#", &fields), "Årsredovisning för Provbolaget AB");
    // A name without a field keeps its number signs, and the lone sign in "#1 " does not open a
    // placeholder. If it did, it would pair with the next sign and #Företagsnamn# would not be
    // found.
    EXPECT_EQ(ResolveReportPlaceholders("#1 #Företagsnamn# #Okänt#", &fields), "#1 Provbolaget AB #Okänt#");
    // A null field manager is allowed here, where the text has nothing to fill in.
    EXPECT_EQ(ResolveReportPlaceholders("utan", nullptr), "utan");
}

// A sentence that ends on a field the user left empty is left out of the
// printed text, not printed as "Bolaget har sitt säte i ."; the rest of the
// text stays as it stands, and a field with a value fills its sentence.
TEST(ReportPrintTexts, ASentenceEndingOnAnEmptyFieldIsLeftOut)
{
    CArFieldMan fields;
    // Säte exists but is empty, while #Okänt# in the cases below has no field at all. Only the
    // first kind removes a sentence; the second leaves its placeholder standing.
    fields.AddExtraField("Säte", "");
    fields.AddExtraField("Ort", "Lund");
    fields.AddExtraField("Företagsnamn", "Provbolaget AB");
    // When a sentence goes, one blank beside it goes too, but line breaks stay: in the fourth case
    // both breaks remain and leave an empty line. The last case has no full stop after the field,
    // so only the placeholder disappears and the blank before it is kept.
    const struct
    {
        const char* text;
        const char* printed;
    } cases[] = {
        {"Bolaget har sitt säte i #Säte#.", ""},
        {"Bolaget säljer böcker. Bolaget har sitt säte i #Säte#.", "Bolaget säljer böcker."},
        {"Bolaget har sitt säte i #Säte#. Bolaget säljer böcker.", "Bolaget säljer böcker."},
        {"Bolaget säljer böcker.\r\nBolaget har sitt säte i #Säte#.\r\nDet ägs av #Företagsnamn#.",
         "Bolaget säljer böcker.\r\n\r\nDet ägs av Provbolaget AB."},
        {"Bolaget har sitt säte i #Ort#.", "Bolaget har sitt säte i Lund."},
        {"Ett okänt fält #Okänt#.", "Ett okänt fält #Okänt#."},
        {"#Säte# ligger vid havet, #Säte#.", ""},
        {"Ingen punkt efter #Säte#", "Ingen punkt efter "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveReportText(c.text, &fields), c.printed) << c.text;
    // Without a field manager the sentence stays with its placeholder: a field that cannot be
    // looked up is not the same as an empty one.
    EXPECT_EQ(ResolveReportText("Bolaget har sitt säte i #Säte#.", nullptr), "Bolaget har sitt säte i #Säte#.");
}

namespace
{
std::unique_ptr<CReportRub> MainDocument(const std::string& title, int showNumber = 1, const std::string& docId = "")
{
    // Title and Swedish text get the same value, and level 1 makes the heading a main document.
    // The defaults give a heading that qualifies for the contents, so a test changes only the
    // argument it is about.
    auto heading = std::make_unique<CReportRub>(title);
    heading->SetSwedishText(title);
    heading->m_level = 1;
    heading->m_showPageNumber = showNumber;
    heading->m_docId = docId;
    return heading;
}
} // namespace

TEST(RepContentsTable, EntriesAndPageTexts)
{
    // The headings are owned here and declared before the table, so they are destroyed after it
    // and the pointers handed to Append stay valid for as long as the table lives.
    auto pa = MainDocument("Förvaltningsberättelse");
    auto phidden = MainDocument("Försättsblad", 0);
    auto ps1900 = MainDocument("Underskrifter", 1, "S1900");
    CReportRub& a = *pa;
    CReportRub& hidden = *phidden;
    CReportRub& s1900 = *ps1900;
    // Two things keep a level 1 heading out of the contents here: a page number that is not shown,
    // and the document id S1900.
    EXPECT_TRUE(CRepContentsTable::QualifiesForContents(a));
    EXPECT_FALSE(CRepContentsTable::QualifiesForContents(hidden));
    EXPECT_FALSE(CRepContentsTable::QualifiesForContents(s1900));

    CRepContentsTable table;
    table.Append(&a);
    // A heading that was not appended has no entry to update, which the call reports by returning
    // false.
    EXPECT_FALSE(table.SetPageRange(&hidden, 1, 1, false));
    ASSERT_TRUE(table.SetPageRange(&a, 7, 9, false));
    EXPECT_EQ(*table.GetPageText(0), "7-9");
    // A range that starts and ends on the same page prints as one number, not as "7-7".
    table.SetPageRange(&a, 7, 7, false);
    EXPECT_EQ(*table.GetPageText(0), "7");
    // With the last argument true only the first page is kept, so 7 to 9 prints as "7".
    table.SetPageRange(&a, 7, 9, true);
    EXPECT_EQ(*table.GetPageText(0), "7");

    // A copy has texts of its own.
    CRepContentsTable copy(table);
    copy.SetPageRange(&a, 2, 3, false);
    EXPECT_EQ(*table.GetPageText(0), "7");
    EXPECT_EQ(*copy.GetPageText(0), "2-3");
    // Removing a heading that has no entry changes nothing; the count drops only when the heading
    // is found.
    table.RemoveHeading(&hidden);
    EXPECT_EQ(table.GetCount(), 1);
    table.RemoveHeading(&a);
    EXPECT_EQ(table.GetCount(), 0);
}

TEST(RepContentsTable, K2NotesEntriesOnlyWithBothParts)
{
    auto pn = MainDocument("Noter");
    auto pi = MainDocument("Noter till resultaträkning");
    auto pb = MainDocument("Noter till balansräkning");
    CReportRub& notes = *pn;
    CReportRub& income = *pi;
    CReportRub& balance = *pb;
    CRepContentsTable table;
    table.Append(&notes);
    int i = 0, b = 0;
    // The general notes heading is not enough by itself. Once both parts are appended they are
    // found at 1 and 2, as "Noter" holds index 0.
    EXPECT_FALSE(table.FindNotesEntries(2, i, b));
    table.Append(&income);
    table.Append(&balance);
    ASSERT_TRUE(table.FindNotesEntries(2, i, b));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(b, 2);
    // The same table gives no entries when the first argument is 3, and the index is set to -1
    // rather than left at the 1 from the call before.
    EXPECT_FALSE(table.FindNotesEntries(3, i, b));
    EXPECT_EQ(i, -1);
}

namespace
{
// A table with a label column and two amount columns.
CRepTabell AmountTable(const std::vector<std::vector<std::string>>& rows, const std::string& previousHeading = "2024")
{
    // Columns come first, then one row at a time, since a cell can only be filled when both exist.
    // SetCellText takes the column before the row, the reverse of how the nested vectors are
    // indexed.
    CRepTabell table(0);
    table.AddColumn("", RepType::kText, 50, "");
    table.AddColumn("2025", RepType::kAmount, 25, "");
    table.AddColumn(previousHeading, RepType::kAmount, 25, "");
    for (std::size_t j = 0; j < rows.size(); ++j)
    {
        table.AddRow();
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            table.SetCellText(static_cast<int>(i), static_cast<int>(j), rows[j][i]);
    }
    return table;
}
} // namespace

TEST(TableSelection, RowsWithSomethingToShow)
{
    struct CCase
    {
        std::vector<std::string> cells;
        bool printed;
    };
    const std::vector<CCase> cases = {
        {{"Varulager", "1500", ""}, true},
        {{"Varulager", "", ""}, false},
        {{"Varulager", "0", ""}, true},          // an amount cell holding exactly "0"
        {{"Varulager", "0,00", "0-0"}, false},   // amounts that read as zero
        {{"Varulager", "ingen uppgift", ""}, true}, // a text that is no number
        {{"Summa", "#SUM#", ""}, true},
    };
    CTableSelectionContext context;
    // Each case gets a one-row table and flags that start at false, so a sum row in one case
    // cannot influence the next.
    for (const CCase& c : cases)
    {
        CRepTabell table = AmountTable({c.cells});
        bool sum = false, delSum = false;
        EXPECT_EQ(RowHasValues(table, 0, {true, true, true}, context, sum, delSum), c.printed) << c.cells[1];
    }
    // A row whose printed columns are all text prints even when empty.
    CRepTabell texts(0);
    texts.AddColumn("", RepType::kText, 100, "");
    texts.AddRow();
    bool sum = false, delSum = false;
    EXPECT_TRUE(RowHasValues(texts, 0, {true}, context, sum, delSum));
}

TEST(TableSelection, SumRowsInADigitalReport)
{
    // No "#SUM#" before any other row printed; no "#DELSUM#" right after a sum.
    CRepTabell table = AmountTable({{"Summa", "#SUM#", ""},
                                    {"Varulager", "100", ""},
                                    {"Delsumma", "#DELSUM#", ""},
                                    {"Delsumma igen", "#DELSUM#", ""},
                                    {"Summa", "#SUM#", ""}});
    CTableSelectionContext context;
    context.regime = 3;
    context.digital = true;
    std::vector<bool> rows;
    // Traced by row: the first sum has nothing above it and goes, "100" prints, the first subtotal
    // prints, the second follows a sum and goes, and the last sum prints. That leaves 3 of 5.
    EXPECT_EQ(SelectPrintedRows(table, {true, true, true}, context, rows), 3);
    EXPECT_EQ(rows, (std::vector<bool>{false, true, true, false, true}));
    // Without digital submission every sum row prints.
    context.digital = false;
    EXPECT_EQ(SelectPrintedRows(table, {true, true, true}, context, rows), 5);
    // The fifth-row rule.
    context.fifthRowRule = true;
    // The digital flag is still off here, so it is the added rule alone that removes the last row,
    // at index 4, which printed in the call before.
    SelectPrintedRows(table, {true, true, true}, context, rows);
    EXPECT_FALSE(rows[4]);
}

TEST(TableSelection, PartHeadingRowsPrintWithASubRowThatHasValues)
{
    // The cells are all empty, so what prints is decided by the heading marks set below: rows 0
    // and 2 are part headings and row 1 is a sub-row of row 0.
    CRepTabell table = AmountTable({{"Rubrik", "", ""}, {"Underrad", "", ""}, {"Rubrik 2", "", ""}});
    table.GetRow(0)->m_subHeading = 1;
    table.GetRow(1)->m_subSubHeading = 1;
    table.GetRow(2)->m_subHeading = 1;
    CTableSelectionContext context;
    context.regime = 2;
    context.digital = true;
    std::vector<bool> rows;
    SelectPrintedRows(table, {true, true, true}, context, rows);
    EXPECT_FALSE(rows[0]); // its only sub-row is empty
    EXPECT_TRUE(rows[2]);  // no sub-row follows
    // Column 1 of row 1 gets an amount. Row 0 itself is unchanged, yet it now prints because its
    // sub-row has a value.
    table.SetCellText(1, 1, "5");
    SelectPrintedRows(table, {true, true, true}, context, rows);
    EXPECT_TRUE(rows[0]);
}

TEST(TableSelection, PreviousYearColumnsOfAFirstFiscalYear)
{
    // The blanks around the heading are deliberate test data: the column must be recognised as the
    // previous year's without an exact match.
    CRepTabell table = AmountTable({{"Varulager", "100", "90"}}, " Föregående år ");
    CReportPrintSettings settings;
    CTableSelectionContext context;
    // The context keeps a pointer to the settings, so the change to hasPreviousYear further down
    // reaches the second call without being assigned again.
    context.settings = &settings;
    std::vector<bool> printed;
    // Starting at -1 shows that the call writes the count itself, also when it hides nothing.
    int hidden = -1;
    SelectPrintedColumns(table, context, printed, hidden);
    EXPECT_EQ(hidden, 0);
    settings.hasPreviousYear = false;
    SelectPrintedColumns(table, context, printed, hidden);
    EXPECT_EQ(printed, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(hidden, 1);
}

TEST(TableSelection, LogoCells)
{
    struct CCase
    {
        const char* text;
        bool logo;
        int size;
        bool background;
    };
    // A size after the comma is used when it is within limits: 50 is taken, while 5 and 1001 fall
    // back to 100. The last two texts mention a logo but lack the exact placeholder, so they stay
    // ordinary text.
    for (const CCase& c : {CCase{"#Företagslogotyp#", true, 100, false}, CCase{"#Företagslogotyp bakgrund#,50", true, 50, true},
                           CCase{"#Företagslogotyp#,5", true, 100, false}, CCase{"#Företagslogotyp#,1001", true, 100, false},
                           CCase{"#Logotyp#", false, 100, false}, CCase{"Vår egen logotyp här", false, 100, false}})
    {
        int size = 0;
        bool background = false;
        EXPECT_EQ(ParseLogoCell(c.text, false, size, background), c.logo) << c.text;
        // Size and background are compared only for logo cells; for other texts the expected
        // values in the table are fillers.
        if (c.logo)
        {
            EXPECT_EQ(size, c.size) << c.text;
            EXPECT_EQ(background, c.background) << c.text;
        }
    }
    int size = 0;
    bool background = false;
    // The same text was accepted above with false as second argument, so that flag alone turns the
    // logo off.
    EXPECT_FALSE(ParseLogoCell("#Företagslogotyp#", true, size, background));
}

TEST(TableSelection, LogoFilesAreFilesOfTheClosingFolderOnly)
{
    // The process id in the name keeps test runs at the same time from deleting each other's
    // folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tamrell_picture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before the first check.
    std::ofstream(folder / "logo.png") << "x";
    std::string file;
    EXPECT_TRUE(IsClosingImageFile("logo.png", folder.string(), &file));
    EXPECT_EQ(std::filesystem::path(file), folder / "logo.png");
    EXPECT_TRUE(IsClosingImageFile("../../elsewhere/logo.png", folder.string(), &file)); // the bare name counts
    EXPECT_EQ(std::filesystem::path(file), folder / "logo.png");
    EXPECT_FALSE(IsClosingImageFile("saknas.png", folder.string()));
    EXPECT_FALSE(IsClosingImageFile("logo.txt", folder.string()));
    std::filesystem::remove_all(folder);
}

TEST(TableSelection, ColumnAlignmentByType)
{
    EXPECT_EQ(ColumnAlignment(RepType::kText), 0);
    EXPECT_EQ(ColumnAlignment(RepType::kDate), 0);
    EXPECT_EQ(ColumnAlignment(RepType::kChoiceList), 0);
    EXPECT_EQ(ColumnAlignment(RepType::kAmount), 2);
    EXPECT_EQ(ColumnAlignment(RepType::kNoteRef), 2);
}
