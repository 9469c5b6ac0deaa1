/*
 * Compares the bytes of exported RTF files with the expected text, for tabbed lines, tables, page
 * breaks and failures. A test hands its content over as a callback, which ScriptedPrintable runs
 * when WriteRtfBody asks for the contents. Export goes through the whole sequence from OpenRtf to
 * CloseRtf, and Body cuts away the fixed start and end. Tests that need header texts of their own,
 * or the object's state between calls, drive a ScriptedPrintable directly.
 */
#include "print/rtf/print_data_rtf.h"

#include "platform/posix_file.h"
#include "print/rtf/font_name_collection.h"
#include "tests/print/rtf/rtf_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace
{
// Depends on the two fonts set in SetUp. The page is 11906 twips wide with margins of 1440, which
// leaves 9026 for text; every percentage in the tests is a share of that, so 50 becomes 4513.
const char kDocumentStart[] = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}\r\n{\\f1\\froman Times New Roman;}\r\n}"
                              "\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\r\n"
                              "\\sectd \\plain ";

// A printable whose content is the callback.
class ScriptedPrintable : public CPrintDataRTF
{
public:
    explicit ScriptedPrintable(std::function<void(CPrintDataRTF&)> content) : m_content(std::move(content)) {}
    int PrintContents(unsigned) override
    {
        m_content(*this);
        return 1;
    }

private:
    std::function<void(CPrintDataRTF&)> m_content;
};

// The table switch is static and so shared by all printables. It is set both before and after each
// test, so that a test turning it off does not affect the next.
class PrintDataRtf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fonts.SetNames({"Arial", "Times New Roman"});
        CPrintDataRTF::SetRtfTables(true);
    }
    void TearDown() override { CPrintDataRTF::SetRtfTables(true); }

    // The whole export: open, font table, header texts, body, close.
    std::string Export(const std::function<void(CPrintDataRTF&)>& content, bool* closed = nullptr)
    {
        ScriptedPrintable printable(content);
        EXPECT_TRUE(printable.OpenRtf(path));
        printable.AddRtfFonts(fonts);
        printable.SetRtfHeaderTexts("", "");
        printable.SetFontCollection(&fonts);
        printable.WriteRtfBody();
        // A caller that passes closed expects to judge the result itself; for the others a failed
        // close fails the test.
        const bool ok = printable.CloseRtf();
        if (closed)
            *closed = ok;
        else
            EXPECT_TRUE(ok);
        return RtfTempFolder::Slurp(path);
    }
    // The body between the page set-up and the closing flush of an empty
    // line ("{\f0\fs20 \par }" CR LF) and the document's brace.
    std::string Body(const std::function<void(CPrintDataRTF&)>& content, const std::string& lastLine)
    {
        const std::string bytes = Export(content);
        const std::string start = kDocumentStart;
        const std::string end = lastLine + "}";
        EXPECT_EQ(bytes.substr(0, start.size()), start);
        // Without this check the length below would wrap below zero, and substr throws when its
        // start lies past the end.
        if (bytes.size() < start.size() + end.size())
            return "(too short) " + bytes;
        EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
        return bytes.substr(start.size(), bytes.size() - start.size() - end.size());
    }

    // Declared before path, whose initializer uses it; members are initialized in order of
    // declaration.
    RtfTempFolder folder{"print_data_rtf_test"};
    std::string path = folder.Path("Export.rtf");
    CFontNameCollection fonts;
};

// The line still pending at the close, in the default font: font 0 at 10 points, which RTF counts
// as 20 half-points. Content that leaves another font set ends differently and passes its own last
// line to Body.
const char kEmptyLine[] = "{\\f0\\fs20 \\par }\r\n";

TEST_F(PrintDataRtf, AnEmptyDocumentFlushesOneEmptyLine)
{
    EXPECT_EQ(Export([](CPrintDataRTF&) {}), std::string(kDocumentStart) + kEmptyLine + "}");
}

TEST_F(PrintDataRtf, TabbedLinesGetTabStopsAndCarryTheirFormatToTheNextLine)
{
    // Tab stops follow the order of printing, not of position: right at 80% is 7221, then centred
    // between 40 and 60 is 4513. Text at 0 needs no stop, while "x" at 10% gets one at 903 and a
    // leading tab. The two PrintText calls join into one piece, and the argument to NewLine leaves
    // no trace in the output.
    const std::string body = Body(
        [](CPrintDataRTF& p) {
            p.SetFont("Arial", 0, 10, true);
            p.PrintAt(0, "Konto", 0);
            p.PrintRight(80, "1 234,00", 0);
            p.PrintCentered(40, 60, "Mitt", 1);
            p.PrintAt(10, "x", 1);
            p.SetFont("times new roman", 0, 12, false, true);
            p.PrintText("Not ", 0);
            p.PrintText("1", 0);
            p.NewLine(200);
        },
        "{\\f1\\fs24 \\par }\r\n");
    EXPECT_EQ(body, "{\\tqr\\tx7221\\tqc\\tx4513 {\\f0\\fs20 {\\b Konto}\\tab {\\b 1 234,00}\\tab {\\b Mitt}\\par }}\r\n"
                    "{\\tx903 \\tab {\\f0\\fs20 {\\b x}\\par }}\r\n"
                    "{\\f1\\fs24 {\\i Not 1}\\par }\r\n");
}

TEST_F(PrintDataRtf, TableRowsWriteTheirDefinitionOnceAndFillMissingCells)
{
    // Static so that the lambda, which captures nothing, can use them.
    static const int edges[] = {0, 50, 100};
    static const int alignments[] = {0, 2};
    const std::string body = Body(
        [](CPrintDataRTF& p) {
            p.SetTableColumns(2, edges, alignments);
            p.SetFont("Times New Roman", 0, 12);
            p.PrintAt(0, "Namn", 0);
            p.PrintRight(100, "12", 1);
            // This row has no second piece, so an empty cell is written to keep the row at two
            // cells. It is back in the default font, as the 12 points of the row before do not
            // carry over in a table. Braces in the text become \'7b and \'7d.
            p.PrintAt(0, "Bara {en}", 1);
            p.SetTableColumns(0, nullptr, nullptr);
            p.PrintAt(0, "Efter", 1);
        },
        kEmptyLine);
    EXPECT_EQ(body, "\\trowd \\cellx4513 \\cellx9026 \\intbl\r\n"
                    "{{\\f1\\fs24 \\ql Namn\\cell \\qr 12\\cell }{\\row}\r\n"
                    "{}{\\f0\\fs20 \\ql Bara \\'7ben\\'7d\\cell \\cell }{\\row}\r\n"
                    "}\\pard{\r\n"
                    "}{\\f0\\fs20 Efter\\par }\r\n");
}

TEST_F(PrintDataRtf, WithoutRtfTablesTableLinesAreTabbedParagraphs)
{
    CPrintDataRTF::SetRtfTables(false);
    static const int edges[] = {0, 50, 100};
    const std::string body = Body(
        [](CPrintDataRTF& p) {
            // With tables off the columns write nothing, and the pieces fall back on their own
            // positions: right at 100% becomes a tab stop at 9026.
            p.SetTableColumns(2, edges, nullptr);
            p.PrintAt(0, "Namn", 0);
            p.PrintRight(100, "12", 1);
            p.SetTableColumns(0, nullptr, nullptr);
        },
        kEmptyLine);
    EXPECT_EQ(body, "{\\tqr\\tx9026 {\\f0\\fs20 Namn\\tab 12\\par }}\r\n");
}

TEST_F(PrintDataRtf, ATableWithoutRowsLeavesTheDocumentGroupOpen)
{
    static const int edges[] = {0, 100};
    const std::string body = Body(
        [](CPrintDataRTF& p) {
            // The row definition is written with the first row, so a table without rows leaves
            // neither \trowd nor the \pard that ends a table.
            p.SetTableColumns(1, edges, nullptr);
            p.SetTableColumns(0, nullptr, nullptr);
            p.PrintAt(0, "Text", 1);
        },
        kEmptyLine);
    EXPECT_EQ(body, "{\\f0\\fs20 Text\\par }\r\n");
}

TEST_F(PrintDataRtf, PageBreaksWriteTheHeaderFirstThenPageMarks)
{
    // Only the first break opens a section with the header; the second writes \page. Each break
    // first flushes the current line, which gives an empty line before the section and writes
    // "Sida 2" although it was printed without a line end.
    ScriptedPrintable printable([](CPrintDataRTF& p) {
        p.RequestPageBreak();
        p.PrintAt(0, "Sida 2", 0);
        p.RequestPageBreak();
    });
    ASSERT_TRUE(printable.OpenRtf(path));
    printable.AddRtfFonts(fonts);
    printable.SetRtfHeaderTexts("Testab {AB}", "556000-1234");
    printable.SetFontCollection(&fonts);
    printable.WriteRtfBody();
    ASSERT_TRUE(printable.CloseRtf());
    const std::string bytes = RtfTempFolder::Slurp(path);
    EXPECT_EQ(bytes.substr(std::string(kDocumentStart).size()),
              std::string(kEmptyLine) +
                  "\\sect\\sectd \\pgnrestart\\pgnstarts1{\\header\\pard\\fs22 "
                  "\\ql\\ri0\\tqc\\tx4536\\tqr\\tx9072\\adjustright\\rin0 \\b Testab \\'7bAB\\'7d \\b0 \\tab\\tab "
                  "{\\field{\\*\\fldinst PAGE}}\\par \\n 556000-1234\\par}\r\n"
                  "{\\f0\\fs20 Sida 2\\par }\r\n"
                  "\r\n\\page \r\n" +
                  kEmptyLine + "}");
}

TEST_F(PrintDataRtf, EveryPieceOfALongLineIsKept)
{
    ScriptedPrintable printable([](CPrintDataRTF&) {});
    ASSERT_TRUE(printable.OpenRtf(path));
    for (int i = 0; i < 25; ++i)
        printable.PrintAt(i * 4, "c" + std::to_string(i), 0);
    // The index of the last piece, not the number of pieces: 25 pieces give 24. Positions are kept
    // as passed in, so the last is 24 * 4 = 96.
    EXPECT_EQ(printable.GetCurrentCellIndex(), 24);
    EXPECT_EQ(printable.GetCell(19).text, "c19");
    EXPECT_EQ(printable.GetCell(20).text, "c20");
    EXPECT_EQ(printable.GetCell(24).text, "c24");
    EXPECT_EQ(printable.GetCell(24).position, 96);
    printable.NewLine();
    EXPECT_EQ(printable.GetCurrentCellIndex(), 0);
    ASSERT_TRUE(printable.CloseRtf());
    const std::string bytes = RtfTempFolder::Slurp(path);
    EXPECT_NE(bytes.find("\\tab c20\\tab c21\\tab c22\\tab c23\\tab c24\\par"), std::string::npos) << bytes;
}

TEST_F(PrintDataRtf, PositionQueriesLeaveTheCallersValuesInBothModes)
{
    ScriptedPrintable printable([](CPrintDataRTF&) {});
    int x = 7, y = 8, page = 9;
    // Asked before OpenRtf and again after it, since the arguments must stay untouched whether or
    // not an RTF file is open.
    printable.GetPosition(x, y, page);
    EXPECT_EQ(std::make_tuple(x, y, page), std::make_tuple(7, 8, 9));
    ASSERT_TRUE(printable.OpenRtf(path));
    printable.GetPosition(x, y, page);
    printable.MaxPosition(x, y, page);
    EXPECT_EQ(std::make_tuple(x, y, page), std::make_tuple(7, 8, 9));
    // The text comes back whole although the width is only 1: nothing is cut to fit in RTF.
    EXPECT_EQ(printable.FitText("en mycket lång text", 0, 1, 0), "en mycket lång text");
    EXPECT_EQ(printable.PrintImageAt("logo.png", 0, 100, 0, 50), 0);
    printable.CloseRtf();
}

TEST_F(PrintDataRtf, FontsNotInTheCollectionGetTheFallback)
{
    ScriptedPrintable printable([](CPrintDataRTF&) {});
    printable.SetFontCollection(&fonts);
    EXPECT_EQ(printable.FontIndex("times new roman"), 1);
    // Changed after SetFontCollection and still seen by the printable, which therefore refers to
    // the caller's collection; that must outlive its use.
    fonts.SetFallback(1);
    EXPECT_EQ(printable.FontIndex("Wingdings"), 1);
    // An empty collection has the fallback -1, but FontIndex gives 0, so the result can still be
    // written as a font number.
    fonts.SetNames({});
    EXPECT_EQ(printable.FontIndex("Arial"), 0);
}

TEST_F(PrintDataRtf, AFailedExportReportsAndKeepsTheOldFile)
{
    {
        // The block closes the stream, so that "old" is on disk before the export starts.
        std::ofstream(path) << "old";
    }
    // Starts as true so that only a reported failure can make it false.
    bool closed = true;
    {
        // The fault lasts only for this block. Opening still succeeds under it, as Export expects,
        // so the failure shows first in the result of CloseRtf.
        posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC, 0, true);
        Export([](CPrintDataRTF& p) { p.PrintAt(0, "Text", 1); }, &closed);
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(RtfTempFolder::Slurp(path), "old");
    // The flag picks the message: true for a file that could not be written, false for one that
    // could not be created.
    EXPECT_EQ(CPrintDataRTF::RtfFailureText("/tmp/a.rtf", true),
              "Fel vid skrivning av '/tmp/a.rtf'. Filen \xC3\xA4r inte sparad.");
    EXPECT_EQ(CPrintDataRTF::RtfFailureText("/tmp/a.rtf", false), "Kan ej skapa '/tmp/a.rtf'.");
}
} // namespace
