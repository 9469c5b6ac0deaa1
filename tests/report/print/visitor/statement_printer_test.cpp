// The balance sheet and income statement inside the annual report, printed
// from the templates of a small closing and read back from the PDF
// (pdftotext) and the RTF file.

#include "report/print/visitor/statement_printer.h"

#include "accounts/account_hooks.h"
#include "print/office_pdf.h"
#include "print/rtf/font_name_collection.h"
#include "report/print/visitor/annual_report_printable.h"
#include "report/values/table_values.h"
#include "report/values/values_state.h"
#include "tests/report/print/visitor/statement_fixture.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace report_fixture;

namespace
{
// The report of the small closing: its income statement and balance sheet.
class StatementPrinter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here ends the set-up and the test body is not run, so no test goes on
        // with half-read templates.
        ASSERT_TRUE(closing.read);
        CReportRub& income = report.Heading("Resultaträkning", "Resultaträkning", 1, "S2000");
        // A page break on both headings puts each statement on a page of its own. The tests rely
        // on this when they take page 0 as the income statement and page 1 as the balance sheet.
        income.m_pageBreak = 1;
        CReportRub& balance = report.Heading("Balansräkning", "Balansräkning", 1, "S2010");
        balance.m_pageBreak = 1;
        // The source holds pointers to other members of the fixture. It is declared after them and
        // therefore destroyed first.
        source.report = &report;
        source.fields = &fields;
        source.settings.yearStart = "2025-01-01";
        source.settings.yearEnd = "2025-12-31";
        source.settings.previousYearStart = "2024-01-01";
        source.settings.previousYearEnd = "2024-12-31";
        source.settings.shareCount = "500";
    }
    // Builds the printable from the source as it is now, so a test must change the settings or
    // templates before calling this.
    std::unique_ptr<CRepVisitorPrint> Printable(bool swedish = true)
    {
        CPrintDocumentList all;
        // One flag per heading, all set, so that the whole report is selected.
        all.selected.assign(static_cast<std::size_t>(report.doc->GetHeadingCount()), true);
        return MakeAnnualReportPrintable(source, all, swedish);
    }

    CSmallClosingStatements closing;
    CTestReport report;
    CArFieldMan fields;
    CAnnualReportPrintSource source;
};

// The parts, in this order, on one line of the text.
bool HasLine(const std::string& text, const std::vector<std::string>& parts)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        // The search starts over on each line, so parts spread over two lines do not count as a
        // match.
        std::size_t at = 0;
        bool all = true;
        for (const std::string& part : parts)
        {
            // Each part is looked for after the end of the one before, so {"50 000", "50 000"}
            // needs the amount twice on the line. Parts match inside longer text too: "30 000" is
            // also found in "130 000" and "-30 000".
            at = line.find(part, at);
            if (at == std::string::npos)
            {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all)
            return true;
    }
    return false;
}
} // namespace

TEST_F(StatementPrinter, ThePrintedBalanceSheetBalancesAndCarriesTheTemplateRowsAmounts)
{
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "statements.pdf"));
    // The page count is asserted, not just expected, because the lines below index into the
    // vector.
    ASSERT_EQ(pages.size(), 2u) << ::testing::PrintToString(pages);
    const std::string& income = pages[0];
    const std::string& balance = pages[1];

    EXPECT_TRUE(HasLine(income, {"Resultaträkning"})) << income;
    // The income statement's columns are headed by the start and end of a period; the balance
    // sheet further down shows only the closing dates.
    EXPECT_TRUE(HasLine(income, {"2025-01-01-", "2024-01-01-"})) << income;
    // Account 3010 holds -130 000 as a credit; the statement prints it without the sign.
    EXPECT_TRUE(HasLine(income, {"Nettoomsättning", "130 000", "65 000"})) << income;
    EXPECT_TRUE(HasLine(income, {"Övriga externa kostnader", "100 000", "60 000"})) << income;
    // The result is calculated by the template's sum row: 130 000 - 100 000, and 65 000 - 60 000
    // for last year.
    EXPECT_TRUE(HasLine(income, {"Årets resultat", "30 000", "5 000"})) << income;

    EXPECT_TRUE(HasLine(balance, {"Balansräkning"})) << balance;
    EXPECT_TRUE(HasLine(balance, {"Belopp i kr", "2025-12-31", "2024-12-31"})) << balance;
    EXPECT_TRUE(HasLine(balance, {"Kundfordringar", "20 000", "10 000"})) << balance;
    EXPECT_TRUE(HasLine(balance, {"Kassa och bank", "80 000", "50 000"})) << balance;
    // The company's 500 shares in the share capital's row.
    EXPECT_TRUE(HasLine(balance, {"Aktiekapital 500 aktier", "50 000", "50 000"})) << balance;
    // Here the result comes from account 2099, not from a sum row, and has to agree with the
    // income statement's last line.
    EXPECT_TRUE(HasLine(balance, {"Årets resultat", "30 000", "5 000"})) << balance;
    EXPECT_TRUE(HasLine(balance, {"Leverantörsskulder", "20 000", "5 000"})) << balance;
    // Both sides end in the same totals.
    EXPECT_TRUE(HasLine(balance, {"SUMMA TILLGÅNGAR", "100 000", "60 000"})) << balance;
    EXPECT_TRUE(HasLine(balance, {"SUMMA EGET KAPITAL OCH SKULDER", "100 000", "60 000"})) << balance;
    // Inside the report the account rows stay out: the headings carry the amounts.
    EXPECT_EQ(balance.find("Konto1930"), std::string::npos) << balance;
    // The templates' own share counts are as they were.
    EXPECT_TRUE(BrRrPrintContext().shareCount.empty());
}

TEST_F(StatementPrinter, TheRtfCarriesTheStatementsInEnglish)
{
    // False asks for English, which takes the second quoted name of each template row: "Net sales"
    // instead of "Nettoomsättning".
    auto printable = Printable(false);
    ASSERT_TRUE(printable);
    const std::string text = PrintToRtfText(*printable);
    EXPECT_TRUE(HasLine(text, {"Net sales", "130 000", "65 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"Profit for the year", "30 000", "5 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"TOTAL ASSETS", "100 000", "60 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"TOTAL EQUITY AND LIABILITIES", "100 000", "60 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"Amounts in SEK"})) << text;
}

// The report's RTF export makes its visitor straight from the report's
// source, without a statement printer of its own: the statements are there.
TEST_F(StatementPrinter, AVisitorMadeWithoutAPrinterStillPrintsTheStatementsIntoTheRtf)
{
    // Makes sure the source really has no statement printer, as otherwise the test would pass
    // without showing anything about the case it is named for.
    ASSERT_FALSE(source.settings.printStatement);
    CRepVisitorPrint visitor(source.report, source.fields, source.settings);
    const std::string text = PrintToRtfText(visitor);
    EXPECT_TRUE(HasLine(text, {"Nettoomsättning", "130 000", "65 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"SUMMA TILLGÅNGAR", "100 000", "60 000"})) << text;
}

TEST_F(StatementPrinter, AFirstFiscalYearPrintsOneAmountColumn)
{
    // Clearing the dates goes with the flag, so neither a column nor a leftover date of last year
    // can come from the settings.
    source.settings.hasPreviousYear = false;
    source.settings.previousYearStart.clear();
    source.settings.previousYearEnd.clear();
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "first.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasLine(pages[1], {"SUMMA TILLGÅNGAR", "100 000"})) << pages[1];
    // The line above passes with one or two columns; this one tells them apart, since the accounts
    // still hold last year's 60 000.
    EXPECT_FALSE(HasLine(pages[1], {"SUMMA TILLGÅNGAR", "100 000", "60 000"})) << pages[1];
    EXPECT_EQ(pages[1].find("2024-12-31"), std::string::npos) << pages[1];
    // The printout's own setting is back as it was.
    EXPECT_TRUE(BrRrPrintContext().previousYear);
}

TEST_F(StatementPrinter, AmountsInThousandsAreRoundedAndTheUnitIsNamed)
{
    source.settings.amountUnit = 1; // kkr
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "kkr.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasLine(pages[0], {"Belopp i kkr"})) << pages[0];
    // 130 000 kronor becomes 130 and 65 000 becomes 65 when divided by a thousand.
    EXPECT_TRUE(HasLine(pages[0], {"Nettoomsättning", "130", "65"})) << pages[0];
    EXPECT_TRUE(HasLine(pages[1], {"SUMMA TILLGÅNGAR", "100", "60"})) << pages[1];
    // "100" is also found in "100 000", so it is this check that shows the amounts on the balance
    // sheet were really divided.
    EXPECT_EQ(pages[1].find("100 000"), std::string::npos) << pages[1];
    // The divisor lives in the shared state, so the printout has to set it back to 1 or the next
    // one would print in thousands as well.
    EXPECT_EQ(BrRr().unitDivisor, 1);
}

TEST_F(StatementPrinter, AZeroAmountPrintsTheProgramsZeroText)
{
    // Nothing this year but 700 last year: the row has something to show, and its first amount
    // column is the zero under test. The account is added before the template is read, so that its
    // row can be built.
    closing.AddAccount(1940, 0, 700);
    ASSERT_TRUE(ReadTestTemplate(BrRr().balanceSheet,
                                 "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
                                 "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1940\r\n#SLUT\r\n#FILSLUT\r\n",
                                 true));
    // The zero text is a setting for the whole program, so the old value is kept here and put back
    // after printing.
    const std::string saved = GetZeroText();
    SetZeroText("-");
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "zero.pdf"));
    // Restored before the page count is asserted, since a failed assertion leaves the test at
    // once.
    SetZeroText(saved);
    ASSERT_EQ(pages.size(), 2u);
    // The blanks around the hyphen make sure it stands alone in its column and is not part of a
    // word or date.
    EXPECT_TRUE(HasLine(pages[1], {"Kassa", " - ", "700"})) << pages[1];
    EXPECT_EQ(BrRrPrintContext().zeroAmountText, "0");
}

TEST_F(StatementPrinter, WithoutTemplatesTheHeadingsTitlePrintsAlone)
{
    // Clears the templates that the set-up has just read; the report and its headings stay.
    ResetBrRrState();
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::string text = PrintToPdfText(*printable, "none.pdf");
    EXPECT_TRUE(HasLine(text, {"Resultaträkning"})) << text;
    EXPECT_EQ(text.find("Nettoomsättning"), std::string::npos) << text;
    EXPECT_EQ(text.find("SUMMA"), std::string::npos) << text;
}

TEST_F(StatementPrinter, ALongStatementRepeatsItsColumnHeadingsOnEveryPage)
{
    std::string rows = "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n";
    for (int i = 0; i < 70; ++i)
    {
        // Numbers 1400 to 1469 each get a row of their own. The ids run from 100 to 169 and so
        // stay clear of 10 and 13, used by the heading and the sum.
        const int number = 1400 + i;
        closing.AddAccount(number, 1000, 500);
        rows += "#RUBRIK Lagerpost" + std::to_string(i) + "\r\n#ID " + std::to_string(100 + i) +
                "\r\n#NIVÅ 1\r\n#INTERVALL " + std::to_string(number) + "\r\n#SLUT\r\n";
    }
    rows += "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";
    ASSERT_TRUE(ReadTestTemplate(BrRr().balanceSheet, rows, true));

    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "long.pdf"));
    // One page for the income statement and at least two for the balance sheet; with fewer the
    // repeated headings would not be tested.
    ASSERT_GE(pages.size(), 3u) << ::testing::PrintToString(pages);
    // The first page is the income statement; the balance sheet goes on.
    for (std::size_t page = 1; page < pages.size(); ++page)
    {
        EXPECT_TRUE(HasLine(pages[page], {"Balansräkning"})) << pages[page];
        EXPECT_TRUE(HasLine(pages[page], {"Belopp i kr", "2025-12-31", "2024-12-31"})) << pages[page];
    }
    // 70 rows of 1 000 and 500 make 70 000 and 35 000. The closing's other asset accounts have no
    // row in this template and do not count.
    EXPECT_TRUE(HasLine(pages.back(), {"SUMMA TILLGÅNGAR", "70 000", "35 000"})) << pages.back();
}

TEST_F(StatementPrinter, TheFunctionDividedIncomeStatementPrintsItsOwnRows)
{
    // The statement by function reads the program's account register.
    CKontoHanterare& program = GetKontoHanterare();
    // This register is separate from the fixture's, so the two income accounts are entered again
    // with the same amounts.
    for (const auto& [number, balance, previous] :
         std::vector<std::tuple<int, int, int>>{{3010, -130000, -65000}, {5010, 100000, 60000}})
    {
        CKonto* konto = program.GetOrCreateKonto(number);
        konto->m_namn = "Konto" + std::to_string(number);
        konto->m_baskonto = number;
        konto->m_bokfSaldo = balance;
        konto->m_fgSaldo = previous;
    }
    // Layout 1 picks the statement by function, which has its own row names instead of the
    // template's.
    source.settings.incomeLayout = 1;
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "function.pdf"));
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(HasLine(pages[0], {"Resultaträkning"})) << pages[0];
    // Income positive, costs negative, as a printed report shows them.
    EXPECT_TRUE(HasLine(pages[0], {"Nettoomsättning", "130 000"})) << pages[0];
    EXPECT_TRUE(HasLine(pages[0], {"Kostnad för sålda varor", "-100 000"})) << pages[0];
    EXPECT_TRUE(HasLine(pages[0], {"Årets resultat", "30 000"})) << pages[0];
    // Needed beside the line above, because "30 000" would also be found inside "-30 000".
    EXPECT_FALSE(HasLine(pages[0], {"Årets resultat", "-30 000"})) << pages[0];
    // The print mode is shared state; it must be off again once the printout is done.
    EXPECT_FALSE(ReportPrintMode());
}

TEST_F(StatementPrinter, TheOfficeSuiteReadsTheStatementsOfTheRtf)
{
    // The conversion needs an installed program, so the test is skipped rather than failed on a
    // machine without it.
    CPWordApp office;
    if (!office.IsAvailable())
        GTEST_SKIP() << "no office suite (soffice) installed";
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const auto folder = TempFolder("statements_office");
    const std::string rtf = (folder / "Statements.rtf").string();
    const std::string pdf = (folder / "Statements.pdf").string();
    CFontNameCollection fonts;
    fonts.Fill();
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    // The order matters: open the file, register the fonts, hand over the collection, write the
    // body and close. The office suite reads the file from disk, so closing must succeed before
    // the conversion.
    ASSERT_TRUE(printable->OpenRtf(rtf));
    printable->AddRtfFonts(fonts);
    printable->SetFontCollection(&fonts);
    printable->WriteRtfBody();
    ASSERT_TRUE(printable->CloseRtf());
    ASSERT_TRUE(office.ConvertToPdf(rtf, pdf));
    const std::string text = testsupport::PdfText(pdf);
    // The text is already in memory, so the folder can go before the checks and is not left behind
    // when one of them fails.
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(HasLine(text, {"Nettoomsättning", "130 000", "65 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"Årets resultat", "30 000", "5 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"Kassa och bank", "80 000", "50 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"SUMMA TILLGÅNGAR", "100 000", "60 000"})) << text;
    EXPECT_TRUE(HasLine(text, {"SUMMA EGET KAPITAL OCH SKULDER", "100 000", "60 000"})) << text;
    // "Nettoomsättning" belongs to the income statement and the asset total to the balance sheet,
    // so their positions show that the statements kept the report's order.
    EXPECT_LT(text.find("Nettoomsättning"), text.find("SUMMA TILLGÅNGAR")) << text;
}

TEST_F(StatementPrinter, TheAbridgedStatementsPrintTheirGroupsUnderTheirTitles)
{
    source.settings.incomeLayout = 2;
    source.settings.balanceLayout = 2;
    auto printable = Printable();
    ASSERT_TRUE(printable);
    const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "abridged.pdf"));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(HasLine(pages[0], {"Resultaträkning"})) << pages[0];
    // The gross result takes in both sales and external costs here, 130 000 - 100 000, which is
    // why the sales row must not appear by itself.
    EXPECT_TRUE(HasLine(pages[0], {"Bruttoresultat", "30 000", "5 000"})) << pages[0];
    EXPECT_EQ(pages[0].find("Nettoomsättning"), std::string::npos) << pages[0];
    // The abridged balance sheet keeps its title too.
    EXPECT_TRUE(HasLine(pages[1], {"Balansräkning"})) << pages[1];
    // The group gets its amount from account 1510 alone; the liabilities group below gets its from
    // 2440.
    EXPECT_TRUE(HasLine(pages[1], {"Kortfristiga fordringar", "20 000", "10 000"})) << pages[1];
    EXPECT_TRUE(HasLine(pages[1], {"Kortfristiga skulder", "20 000", "5 000"})) << pages[1];
    EXPECT_TRUE(HasLine(pages[1], {"SUMMA TILLGÅNGAR", "100 000", "60 000"})) << pages[1];
    EXPECT_TRUE(HasLine(pages[1], {"SUMMA EGET KAPITAL OCH SKULDER", "100 000", "60 000"})) << pages[1];
}

namespace
{
// The page's lines below its page header and column headings.
std::vector<std::string> BodyLines(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    std::string line;
    // Turned on by the line with last year's closing date, which is the last of the column
    // headings. That line itself is not returned, and a page without it gives an empty result.
    bool body = false;
    while (std::getline(in, line))
    {
        // Leading blanks are cut so that the caller can compare the start of a line, and lines of
        // blanks only are skipped.
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        if (body)
            lines.push_back(line.substr(first));
        else if (line.find("2024-12-31") != std::string::npos)
            body = true;
    }
    return lines;
}
} // namespace

// Wherever the page break falls, the group's heading stands on the page of
// its first row, and no page is left with nothing on it.
TEST_F(StatementPrinter, AHeadingStaysOnThePageOfItsFirstRow)
{
    // Each round adds one more row above the group heading and so moves it one line down, which
    // makes it meet the page end in some round without the test knowing how many rows fit.
    for (int fillers = 40; fillers <= 62; ++fillers)
    {
        SCOPED_TRACE(fillers);
        std::string rows = "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
                           "#RUBRIK Omsättningstillgångar\r\n#ID 9\r\n#NIVÅ 1\r\n#SLUT\r\n";
        for (int i = 0; i < fillers; ++i)
        {
            const int number = 1400 + i;
            // Later rounds set the same accounts again to the same values, and only the added
            // number is new.
            closing.AddAccount(number, 1000, 500);
            rows += "#RUBRIK Lagerpost" + std::to_string(i) + "\r\n#ID " + std::to_string(100 + i) +
                    "\r\n#NIVÅ 2\r\n#INTERVALL " + std::to_string(number) + "\r\n#SLUT\r\n";
        }
        // The group heading has no account range of its own; the level 3 rows below it carry the
        // amounts. The fillers end at account 1461, below the first range here.
        rows += "#RUBRIK Kortfristiga fordringar\r\n#ID 11\r\n#NIVÅ 2\r\n#SLUT\r\n"
                "#RUBRIK Kundfordringar\r\n#ID 12\r\n#NIVÅ 3\r\n#INTERVALL 1510..1519\r\n#SLUT\r\n"
                "#RUBRIK Kassa\r\n#ID 14\r\n#NIVÅ 3\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n"
                "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";
        ASSERT_TRUE(ReadTestTemplate(BrRr().balanceSheet, rows, true));
        auto printable = Printable();
        ASSERT_TRUE(printable);
        const std::vector<std::string> pages = Pages(PrintToPdfText(*printable, "heading.pdf"));
        ASSERT_GE(pages.size(), 2u);
        // Starts at 1 because page 0 is the income statement.
        for (std::size_t page = 1; page < pages.size(); ++page)
        {
            const std::vector<std::string> lines = BodyLines(pages[page]);
            ASSERT_FALSE(lines.empty()) << "page " << page + 1 << " is empty:\n" << pages[page];
            // rfind with position 0 only looks at the start of the line and gives 0 when the
            // heading stands there, so any other value means that the page ends on something else.
            EXPECT_NE(lines.back().rfind("Kortfristiga fordringar", 0), 0u)
                << "the heading ends page " << page + 1 << ":\n" << pages[page];
        }
    }
}
