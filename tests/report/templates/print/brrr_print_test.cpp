// Statement printouts read back from the PDF (pdftotext) and the RTF file,
// and the print format of template rows.

#include "report/templates/print/brrr_print.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/templates/row_text_format.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"
#include "util/value/num_text.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

using namespace tpl_test;

namespace
{
// Checks what a printed statement says by printing it and reading the result back as text. The
// fixture loads two small templates and a small chart into BrRr(), builds the account rows and
// sets the closing's years; PdfText then sends a list through CBrRrPrint and CPrintHandler to a
// PDF, while the RTF test drives CBrRrPrint on its own. The print context and the closing are
// shared between tests, so TearDown clears what was set in them. The tests without the fixture
// check texts, preview flags and row fonts with no printing at all.
const auto RunCommand = &testsupport::CommandOutput;

// The interval of Kassa holds 1930 and 1931, and their credit base 2390 lies in the interval of
// Skulder, so a credit balance can show up on the other side. "xx aktier" marks the spot where the
// share count goes in.
const char kBalanceSheet[] =
    "#RUBRIK TILLGÅNGAR\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
    "#RUBRIK Kassa\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1900..1999\r\n#SLUT\r\n"
    "#RUBRIK Kundfordringar\r\n#ID 14\r\n#NIVÅ 1\r\n#INTERVALL 1510..1519\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA TILLGÅNGAR\"\r\n#ID 13\r\n#NIVÅ 1\r\n#SLUT\r\n"
    "#RUBRIK \"EGET KAPITAL OCH SKULDER\"\r\n#ID 20\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK \"Aktiekapital xx aktier\"\r\n#ID 21\r\n#NIVÅ 1\r\n#INTERVALL 2081\r\n#SLUT\r\n"
    "#RUBRIK Skulder\r\n#ID 22\r\n#NIVÅ 1\r\n#INTERVALL 2390..2399\r\n#SLUT\r\n"
    "#SUMMA \"SUMMA EGET KAPITAL OCH SKULDER\"\r\n#ID 23\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";
// A row's second text is its English one, which the printout takes under kPrintEnglish.
const char kIncomeStatement[] =
    "#RUBRIK RESULTATRÄKNING\r\n#ID 200\r\n#NIVÅ 0\r\n#SLUT\r\n"
    "#RUBRIK Nettoomsättning \"Net sales\"\r\n#ID 201\r\n#NIVÅ 1\r\n#INTERVALL 3000..3799\r\n#SLUT\r\n"
    "#RUBRIK \"Övriga externa kostnader\" \"Other external costs\"\r\n#ID 202\r\n#NIVÅ 1\r\n"
    "#INTERVALL 5000..6999\r\n#SLUT\r\n"
    "#SUMMA Rörelseresultat \"Operating profit\"\r\n#ID 203\r\n#NIVÅ 1\r\n#SLUT\r\n#FILSLUT\r\n";

class BrRrPrintTest : public ::testing::Test
{
protected:
    // The order matters: the chart must be filled and BrRr().accounts set before the account rows
    // are rebuilt, since the templates hold intervals and no accounts. If an ASSERT fails here,
    // googletest skips the test body but still runs TearDown.
    void SetUp() override
    {
        SetDecimalSign(U',');
        SetThousandSep(U' ');
        ResetBrRrPrintContext();
        // number, base, credit base, balance, previous balance
        const std::tuple<int, int, int, int, int> konton[] = {
            {1930, 1930, 2390, 1000, 800}, {1931, 1930, 2390, -200, 0}, {1510, 1510, 0, 0, 0},
            {2081, 2081, 0, -500, -500},   {3010, 3010, 0, -1500, -1000}, {5010, 5010, 0, 1200, 900}};
        for (const auto& [number, base, credit, balance, previous] : konton)
        {
            CKonto* konto = accounts.GetOrCreateKonto(number);
            konto->m_namn = "Konto" + std::to_string(number);
            konto->m_baskonto = base;
            konto->m_baskontoKredit = credit;
            konto->m_bokfSaldo = balance;
            konto->m_fgSaldo = previous;
        }
        BrRr().accounts = &accounts;
        WriteBytes(folder / "br.mal", Ansi(kBalanceSheet));
        WriteBytes(folder / "rr.mal", Ansi(kIncomeStatement));
        ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
        ASSERT_TRUE(BrRr().incomeStatement.ReadTemplate(folder / "rr.mal", false, false));
        RebuildAccountRows(BrRr().balanceSheet);
        RebuildAccountRows(BrRr().incomeStatement);
        // Printed as "1 000 aktier", with the thousands separator set above.
        BrRrPrintContext().shareCount = "1000";
        // The headings over the amount columns are the closing's years.
        CBokfData& closing = GetClosing();
        // Index 0 is this year, 2025, and index 1 the year before, 2024.
        for (int y = 0; y < 2; ++y)
        {
            ASSERT_TRUE(closing.m_yearStart[y].SetDate(2025 - y, 1, 1));
            ASSERT_TRUE(closing.m_yearEnd[y].SetDate(2025 - y, 12, 31));
        }
    }
    // The closing is not a member of the fixture, so years, additions and the unit left in it
    // would change the headings of the next test's printout.
    void TearDown() override
    {
        ResetBrRrPrintContext();
        CBokfData& closing = GetClosing();
        for (int y = 0; y < 2; ++y)
        {
            closing.m_yearStart[y].SetEmpty();
            closing.m_yearEnd[y].SetEmpty();
            closing.m_columnAddition[y] = "";
        }
        closing.m_units[0] = 0;
    }

    // Prints a list to a PDF in the test's folder and returns the text read back from it. The
    // flags must suit the list: an income statement needs kPrintIncomeStatement. The checks are
    // EXPECTs because an ASSERT can't be used in a function that returns a value. Two printouts in
    // one test need different names to keep their files apart.
    std::string PdfText(CBrRrTreeNodePtrList& list, int flags, const std::string& name)
    {
        // The handler is given pointers to print, both for the page header and for the rows, so
        // print is declared first and destroyed last.
        CBrRrPrint print(list, flags);
        CPrintHandler handler;
        handler.AddHeaderHookA(&print, 0);
        handler.AddPrintData(&print, 0);
        EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
        std::string path = folder / name;
        EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, name)) << name;
        return testsupport::PdfText(path);
    }

    // Declared first and so destroyed last, when accounts, which BrRr().accounts points at, is
    // already gone.
    StateGuard guard;
    TempFolder folder;
    CKontoHanterare accounts;
};
} // namespace

TEST_F(BrRrPrintTest, BalanceSheetPrintsRowsAmountsSignTextsAndTheUnbookedResult)
{
    const std::string text = PdfText(BrRr().balanceSheet, 0, "br.pdf");
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Balansrapport"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"2025", "2024"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"TILLGÅNGAR"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"1930 Konto1930", "1 000,00", "800,00"})) << text;
    // The credit balance of 1931 under the debit-only row of 1930's heading.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"1931 Konto1931", "Kreditsaldo"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"1931 Konto1931", "200,00"})) << text; // and under the liabilities
    // 1931's credit of 200 is not taken off the assets: the sum is 1 000, not 800.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"SUMMA TILLGÅNGAR", "1 000,00", "800,00"})) << text;
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Aktiekapital 1 000 aktier"})) << text;
    // This year 500 of share capital and the 200 from 1931, last year the 500 alone.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"SUMMA EGET KAPITAL OCH SKULDER", "700,00", "500,00"})) << text;
    // A heading whose only account has no balance either year is left out.
    EXPECT_EQ(text.find("Kundfordringar"), std::string::npos) << text;
    // 3010 and 5010 leave 300 of this year's result unbooked.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"Obokat resultat 300,00 kr"})) << text;
}

TEST_F(BrRrPrintTest, IncomeStatementLeavesOutItsTopRowAndPrintsEnglishTexts)
{
    const std::string swedish = PdfText(BrRr().incomeStatement, kPrintIncomeStatement, "rr.pdf");
    EXPECT_TRUE(testsupport::HasLineWith(swedish, {"Resultatrapport"})) << swedish;
    EXPECT_EQ(swedish.find("RESULTATRÄKNING"), std::string::npos) << swedish;
    EXPECT_TRUE(testsupport::HasLineWith(swedish, {"3010 Konto3010", "1 500,00", "1 000,00"})) << swedish;
    // Revenue is a credit in the books and shows positive here: 1 500 - 1 200 = 300 this year and
    // 1 000 - 900 = 100 last year.
    EXPECT_TRUE(testsupport::HasLineWith(swedish, {"Rörelseresultat", "300,00", "100,00"})) << swedish;

    const std::string english =
        PdfText(BrRr().incomeStatement, kPrintIncomeStatement | kPrintEnglish | kPrintHeadingAmounts, "en.pdf");
    EXPECT_TRUE(testsupport::HasLineWith(english, {"Income Statement"})) << english;
    EXPECT_TRUE(testsupport::HasLineWith(english, {"Net sales", "1 500,00", "1 000,00"})) << english;
    EXPECT_TRUE(testsupport::HasLineWith(english, {"Operating profit", "300,00"})) << english;
    EXPECT_EQ(english.find("3010 Konto3010"), std::string::npos) << english; // headings carry the amounts
    EXPECT_TRUE(testsupport::HasLineWith(english, {"Unbooked result SEK 300,00"})) << english;
}

TEST_F(BrRrPrintTest, ReportUnitPrintoutRestoresTheAmountScalingAndPrintsNoUnbookedResult)
{
    BrRr().unitDivisor = 1000;
    // Set to false before printing, so that the check after it shows whether the printout left the
    // caller's setting as it was.
    BrRr().scaling = false;
    const std::string text = PdfText(BrRr().balanceSheet, kPrintReportUnit | kPrintHeadingAmounts, "unit.pdf");
    EXPECT_FALSE(BrRr().scaling);
    // 1 000 / 1000 is 1 and 800 / 1000 is 0.8, which rounds to 1, so both years show the same
    // figure.
    EXPECT_TRUE(testsupport::HasLineWith(text, {"SUMMA TILLGÅNGAR", "1", "1"})) << text;
    // The 300 are still unbooked in the chart; it is the report unit printout that leaves the line
    // out.
    EXPECT_EQ(text.find("Obokat"), std::string::npos) << text;
}

// Every plain statement printout heads its amount columns with the
// closing's years and its unit: the balance sheet with the closing days
// alone, the income statement with the fiscal years and the additions typed
// for each year under them. A closing in Euro prints Euro, also by its
// unbooked result.
TEST_F(BrRrPrintTest, AmountColumnsAreHeadedByTheClosingsYearsUnitAndAdditions)
{
    struct SCase
    {
        const char* name;
        bool income;
        int flags;
        int unit;
        // Each inner list holds texts that must stand together on one line of the printout.
        std::vector<std::vector<std::string>> lines;
        // Texts that may not occur anywhere in the printout.
        std::vector<std::string> never;
    };
    // The balance sheet must lack 2025-01-01 because it is headed by closing days alone. In the
    // income statement the start date ends in a hyphen and the closing day follows on the next
    // line. The Euro cases also rule out the krona texts, so that a printout showing both units
    // fails.
    const std::vector<SCase> cases = {
        {"br", false, 0, 0,
         {{"Balansrapport"}, {"Belopp i kr", "2025-12-31", "2024-12-31"}},
         {"Euro", "2025-01-01", "Koncern"}},
        {"rr", true, kPrintIncomeStatement, 0,
         {{"Resultatrapport"}, {"Belopp i kr", "2025-01-01-", "2024-01-01-"}, {"2025-12-31", "2024-12-31"},
          {"Koncern", "Moder"}, {"Obokat resultat 300,00 kr"}},
         {"Euro"}},
        {"br_euro", false, 0, 4, {{"Belopp i Euro", "2025-12-31", "2024-12-31"}, {"Obokat resultat", "Euro"}},
         {"Belopp i kr", "300,00 kr"}},
        {"rr_en_euro", true, kPrintIncomeStatement | kPrintEnglish, 5,
         {{"Income Statement"}, {"Amounts in Euro", "2025-01-01-", "2024-01-01-"}, {"Unbooked result Euro"}},
         {"Amounts in SEK"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set for the balance sheet too; otherwise the check that "Koncern" is absent there would
        // prove nothing.
        GetClosing().m_columnAddition[0] = "Koncern";
        GetClosing().m_columnAddition[1] = "Moder";
        GetClosing().m_units[0] = c.unit;
        const std::string text =
            PdfText(c.income ? BrRr().incomeStatement : BrRr().balanceSheet, c.flags, std::string(c.name) + ".pdf");
        for (const auto& line : c.lines)
            EXPECT_TRUE(testsupport::HasLineWith(text, line)) << line.front() << "\n" << text;
        for (const std::string& absent : c.never)
            EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    }
}

TEST_F(BrRrPrintTest, RtfHoldsTheSameRows)
{
    CBrRrPrint print(BrRr().incomeStatement, kPrintIncomeStatement);
    const std::string path = folder / "rr.rtf";
    // The file must be opened before fonts, header texts and body are written, and closed before
    // it is read back.
    ASSERT_TRUE(print.OpenRtf(path));
    print.AddRtfFont("Arial");
    print.SetRtfHeaderTexts("Resultatrapport", "");
    print.WriteRtfBody();
    ASSERT_TRUE(print.CloseRtf());
    const std::string rtf = ReadBytes(path);
    EXPECT_NE(rtf.find("{\\rtf1"), std::string::npos);
    // RTF writes a letter outside ASCII as a backslash, an apostrophe and the byte in hex; e4 is
    // the ä of Nettoomsättning.
    EXPECT_NE(rtf.find("Nettooms\\'e4ttning"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("1 500,00"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Obokat resultat 300,00 kr"), std::string::npos) << rtf;
}

TEST(PrintTexts, SignConditionAndShareCountTexts)
{
    // This test has no fixture, so it sets the number signs itself; "2 500 aktier" depends on the
    // thousands separator.
    SetDecimalSign(U',');
    SetThousandSep(U' ');
    ResetBrRrPrintContext();
    EXPECT_EQ(GetSignConditionText(true, false), "Kreditsaldo");
    EXPECT_EQ(GetSignConditionText(false, true), "Debit balance");
    struct Case
    {
        const char* a;
        const char* b;
        // One share takes the singular and an empty count reads as 0. The A and B classes are
        // named when there are B shares; a B count of "0" gives the same text as an empty one.
        const char* text;
    } cases[] = {{"1", "", "1 aktie"}, {"", "", "0 aktier"}, {"2500", "", "2 500 aktier"},
                 {"100", "50", "100 A-aktier, 50 B-aktier"}, {"1", "0", "1 aktie"}};
    for (const Case& c : cases)
    {
        BrRrPrintContext().shareCount = c.a;
        BrRrPrintContext().shareCountB = c.b;
        EXPECT_EQ(BuildShareCountText(), c.text) << c.a << "/" << c.b;
    }
    BrRrPrintContext().shareCount = "100";
    BrRrPrintContext().shareCountB = "50";
    std::string text = "Aktiekapital, xx aktier";
    // The text is changed in place and the inserted part returned. The whole of "xx aktier" is
    // replaced, not just xx, or the word aktier would stand twice.
    EXPECT_EQ(ReplaceShareCountText(text), "100 A-aktier, 50 B-aktier");
    EXPECT_EQ(text, "Aktiekapital, 100 A-aktier, 50 B-aktier");
    std::string plain = "Aktiekapital";
    // Without the placeholder nothing is inserted, which the empty result tells the caller.
    EXPECT_EQ(ReplaceShareCountText(plain), "");
    ResetBrRrPrintContext();
}

// The template page's preview kinds: balance sheet 6, abridged 38; income
// statement 7, abridged 15; the English preview adds 64.
TEST(PrintTexts, PreviewKindsOfTheTemplatePage)
{
    // The eight rows cover every combination of the three switches. Abridged adds 32 to the
    // balance sheet's 6 but 8 to the income statement's 7, so the two can't share one flag; 38 +
    // 64 gives 102 and 15 + 64 gives 79.
    struct Case
    {
        bool balanceSheet, abridged, english;
        int flags;
    } cases[] = {{true, false, false, 6},  {true, true, false, 38},  {false, false, false, 7},
                 {false, true, false, 15}, {true, false, true, 70},  {true, true, true, 102},
                 {false, false, true, 71}, {false, true, true, 79}};
    for (const Case& c : cases)
        EXPECT_EQ(PreviewPrintFlags(c.balanceSheet, c.abridged, c.english), c.flags)
            << c.balanceSheet << c.abridged << c.english;
}

TEST(RowFormat, DefaultsByKindLevelAndTheRowsOwnValues)
{
    StateGuard guard;
    ReportFonts() = CReportFonts{"Arial", 10, 13};
    CBrRrTreeNodePtrList list;
    // Appends a row and returns a plain pointer to it. The pointer is taken before the move, which
    // leaves row empty; the list owns the row from then on, so the pointers are good only while
    // list lives.
    const auto add = [&](int kind, int level, const char* text) {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kind;
        row->m_level = level;
        row->m_text = text;
        CBrRrMallNodeInfo* raw = row.get();
        list.Append(std::move(row));
        return raw;
    };
    CBrRrMallNodeInfo* top = add(kNodeRoot, 0, "TILLGÅNGAR");
    CBrRrMallNodeInfo* bound = add(kNodeFolder, 1, "Bundet eget kapital");
    CBrRrMallNodeInfo* account = add(kNodeDocument, 2, "2081 Aktiekapital");
    CBrRrMallNodeInfo* sum1 = add(kNodeSum, 1, "SUMMA");
    CBrRrMallNodeInfo* sum3 = add(kNodeSum, 3, "Summa");
    // Values that differ from the expected 10 and 0, so that the case below fails if an account
    // row starts using its own.
    account->m_fontSize = 20;
    account->m_bold = 1;
    struct Case
    {
        const CBrRrMallNodeInfo* row;
        // The same row can get another style in the other statement: bound is italic in the
        // balance sheet and not in the income statement.
        bool balance;
        int size, bold, italic;
    } cases[] = {
        {top, true, 11, 1, 0},      // 23 / 2
        {bound, true, 10, 1, 1},    // level 2 grows to 3 by its text
        {account, true, 10, 0, 0},  // plain table font, own values ignored
        {sum1, true, 10, 1, 0},     // sum rows are style 4
        {sum3, true, 10, 0, 0},
        {top, false, 11, 1, 0},     // income statement: level 0 is style 2
        {bound, false, 10, 1, 0},   // style 3, not a sub-heading
    };
    for (const Case& c : cases)
    {
        RowTextFormat f;
        ASSERT_TRUE(GetRowTextFormat(&f, c.row, c.balance, false, &list));
        EXPECT_EQ(f.size, c.size) << c.row->m_text << c.balance;
        EXPECT_EQ(f.bold, c.bold) << c.row->m_text << c.balance;
        EXPECT_EQ(f.italic, c.italic) << c.row->m_text << c.balance;
        EXPECT_EQ(f.faceName, "Arial");
    }
    // Set after the loop, since the table expects top to have its default size of 11.
    top->m_fontSize = 14;
    RowTextFormat f;
    ASSERT_TRUE(GetRowTextFormat(&f, top, true, false, &list));
    EXPECT_EQ(f.size, 14);
    // The default is still reported beside the row's own 14. Size and bold are tracked separately:
    // the size is no longer the default, while bold, never set on this row, still is.
    EXPECT_EQ(f.defaultSize, 11);
    EXPECT_EQ(f.sizeIsDefault, 0);
    EXPECT_EQ(f.boldIsDefault, 1);
    // A missing target or a missing row is answered with false.
    EXPECT_FALSE(GetRowTextFormat(nullptr, top, true, false, &list));
    EXPECT_FALSE(GetRowTextFormat(&f, nullptr, true, false, &list));
}
