/*
 * Lays out small annual reports with CRepVisitorPrint and checks what a reader of the printout
 * would see, in PDF and in RTF. A test builds its report in memory, usually puts a regime, version
 * and digital flag in force through CScopedRules, and hands the visitor to PrintToPdfText or
 * PrintToRtfText. The result is then read back as text, page by page or as one string, or taken
 * apart with command-line PDF tools that give fonts, boxes and pictures. The test that installs
 * process-wide evaluators and sources takes them out again before its first check.
 */
#include "report/model/equity_carry.h"
#include "report/values/key_ratios.h"
#include "report/values/report_formula.h"
#include "report/values/values_state.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/print/visitor/rep_visitor_print.h"

#include "print/office_pdf.h"
#include "report/editor/alt_grid_context.h"
#include "report/editor/alt_grid_data.h"
#include "print/rtf/font_name_collection.h"
#include "tests/report/print/visitor/report_fixture.h"
#include "report/print/visitor/report_print_state.h"
#include "report/print/heading_markers.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

using namespace report_fixture;

namespace
{
// Cover, automatic contents, directors' report, income statement, notes
// and signatures, each main document on a page of its own.
struct CSmallReport
{
    // Adds the headings in print order. The page breaks give six pages: cover, contents,
    // directors' report, income statement, notes and signatures. Several tests rely on this order
    // and on the numbering that restarts at the directors' report, which makes it page 1, the
    // income statement 2, the notes 3 and the signatures 4. The note hangs under the notes heading
    // and has no page break of its own, so it stays on page 3.
    CSmallReport()
    {
        CReportRub& cover = report.Heading("Försättsblad", "Försättsblad", 1, "S0010");
        // The cover and the contents have their page numbers turned off. That also keeps them out
        // of the contents list, which takes the main documents that show their number.
        cover.m_showPageHeader = 0;
        cover.m_showPageNumber = 0;
        CReportRub& contents = report.Heading("Innehållsförteckning", "Innehåll", 1, "S0040");
        contents.SetActiveAlt(std::make_unique<CReportAlt>("Innehållsförteckning automatisk"));
        contents.m_pageBreak = 1;
        contents.m_showPageNumber = 0;
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        directors.m_pageBreak = 1;
        directors.m_restartPageNumbering = 1;
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö med åkeri och öl.");
        CReportRub& income = report.Heading("Resultaträkning", "Resultaträkning", 1, "S2000");
        income.m_pageBreak = 1;
        // The last row has a label but no amounts. It is there to show that such a row is left out
        // of the printout, so giving it an amount would break the check for "Tom rad".
        CTestReport::Table(income, {"", "2025", "2024"},
                           {{"Nettoomsättning", "125000", "98000"}, {"Övriga kostnader", "-80000", "-61000"},
                            {"Tom rad", "", ""}});
        CReportRub& notes = report.Heading("Noter", "Noter", 1, "S3000");
        notes.m_pageBreak = 1;
        CReportRub& note = report.Heading("Not", "Redovisningsprinciper", 2, "S3010", &notes);
        note.m_noteFlag = 1;
        note.m_noteNumber = 1;
        CTestReport::Text(note, "Årsredovisningen har upprättats enligt årsredovisningslagen.");
        CReportRub& signatures = report.Heading("Underskrifter", "Underskrifter", 1, "s1880");
        signatures.m_pageBreak = 1;
        CTestReport::Table(signatures, {"Ort", "", "", "Datum"}, {{"Ort", "", "", "Datum"}, {"Växjö", "", "", "2026-03-15"}},
                           {RepType::kText, RepType::kText, RepType::kText, RepType::kText});
        // The two signers have different dates, 2026-03-15 and 2026-03-16. The sentence about when
        // the content was determined is checked against 2026-03-15, which is also the date in the
        // table of place and date.
        settings.boardSigners = {{"Anna Ek", "Styrelseordförande", "2026-03-15"}, {"Bo Ek", "Ledamot", "2026-03-16"}};
    }

    // The visitors are given the addresses of the report and the fields, so a CSmallReport has to
    // be declared before the visitor that prints it and must still exist when the pages are laid
    // out.
    CTestReport report;
    CArFieldMan fields;
    CReportPrintSettings settings;
};

// Text read from a PDF keeps columns apart with runs of blanks whose length depends on the layout.
// Reducing each run to one blank lets a test look for "Resultaträkning 2" whatever the gap between
// title and number. Line ends are left alone, so a search text without a line end cannot match
// across two lines.
std::string Squash(const std::string& text) { return std::regex_replace(text, std::regex("[ ]+"), " "); }

// Gives the index, counted from 0, of the first page at or after `from` that holds the text, or -1
// when there is none. The index is not the printed page number. A title that is also listed in the
// contents is found there first, so a caller who wants the heading itself has to start the search
// on a later page.
int PageOf(const std::vector<std::string>& pages, const std::string& text, int from = 0)
{
    for (int i = from; i < static_cast<int>(pages.size()); ++i)
        if (pages[static_cast<std::size_t>(i)].find(text) != std::string::npos)
            return i;
    return -1;
}
} // namespace

// The expected numbers are taken from the printout itself: the test finds the page on which a
// title stands, counts it from the directors' report and looks for title and number side by side
// in the contents. With the cover at index 0, the contents at 1 and the directors' report at 2,
// the income statement at index 3 must be listed as "Resultaträkning 2".
TEST(RepVisitorPrintPdf, ContentsPageNumbersMatchTheHeadingsPages)
{
    // The arguments are regime, version and digital flag, in the order in which the case tables
    // further down pass them. Regime 0 is how these tests print without a regime.
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    const std::string text = PrintToPdfText(visitor, "report.pdf");
    const std::vector<std::string> pages = Pages(text);
    // A lower bound is enough, because the checks look the pages up by their text. The cover is
    // the exception: it is read at index 0.
    ASSERT_GE(pages.size(), 6u) << text;

    // The cover.
    EXPECT_NE(pages[0].find("Årsredovisning för"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("Provbolaget AB"), std::string::npos);
    EXPECT_NE(pages[0].find("2025-01-01 - 2025-12-31"), std::string::npos);

    // The contents: every main document that shows its page number, with
    // the page (counted from the directors' report, which restarts the
    // numbering) on which its title stands.
    const int contentsPage = PageOf(pages, "Innehållsförteckning:");
    ASSERT_GE(contentsPage, 0) << text;
    // The directors' report is found by its body text and not by its title, since the title also
    // stands in the contents before it. Its index is the zero point for the page numbers below.
    const int first = PageOf(pages, "Verksamheten bedrivs");
    ASSERT_GT(first, contentsPage);
    const std::string contents = Squash(pages[static_cast<std::size_t>(contentsPage)]);
    for (const char* title : {"Förvaltningsberättelse", "Resultaträkning", "Noter", "Underskrifter"})
    {
        // Starting at the directors' report skips the contents page, where the same titles are
        // listed. From there on the first hit is the page of the heading itself.
        const int page = PageOf(pages, title, first);
        ASSERT_GE(page, first) << title;
        // Both values are indexes, so 1 is added to get the printed number: the signatures at
        // index 5, with the directors' report at 2, give 5 - 2 + 1 = 4.
        const std::string expected = std::string(title) + " " + std::to_string(page - first + 1);
        EXPECT_NE(contents.find(expected), std::string::npos) << expected << " in\n" << contents;
        // The page header shows the same number.
        EXPECT_TRUE(std::regex_search(pages[static_cast<std::size_t>(page)],
                                      std::regex("\\b" + std::to_string(page - first + 1) + "\\b")));
    }
    // The cover and the contents heading itself are no entries.
    EXPECT_EQ(contents.find("Innehåll "), std::string::npos) << contents;

    // Amounts in the program's number format, the empty row left out.
    const std::string incomePage = Squash(pages[static_cast<std::size_t>(PageOf(pages, "Nettoomsättning"))]);
    // The table holds "125000" and "98000" without grouping, and the blanks between the thousands
    // come from the printing. The two years are one blank apart just because the page was squashed
    // first.
    EXPECT_NE(incomePage.find("Nettoomsättning 125 000 98 000"), std::string::npos) << incomePage;
    EXPECT_NE(incomePage.find("Övriga kostnader -80 000 -61 000"), std::string::npos) << incomePage;
    EXPECT_EQ(incomePage.find("Tom rad"), std::string::npos);
    // Page headers: company name and organisation number.
    EXPECT_NE(incomePage.find("Provbolaget AB"), std::string::npos);
    EXPECT_NE(incomePage.find("556677-8899"), std::string::npos);

    // A note title, the signatures with the date sentence.
    EXPECT_NE(Squash(text).find("Not 1 Redovisningsprinciper"), std::string::npos) << text;
    const std::string signatures = Squash(pages[static_cast<std::size_t>(PageOf(pages, "Anna Ek"))]);
    EXPECT_NE(signatures.find("Årsredovisningens innehåll bestämdes 2026-03-15"), std::string::npos) << signatures;
    EXPECT_NE(signatures.find("Styrelseordförande"), std::string::npos);
    EXPECT_NE(signatures.find("Bo Ek"), std::string::npos);
}

// The visitor lives in an inner block, so it is destroyed between PreparePrinterPages, which lays
// the pages out, and SaveAsPdf, which draws them. The page numbers of the contents are known only
// after the layout, so the job has to hold those texts itself. A reference back into the visitor
// would dangle by the time the pages are drawn.
TEST(RepVisitorPrintPdf, TheContentsPageTextsOutliveTheVisitor)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    const auto folder = TempFolder("outlive");
    std::string path = (folder / "late.pdf").string();
    {
        CPrintHandler job;
        {
            CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
            // The header hook and the print data are both given the visitor's address, so
            // everything that needs it, from the hook to AddHeaderOff, happens before the inner
            // block ends.
            job.AddHeaderHookA(&visitor, 0);
            job.AddPrintData(&visitor, 0);
            ASSERT_TRUE(job.PreparePrinterPages(0, 0));
            job.AddHeaderOff();
        }
        // The pages are drawn after the visitor (and its contents table) is gone.
        ASSERT_TRUE(job.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "late.pdf"));
    }
    const std::string contents = Squash(testsupport::PdfText(path));
    std::filesystem::remove_all(folder);
    EXPECT_NE(contents.find("Resultaträkning 2"), std::string::npos) << contents;
}

// Prints one document by itself. The contents must show the page numbers of the whole report
// although the other documents are not in the printout, which means they have to be laid out
// without being printed. Another document printed alone must not bring the contents page along.
TEST(RepVisitorPrintPdf, TheContentsDocumentAloneShowsThePagesOfTheWholeReport)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CAnnualReportPrintSource source{&r.report, &r.fields, r.settings};
    struct CCase
    {
        const char* heading;
        bool numbers; // the contents page with the whole report's pages
    };
    for (const CCase& c : {CCase{"Innehållsförteckning", true}, CCase{"Resultaträkning", false}})
    {
        // The caller owns the visitor that comes back. The source holds pointers to the report and
        // fields of r, so r has to outlive both the source and the visitor made from it.
        std::unique_ptr<CRepVisitorPrint> visitor =
            MakeDocumentPrintable(source, r.report.doc->FindHeadingByName(c.heading), true);
        ASSERT_NE(visitor, nullptr);
        const std::string text = Squash(PrintToPdfText(*visitor, "document.pdf"));
        if (c.numbers)
        {
            // As in the whole report: page 1 is the directors' report's.
            for (const char* entry : {"Förvaltningsberättelse 1", "Resultaträkning 2", "Noter 3", "Underskrifter 4"})
                EXPECT_NE(text.find(entry), std::string::npos) << entry << " in\n" << text;
        }
        else
        {
            EXPECT_EQ(text.find("Innehållsförteckning"), std::string::npos) << text;
            EXPECT_NE(text.find("Nettoomsättning"), std::string::npos) << text;
        }
        // Holds for both cases: the body of the directors' report stays out of the printout, even
        // when its page number is needed for the contents.
        EXPECT_EQ(text.find("Verksamheten bedrivs"), std::string::npos) << c.heading << "\n" << text;
    }
    // An empty source without a heading gives null, not a visitor that prints nothing, so a caller
    // has to test the result before using it.
    EXPECT_EQ(MakeDocumentPrintable(CAnnualReportPrintSource(), nullptr, true), nullptr);
}

TEST(RepVisitorPrint, ADeselectedHeadingLeavesTheReportAndTheContents)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CReportRub* notes = r.report.doc->FindHeadingByName("Noter");
    ASSERT_NE(notes, nullptr);
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    // Has to come before the printing, as it decides what is laid out. Each pair holds a heading
    // and whether it is selected. With the notes off, the note under them goes as well, and since
    // the checks search the whole printout, a line left behind in the contents would fail the test
    // too.
    visitor.RemoveUnselectedFromContents({{notes, false}});
    const std::string text = PrintToPdfText(visitor, "selected.pdf");
    EXPECT_EQ(text.find("Redovisningsprinciper"), std::string::npos) << text;
    EXPECT_EQ(text.find("Noter"), std::string::npos) << text;
    EXPECT_NE(text.find("Underskrifter"), std::string::npos);
}

// A layout notes the headings whose titles it placed, and only those of its
// own: a heading left out of the printout has none.
TEST(RepVisitorPrint, ALayoutNotesTheHeadingsItPlaced)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CReportRub* notes = r.report.doc->FindHeadingByName("Noter");
    CReportRub* directors = r.report.doc->FindHeadingByName("Förvaltningsberättelse");
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(directors, nullptr);
    // Marks the notes heading as if a previous printout had placed it. The marks are kept outside
    // the visitor, so a new layout has to drop the old ones before it sets its own. Without that,
    // the notes would still count as placed at the end although they were never printed.
    NoteHeadingPlaced(notes); // from an earlier layout
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    visitor.RemoveUnselectedFromContents({{notes, false}});
    PrintToPdfText(visitor, "placed.pdf");
    EXPECT_TRUE(HasPlacedTitle(directors));
    EXPECT_FALSE(HasPlacedTitle(notes));
    // The marks outlast the visitor, while the headings belong to r, which is about to be
    // destroyed. Clearing them here keeps marks of headings that are gone from reaching a later
    // test.
    ForgetPlacedHeadings();
}

TEST(RepVisitorPrint, RtfHoldsTheTextsInTheChosenLanguage)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CRepVisitorPrint swedish(&r.report, &r.fields, r.settings);
    std::string rtf;
    // PrintToRtfText returns the plain text and, when given a string, also hands back the raw RTF.
    // Here the raw form is used just for the failure message.
    const std::string sv = PrintToRtfText(swedish, &rtf);
    EXPECT_NE(sv.find("Verksamheten bedrivs i Växjö med åkeri och öl."), std::string::npos) << sv << rtf;
    EXPECT_NE(sv.find("125 000"), std::string::npos) << sv;
    EXPECT_NE(sv.find("Innehållsförteckning:"), std::string::npos);

    // The language is set on the visitor before it prints, so the English run gets a visitor of
    // its own on the same report. Fixed phrases change language, and the headings show their
    // English titles, recognised here by "(en)". The two blanks in "Note 1  " are part of the
    // search because this text is not squashed.
    CRepVisitorPrint english(&r.report, &r.fields, r.settings);
    english.SetSwedish(false);
    const std::string en = PrintToRtfText(english);
    EXPECT_NE(en.find("Table of contents:"), std::string::npos) << en;
    EXPECT_NE(en.find("Resultaträkning (en)"), std::string::npos) << en;
    EXPECT_NE(en.find("Note 1  Redovisningsprinciper (en)"), std::string::npos) << en;
    EXPECT_NE(en.find("The content of the annual report was determined 2026-03-15"), std::string::npos) << en;
}

// Printing only reads the closing: without a regime the digital flag counts
// as off but is left as it was.
TEST(RepVisitorPrint, PrintingLeavesTheClosingsDigitalFlag)
{
    CScopedRules rules(0, -1, false);
    // The rules start with the digital flag off and the closing's flag is then raised by hand,
    // which gives the mix under test: no regime, but a closing marked as digital. Digital() has to
    // answer no for it, and the flag must still be up after a whole printout, so the visitor may
    // not settle the matter by clearing it.
    rules.Closing().m_digital = true;
    CSmallReport r;
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    EXPECT_FALSE(visitor.Digital());
    PrintToRtfText(visitor);
    EXPECT_TRUE(rules.Closing().m_digital);
}

// The auditor's note and the single line of another provision print the
// title of their heading in front of them.
TEST(RepVisitorPrint, AuditorNoteAndProvisionLineHaveTheirTitles)
{
    CScopedRules rules(3, 33, true);
    CTestReport report;
    CReportRub& note = report.Heading("Revisorspåteckning", "Revisorspåteckning", 1, "S4307");
    CTestReport::Table(note, {"Nyckel", "Värde"},
                       {{"RevisionensAvslutandeOrt", "Lund"}, {"RevisionensAvslutandeDatum", "2026-04-01"}},
                       {RepType::kText, RepType::kText});
    CReportRub& provision = report.Heading("Övr", "Övriga avsättningar garantier", 1, "OvrigaAvsattningar_Typ_1");
    // The first row has no label, just a text in the second column, and the row after it is empty.
    // The title of the heading is therefore the one thing that tells the reader what the line is
    // about.
    CTestReport::Table(provision, {"", "Text"}, {{"", "Garantiåtaganden"}, {"", ""}}, {RepType::kText, RepType::kText});
    CArFieldMan fields;
    CReportPrintSettings settings;
    settings.auditors = {{"Eva", "Lind", "Auktoriserad revisor"}};
    CRepVisitorPrint visitor(&report, &fields, settings);
    const std::string text = PrintToRtfText(visitor);
    // Order is checked by position in the text: the title has to come before "Lund 2026-04-01".
    // That line is made from two rows of the table, the place from the first and the date from the
    // second.
    const std::size_t title = text.find("Revisorspåteckning");
    const std::size_t place = text.find("Lund 2026-04-01");
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(place, std::string::npos) << text;
    EXPECT_LT(title, place);
    EXPECT_NE(text.find("Påtecknad av:"), std::string::npos);
    EXPECT_NE(text.find("Eva Lind"), std::string::npos);
    const std::size_t provisionTitle = text.find("Övriga avsättningar garantier");
    ASSERT_NE(provisionTitle, std::string::npos) << text;
    EXPECT_LT(provisionTitle, text.find("Garantiåtaganden"));
}

// A text after a table in a note of a digital report gets a comment title;
// the last item "Kommentar till not", unless the note uses the plain title.
TEST(RepVisitorPrint, CommentTitlesInTheNotesOfADigitalReport)
{
    struct CCase
    {
        const char* docId;
        const char* expected;
    };
    // The same note is printed under two document ids. "NotVarulager" gets the long title and
    // "Table_VD" the plain one, so the id alone decides.
    for (const CCase& c : {CCase{"NotVarulager", "Kommentar till not"}, CCase{"Table_VD", "Kommentar"}})
    {
        CScopedRules rules(3, 33, true);
        CTestReport report;
        CReportRub& notes = report.Heading("Noter", "Noter", 1, "NoterAbstract");
        CReportRub& note = report.Heading("Not", "Varulager", 2, c.docId, &notes);
        note.m_noteFlag = 1;
        note.m_noteNumber = 4;
        // The table has to come first and the text after it, because the comment title is given to
        // a text that follows a table.
        CTestReport::Table(note, {"", "2025"}, {{"Råvaror", "1500"}});
        CTestReport::Text(note, "Lagret är värderat till anskaffningsvärde.");
        CArFieldMan fields;
        CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
        const std::string text = PrintToRtfText(visitor);
        // The line end is part of the search. "Kommentar" is also the beginning of "Kommentar till
        // not", and without the line end the plain case would accept the long title.
        const std::size_t title = text.find(std::string(c.expected) + "\n");
        ASSERT_NE(title, std::string::npos) << c.docId << "\n" << text;
        EXPECT_LT(title, text.find("Lagret är värderat"));
        EXPECT_NE(text.find("Not 4  Varulager"), std::string::npos) << text;
        // Asks something of the plain case alone: when "Kommentar" is expected, the long title may
        // not occur anywhere. For the other case the left side is false and the check passes.
        EXPECT_FALSE(c.expected == std::string("Kommentar") && text.find("Kommentar till not") != std::string::npos);
    }
}

TEST(RepVisitorPrint, SplitsAWideTableIntoTwoThatShareTheFirstColumn)
{
    CScopedRules rules(2, -1, false);
    CTestReport report;
    CReportRub& heading = report.Heading("Koncern", "Andelar i koncernföretag", 1, "S6022");
    std::vector<std::string> headings{"Företag"};
    std::vector<std::string> row{"Dotter AB"};
    // Column i holds i * 1000, so an amount tells which column it came from: "6 000" can only be
    // column 6. Together with the label column this makes nine columns, which are printed as two
    // tables.
    for (int i = 1; i < 9; ++i)
    {
        headings.push_back("K" + std::to_string(i));
        row.push_back(std::to_string(i * 1000));
    }
    CTestReport::Table(heading, headings, {row});
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::string text = PrintToRtfText(visitor);
    // First part: columns 0-5, second part: column 0 and 6-8.
    const std::size_t firstRow = text.find("Dotter AB");
    ASSERT_NE(firstRow, std::string::npos) << text;
    // The label is repeated at the start of both parts, so its second occurrence is where the
    // second table begins. Cutting the text there leaves 1 000 to 5 000 in the first part and 6
    // 000 to 8 000 in the second. A table that was not split has one label and stops the test
    // here.
    const std::size_t secondRow = text.find("Dotter AB", firstRow + 1);
    ASSERT_NE(secondRow, std::string::npos) << text;
    const std::string firstPart = text.substr(firstRow, secondRow - firstRow);
    EXPECT_NE(firstPart.find("5 000"), std::string::npos) << firstPart;
    EXPECT_EQ(firstPart.find("6 000"), std::string::npos) << firstPart;
    const std::string secondPart = text.substr(secondRow);
    EXPECT_NE(secondPart.find("6 000"), std::string::npos) << secondPart;
    EXPECT_NE(secondPart.find("8 000"), std::string::npos);
    EXPECT_EQ(secondPart.find("5 000"), std::string::npos) << secondPart;
}

// The report's RTF read by the installed office suite: converted to PDF and
// read back, its headings, cells, Swedish letters and amounts in order.
TEST(RepVisitorPrintRtf, TheOfficeSuiteReadsTheReportInOrder)
{
    CPWordApp office;
    // A machine without the suite skips the test and does not fail it. The question is asked
    // before any folder or file is made, so nothing has to be cleared away on that path.
    if (!office.IsAvailable())
        GTEST_SKIP() << "no office suite (soffice) installed";
    CScopedRules rules(2, -1, false);
    CSmallReport r;
    const auto folder = TempFolder("office");
    const std::string rtf = (folder / "Arsredovisning.rtf").string();
    const std::string pdf = (folder / "Arsredovisning.pdf").string();
    // The collection is filled and given its fallback before the visitor gets a pointer to it, and
    // it has to live until the body is written. After that the order follows the file: open,
    // fonts, body, close. The suite reads the file from disk, so it is converted only once it has
    // been closed.
    CFontNameCollection fonts;
    fonts.Fill();
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    ASSERT_TRUE(visitor.OpenRtf(rtf));
    visitor.AddRtfFonts(fonts);
    visitor.SetFontCollection(&fonts);
    visitor.WriteRtfBody();
    ASSERT_TRUE(visitor.CloseRtf());
    ASSERT_TRUE(office.ConvertToPdf(rtf, pdf));
    const std::string text = Squash(testsupport::PdfText(pdf));
    std::filesystem::remove_all(folder);
    const char* inOrder[] = {"Årsredovisning för", "Provbolaget AB", "Innehållsförteckning:",
                             "Förvaltningsberättelse", "Verksamheten bedrivs i Växjö med åkeri och öl.",
                             "Resultaträkning", "Nettoomsättning", "125 000", "98 000", "Övriga kostnader", "-80 000",
                             "-61 000", "Noter", "Not 1 Redovisningsprinciper", "Underskrifter",
                             "Årsredovisningens innehåll bestämdes 2026-03-15", "Anna Ek"};
    // Each search starts where the last hit ended, so the pieces have to follow one another and
    // not merely exist. This also tells repeated words apart: the title "Förvaltningsberättelse"
    // may be met in the contents, but "Resultaträkning" is searched for after the body text of the
    // directors' report, when the contents have been passed.
    std::size_t at = 0;
    for (const char* piece : inOrder)
    {
        const std::size_t found = text.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "'" << piece << "' missing or out of order in:\n" << text;
        at = found + std::string(piece).size();
    }
}

// K2: one contents line "Noter" runs from the first notes page to the last
// page of the notes to the balance sheet; its two parts have no lines.
TEST(RepVisitorPrintPdf, K2NotesShareOneContentsLine)
{
    CScopedRules rules(2, -1, false);
    CTestReport report;
    CReportRub& contents = report.Heading("Innehållsförteckning", "Innehåll", 1, "S0040");
    contents.SetActiveAlt(std::make_unique<CReportAlt>("Innehållsförteckning automatisk"));
    contents.m_showPageNumber = 0;
    CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
    directors.m_pageBreak = 1;
    directors.m_restartPageNumbering = 1;
    CTestReport::Text(directors, "Verksamheten.");
    // There is no cover here, so the contents are index 0 and the directors' report, which
    // restarts the numbering, is index 1 and page 1. These three documents each begin a new page
    // and become pages 2, 3 and 4, which gives the line "Noter 2-4".
    for (const char* title : {"Noter", "Noter till resultaträkning", "Noter till balansräkning"})
    {
        CReportRub& heading = report.Heading(title, title, 1, "");
        heading.m_pageBreak = 1;
        CTestReport::Text(heading, std::string("Text under ") + title);
    }
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::vector<std::string> pages = Pages(PrintToPdfText(visitor, "k2notes.pdf"));
    ASSERT_GE(pages.size(), 5u);
    const std::string first = Squash(pages[0]);
    EXPECT_NE(first.find("Noter 2-4"), std::string::npos) << first;
    // A line for either of the two parts would begin with "Noter till", so one search covers both.
    EXPECT_EQ(first.find("Noter till"), std::string::npos) << first;
}

// The auditor's report line of the signatures: "Min" for one auditor who is
// no audit firm, "Vår" otherwise; a deviating statement in English.
TEST(RepVisitorPrint, AuditorLinesOfTheSignatures)
{
    struct CCase
    {
        int auditors;
        bool firm;
        bool swedish;
        const char* line;
        const char* statement;
    };
    // In the second case the number of auditors alone leads to "Vår". The third has a single
    // auditor but a firm, and must read "Vår" all the same; it has no statement to look for, hence
    // the null.
    const CCase cases[] = {
        {1, false, true, "Min revisionsberättelse har lämnats 2026-03-20",
         "Jag har i denna avstyrkt att resultaträkningen fastställs."},
        {2, false, true, "Vår revisionsberättelse har lämnats 2026-03-20",
         "Vi har i denna avstyrkt att resultaträkningen fastställs."},
        {1, true, true, "Vår revisionsberättelse har lämnats 2026-03-20", nullptr},
        {1, false, false, "My Audit Report was submitted on 2026-03-20",
         "I do not recommend that the income statement is adopted."},
    };
    for (const CCase& c : cases)
    {
        CScopedRules rules(2, -1, false);
        CTestReport report;
        CReportRub& signatures = report.Heading("Underskrifter", "Underskrifter", 1, "s1880");
        signatures.SetActiveAlt(
            std::make_unique<CReportAlt>("Underskrifter, årsredovisning vid avvikelse revisorspåteckning"));
        CTestReport::Table(signatures, {"Ort", "Datum"}, {{"Ort", "Datum"}, {"Växjö", "2026-03-15"}},
                           {RepType::kText, RepType::kText});
        CArFieldMan fields;
        CReportPrintSettings settings;
        settings.boardSigners = {{"Anna Ek", "Ledamot", ""}};
        settings.auditorSetting = 1;
        settings.auditReportDate = "2026-03-20";
        settings.auditFirm = c.firm;
        settings.auditFirmName = c.firm ? "Revisionsbyrån AB" : "";
        // The text carries both forms, "Jag (Vi)", and the printout has to choose. With one
        // auditor the line begins "Jag har i denna", with two "Vi har i denna". The English run
        // must show an English sentence in place of this one.
        settings.auditorStatement = "Jag (Vi) har i denna avstyrkt att resultaträkningen fastställs.";
        for (int i = 0; i < c.auditors; ++i)
            settings.auditors.push_back({"Eva", "Lind " + std::to_string(i), "Revisor"});
        CRepVisitorPrint visitor(&report, &fields, settings);
        visitor.SetSwedish(c.swedish);
        const std::string text = PrintToRtfText(visitor);
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << "\n" << text;
        if (c.statement)
        {
            EXPECT_NE(text.find(c.statement), std::string::npos) << c.statement << "\n" << text;
        }
        EXPECT_NE(text.find("Eva Lind 0"), std::string::npos);
        if (c.firm)
        {
            EXPECT_NE(text.find("Revisionsbyrån AB"), std::string::npos);
        }
    }
}

// Contingent liabilities without entries in a column say "Inga" there.
TEST(RepVisitorPrint, NoContingentLiabilitiesReadInga)
{
    CScopedRules rules(2, 21, true);
    CTestReport report;
    CReportRub& heading = report.Heading("Ansvar", "Ansvarsförbindelser", 1, "NotAnsvarsforbindelser");
    // The first two rows hold labels without entries. In the third the amount is empty and the
    // text is filled in, so one column has no entries and the other has one. That makes exactly
    // one "Inga" the right result.
    CRepTabell& table = CTestReport::Table(heading, {"", "Belopp", "Text"},
                                           {{"Rubrik", "", ""}, {"Underrubrik", "", ""}, {"Borgen", "", "För dotterbolag"}},
                                           {RepType::kText, RepType::kAmount, RepType::kText});
    table.SetTupleName("OvrigaAnsvarsforbindelserTuple");
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::string text = PrintToRtfText(visitor);
    // The amount column has no entry, the text column has one.
    const std::size_t inga = text.find("Inga");
    ASSERT_NE(inga, std::string::npos) << text;
    // The search goes on one character after the first hit. Finding nothing there shows that the
    // text column, which does have an entry, got no "Inga" of its own.
    EXPECT_EQ(text.find("Inga", inga + 1), std::string::npos) << text;
}

// The deferred-tax tuples of a digital K3 report put the years over their
// column pairs and leave them out of the column headings.
TEST(RepVisitorPrint, DeferredTaxYearsOverTheirColumnPairs)
{
    CScopedRules rules(3, 33, true);
    CTestReport report;
    // These values replace "#AktÅrBR#" and "#FgÅrBR#" in the column headings, so they have to be
    // in the field table before the printing starts.
    report.doc->GetFieldTable().SetValue("AktÅrBR", "2025-12-31");
    report.doc->GetFieldTable().SetValue("FgÅrBR", "2024-12-31");
    CReportRub& heading = report.Heading("Skatt", "Uppskjuten skatt", 1, "UppskjutenSkattSkillnaderSkattefordranTuple");
    CTestReport::Table(heading, {"", "#AktÅrBR#\r\nSkillnad", "Skatt", "#FgÅrBR#\r\nSkillnad", "Skatt"},
                       {{"Maskiner", "1000", "206", "900", "185"}});
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::string text = PrintToRtfText(visitor);
    // Position in the text stands for reading order: 2025 comes first, then 2024, and both come
    // before the first "Skillnad", so the years lie above the column headings. A second 2025-12-31
    // would mean that the year had also been left inside its column heading.
    const std::size_t years = text.find("2025-12-31");
    ASSERT_NE(years, std::string::npos) << text;
    EXPECT_LT(years, text.find("2024-12-31"));
    EXPECT_LT(text.find("2024-12-31"), text.find("Skillnad"));
    EXPECT_EQ(text.find("2025-12-31", years + 1), std::string::npos) << text;
}

// The directors' report of a digital report opens with its sentence; a
// Swedish sentence shorter than 130 characters puts the year on a line of
// its own.
TEST(RepVisitorPrint, DirectorsReportOpeningSentence)
{
    // "Likvidatorn för " (16) + name + ", 556677-8899, avger följande
    // årsredovisning för räkenskapsåret 2025-01-01 - 2025-12-31." (88)
    for (int length : {129, 130})
    {
        CScopedRules rules(2, 21, true);
        CTestReport report;
        // The name is padded until the whole sentence has the wanted length. "Bolaget " and " AB"
        // take 11 characters, so length 129 leaves 129 - 16 - 88 - 11 = 14 letters x and a name of
        // 25: 16 + 25 + 88 = 129. Length 130 has one x more. The two lengths lie on either side of
        // the limit.
        const std::string name = "Bolaget " + std::string(static_cast<std::size_t>(length - 16 - 88 - 11), 'x') + " AB";
        report.doc->GetFieldTable().SetValue("Företagsnamn", name);
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten.");
        CArFieldMan fields;
        CReportPrintSettings settings;
        // Makes the sentence begin with "Likvidatorn för ", whose 16 characters are part of the
        // count. Another opening would move the limit.
        settings.liquidator = true;
        CRepVisitorPrint visitor(&report, &fields, settings);
        const std::string text = PrintToRtfText(visitor);
        const std::string start = "Likvidatorn för " + name + ", 556677-8899, avger följande årsredovisning för";
        ASSERT_NE(text.find(start), std::string::npos) << text;
        // The line break takes the place of the blank before "räkenskapsåret", which is why
        // `start` ends without a blank. At 129 characters the text with the break must be found,
        // at 130 it must not.
        const bool broken = text.find(start + "\nräkenskapsåret 2025-01-01 - 2025-12-31.") != std::string::npos;
        EXPECT_EQ(broken, length < 130) << length << "\n" << text;
        EXPECT_LT(text.find(start), text.find("Verksamheten."));
    }
}

// The opening names those who give the report: the board alone when the
// board list names no managing director or the alternative says so.
TEST(RepVisitorPrint, DirectorsReportOpeningFollowsTheBoard)
{
    struct SCase
    {
        const char* alternative;
        bool managingDirector;
        const char* subject;
    };
    // The longer subject needs two things: a managing director in the settings and an alternative
    // that does not name the board alone. The second case takes away the first condition and the
    // third case the other.
    const SCase cases[] = {{"Förvaltningsberättelse", true, "Styrelsen och verkställande direktören för "},
                           {"Förvaltningsberättelse", false, "Styrelsen för "},
                           {"Förvaltningsberättelse - Styrelsen", true, "Styrelsen för "}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.alternative) + (c.managingDirector ? " VD" : ""));
        CScopedRules rules(2, 21, true);
        CTestReport report;
        report.doc->GetFieldTable().SetValue("Företagsnamn", "Provbolaget AB");
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        directors.SetActiveAlt(std::make_unique<CReportAlt>(c.alternative));
        CTestReport::Text(directors, "Verksamheten.");
        CArFieldMan fields;
        CReportPrintSettings settings;
        settings.managingDirector = c.managingDirector;
        CRepVisitorPrint visitor(&report, &fields, settings);
        const std::string text = PrintToRtfText(visitor);
        // Subject and company name are searched for as one piece. "Styrelsen för " with the name
        // right after it cannot be found in the sentence that also names the managing director, so
        // the short form is not mistaken for the long one.
        EXPECT_NE(text.find(std::string(c.subject) + "Provbolaget AB, 556677-8899, avger"), std::string::npos) << text;
    }
}

// The adoption certificate of a digital report is made from its standard
// texts; with a liquidator the appropriation sentence is left out.
TEST(RepVisitorPrint, AdoptionCertificateFromItsTexts)
{
    for (bool liquidator : {false, true})
    {
        CScopedRules rules(2, 21, true);
        CTestReport report;
        CReportRub& certificate = report.Heading("Fastställelseintyg", "Fastställelseintyg", 1, "Faststallelseintyg");
        certificate.SetActiveAlt(std::make_unique<CReportAlt>("Fastställelseintyg - godkänner styrelsens förslag"));
        CArFieldMan fields;
        CReportPrintSettings settings;
        settings.digitalFiling = true;
        settings.liquidator = liquidator;
        // The source answers with the name of the element in brackets. The printout then shows
        // which texts were asked for and in what order, and the test does not depend on their
        // wording. The full stop after the second element in the first check is not part of any
        // answer, so it is added by the printing.
        settings.certificateText = [](const std::string& element, bool) { return "[" + element + "]"; };
        CRepVisitorPrint visitor(&report, &fields, settings);
        const std::string text = PrintToRtfText(visitor);
        EXPECT_NE(text.find("[Arsstamma] [FaststallelseResultatBalansrakning]."), std::string::npos) << text;
        // Compares two truth values: the appropriation sentence is found exactly when there is no
        // liquidator. One line thus checks that it is present in the first run and absent in the
        // second.
        EXPECT_EQ(text.find("[ArsstammaResultatDispositionGodkannaStyrelsensForslag]") != std::string::npos, !liquidator)
            << text;
        EXPECT_NE(text.find("[UnderskriftFaststallelseintygForetradareTilltalsnamn] "
                            "[UnderskriftFaststallelseintygForetradareEfternamn]"),
                  std::string::npos);
        EXPECT_NE(text.find("[UnderskriftFastallelseintygDatum]"), std::string::npos);
    }
}

// The statement of changes in equity splits where its rules say: K3 at the
// column the count-only run chose (the middle of the printed columns), K2
// with 8 columns at column 5.
TEST(RepVisitorPrint, EquityChangeSplits)
{
    struct CCase
    {
        int regime;
        int columns;
        int split;
    };
    // Column i holds i * 1000, so a split at 6 means that the first part ends with "5 000" and the
    // second goes on with "6 000"; a split at 5 gives "4 000" and "5 000". Twelve columns are
    // divided in the middle, 12 / 2 = 6, while eight columns under regime 2 are not, as the middle
    // would be 4.
    for (const CCase& c : {CCase{3, 12, 6}, CCase{2, 8, 5}})
    {
        CScopedRules rules(c.regime, -1, false);
        CTestReport report;
        CReportRub& heading = report.Heading("EK", "Förändring av eget kapital", 1, "ForandringEgetKapital");
        std::vector<std::string> headings{"Post"};
        std::vector<std::string> row{"Belopp vid årets ingång"};
        for (int i = 1; i < c.columns; ++i)
        {
            headings.push_back("K" + std::to_string(i));
            row.push_back(std::to_string(i * 1000));
        }
        CTestReport::Table(heading, headings, {row});
        CArFieldMan fields;
        CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
        const std::string text = PrintToRtfText(visitor);
        const std::size_t first = text.find("Belopp vid årets ingång");
        // The row label stands in front of both parts, so its second occurrence marks the start of
        // the second one. A statement that was not split has no second label and stops the test at
        // the assertion.
        const std::size_t second = text.find("Belopp vid årets ingång", first + 1);
        ASSERT_NE(second, std::string::npos) << c.columns << "\n" << text;
        const std::string firstPart = text.substr(first, second - first);
        const std::string last = std::to_string(c.split - 1) + " 000";
        const std::string next = std::to_string(c.split) + " 000";
        EXPECT_NE(firstPart.find(last), std::string::npos) << firstPart;
        EXPECT_EQ(firstPart.find(next), std::string::npos) << firstPart;
        EXPECT_NE(text.substr(second).find(next), std::string::npos) << text.substr(second);
    }
}

// Fixed captions that the forms break into lines.
TEST(RepVisitorPrint, LongCaptionsBreakWhereTheFormsDo)
{
    struct CCase
    {
        int regime;
        int version;
        const char* docId;
        const char* caption;
        const char* firstLine;
    };
    for (const CCase& c :
         {CCase{3, 33, "StalldaSakerheterEgnaSkulderAvsattningarTuple", "Transportfordon med äganderättsförbehåll",
                "Transportfordon med"},
          CCase{2, 21, "NotErsattningRevisorer", "Revsionsverksamhet utöver revsionsuppdraget", "Revsionsverksamhet"}})
    {
        CScopedRules rules(c.regime, c.version, true);
        CTestReport report;
        CReportRub& heading = report.Heading("Not", "Noten", 1, c.docId);
        CTestReport::Table(heading, {"", "2025"}, {{c.caption, "5000"}});
        CArFieldMan fields;
        CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
        const std::string text = PrintToRtfText(visitor);
        // A broken caption has a line end inside it, so the caption in one piece must be gone
        // while its first line is still found. The amount is checked too, to show that breaking
        // the label does not lose the rest of the row.
        EXPECT_EQ(text.find(c.caption), std::string::npos) << text;
        EXPECT_NE(text.find(c.firstLine), std::string::npos) << text;
        EXPECT_NE(text.find("5 000"), std::string::npos) << text;
    }
}

namespace
{
// In a digitally filed K2 report the statement of changes in equity carries
// forward the total of its last column (the year's result at the start,
// less the dividend); "#Balanseras i ny räkning#" shows it, negated with a
// minus, while the table is printed, and nothing after it.
TEST(RepVisitorPrint, TheEquityStatementCarriesItsLastColumnForward)
{
    CScopedRules rules(2, 21, true);
    // These sources are set for the whole process and not for one visitor. The carried-forward
    // text has to be asked for while the table is printing, as it is empty once the table is done.
    // The key ratio inputs repeat the regime and the digital flag of the rules above, so that both
    // sides agree.
    SetCarriedForwardTextSource([] { return equity::CarriedForwardText(); });
    SetKeyRatioInputsSource([] {
        CKeyRatioInputs inputs;
        inputs.regime = 2;
        inputs.digital = true;
        return inputs;
    });
    // The evaluator works out the cells written between "#" signs. It is a local object of which
    // the program keeps just a pointer, so the previous evaluator is remembered here and has to be
    // back in place before this one is destroyed.
    CCellFormulaEvaluator cells;
    IReportFormulaEvaluator* previous = SetReportFormulaEvaluator(&cells);
    CTestReport report;
    CReportRub& heading = report.Heading("EK", "Förändringar i eget kapital", 1, "ForandringEgetKapital");
    CRepTabell& table = CTestReport::Table(heading, {"", "Balanserat resultat", "Årets resultat"},
                                           {{"Belopp vid årets ingång", "500", "1000"},
                                            {"Utdelning", "", "-200"},
                                            {"Balanseras i ny räkning", "#Balanseras i ny räkning#",
                                             "#-Balanseras i ny räkning#"}});
    for (int i = 1; i < 3; ++i)
        table.GetColumn(i)->SetPeriod("Aktuellt");
    // The element names tell what each cell of the last column stands for: the year's result at
    // the start, the dividend and the amount carried forward. The total is 1000 - 200 = 800. The
    // 500 in the middle column has no part in it.
    table.GetRow(0)->GetCell(2)->elementName = "AretsResultatEgetKapital_Ingaende";
    table.GetRow(1)->GetCell(2)->elementName = "ForandringEgetKapitalAretsResultatUtdelning";
    table.GetRow(2)->GetCell(2)->elementName = "ForandringEgetKapitalAretsResultatBalanserasNyRakning";
    CReportRub& after = report.Heading("Disp", "Resultatdisposition", 1, "ForslagDispositionAbstract");
    CRepTabell& proposal = CTestReport::Table(after, {"", "Belopp"}, {{"I ny räkning", "#Balanseras i ny räkning#"}});
    proposal.GetColumn(1)->SetPeriod("Aktuellt");
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::string text = PrintToRtfText(visitor);
    // The hooks are taken out right after the printing and before the first ASSERT. A failed
    // ASSERT leaves the test at once, and the evaluator pointer would then refer to an object that
    // no longer exists.
    SetReportFormulaEvaluator(previous);
    SetKeyRatioInputsSource(nullptr);
    SetCarriedForwardTextSource(nullptr);
    const std::size_t row = text.find("Balanseras i ny räkning");
    ASSERT_NE(row, std::string::npos) << text;
    // Cuts out the one row, up to its line end, so that amounts elsewhere in the report cannot
    // satisfy the checks. The formula gives 800 in the middle column, and the form with a minus in
    // front gives -800 in the last one.
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find("800"), std::string::npos) << line;
    EXPECT_NE(line.find("-800"), std::string::npos) << line;
    const std::size_t later = text.find("I ny räkning");
    ASSERT_NE(later, std::string::npos);
    EXPECT_EQ(text.substr(later, text.find('\n', later) - later).find("800"), std::string::npos)
        << "another table has no carried-forward total: " << text.substr(later);
    EXPECT_EQ(equity::CarriedForwardText(), "");
}
} // namespace

namespace
{
// A 24-bit BMP of width x height grey pixels, written by the format's own
// layout (file header, info header, bottom-up rows padded to four bytes).
void WriteBmp(const std::filesystem::path& path, int width, int height)
{
    // Rounds the length of a row up to a multiple of four bytes, as the format demands. Five
    // pixels take 15 bytes, and (15 + 3) / 4 * 4 gives 16. The widths used in the tests, 100 and
    // 400, give 300 and 1200 and need no padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes * height;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Writes a number with its lowest byte first, as BMP stores them. For 100 by 50 pixels the
    // size is 54 + 300 * 50 = 15054, hex 3ACE, which is written as CE 3A 00 00. Header fields that
    // are not set here keep the zeros the string was filled with.
    auto put = [&bytes](int at, int value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[static_cast<std::size_t>(at + i)] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, size, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, width, 4);
    put(22, height, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, rowBytes * height, 4);
    // Blue, green and red get the same value, which makes the pixel grey. Padding bytes are filled
    // as well; they are not part of the picture.
    for (int i = 54; i < size; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(0x80);
    std::ofstream(path, std::ios::binary) << bytes;
}

// The images of a pdfimages list: one x-ppi per image line.
std::vector<int> ImagePpis(const std::string& list)
{
    // A line counts when it begins with a digit and its third field is "image". This drops the
    // heading line and the dashes under it, and also masks, which the tool lists with another
    // type. Counted from 0, x-ppi is field 12, and asking for 14 fields makes sure it is there
    // before it is read. A PDF without pictures gives an empty list.
    std::vector<int> ppis;
    std::istringstream lines(list);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;)
            f.push_back(w);
        // page num type width height color comp bpc enc interp object ID x-ppi ...
        if (f.size() >= 14 && std::isdigit(static_cast<unsigned char>(f[0][0])) && f[2] == "image")
            ppis.push_back(std::stoi(f[12]));
    }
    return ppis;
}
} // namespace

TEST(RepVisitorPrintPdf, PictureReferencesPrintTheirFileAtTheirScale)
{
    CScopedRules rules(0, -1, false);
    const auto closing = TempFolder("pictures");
    // The files cover the ways a reference can hit or miss. One differs from its reference in
    // letter case, one has the right name but holds text and no picture, one has an extension that
    // is not looked for, and one lies in the folder under a name that no reference may use.
    WriteBmp(closing / "Bild1b.bmp", 100, 50);
    WriteBmp(closing / "bild4B.BMP", 100, 50);
    std::ofstream(closing / "Bild3b.bmp") << "no picture at all";
    std::ofstream(closing / "Bild5j.txt") << "x";
    WriteBmp(closing / "plain.bmp", 100, 50);

    struct CCase
    {
        const char* cell;
        int scale; // 0: no picture printed
    };
    // The number after the comma is the scale in percent. Without a number the picture prints at
    // full size, and so it does for 5, which is not used as it stands.
    const CCase cases[] = {
        {"#Bild1b#,100", 100}, {"#Bild1b#,50", 50},  {"#Bild1b#", 100},  {"#Bild1b#,5", 100},
        {"#BILD4b#,100", 100}, // name and extension in another case
        {"plain.bmp", 0},      // a file name is no reference
        {"#plain#,100", 0},    // nor a name outside the picture names
        {"#Bild2b#,100", 0},   // no file
        {"#Bild3b#,100", 0},   // a file that does not decode
        {"#Bild5j#,100", 0},   // neither .jpg nor .bmp
    };
    int fullSizePpi = 0;
    for (const CCase& c : cases)
    {
        CTestReport report;
        CReportRub& heading = report.Heading("Bilder", "Bilder", 1);
        // The reference stands between two ordinary rows. Finding "Nederst" afterwards shows that
        // a picture that cannot be printed does not stop the rest of the table.
        CTestReport::Table(heading, {"Bild"}, {{"Överst"}, {c.cell}, {"Nederst"}}, {RepType::kText});
        CArFieldMan fields;
        CReportPrintSettings settings;
        settings.closingFolder = closing.string();
        CRepVisitorPrint visitor(&report, &fields, settings);
        std::string images;
        // The callback is where the test gets the path of the finished PDF, so pdfimages is run
        // there and its list is kept for the checks that follow.
        const std::string text = PrintToPdfText(visitor, "pictures.pdf", [&images](const std::string& path) {
            images = RunCommand("pdfimages -list '" + path + "'");
        });
        EXPECT_NE(text.find("Nederst"), std::string::npos) << c.cell;
        EXPECT_EQ(text.find("#Bild"), std::string::npos) << c.cell; // never the reference itself
        const std::vector<int> ppis = ImagePpis(images);
        if (c.scale == 0)
        {
            EXPECT_TRUE(ppis.empty()) << c.cell << "\n" << images;
            continue;
        }
        ASSERT_EQ(ppis.size(), 1u) << c.cell << "\n" << images;
        if (c.scale == 100)
        {
            // The first case sets the yardstick, so a picture at 100 percent has to stay first in
            // the list; the 50 percent case is measured against it. The same pixels on half the
            // length give twice the resolution: if full size came out as 96 ppi, half size would
            // have to be 192, with 1 allowed for rounding.
            if (fullSizePpi == 0)
                fullSizePpi = ppis[0];
            EXPECT_EQ(ppis[0], fullSizePpi) << c.cell;
        }
        else
        {
            // Half the size: twice the pixels per inch.
            EXPECT_NEAR(ppis[0], 2 * fullSizePpi, 1) << c.cell;
        }
    }
    EXPECT_GT(fullSizePpi, 0);
    std::filesystem::remove_all(closing);
}

namespace
{
// One text run of a PDF as pdftohtml's XML gives it: the words, the size
// of their font, bold and italic, and their box (points).
struct CPdfRun
{
    std::string text;
    int size = 0;
    bool bold = false;
    bool italic = false;
    int left = 0;
    int width = 0;
    int top = 0;
};

std::vector<CPdfRun> PdfRuns(const std::string& pdf)
{
    // At zoom 1 the coordinates are points, which the margin constants of the alignment tests
    // depend on; -i leaves the pictures out. The font list is read first because a text element
    // just gives the id of its font, and the size is looked up from that id afterwards.
    const std::string xml = RunCommand("pdftohtml -xml -i -stdout -zoom 1 '" + pdf + "'");
    std::map<std::string, int> sizes;
    const std::regex fontspec(R"re(<fontspec id="(\d+)" size="(\d+)")re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), fontspec), end; it != end; ++it)
        sizes[(*it)[1]] = std::stoi((*it)[2]);
    std::vector<CPdfRun> runs;
    // The dot does not match a line end, so the greedy last group stays within its own element as
    // long as the tool writes one element per line.
    const std::regex text(R"re(<text top="(\d+)" left="(\d+)" width="(\d+)" height="\d+" font="(\d+)">(.*)</text>)re");
    for (std::sregex_iterator it(xml.begin(), xml.end(), text), end; it != end; ++it)
    {
        CPdfRun run;
        run.top = std::stoi((*it)[1]);
        run.left = std::stoi((*it)[2]);
        run.width = std::stoi((*it)[3]);
        run.size = sizes[(*it)[4]];
        const std::string inner = (*it)[5];
        // The style is read from the tags inside the run, so this has to happen before the tags
        // are stripped from the text. A run counts as bold or italic as soon as some part of it
        // is.
        run.bold = inner.find("<b>") != std::string::npos;
        run.italic = inner.find("<i>") != std::string::npos;
        run.text = std::regex_replace(inner, std::regex("<[^>]*>"), "");
        runs.push_back(run);
    }
    return runs;
}

// The whole text of the run has to be equal, so "Uppdrag" does not match "Delsumma uppdrag". The
// result is the first such run or null, and the callers assert on it before use. The pointer leads
// into the given vector and is valid as long as that vector is not changed.
const CPdfRun* FindRun(const std::vector<CPdfRun>& runs, const std::string& text)
{
    for (const CPdfRun& run : runs)
        if (run.text == text)
            return &run;
    return nullptr;
}

// A table whose cells, column and rows set their own formats, as the cell
// properties dialog stores them, with a sub-sum and a sum row.
struct CFormattedTable
{
    // Cells are addressed by column and then row, so GetCell(0, 1) is "Stor" and GetCell(1, 1) is
    // its amount "200". Formats are set on single cells, on the amount column and on the third
    // row, and the first row is left without any, which gives the tests something plain to compare
    // with.
    CFormattedTable()
    {
        CReportRub& heading = report.Heading("Format", "Format", 1);
        CRepTabell& table = CTestReport::Table(heading, {"Post", "Belopp"},
                                               {{"Vanlig", "100"},
                                                {"Stor", "200"},
                                                {"Delsumma", "300"},
                                                {"Delsum", "#DELSUM#"},
                                                {"Summa", "#SUM#"}},
                                               {RepType::kText, RepType::kNumberText});
        // The column is made bold and centred, yet the tests expect the ordinary amount "100" to
        // be plain and right-aligned. The column's format shows in its heading "Belopp".
        CRepTabellKol* amounts = table.GetColumn(1);
        amounts->m_bold = 1;
        amounts->m_placement = "CENTRERAD";
        CRepTabellCell* big = table.GetCell(0, 1);
        big->size = 16;
        big->bold = 1;
        big->underline = 1;
        CRepTabellCell* left = table.GetCell(1, 1);
        left->italic = 1;
        left->placement = "vänster";
        table.GetRow(2)->m_italic = 1; // the row's own style
    }
    CTestReport report;
    CArFieldMan fields;
};
} // namespace

TEST(RepVisitorPrintPdf, TableCellsPrintInTheFormatsOfTheirCellColumnAndRow)
{
    CScopedRules rules(0, -1, false);
    CFormattedTable t;
    CRepVisitorPrint visitor(&t.report, &t.fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    PrintToPdfText(visitor, "formats.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
    const CPdfRun* plain = FindRun(runs, "Vanlig");
    const CPdfRun* plainAmount = FindRun(runs, "100");
    const CPdfRun* big = FindRun(runs, "Stor");
    const CPdfRun* leftAmount = FindRun(runs, "200");
    const CPdfRun* rowItalic = FindRun(runs, "Delsumma");
    const CPdfRun* columnHeading = FindRun(runs, "Belopp");
    ASSERT_TRUE(plain && plainAmount && big && leftAmount && rowItalic && columnHeading);
    // The report-wide table font: neither bold nor italic.
    EXPECT_FALSE(plain->bold || plain->italic);
    EXPECT_FALSE(plainAmount->bold || plainAmount->italic);
    EXPECT_EQ(plain->size, plainAmount->size);
    // The cell's own size and bold.
    EXPECT_TRUE(big->bold);
    // The cell asks for size 16. Requiring more than 4 above the plain text, and no exact figure,
    // keeps the test working with the whole numbers that the tool gives.
    EXPECT_GT(big->size, plain->size + 4);
    // The cell's italic and left alignment over the column type's right one.
    EXPECT_TRUE(leftAmount->italic);
    // "200" has to end before "100" begins. Both are three digits wide and stand in the same
    // column, so this can hold only if they are placed at different sides of it.
    EXPECT_LT(leftAmount->left + leftAmount->width, plainAmount->left);
    EXPECT_TRUE(rowItalic->italic);
    // The column's format rules its heading: bold and centred, clear of the
    // column's right edge; the heading row's italic stays.
    EXPECT_TRUE(columnHeading->bold);
    EXPECT_TRUE(columnHeading->italic);
    // A right-aligned heading would end about where the right-aligned "100" ends. Stopping more
    // than 10 points short of that edge rules this out.
    EXPECT_LT(columnHeading->left + columnHeading->width, plainAmount->left + plainAmount->width - 10);
}

// A label wider than its column wraps between words inside it: every word
// prints, none is cut with dots, and the amounts beside its last line stay
// clear of it.
TEST(RepVisitorPrintPdf, ALongRowLabelWrapsClearOfItsAmounts)
{
    CScopedRules rules(0, -1, false);
    CTestReport report;
    CArFieldMan fields;
    const std::string label = "Övriga förändringar av eget kapital under räkenskapsåret enligt årsstämmans beslut "
                              "om utdelning, tillskott och emission";
    CReportRub& heading = report.Heading("Tabell", "Tabell", 1);
    CTestReport::Table(heading, {"", "2025", "2024"}, {{label, "-710129", "-157328"}, {"Kort", "1", "2"}});
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    const std::string text =
        PrintToPdfText(visitor, "wrap.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
    EXPECT_EQ(text.find("..."), std::string::npos) << text;
    for (const char* word : {"Övriga", "räkenskapsåret", "emission"})
        EXPECT_NE(text.find(word), std::string::npos) << word << "\n" << text;
    // Just the first group of digits is searched for, since -710129 is printed with its thousands
    // grouped. This run gives the left edge of the amounts in the first year's column.
    const CPdfRun* amount = nullptr;
    for (const CPdfRun& run : runs)
        if (run.text.find("710") != std::string::npos)
            amount = &run;
    ASSERT_NE(amount, nullptr) << text;
    // Counts the runs that hold a word from the beginning, the middle or the end of the label. A
    // run with several of these words counts once, so two or more mean that the label really was
    // wrapped. Each of them has to end to the left of the amount.
    int labelLines = 0;
    for (const CPdfRun& run : runs)
    {
        if (run.text.find("Övriga") == std::string::npos && run.text.find("emission") == std::string::npos &&
            run.text.find("räkenskapsåret") == std::string::npos)
            continue;
        ++labelLines;
        EXPECT_LT(run.left + run.width, amount->left) << run.text;
    }
    EXPECT_GE(labelLines, 2) << text;
}

// Ratios of one decimal print with it in every column, a whole one too:
// "51,0" beside "16,7", not "51".
TEST(RepVisitorPrintPdf, RatiosOfOneDecimalKeepItWhenWhole)
{
    CScopedRules rules(0, -1, false);
    CTestReport report;
    CArFieldMan fields;
    CReportRub& heading = report.Heading("Nyckeltal", "Nyckeltal", 1);
    CRepTabell& table = CTestReport::Table(heading, {"", "2025", "2024"}, {{"Soliditet (%)", "51", "16,66"}},
                                           {RepType::kText, RepType::kNumber1, RepType::kNumber1});
    // The cells get a value besides their text. The column type with one decimal then prints 51 as
    // "51,0" and rounds 16,66 to "16,7".
    table.GetCell(1, 0)->value = "51";
    table.GetCell(2, 0)->value = "16,66";
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    const std::string text = PrintToPdfText(visitor, "ratios.pdf");
    const std::size_t row = text.find("Soliditet (%)");
    ASSERT_NE(row, std::string::npos) << text;
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find("51,0"), std::string::npos) << line;
    EXPECT_NE(line.find("16,7"), std::string::npos) << line;
}

TEST(RepVisitorPrintRtf, TableCellsCarryTheFormatsOfTheirCellColumnAndRow)
{
    CScopedRules rules(0, -1, false);
    CFormattedTable t;
    CRepVisitorPrint visitor(&t.report, &t.fields, CReportPrintSettings());
    std::string rtf;
    PrintToRtfText(visitor, &rtf);
    struct CCase
    {
        const char* cell;
        const char* rtf; // the cell's paragraph as the RTF format writes it
    };
    // RTF gives sizes in half-points, so \fs20 is 10 points and \fs32 is the 16 that the cell asks
    // for. The codes \ql, \qr and \qc stand for left, right and centred. Each expected string runs
    // up to \cell, so a style group that was left open at the end of its cell would not match.
    for (const CCase& c : {CCase{"Vanlig", R"(\fs20 \ql Vanlig\cell)"}, CCase{"100", R"(\fs20 \qr 100\cell)"},
                           CCase{"Stor", R"(\fs32 \ql {\b\ul Stor}\cell)"}, CCase{"200", R"(\fs20 \ql {\i 200}\cell)"},
                           CCase{"Belopp", R"(\fs20 \qc {\b\i Belopp}\cell)"},
                           // a sub-sum row in the sub-sum style, a sum row bold
                           CCase{"Delsum", R"(\fs20 \ql Delsum\cell)"},
                           CCase{"Summa", R"(\fs20 \ql {\b Summa}\cell)"}})
        EXPECT_NE(rtf.find(c.rtf), std::string::npos) << c.cell << "\n" << rtf;
}

namespace
{
// A4 with the printout's 25 mm margins, in the points that pdftohtml gives.
constexpr double kPointsPerMm = 72.0 / 25.4;
// On a page 210 mm wide these come to about 70.9 points for the left margin, 524.4 for the right
// one and 297.6 for the centre. The two margins are equal, so the middle of the page is also the
// middle of the text area.
constexpr double kLeftMargin = 25 * kPointsPerMm;
constexpr double kRightMargin = (210 - 25) * kPointsPerMm;
constexpr double kPageCentre = 105 * kPointsPerMm;

// A body text with its own alignment, as the text properties dialog stores it.
void AlignedText(CReportRub& heading, const std::string& text, const std::string& placement)
{
    // An empty placement gives the text no alignment of its own, and such a text is expected at
    // the left margin.
    CRepTextValues values;
    values.text = text;
    values.placement = placement;
    CTestReport::Alt(heading).AddText(std::make_unique<CRepText>(values));
}

// Headings and body texts in each alignment, with the texts that name them.
struct CAlignedReport
{
    // The placements are spelt in different letter cases, "CENTRERAD" and "Centrerad", "HÖGER" and
    // "höger", so reading them has to ignore case, the letter Ö included. Texts also stand under
    // headings with another alignment than their own. "Vanlig text" is to print at the left under
    // a centred heading, which shows that a text does not inherit its heading's alignment.
    CAlignedReport()
    {
        CReportRub& centred = report.Heading("Mitten", "Centrerad rubrik", 1);
        centred.m_placement = "CENTRERAD";
        AlignedText(centred, "Text till hoger", "HÖGER");
        AlignedText(centred, "Vanlig text", "");
        CReportRub& right = report.Heading("Hoger", "Hogerstalld rubrik", 2, "", &centred);
        right.m_placement = "höger";
        AlignedText(right, "Text i mitten", "Centrerad");
        AlignedText(right, "Text till vanster", "VÄNSTER");
        CReportRub& plain = report.Heading("Vanlig", "Vanlig rubrik", 1);
        // The column type's alignment is no alignment of a text: left.
        AlignedText(plain, "Text efter kolumntyp", "Enligt kolumntyp");
    }
    CTestReport report;
    CArFieldMan fields;
};
} // namespace

TEST(RepVisitorPrintPdf, HeadingsAndTextsPrintInTheAlignmentOfTheirFormat)
{
    CScopedRules rules(0, -1, false);
    CAlignedReport t;
    CRepVisitorPrint visitor(&t.report, &t.fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    PrintToPdfText(visitor, "aligned.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
    enum EEdge
    {
        kLeft,
        kCentre,
        kRight
    };
    struct CCase
    {
        const char* text;
        EEdge edge;
    };
    for (const CCase& c : {CCase{"Centrerad rubrik", kCentre}, CCase{"Text till hoger", kRight},
                           CCase{"Vanlig text", kLeft}, CCase{"Hogerstalld rubrik", kRight},
                           CCase{"Text i mitten", kCentre}, CCase{"Text till vanster", kLeft},
                           CCase{"Vanlig rubrik", kLeft}, CCase{"Text efter kolumntyp", kLeft}})
    {
        const CPdfRun* run = FindRun(runs, c.text);
        ASSERT_TRUE(run) << c.text;
        // Each alignment is measured at the place it fixes: the left edge, the right edge or the
        // middle of the run. The positions are whole points, hence the tolerance of 2 in the
        // checks.
        const double left = run->left, right = run->left + run->width;
        if (c.edge == kLeft)
            EXPECT_NEAR(left, kLeftMargin, 2) << c.text;
        else if (c.edge == kRight)
            EXPECT_NEAR(right, kRightMargin, 2) << c.text;
        else
            EXPECT_NEAR((left + right) / 2, kPageCentre, 2) << c.text;
        // A line as wide as the text area would pass the centre and right checks whatever its
        // alignment. Starting more than 20 points in from the left margin shows that the text
        // really was moved.
        if (c.edge != kLeft)
        {
            EXPECT_GT(left, kLeftMargin + 20) << c.text;
        }
    }
}

TEST(RepVisitorPrintPdf, ARightAlignedTextWrapsInsideTheMargins)
{
    CScopedRules rules(0, -1, false);
    CTestReport report;
    CArFieldMan fields;
    CReportRub& heading = report.Heading("Lang", "Lang text", 1);
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += (i ? " ord" : "ord") + std::to_string(i);
    // The forty words are more than one line can hold, and the line end starts a second paragraph
    // that is short. Both the wrapped lines and the short one have to end at the right margin.
    AlignedText(heading, words + "\r\nsista raden", "HÖGER");
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    const std::string text =
        PrintToPdfText(visitor, "wrapped.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
    // Every word is printed, over several lines that all end at the right margin.
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(text.find("ord" + std::to_string(i)), std::string::npos) << i;
    // Runs without one of the words, such as the heading, are passed over. At least three lines
    // means that the long paragraph took two or more besides "sista raden", so the wrapping really
    // was tested.
    int lines = 0;
    for (const CPdfRun& run : runs)
    {
        if (run.text.find("ord") == std::string::npos && run.text != "sista raden")
            continue;
        ++lines;
        EXPECT_GE(run.left, kLeftMargin - 2) << run.text;
        EXPECT_NEAR(run.left + run.width, kRightMargin, 2) << run.text;
    }
    EXPECT_GE(lines, 3);
}

TEST(RepVisitorPrintPdf, AJustifiedTextFillsEveryWrappedLineButTheParagraphsLast)
{
    CScopedRules rules(0, -1, false);
    CTestReport report;
    CArFieldMan fields;
    CReportRub& heading = report.Heading("Jamn", "Jamn text", 1);
    // Words of different lengths, so that the lines come out ragged unless
    // they are justified.
    std::string words;
    // Gives langaord0, ord1, ord2, langaord3 and so on. All of them end in "ord" and their number,
    // so one pattern can find each word below. It asks for a blank or a line end after the number,
    // because otherwise ord1 would be found in ord10.
    for (int i = 0; i < 60; ++i)
        words += std::string(i ? " " : "") + (i % 3 ? "ord" : "langaord") + std::to_string(i);
    AlignedText(heading, words + "\r\nsista raden", "Marginaljusterad");
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    const std::string text =
        PrintToPdfText(visitor, "justified.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
    // Every word printed whole (followed by a blank or a line end).
    for (int i = 0; i < 60; ++i)
        EXPECT_TRUE(std::regex_search(text, std::regex("ord" + std::to_string(i) + "(\\s|$)"))) << i;
    // The printed lines by their top: leftmost and rightmost edge.
    std::map<int, std::pair<int, int>> lines;
    int lastTop = -1;
    for (const CPdfRun& run : runs)
    {
        if (run.text.find("ord") == std::string::npos && run.text.find("sista") == std::string::npos &&
            run.text.find("raden") == std::string::npos)
            continue;
        // Stretched blanks can split a printed line into several runs. Runs with the same top are
        // joined here into one line with the smallest left and the largest right edge. An entry
        // that already exists is not overwritten by try_emplace, and the two lines after it widen
        // it.
        auto [it, added] = lines.try_emplace(run.top, run.left, run.left + run.width);
        it->second.first = std::min(it->second.first, run.left);
        it->second.second = std::max(it->second.second, run.left + run.width);
        if (run.text.find("sista") != std::string::npos)
            lastTop = run.top;
    }
    ASSERT_GE(lines.size(), 4u);
    ASSERT_NE(lastTop, -1);
    // Every line starts at the left margin. The first paragraph's lines but
    // its last end at the right one; the short last paragraph is not stretched.
    const int paragraphEnd = std::prev(lines.find(lastTop))->first;
    // Tops grow down the page. The entry just before the short last paragraph is the final line of
    // the long one, and lines above that have to reach both margins. The final line itself is
    // checked at the left alone, since its length depends on how many words were left over.
    for (const auto& [top, edges] : lines)
    {
        EXPECT_NEAR(edges.first, kLeftMargin, 2) << top;
        if (top < paragraphEnd)
        {
            EXPECT_NEAR(edges.second, kRightMargin, 2) << top;
        }
    }
    // A stretched line would end at the right margin; the two words have to stop more than 100
    // points before it.
    EXPECT_LT(lines[lastTop].second, kRightMargin - 100);

    std::string rtf;
    CRepVisitorPrint rtfVisitor(&report, &fields, CReportPrintSettings());
    PrintToRtfText(rtfVisitor, &rtf);
    // \qj is the RTF code for a justified paragraph. The text searched runs from the last group
    // opening before the first word up to that word, so a code that belongs to an earlier
    // paragraph cannot satisfy the check.
    const std::size_t at = rtf.find("langaord0");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(rtf.substr(rtf.rfind("{\\f", at), at - rtf.rfind("{\\f", at)).find("\\qj "), std::string::npos);
}

TEST(RepVisitorPrintRtf, HeadingsAndTextsCarryTheirAlignmentCodes)
{
    CScopedRules rules(0, -1, false);
    CAlignedReport t;
    CRepVisitorPrint visitor(&t.report, &t.fields, CReportPrintSettings());
    std::string rtf;
    PrintToRtfText(visitor, &rtf);
    // The paragraph of each text: from its character group to its mark.
    auto paragraph = [&rtf](const std::string& text) {
        // Cuts out the piece between the last group opening before the text and the paragraph mark
        // after it, which is where the alignment code stands. A text that is missing gives an
        // empty string, and the assertion in the loop turns that into a failure.
        const std::size_t at = rtf.find(text);
        if (at == std::string::npos)
            return std::string();
        const std::size_t start = rtf.rfind("{\\f", at);
        const std::size_t end = rtf.find("\\par", at);
        return rtf.substr(start, end - start);
    };
    struct CCase
    {
        const char* text;
        const char* code; // empty: neither centred nor right-aligned
    };
    for (const CCase& c : {CCase{"Centrerad rubrik", "\\qc "}, CCase{"Text till hoger", "\\qr "},
                           CCase{"Vanlig text", ""}, CCase{"Hogerstalld rubrik", "\\qr "},
                           CCase{"Text i mitten", "\\qc "}, CCase{"Text till vanster", ""},
                           CCase{"Vanlig rubrik", ""}})
    {
        const std::string p = paragraph(c.text);
        ASSERT_FALSE(p.empty()) << c.text << "\n" << rtf;
        // An empty code cannot simply be searched for, because an empty string is found in any
        // text. For the left-aligned texts the test asks instead that neither of the other two
        // codes is present.
        if (*c.code)
            EXPECT_NE(p.find(c.code), std::string::npos) << c.text << ": " << p;
        else
            EXPECT_TRUE(p.find("\\qc") == std::string::npos && p.find("\\qr") == std::string::npos)
                << c.text << ": " << p;
    }
}

TEST(RepVisitorPrintPdf, SubSumRowsAreBoldOnPaperWhereTheGridShowsThemBold)
{
    // The first case is the combination that gives bold: regime 3, version 33, digital and this
    // document id. The second writes the id in lower case and must give the same. The others
    // change the version, the digital flag, the regime with its version, or the document id, and
    // each of these changes takes the bold away.
    struct CCase
    {
        int regime;
        int version;
        bool digital;
        const char* docId;
        bool bold;
    } cases[] = {
        {3, 33, true, "NotPagaendeArbetenAnnansRakning", true},
        {3, 33, true, "notpagaendearbetenannansrakning", true},
        {3, 32, true, "NotPagaendeArbetenAnnansRakning", false},
        {3, 33, false, "NotPagaendeArbetenAnnansRakning", false},
        {2, 21, true, "NotPagaendeArbetenAnnansRakning", false},
        {3, 33, true, "NotVarulager", false},
    };
    for (const CCase& c : cases)
    {
        CScopedRules rules(c.regime, c.version, c.digital);
        CTestReport report;
        CArFieldMan fields;
        CReportRub& heading = report.Heading("Pågående arbeten", "Pågående arbeten", 1, c.docId);
        // The first and the last row hold the same sub-sum formula with an ordinary row between
        // them. Only their position differs, and the first one is to stay plain even where the
        // last one is bold.
        CRepTabell& table = CTestReport::Table(heading, {"Post", "Belopp"},
                                               {{"Delsumma i topp", "#DELSUM#"},
                                                {"Uppdrag", "100"},
                                                {"Delsumma uppdrag", "#DELSUM#"}},
                                               {RepType::kText, RepType::kNumberText});
        // The grid is built on the very table that is printed, so the look on the screen and the
        // look on paper are compared for the same rows. With the title row as row 0, "Delsumma i
        // topp" is row 1 and "Delsumma uppdrag" is row 3.
        CAltGridData grid(&table, MakeEditorGridContext(nullptr, heading, 0, false, false));
        CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
        std::vector<CPdfRun> runs;
        PrintToPdfText(visitor, "subsum.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); });
        const CPdfRun* subSum = FindRun(runs, "Delsumma uppdrag");
        const CPdfRun* first = FindRun(runs, "Delsumma i topp");
        const CPdfRun* plain = FindRun(runs, "Uppdrag");
        ASSERT_TRUE(subSum && first && plain) << c.docId;
        // Grid rows count the title row first.
        EXPECT_EQ(grid.GetCellLook(3, 0, false).bold, c.bold) << c.regime << " " << c.version << " " << c.docId;
        EXPECT_EQ(subSum->bold, c.bold) << c.regime << " " << c.version << " " << c.docId;
        // The first row keeps the sub-sum style, an ordinary row its own.
        EXPECT_FALSE(grid.GetCellLook(1, 0, false).bold);
        EXPECT_FALSE(first->bold);
        EXPECT_FALSE(plain->bold);
    }
}

// The alignment codes as the installed office suite reads them: each
// paragraph where its format puts it, and none of them leaks into the next.
TEST(RepVisitorPrintRtf, TheOfficeSuiteAlignsHeadingsAndTextsAsTheirFormatsSay)
{
    CPWordApp office;
    if (!office.IsAvailable())
        GTEST_SKIP() << "no office suite (soffice) installed";
    CScopedRules rules(0, -1, false);
    CAlignedReport t;
    const auto folder = TempFolder("office_aligned");
    const std::string rtf = (folder / "Justerad.rtf").string();
    const std::string pdf = (folder / "Justerad.pdf").string();
    CRepVisitorPrint visitor(&t.report, &t.fields, CReportPrintSettings());
    // The font entry goes in between opening the file and writing the body, and the file is closed
    // before the suite converts it. The runs are read into memory before the folder is removed, so
    // the checks need no file.
    ASSERT_TRUE(visitor.OpenRtf(rtf));
    visitor.AddRtfFont("Arial");
    visitor.WriteRtfBody();
    ASSERT_TRUE(visitor.CloseRtf());
    ASSERT_TRUE(office.ConvertToPdf(rtf, pdf));
    const std::vector<CPdfRun> runs = PdfRuns(pdf);
    std::filesystem::remove_all(folder);
    // The RTF page: A4 with margins of 1440 twips (one inch).
    constexpr double left = 72, right = 210 * kPointsPerMm - 72;
    struct CCase
    {
        const char* text;
        int alignment; // 0 left, 1 centred, 2 right
    };
    // "Vanlig text" follows a right-aligned paragraph in the report, so it lands at the left
    // margin only if the alignment has been reset in between.
    for (const CCase& c : {CCase{"Centrerad rubrik", 1}, CCase{"Text till hoger", 2}, CCase{"Vanlig text", 0},
                           CCase{"Text i mitten", 1}, CCase{"Text till vanster", 0}, CCase{"Vanlig rubrik", 0}})
    {
        const CPdfRun* run = FindRun(runs, c.text);
        ASSERT_TRUE(run) << c.text;
        // These margins are one inch, 72 points, and not the 25 mm of the PDF printout. The right
        // one lies at 595.3 - 72 = 523.3 points. The centre is the same as before, because the
        // margins are equal on both sides.
        if (c.alignment == 0)
            EXPECT_NEAR(run->left, left, 3) << c.text;
        else if (c.alignment == 1)
            EXPECT_NEAR(run->left + run->width / 2.0, kPageCentre, 3) << c.text;
        else
            EXPECT_NEAR(run->left + run->width, right, 3) << c.text;
    }
}

// The style codes inside a body text print as styles and an escaped "@" as
// itself, in each alignment; the "@" of a heading prints as it stands.
TEST(RepVisitorPrintPdf, StyledWordsOfABodyTextPrintInTheirStyle)
{
    CScopedRules rules(0, -1, false);
    CTestReport report;
    CArFieldMan fields;
    CReportRub& heading = report.Heading("Stil", "Stilar till kontakt@firma.se", 1);
    AlignedText(heading, "Vanlig @ffet@n och @kkursiv@n till info@@firma.se", "");
    AlignedText(heading, "Mitten med brev@@firma.se och @ffet@n ord", "CENTRERAD");
    AlignedText(heading, "Mittlinje @ffetmitt@n slutmitt", "CENTRERAD");
    AlignedText(heading, "Hogerlinje @kkursivhoger@n sluthoger", "HÖGER");
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    std::vector<CPdfRun> runs;
    const std::string text =
        Squash(PrintToPdfText(visitor, "styled.pdf", [&runs](const std::string& path) { runs = PdfRuns(path); }));
    // A heading is plain text: its "@" is no code.
    EXPECT_NE(text.find("Stilar till kontakt@firma.se"), std::string::npos) << text;
    EXPECT_NE(text.find("Vanlig fet och kursiv till info@firma.se"), std::string::npos) << text;
    EXPECT_NE(text.find("Mitten med brev@firma.se och fet ord"), std::string::npos) << text;
    EXPECT_EQ(text.find("@@"), std::string::npos) << text;
    const CPdfRun* bold = nullptr;
    const CPdfRun* italic = nullptr;
    // The styled word has to come as a run without the first word of its line, so a line printed
    // in one style from its start does not count. The first hit is kept, because the later runs
    // with "fetmitt" and "kursivhoger" also contain the words searched for.
    for (const CPdfRun& run : runs)
    {
        if (run.text.find("fet") != std::string::npos && run.text.find("Vanlig") == std::string::npos &&
            run.text.find("Mitten") == std::string::npos && !bold)
            bold = &run;
        if (run.text.find("kursiv") != std::string::npos && !italic)
            italic = &run;
    }
    ASSERT_TRUE(bold && italic) << text;
    EXPECT_TRUE(bold->bold);
    EXPECT_TRUE(italic->italic);

    // A centred and a right-aligned line keep their styled word and their
    // place: the line's extent is that of every run holding one of its words.
    struct CLine
    {
        std::vector<const char*> words;
        const char* styled;
        bool centred;
    };
    for (const CLine& line : {CLine{{"Mittlinje", "fetmitt", "slutmitt"}, "fetmitt", true},
                              CLine{{"Hogerlinje", "kursivhoger", "sluthoger"}, "kursivhoger", false}})
    {
        // The limits start far outside any page, so the first run that is found sets both. A line
        // may come back as one run or as several, and joining the runs of its three words gives
        // the same extent either way.
        double left = 1e9, right = -1e9;
        const CPdfRun* styled = nullptr;
        for (const CPdfRun& run : runs)
        {
            for (const char* word : line.words)
            {
                if (run.text.find(word) == std::string::npos)
                    continue;
                left = std::min(left, double(run.left));
                right = std::max(right, double(run.left + run.width));
                if (word == line.styled)
                    styled = &run;
            }
        }
        ASSERT_TRUE(styled) << line.styled << "\n" << text;
        EXPECT_NE(text.find(std::string(line.words[0]) + " " + line.words[1] + " " + line.words[2]), std::string::npos)
            << text;
        if (line.centred)
        {
            EXPECT_TRUE(styled->bold) << styled->text;
            EXPECT_NEAR((left + right) / 2, kPageCentre, 3) << line.styled;
        }
        else
        {
            EXPECT_TRUE(styled->italic) << styled->text;
            EXPECT_NEAR(right, kRightMargin, 3) << line.styled;
        }
        EXPECT_GT(left, kLeftMargin + 20) << line.styled;
    }
}

namespace
{
// A written and an unwritten document of the kinds the user writes.
TEST(RepVisitorPrint, AnUnwrittenUserDocumentIsLeftOutAndAWrittenOnePrints)
{
    CScopedRules rules(0, -1, false);
    CSmallReport r;
    CReportRub* notes = r.report.doc->FindHeadingByName("Noter");
    ASSERT_NE(notes, nullptr);
    CReportRub& empty = r.report.Heading("Upplysning om moderföretag", "Upplysning om moderföretag", 2,
                                         "UppgiftNarmasteModerforetagTuple", notes);
    // The two documents are empty in different ways: this one has a text without characters, the
    // other a table whose cells are all empty. Both have to disappear together with their titles.
    CTestReport::Text(empty, "");
    CReportRub& other = r.report.Heading("Övriga upplysningar", "Övriga upplysningar", 1, "S1900");
    CTestReport::Table(other, {"Upplysning", "Text"}, {{"", ""}});
    CRepVisitorPrint visitor(&r.report, &r.fields, r.settings);
    const std::string text = PrintToPdfText(visitor, "unwritten.pdf");
    EXPECT_EQ(text.find("Upplysning om moderföretag"), std::string::npos) << text;
    EXPECT_EQ(text.find("Övriga upplysningar"), std::string::npos) << text;

    // Now the second heading gets a row with content, which is enough to bring its title back. A
    // new visitor prints the changed report.
    CTestReport::Table(other, {"Upplysning", "Text"}, {{"Miljö", "Inga tillstånd krävs"}});
    CRepVisitorPrint again(&r.report, &r.fields, r.settings);
    const std::string written = PrintToPdfText(again, "written.pdf");
    EXPECT_NE(written.find("Övriga upplysningar"), std::string::npos) << written;
    EXPECT_NE(written.find("Inga tillstånd krävs"), std::string::npos) << written;
}
} // namespace

// A sentence that introduces a table ("Styrelsen föreslår … följande:") is
// never left alone at a page's foot: however much text comes before it, it
// shares its page with the table's first row.
TEST(RepVisitorPrintPdf, ASentenceThatIntroducesATableStaysWithIt)
{
    CScopedRules rules(0, -1, false);
    bool crossed = false;
    // From 30 to 70 paragraphs in steps of 2 makes 21 printouts, in which the sentence moves down
    // the page little by little until it reaches the foot and goes over to the next page. A single
    // length would test one position and could miss the break.
    for (int filler = 30; filler <= 70; filler += 2)
    {
        CTestReport report;
        CArFieldMan fields;
        CReportPrintSettings settings;
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        for (int line = 1; line <= filler; ++line)
            CTestReport::Text(directors, "Stycke " + std::to_string(line) + " om verksamheten.");
        CTestReport::Text(directors, "Styrelsen föreslår att till förfogande stående medel disponeras enligt följande:");
        CTestReport::Table(directors, {"", "2025"}, {{"Balanseras i ny räkning", "125000"}});
        CRepVisitorPrint visitor(&report, &fields, settings);
        const std::vector<std::string> pages = Pages(PrintToPdfText(visitor, "proposal.pdf"));
        const int proposal = PageOf(pages, "Styrelsen föreslår");
        ASSERT_GE(proposal, 0) << filler;
        EXPECT_EQ(PageOf(pages, "Balanseras i ny räkning"), proposal) << filler << " paragraphs before it";
        // The blank after the number keeps "Stycke 1 " from matching "Stycke 10". The flag is set
        // once the sentence stands on a later page than the first paragraph. Without it the loop
        // could pass simply because everything fitted on one page.
        crossed = crossed || proposal > PageOf(pages, "Stycke 1 ");
    }
    EXPECT_TRUE(crossed) << "the text never reached a second page: more filler is needed";
}

namespace
{
// A digital directors' report whose significant events fill `filler`
// paragraphs before the appropriation; with `means` the appropriation
// shows the means at the meeting's disposal before the board's proposal.
// The pages of its printout.
std::vector<std::string> PrintAppropriationAfter(int filler, bool means)
{
    // Sets no rules of its own: the caller's CScopedRules has to be in force during the call, or
    // the report does not count as digital. The report, fields and settings are local and are gone
    // on return, while the pages come back as plain strings.
    CTestReport report;
    CArFieldMan fields;
    CReportPrintSettings settings;
    CReportRub& directors =
        report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "ForvaltningsberattelseAbstract");
    CReportRub& events = report.Heading("Väsentliga händelser", "Väsentliga händelser under räkenskapsåret", 2,
                                        "VasentligaHandelserRakenskapsaret", &directors);
    for (int line = 1; line <= filler; ++line)
        CTestReport::Text(events, "Stycke " + std::to_string(line) + " om verksamheten.");
    CReportRub& disposition = report.Heading("Resultatdisposition", "Resultatdisposition", 2,
                                             "Resultatdisposition_Forvaltningsberattelse", &directors);
    // The means and the proposal are both third-level headings under the appropriation. When the
    // means are left out, the proposal follows directly on the appropriation's heading.
    if (means)
    {
        CReportRub& available = report.Heading("Medel", "Till årsstämmans förfogande står följande medel", 3,
                                               "MedelDisponeraAbstract", &disposition);
        CTestReport::Table(available, {"", ""},
                           {{"Balanserat resultat", "100000"}, {"Årets resultat", "25000"}, {"Summa", "125000"}});
    }
    CReportRub& proposal = report.Heading("Styrelsen föreslår", "Styrelsen föreslår att medlen disponeras enligt följande",
                                          3, "ForslagDispositionAbstract", &disposition);
    CTestReport::Table(proposal, {"", ""}, {{"Utdelning", ""}, {"Balanseras i ny räkning", "125000"}});
    CRepVisitorPrint visitor(&report, &fields, settings);
    return Pages(PrintToPdfText(visitor, "appropriation.pdf"));
}
} // namespace

// The digital reports give the proposal as a heading of its own over its
// table: the heading, too, shares its page with the table's first row.
TEST(RepVisitorPrintPdf, TheProposalsHeadingStaysWithItsTableInDigitalReports)
{
    CScopedRules rules(2, 21, true);
    bool crossed = false;
    for (int filler = 30; filler <= 70; filler += 2)
    {
        // Without the means, the proposal's heading and its table are what has to be kept
        // together. The heading is looked up by its opening words and the table by the label of
        // the row with an amount.
        const std::vector<std::string> pages = PrintAppropriationAfter(filler, false);
        const int title = PageOf(pages, "Styrelsen föreslår");
        ASSERT_GE(title, 0) << filler;
        EXPECT_EQ(PageOf(pages, "Balanseras i ny räkning"), title) << filler << " paragraphs before it";
        crossed = crossed || title > PageOf(pages, "Stycke 1 ");
    }
    EXPECT_TRUE(crossed) << "the heading never reached a second page: more filler is needed";
}

// The digital reports' appropriation is read as one: the means at the
// meeting's disposal and the board's proposal for them share a page, so
// the proposal never stands alone on the page after the means.
TEST(RepVisitorPrintPdf, TheAppropriationOfADigitalReportStaysOnOnePage)
{
    CScopedRules rules(2, 21, true);
    bool crossed = false;
    for (int filler = 30; filler <= 70; filler += 2)
    {
        const std::vector<std::string> pages = PrintAppropriationAfter(filler, true);
        // The page of the means is the one the others are compared with: the heading over the
        // whole, the proposal's heading and the row of its table. When the block does not fit, all
        // of it has to move to the next page and not just the part that runs over.
        const int start = PageOf(pages, "Till årsstämmans förfogande");
        ASSERT_GE(start, 0) << filler;
        EXPECT_EQ(PageOf(pages, "Resultatdisposition"), start) << filler << " paragraphs before it";
        EXPECT_EQ(PageOf(pages, "Styrelsen föreslår"), start) << filler << " paragraphs before it";
        EXPECT_EQ(PageOf(pages, "Balanseras i ny räkning"), start) << filler << " paragraphs before it";
        crossed = crossed || start > PageOf(pages, "Stycke 1 ");
    }
    EXPECT_TRUE(crossed) << "the appropriation never reached a second page: more filler is needed";
}

namespace
{
// The right edge (points) of the words of a PDF equal to `word`, in order.
std::vector<double> WordRightEdges(const std::string& pdf, const std::string& word)
{
    // The search text begins with the end of the word's own tag, so the whole word has to match:
    // "kr" is not found inside a longer word. From there the search goes back to the nearest xMax
    // attribute, which belongs to the same tag. Adding 6 steps over the characters xMax=" and atof
    // then reads up to the closing quote.
    const std::string boxes = RunCommand("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
    std::vector<double> edges;
    const std::string tail = "\">" + word + "</word>";
    for (size_t at = boxes.find(tail); at != std::string::npos; at = boxes.find(tail, at + 1))
    {
        const size_t start = boxes.rfind("xMax=\"", at);
        if (start != std::string::npos)
            edges.push_back(std::atof(boxes.c_str() + start + 6));
    }
    return edges;
}
} // namespace

// The caption "Belopp i kr" of a digital report's appropriation stands
// over its amounts: it ends where they end.
TEST(RepVisitorPrintPdf, TheAppropriationsCaptionEndsWithItsAmounts)
{
    CScopedRules rules(2, 21, true);
    CTestReport report;
    CArFieldMan fields;
    CReportPrintSettings settings;
    CReportRub& directors =
        report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "ForvaltningsberattelseAbstract");
    CReportRub& disposition = report.Heading("Resultatdisposition", "Resultatdisposition", 2,
                                             "Resultatdisposition_Forvaltningsberattelse", &directors);
    CReportRub& means = report.Heading("Medel", "Till årsstämmans förfogande står följande medel", 3,
                                       "MedelDisponeraAbstract", &disposition);
    CTestReport::Table(means, {"", ""}, {{"Balanserat resultat", "100000"}, {"Årets resultat", "25000"}});
    CRepVisitorPrint visitor(&report, &fields, settings);
    std::vector<double> caption, amounts;
    // The amounts print as "100 000" and "25 000" and are split at the blank, so the word "000"
    // marks the right end of each. In the caption the last word is "kr", which has to occur
    // exactly once in the PDF for the comparison to be clear.
    PrintToPdfText(visitor, "appropriation_caption.pdf", [&](const std::string& pdf) {
        caption = WordRightEdges(pdf, "kr");
        amounts = WordRightEdges(pdf, "000");
    });
    ASSERT_EQ(caption.size(), 1u);
    ASSERT_FALSE(amounts.empty());
    for (double edge : amounts)
        EXPECT_NEAR(caption[0], edge, 1.5);
}

// The business alternative of the paper templates: the description the user
// writes in its own paragraph, the seat after it; left empty, only the seat
// prints, without a gap of its own under the heading.
TEST(RepVisitorPrintPdf, TheBusinessDescriptionPrintsBeforeTheSeat)
{
    const char* seat = "Bolaget har sitt säte i Lindesberg.";
    for (const std::string description : {"Bolaget säljer cyklar i Växjö.", ""})
    {
        CTestReport report;
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0020");
        CReportRub& business = report.Heading("Verksamheten", "Verksamheten", 2, "S0021", &directors);
        // The text is added even when it is empty, so the second run tests a paragraph that exists
        // without content, which is not the same as a paragraph that is missing.
        CTestReport::Text(business, description);
        CTestReport::Text(business, seat);
        CArFieldMan fields;
        CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
        const std::string text = PrintToPdfText(visitor, "business.pdf");
        const std::size_t heading = text.find("Verksamheten");
        const std::size_t at = text.find(seat);
        ASSERT_NE(heading, std::string::npos) << text;
        ASSERT_NE(at, std::string::npos) << text;
        if (!description.empty())
        {
            const std::size_t written = text.find(description);
            ASSERT_NE(written, std::string::npos) << text;
            EXPECT_LT(heading, written) << text;
            EXPECT_LT(written, at) << text;
        }
        else
        {
            const std::string between = text.substr(heading, at - heading);
            // One line end closes the heading's own line and one blank line adds a second. A third
            // would mean that the empty paragraph had taken up space.
            EXPECT_LE(std::count(between.begin(), between.end(), '\n'), 2) << text;
        }
    }
}

// The page header prints the report's company name one line per line of the
// name, whatever line ends it was typed with, and the organisation number on
// the line under its last line; the body starts below both.
TEST(RepVisitorPrintPdf, APageHeaderPrintsEveryLineOfTheCompanyNameAboveTheOrganisationNumber)
{
    // The same two-line name with the three kinds of line end. All have to give the same header,
    // so a carriage return may neither be printed nor count as a line of its own beside the line
    // feed.
    const std::pair<const char*, const char*> cases[] = {
        {"CR LF", "Provbolaget AB\r\nAvdelning Syd"},
        {"LF (a multi-line field)", "Provbolaget AB\nAvdelning Syd"},
        {"CR", "Provbolaget AB\rAvdelning Syd"},
    };
    for (const auto& [ends, name] : cases)
    {
        SCOPED_TRACE(ends);
        CScopedRules rules(0, -1, false);
        CTestReport report;
        report.doc->GetFieldTable().SetValue("Företagsnamn", name);
        CReportRub& directors = report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö.");
        CArFieldMan fields;
        CReportPrintSettings settings;
        CRepVisitorPrint visitor(&report, &fields, settings);
        const std::vector<std::string> pages = Pages(PrintToPdfText(visitor, "header.pdf"));
        ASSERT_FALSE(pages.empty());
        // Blank lines are dropped, and so are the blanks in front of the others. The index then
        // counts the printed lines from the top, wherever they stand across the page.
        std::vector<std::string> lines;
        std::istringstream in(pages[0]);
        for (std::string line; std::getline(in, line);)
            if (line.find_first_not_of(' ') != std::string::npos)
                lines.push_back(line.substr(line.find_first_not_of(' ')));
        ASSERT_GE(lines.size(), 4u) << pages[0];
        // Just the beginning of the first line is compared, which leaves room for other header
        // text to the right of the name. The next two lines are compared whole, so nothing else
        // may stand on them.
        EXPECT_EQ(lines[0].rfind("Provbolaget AB", 0), 0u) << pages[0];
        EXPECT_EQ(lines[0].find("Avdelning"), std::string::npos) << pages[0];
        EXPECT_EQ(lines[1], "Avdelning Syd") << pages[0];
        EXPECT_EQ(lines[2], "556677-8899") << pages[0];
        EXPECT_EQ(pages[0].find("\r"), std::string::npos);
        EXPECT_LT(pages[0].find("556677-8899"), pages[0].find("Verksamheten bedrivs")) << pages[0];
    }
}

namespace
{
// The pictures of a PDF as pdftohtml's XML places them (points).
struct CPdfImage
{
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

std::vector<CPdfImage> PdfImages(const std::string& pdf)
{
    // The pictures' files are written beside the PDF, in its own folder.
    const std::string withImages = RunCommand("cd '" + std::filesystem::path(pdf).parent_path().string() +
                                              "' && pdftohtml -xml -stdout -zoom 1 '" + pdf + "'");
    std::vector<CPdfImage> images;
    // The position may carry a minus sign, as for a picture that reaches beyond the left or top
    // edge of the page. Without it in the pattern such a picture would be missing from the list
    // and not show up with its wrong position.
    const std::regex image(R"re(<image top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="(\d+)")re");
    for (std::sregex_iterator it(withImages.begin(), withImages.end(), image), end; it != end; ++it)
        images.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return images;
}
} // namespace

// A picture in a narrow cell of a report table keeps to its cell and takes
// its height in its row: it starts right of its column's left edge, ends
// left of the next column's text, and the row below prints under it.
TEST(RepVisitorPrintPdf, APictureInATableCellKeepsToItsCellAndPushesTheRowsBelowDown)
{
    CScopedRules rules(0, -1, false);
    const auto closing = TempFolder("cell_picture");
    WriteBmp(closing / "Bild1b.bmp", 400, 200);
    CTestReport report;
    CArFieldMan fields;
    CReportRub& heading = report.Heading("Bilder", "Bilder", 1);
    CTestReport::Table(heading, {"Post", "Bild", "Mer", "Sist"},
                       {{"Överst", "Ovan", "a", "b"}, {"Bildrad", "#Bild1b#,100", "Granne", "c"},
                        {"Nederst", "Under", "d", "e"}},
                       {RepType::kText, RepType::kText, RepType::kText, RepType::kText});
    CReportPrintSettings settings;
    settings.closingFolder = closing.string();
    CRepVisitorPrint visitor(&report, &fields, settings);
    std::vector<CPdfRun> runs;
    std::vector<CPdfImage> images;
    // Both readings are taken from the same PDF and at the same zoom, so the boxes of the texts
    // and of the picture can be compared directly.
    const std::string text = PrintToPdfText(visitor, "cell_picture.pdf", [&](const std::string& path) {
        runs = PdfRuns(path);
        images = PdfImages(path);
    });
    ASSERT_EQ(images.size(), 1u) << text;
    // Four texts mark out the space around the picture. "Ovan" in the row above gives the left
    // edge of its column, "Granne" the start of the next column, and "Under" and "Nederst" the row
    // below, in the picture's own column and in the first one.
    const CPdfRun* above = FindRun(runs, "Ovan");
    const CPdfRun* beside = FindRun(runs, "Granne");
    const CPdfRun* below = FindRun(runs, "Under");
    const CPdfRun* last = FindRun(runs, "Nederst");
    ASSERT_TRUE(above && beside && below && last) << text;
    const CPdfImage& picture = images[0];
    EXPECT_GE(picture.left, above->left - 2) << "the picture starts left of its column";
    EXPECT_LE(picture.left + picture.width, beside->left) << "the picture runs into the next column";
    // Tops grow down the page, so the next row has to start at or after the picture's top plus its
    // height. The first column is checked as well, because the whole row has to move down and not
    // just the cell under the picture.
    EXPECT_GE(below->top, picture.top + picture.height) << "the row below is printed over by the picture";
    EXPECT_GE(last->top, picture.top + picture.height);
    std::filesystem::remove_all(closing);
}
