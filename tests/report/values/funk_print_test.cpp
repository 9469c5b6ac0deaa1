/*
 * Prints the statement by function to a PDF, reads it back with pdftotext and compares whole text
 * lines, then checks the heading, note and text-line helpers without a PDF. The print tests share
 * a fixture that fills the global closing and a small account store; each test adjusts these,
 * builds its data object and passes it to PrintedLines. The helper tests hand a recording print
 * model to the functions and compare the calls it received. The closing, print mode, heading style
 * and allocation keys are process-wide, so what a test sets there has to be put back before the
 * next one runs.
 */
#include <gtest/gtest.h>

#include <ctime>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "closing/bokf_data.h"
#include "company/fordelnings_nyckel.h"
#include "print/print_handler.h"
#include "report/values/funk_data.h"
#include "report/values/statement_headings.h"
#include "report/values/values_state.h"
#include "tests/report/values/values_test_support.h"
#include "tests/support/pdf_text.h"
#include "tests/util/command_output.h"

namespace
{
const auto RunCapture = &testsupport::CommandOutput;

// Lines of the PDF's text with runs of blanks shrunk to one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    bool blank = false;
    // The loop runs one step past the end and feeds in a line break there, so a last line without
    // its own break is still stored.
    for (size_t i = 0; i <= text.size(); ++i)
    {
        const char c = i < text.size() ? text[i] : '\n';
        // pdftotext ends a page with a form feed, which has to end the line too; otherwise the
        // first line of page two would begin with that character and match nothing.
        if (c == '\n' || c == '\f')
        {
            // Runs are already shrunk, so at most one blank stands at either end. "
            // Nettoomsättning   250 000 " becomes "Nettoomsättning 250 000", and a line of blanks
            // only becomes empty and is dropped.
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            if (!line.empty())
                lines.push_back(line.substr(line[0] == ' ' ? 1 : 0));
            line.clear();
            blank = false;
            continue;
        }
        if (c == ' ')
        {
            if (!blank)
                line += ' ';
            blank = true;
            continue;
        }
        blank = false;
        line += c;
    }
    return lines;
}

// Compares the whole line, not a part of it: "Försäljningskostnader -" must not be found in
// "Försäljningskostnader -333,30".
bool HasLine(const std::vector<std::string>& lines, const std::string& wanted)
{
    for (const std::string& line : lines)
    {
        if (line == wanted)
            return true;
    }
    return false;
}

class FunkPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves SetUp at once and the test body does not run, but TearDown still
        // does, so TearDown may not rely on anything set below.
        if (!testsupport::HasPdfToText())
            GTEST_SKIP() << "pdftotext is not installed";
        m_settings.Reset();
        CBokfData& closing = GetClosing();
        closing.m_functionTemplateVersion = 0;
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        // An empty second year gives the one-year layout; the two-year test fills in these dates
        // itself.
        closing.m_yearStart[1].SetEmpty();
        closing.m_yearEnd[1].SetEmpty();
        // Amounts are this year's and last year's in the sign of the books: income negative, costs
        // positive. The statement turns them, so -250000.00 on 3010 prints as 250 000 and 12500.50
        // on 6110 as -12 500,50.
        FillStore(m_store, {{3010, 3010, 0, "-250000.00", "-200000.00"}, {4010, 4010, 0, "100000.00", "90000.00"},
                            {6110, 6110, 0, "12500.50", ""}});
    }
    void TearDown() override
    {
        ShortStatementHeadings() = false;
        GetClosing().m_functionTemplateVersion = -1;
        GetClosing().m_yearStart[0].SetEmpty();
        GetClosing().m_yearEnd[0].SetEmpty();
        GetClosing().m_yearStart[1].SetEmpty();
        GetClosing().m_yearEnd[1].SetEmpty();
        ReportPrintMode() = false;
    }

    // Saves the data as a PDF in a folder named by process id, so that test processes running side
    // by side do not overwrite each other, and returns its cleaned text lines. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value; after a failure the
    // print mode is therefore still reset.
    std::vector<std::string> PrintedLines(CRRFunkData& data)
    {
        namespace fs = std::filesystem;
        const fs::path folder = fs::temp_directory_path() / ("funk_print_" + std::to_string(getpid()));
        fs::create_directories(folder);
        // Has to be on before the pages are prepared and stay on until the PDF is saved.
        ReportPrintMode() = true;
        CPrintHandler handler;
        handler.AddPrintData(&data, 0);
        EXPECT_TRUE(handler.PreparePrinterPages(0, 0));
        std::string path = (folder / "rr.pdf").string();
        EXPECT_TRUE(handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, "rr.pdf"));
        ReportPrintMode() = false;
        const std::string text = testsupport::PdfText(path);
        // The text is already in memory here; the folder can go only after PdfText has read the
        // file.
        fs::remove_all(folder);
        return Lines(text);
    }

    // Declared before m_settings, which keeps its address: members are destroyed in reverse order,
    // so the table outlives the settings.
    CFunctionStatementTable m_table;
    CRRFunkSettings m_settings{&m_table};
    CKontoHanterare m_store;
};

TEST_F(FunkPrint, OneYearStatement)
{
    m_settings.ShowZero(5) = true; // research and development, no accounts
    CRRFunkData data(&m_settings, &m_store);
    const std::vector<std::string> lines = PrintedLines(data);
    EXPECT_TRUE(HasLine(lines, "Resultaträkning")) << ::testing::PrintToString(lines);
    // With one year the period takes two lines: the start date with its dash beside the unit, and
    // the end date alone below.
    EXPECT_TRUE(HasLine(lines, "Belopp i kr 2024-01-01-"));
    EXPECT_TRUE(HasLine(lines, "2024-12-31"));
    EXPECT_TRUE(HasLine(lines, "Nettoomsättning 250 000"));
    EXPECT_TRUE(HasLine(lines, "Kostnad för sålda varor -100 000"));
    EXPECT_TRUE(HasLine(lines, "Bruttoresultat 150 000"));
    // Öre print with both digits, whole kronor without a fraction.
    EXPECT_TRUE(HasLine(lines, "Administrationskostnader -12 500,50"));
    // The row has no amounts and prints a lone dash only because ShowZero(5) is on; the last check
    // has the same zero without the flag, and that row is left out.
    EXPECT_TRUE(HasLine(lines, "Forsknings- och utvecklingskostnader -"));
    // 250 000 - 100 000 - 12 500,50 = 137 499,50.
    EXPECT_TRUE(HasLine(lines, "Årets resultat 137 499,50"));
    EXPECT_FALSE(HasLine(lines, "Försäljningskostnader -")); // zero and not shown
}

TEST_F(FunkPrint, TwoYearsWithYearOnlyHeadings)
{
    GetClosing().m_yearStart[1].SetDate(2023, 1, 1);
    GetClosing().m_yearEnd[1].SetDate(2023, 12, 31);
    // Replaces the period dates by the years alone, so both columns fit on the heading's single
    // line.
    ShortStatementHeadings() = true;
    CRRFunkData data(&m_settings, &m_store);
    data.SetPrintFlags(1);
    const std::vector<std::string> lines = PrintedLines(data);
    EXPECT_TRUE(HasLine(lines, "Belopp i kr 2024 2023")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(HasLine(lines, "Nettoomsättning 250 000 200 000"));
    // 6110 has no amount last year. The row is shown for this year's amount, and the empty year
    // gets a dash.
    EXPECT_TRUE(HasLine(lines, "Administrationskostnader -12 500,50 -"));
    // Last year is 200 000 - 90 000 = 110 000, with no administration costs.
    EXPECT_TRUE(HasLine(lines, "Årets resultat 137 499,50 110 000"));
}

// Personnel costs moved to the functions by a key of 33,33 % selling and
// 66,67 % administration: the shares come out in öre and print with both
// digits, 1 000 kronor of 7010 as -333,30 and -666,70.
TEST_F(FunkPrint, AllocatedSharesPrintInKronorAndOre)
{
    // Offers one key for the accounts 7000 to 7699: a query for 7010 gets the key, one for 4010
    // gets null and stays where its own row puts it.
    class CKeys : public IFunkAllocationKeys
    {
    public:
        CKeys() { key.SetIntervall("7000..7699"); }
        bool UseAllocationKeys() const override { return true; }
        const CFordelningsNyckel* FindKeyForBase(int base) const override
        {
            return key.HasKonto(base) ? &key : nullptr;
        }
        CFordelningsNyckel key{"Personal", "", 1};
    } keys;
    // Index 1 is the selling share and index 2 the administration share, as the printed rows below
    // show.
    keys.key.Procent(1) = CNum2(33.33);
    keys.key.Procent(2) = CNum2(66.67);
    // Registers the address of a local object, so it must be taken out again before the test ends.
    SetFunkAllocationKeys(&keys);
    // Takes the place of the amounts from SetUp: 6110 is now 12 500 even, so the only öre in the
    // print come from the shares.
    FillStore(m_store, {{3010, 3010, 0, "-250000.00", ""}, {4010, 4010, 0, "100000.00", ""},
                        {6110, 6110, 0, "12500.00", ""}, {7010, 7010, 0, "1000.00", ""}});
    CRRFunkData data(&m_settings, &m_store);
    const std::vector<std::string> lines = PrintedLines(data);
    SetFunkAllocationKeys(nullptr);
    EXPECT_TRUE(HasLine(lines, "Försäljningskostnader -333,30")) << ::testing::PrintToString(lines);
    // 12 500 of its own from 6110 plus 666,70 of the wages.
    EXPECT_TRUE(HasLine(lines, "Administrationskostnader -13 166,70"));
    // 250 000 - 100 000 - 333,30 - 13 166,70 = 136 500. The öre of the two shares add up to whole
    // kronor, so no fraction is printed.
    EXPECT_TRUE(HasLine(lines, "Årets resultat 136 500"));
}

// A row text too long for its column wraps below it: the amount stands on
// the text's first line and the next row starts under the text's last line.
TEST_F(FunkPrint, AWrappedRowTextKeepsItsAmountOnItsFirstLine)
{
    CRRFunkData data(&m_settings, &m_store);
    ASSERT_TRUE(data.SetRowText(0, "Nettoomsättning av varor och tjänster i Sverige och utomlands, med "
                                   "intäkter från uthyrning av lokaler och maskiner", "Net sales"));
    const std::vector<std::string> lines = PrintedLines(data);
    size_t first = 0;
    // Searches by the start of the line, since the point where the text breaks depends on the
    // column width.
    while (first < lines.size() && lines[first].rfind("Nettoomsättning av varor", 0) != 0)
        ++first;
    // Needs at least two lines after the first one, and also stops the test when the row was not
    // found, because first then equals the number of lines.
    ASSERT_LT(first + 2, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[first].find("250 000"), std::string::npos) << ::testing::PrintToString(lines);
    size_t next = first + 1;
    while (next < lines.size() && lines[next].rfind("Kostnad för sålda varor", 0) != 0)
    {
        EXPECT_EQ(lines[next].find("000"), std::string::npos) << "the text's later lines carry no amount";
        ++next;
    }
    ASSERT_LT(next, lines.size()) << ::testing::PrintToString(lines);
    EXPECT_GE(next, first + 2) << "the text took more than one line";
    EXPECT_EQ(lines[next], "Kostnad för sålda varor -100 000");
    // "maskiner" is the last word of the text, so the line just above the next row must be the end
    // of the wrapped text, with nothing lost or overlapped.
    EXPECT_NE(lines[next - 1].find("maskiner"), std::string::npos) << ::testing::PrintToString(lines);
}

TEST(StatementHeadings, NoteReferences)
{
    // The text begins with a blank so that it can follow a row text directly. The second argument
    // asks for the bare numbers and the third for the English word; an empty list gives nothing,
    // not even the parentheses.
    EXPECT_EQ(FormatNoteRefs({3, 5}, false), " (not 3,5)");
    EXPECT_EQ(FormatNoteRefs({3, 5}, false, true), " (note 3,5)");
    EXPECT_EQ(FormatNoteRefs({3, 5}, true), "3,5");
    EXPECT_EQ(FormatNoteRefs({}, false), "");
}

// Records what the text printing asks of the print model: "R98:text:1" for
// a right-aligned text, "A0:text:0" for one at a column, "N" for a new line.
class CRecordingPrint : public CPrintData
{
public:
    // A right-aligned text is recorded without a letter, as "98:text:1"; A and M mark the column
    // and millimetre calls. The last number is the newline flag, where 1 ends the line.
    void PrintRight(int right, const std::string& text, int newlineFlag) override
    {
        calls.push_back(std::to_string(right) + ":" + text + ":" + std::to_string(newlineFlag));
    }
    void PrintAt(int column, const std::string& text, int newlineFlag) override
    {
        calls.push_back("A" + std::to_string(column) + ":" + text + ":" + std::to_string(newlineFlag));
    }
    void PrintAtMm(int mm, const std::string& text, int newlineFlag) override
    {
        calls.push_back("M" + std::to_string(mm) + ":" + text + ":" + std::to_string(newlineFlag));
    }
    std::vector<std::string> calls;
};

TEST(StatementHeadings, HeadingBlocks)
{
    struct CCase
    {
        const char* name;
        int flags;
        bool previousYear;
        bool yearsOnly;
        const char* remark;
        std::vector<std::string> calls;
    };
    // One year stands at 98; with two, this year moves to 81 and last year takes 98. Full dates
    // need a second line, so the last start date carries flag 1 and the end dates follow below.
    const CCase cases[] = {
        {"one year", 0, false, false, "", {"A0:Titel:0", "A0:Belopp i kr:0", "98:2024-01-01-:1", "98:2024-12-31:0"}},
        {"years only", 0, true, true, "", {"A0:Titel:0", "A0:Belopp i kr:0", "81:2024:0", "98:2023:1"}},
        {"a remark prevents the years", 0, true, true, "Förlängt",
         {"A0:Titel:0", "A0:Belopp i kr:0", "81:2024-01-01-:0", "98:2023-01-01-:1", "81:2024-12-31:1", "81:Förlängt:0",
          "98:2023-12-31:0"}},
        {"English in the report", kStatementInReport | kStatementEnglish, false, false, "",
         {"A0:Titel:0", "A0:Amounts in thousands of SEK:0", "60:Note:0", "98:2024-01-01-:1", "98:2024-12-31:0"}},
    };
    for (const CCase& c : cases)
    {
        CStatementHeadingFacts facts;
        facts.start[0] = "2024-01-01";
        facts.end[0] = "2024-12-31";
        if (c.previousYear)
        {
            facts.start[1] = "2023-01-01";
            facts.end[1] = "2023-12-31";
        }
        facts.remark[0] = c.remark;
        facts.yearsOnly = c.yearsOnly;
        // Set in every case but seen only in the English one: the others keep "Belopp i kr"
        // because their flags do not ask for the report's unit.
        facts.reportUnit[1] = "thousands of SEK";
        CRecordingPrint print;
        EXPECT_TRUE(PrintAmountColumnHeadings(print, c.flags, false, "Titel", false, facts));
        EXPECT_EQ(print.calls, c.calls) << c.name;
    }
}

// The closing's page header: title, then page, print date and fiscal year.
TEST(StatementHeadings, ClosingPageHeader)
{
    CBokfData& closing = GetClosing();
    closing.m_yearStart[0].SetDate(2025, 1, 1);
    closing.m_yearEnd[0].SetDate(2025, 12, 31);
    char today[16];
    const std::time_t now = std::time(nullptr);
    // The print date is expected in local time; ten characters and the terminator fit the buffer.
    std::strftime(today, sizeof today, "%Y-%m-%d", std::localtime(&now));
    for (const bool english : {false, true})
    {
        CRecordingPrint print;
        PrintClosingPageHeader(print, english, "Balansräkningsmall");
        const std::vector<std::string> expected = {
            "A0:Balansräkningsmall:1", english ? "A0:Page: 1:0" : "A0:Sida: 1:0",
            std::string(english ? "A30:Printed: " : "A30:Utskrivet: ") + today + ":0",
            "A65:Period: 2025-01-01 - 2025-12-31:1"};
        EXPECT_EQ(print.calls, expected) << english;
    }
    // Without a title no empty title line is printed: three calls are left and the page number
    // comes first.
    CRecordingPrint untitled;
    PrintClosingPageHeader(untitled, false, "");
    ASSERT_EQ(untitled.calls.size(), 3u);
    EXPECT_EQ(untitled.calls[0], "A0:Sida: 1:0");
    closing.m_yearStart[0].SetEmpty();
    closing.m_yearEnd[0].SetEmpty();
}

TEST(StatementHeadings, TextLines)
{
    CRecordingPrint print;
    // CR LF counts as one break, so two lines are returned, not three.
    EXPECT_EQ(PrintTextLines(print, 98, "Ett\r\nTvå", false), 2);
    EXPECT_EQ(print.calls, (std::vector<std::string>{"98:Ett:1", "98:Två:0"})); // no engine: the last line stays open
    print.calls.clear();
    EXPECT_EQ(PrintTextLines(print, 98, "", false), 0);
    EXPECT_TRUE(print.calls.empty());

    // At a position in millimetres every line is ended; a line ends at CR,
    // CR LF or a line feed alone, as a multi-line field gives it.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"Bolaget AB", {"M22:Bolaget AB:1"}},
        {"Bolaget AB\r\nAvdelning Syd", {"M22:Bolaget AB:1", "M22:Avdelning Syd:1"}},
        {"Bolaget AB\nAvdelning Syd", {"M22:Bolaget AB:1", "M22:Avdelning Syd:1"}},
        {"Bolaget AB\rAvdelning Syd\r\n", {"M22:Bolaget AB:1", "M22:Avdelning Syd:1", "M22::1"}},
        {"Bolaget AB\n\nFilial", {"M22:Bolaget AB:1", "M22::1", "M22:Filial:1"}},
    };
    for (const auto& [text, calls] : cases)
    {
        CRecordingPrint lines;
        // The return value is the number of lines printed, empty ones included: a break at the end
        // of the text adds an empty last line, while an empty text gives none.
        EXPECT_EQ(PrintTextLinesAtPosition(lines, 22, text), static_cast<int>(calls.size())) << text;
        EXPECT_EQ(lines.calls, calls) << text;
    }
}
} // namespace
