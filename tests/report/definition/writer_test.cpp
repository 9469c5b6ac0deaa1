/*
 * Checks that report definitions survive being parsed and written, down to the single byte, and
 * pins the exact layout the saver produces. Whole sample files go through parse, write, parse and
 * write again, while smaller tests drive the saver directly or build documents whose texts collide
 * with the format's own marks. The closing record in the scope must have its regime set before
 * writing, since the regime keyword comes from there. Further tests cover saving to disk, where a
 * failed save must leave the old file, and check that the samples use the keywords listed for the
 * writer.
 */
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "report/definition/report_saver.h"
#include "report/definition/rep_visitor_data.h"
#include "tests/report/definition/definition_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/file_ops.h"

namespace
{
// Depth of the deepest chain of first sub-headings, counting the heading.
int Shape6(const CReportRub& heading)
{
    // A heading without sub-headings counts as 1, so a result of 6 means five further levels below
    // the starting one. Only the first child is followed at each level.
    return heading.GetSubHeadingCount() ? 1 + Shape6(*heading.GetSubHeading(0)) : 1;
}

class ReportWriterTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

// Parse, write, and compare with the input byte for byte; then once more.
void ExpectRoundTrip(const std::string& file)
{
    const std::string bytes = ReadTestFile(file);
    // An empty result must stop the test here, before the bytes are used as the expected text.
    ASSERT_FALSE(bytes.empty()) << file;
    CParsed parsed(bytes);
    ASSERT_TRUE(parsed.ok) << file << (parsed.messages.empty() ? "" : parsed.messages[0]);
    const std::string written = WriteReportDefinition(*parsed.doc);
    EXPECT_EQ(written, bytes) << file;
    // The second pass starts from the written text instead of the sample, which shows that the
    // writer's own output can be read and does not drift.
    CParsed again(written);
    ASSERT_TRUE(again.ok) << file;
    EXPECT_EQ(WriteReportDefinition(*again.doc), bytes) << file;
}

TEST_F(ReportWriterTest, DataFileOfRegimeK2RoundTripsByteForByte)
{
    scope.closing.SetRegime(2, true);
    ExpectRoundTrip("data_k2.txt");
}

TEST_F(ReportWriterTest, DataFileOfRegimeK3RoundTripsByteForByte)
{
    scope.closing.SetRegime(3, true);
    ExpectRoundTrip("data_k3.txt");
}

TEST_F(ReportWriterTest, TemplateOfRegimeK1RoundTripsByteForByte)
{
    scope.closing.SetRegime(1);
    ExpectRoundTrip("template_k1.txt");
}

TEST_F(ReportWriterTest, TheK2FileCarriesWhatWasRead)
{
    scope.closing.SetRegime(2, true);
    CParsed parsed(ReadTestFile("data_k2.txt"));
    ASSERT_TRUE(parsed.ok);
    const CReportDoc& doc = *parsed.doc;
    EXPECT_EQ(doc.m_customerNumber, "4711");
    EXPECT_EQ(doc.m_footerText, "Sidfot rad 1\r\nSidfot rad 2");
    ASSERT_EQ(doc.GetHeadingCount(), 2);
    CReportRub& cover = *doc.GetHeading(0);
    CReportAlt* alt = cover.PeekActiveAlt();
    ASSERT_NE(alt, nullptr);
    // The cast is not checked at run time, so data_k2.txt must keep the text as part 0 and the
    // table as part 1 of this alternative.
    const CRepText& text = static_cast<const CRepText&>(*alt->GetPart(0));
    // Quotes and the end mark \TEXTSLUT may occur inside a text. They must come back as plain
    // characters and not end the text early.
    EXPECT_EQ(text.GetSwedishText(), "Första raden \"citat\" och \\TEXTSLUT i texten\r\nAndra raden");
    EXPECT_EQ(text.GetEnglishText(), "First line");
    const CRepTabell& table = static_cast<const CRepTabell&>(*alt->GetPart(1));
    EXPECT_EQ(table.GetColumnCount(), 4);
    EXPECT_EQ(table.GetColumnHeading(1, true), "Belopp\r\nkr");
    EXPECT_EQ(table.GetColumnPeriod(3), "FFFöregående");
    EXPECT_EQ(table.GetCellText(1, 0), "1 234");
    EXPECT_EQ(table.GetCellText(2, 0), "Sagt \"hej\"");
    EXPECT_EQ(table.GetCellText(0, 1), "Rad\r\ntvå");
    EXPECT_EQ(table.GetCellType(0, 0), 63099);
    EXPECT_EQ(table.GetCell(0, 0)->elementName, "se:Cell");
    const CReportRub& notes = *cover.GetSubHeading(0);
    EXPECT_EQ(notes.GetSwedishText(), "Rad ett\r\nRad två");
    EXPECT_EQ(notes.GetNoteFlag(), 1);
    EXPECT_EQ(Shape6(cover), 6);
    EXPECT_TRUE(doc.GetHeading(1)->HasSavedAlt());
    EXPECT_EQ(doc.GetFieldTable().GetValue("Ordförande"), "Anna Ek");
}

TEST_F(ReportWriterTest, LayoutOfHeadingsAlternativesAndTables)
{
    std::string out;
    // The saver writes into the string it was given, so clearing the string between calls makes
    // each expected value cover just the latest step.
    CReportSaver saver(out);
    CRepHeadingArgs heading;
    heading.name = "Namn";
    heading.text = "Rad 1\r\nRad 2";
    // Level 7 is written as \RUB5. For the yes/no settings 0 gives "Nej" and a positive value such
    // as 5 gives "Ja", while a size of -1 leaves its keyword out.
    heading.level = 7;
    heading.bold = 0;
    heading.italic = 5;
    heading.size = -1;
    heading.showPageHeader = 1;
    heading.status = 0;
    saver.AddHeading(heading);
    EXPECT_EQ(out, "\r\n\r\n\\RUB5 \"Namn\" \"Rad 1\\nRad 2\" \\FET \"Nej\" \\KURSIV \"Ja\" "
                   "\\KOPPLINGRADNIVA \"Ja\" \\STATUS \"0\" \r\n");
    out.clear();
    // Level 1 gets one more blank line in front than level 7 did, and \VISASIDHUVUD now appears
    // although showPageHeader was 1 before as well. The negative bold and italic values drop \FET
    // and \KURSIV.
    heading.level = 1;
    heading.text.clear();
    heading.bold = heading.italic = -1;
    saver.AddHeading(heading);
    EXPECT_EQ(out, "\r\n\r\n\r\n\\RUB1 \"Namn\" \"\" \\VISASIDHUVUD \"Ja\" \\KOPPLINGRADNIVA \"Ja\" \\STATUS \"0\" \r\n");
    out.clear();
    // An empty footer still gets its keyword and end line, whereas an empty help text leaves no
    // keyword behind.
    saver.SetHelpText("");
    saver.SetFooter("");
    EXPECT_EQ(out, "\r\n\\SIDFOT\r\n\\TEXTSLUT\r\n");
    out.clear();
    saver.AddTable(1, "", "");
    CRepColumnValues column;
    column.type = 63043;
    column.heading = "Belopp";
    column.width = 0;
    column.period = "aktuellt";
    saver.AddColumn(column);
    // A column type that has no keyword is written without one, and an unknown period gives no
    // \ARINFO line. The first column shows the normal case, where "aktuellt" becomes "A".
    column.type = 12345;
    column.period = "okänd";
    saver.AddColumn(column);
    // The first row is set off from the columns by a blank line and the second is not. A row
    // without cells is still written, as a bare \RAD.
    saver.AddRow(CRepRowValues());
    CRepCellValues cell;
    cell.text = "a\\b";
    saver.AddCell(cell);
    saver.AddRow(CRepRowValues());
    saver.AddFieldDef("k", "v");
    EXPECT_EQ(out, "\\TABELL\r\n\\KOLUMN \\BELOPP \"Belopp\"\r\n\\ARINFO \"A\" \r\n\\KOLUMN \"Belopp\"\r\n\r\n"
                   "\\RAD \"a\\b\" \r\n\\RAD \r\n\\FÄLTDEF \"k\" \"v\"\r\n");
}

TEST_F(ReportWriterTest, TextsTheFormatCannotCarryAreWrittenReadably)
{
    CReportDoc doc("ArDok.bin");
    doc.SetDataFlag(1);
    doc.m_footerText = "Slut med \\";
    doc.m_pageHeadingText = "Med \\TEXTSLUT inuti";
    // A trailing backslash in a quoted string would stand right before the closing quote, unlike
    // the footer above, which ends with its own \TEXTSLUT line.
    auto heading = std::make_unique<CReportRub>("Mapp C:\\");
    auto alt = std::make_unique<CReportAlt>("a");
    CRepTextValues values;
    // The text holds the end mark with one backslash and with two. Both must return unchanged, so
    // whatever the writer does to protect the first form must not make it equal to the second.
    values.text = "brödtext \\TEXTSLUT och \\\\TEXTSLUT";
    alt->AddText(std::make_unique<CRepText>(values));
    heading->SetActiveAlt(std::move(alt));
    doc.AppendHeading(std::move(heading));
    doc.GetFieldTable().SetValue("Sökväg", "D:\\");

    const std::string bytes = WriteReportDefinition(doc);
    CParsed parsed(bytes);
    ASSERT_TRUE(parsed.ok) << (parsed.messages.empty() ? "" : parsed.messages[0]);
    EXPECT_EQ(parsed.doc->m_footerText, "Slut med \\");
    EXPECT_EQ(parsed.doc->m_pageHeadingText, "Med \\TEXTSLUT inuti");
    ASSERT_EQ(parsed.doc->GetHeadingCount(), 1);
    // A trailing backslash of a string keeps its place, followed by a blank.
    EXPECT_EQ(parsed.doc->GetHeading(0)->GetName(), "Mapp C:\\ ");
    const CRepText& text = static_cast<const CRepText&>(*parsed.doc->GetHeading(0)->PeekActiveAlt()->GetPart(0));
    EXPECT_EQ(text.GetSwedishText(), "brödtext \\TEXTSLUT och \\\\TEXTSLUT");
    EXPECT_EQ(parsed.doc->GetFieldTable().GetValue("Sökväg"), "D:\\ ");
}

TEST_F(ReportWriterTest, SaveReplacesTheFileOnlyWithAReadableText)
{
    // The process id in the folder name keeps test runs that go on at the same time out of each
    // other's files.
    const std::string folder = ::testing::TempDir() + "report_writer_save-" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/ArDok.bin";
    // An older file has to exist first, so that the save is seen to replace content and not merely
    // to create a file.
    ASSERT_TRUE(WriteFileAtomically(path, "old"));

    CReportDoc doc("ArDok.bin");
    doc.SetDataFlag(1);
    auto heading = std::make_unique<CReportRub>("H");
    auto alt = std::make_unique<CReportAlt>("a");
    auto table = std::make_unique<CRepTabell>(1);
    table->AddColumn("k", 63040, 0, "");
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    doc.AppendHeading(std::move(heading));
    CScriptedPresenter presenter;
    // Installed before the first save, so that message boxes land in the presenter's list, where
    // they can be counted and read.
    CScopedMessagePresenter installed(&presenter);
    ASSERT_TRUE(SaveReportDefinitionFile(doc, path));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    EXPECT_EQ(bytes, WriteReportDefinition(doc));
    EXPECT_TRUE(presenter.boxes.empty());

    // A column type without a keyword would make the file unreadable.
    CRepTabell& made = static_cast<CRepTabell&>(*doc.GetHeading(0)->PeekActiveAlt()->GetPart(0));
    made.AddColumn("x", 12345, 0, "");
    EXPECT_FALSE(SaveReportDefinitionFile(doc, path));
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    // The file must still hold the bytes of the first save, which shows that the text is judged
    // before the target is touched. The single box tells the user that the file was not replaced.
    EXPECT_EQ(after, bytes);
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("har inte ersatts"), std::string::npos);
    std::filesystem::remove_all(folder);
}
} // namespace

namespace
{
class ReportWriterCoverageTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(ReportWriterCoverageTest, EveryRegimeKeywordRoundTrips)
{
    struct
    {
        int regime;
        bool digital;
        int version;
        const char* keyword;
    } cases[] = {{1, false, -1, "K1TAMRELL"}, {2, true, 20, "K2TAMRELL"},   {2, true, 21, "K2_21TAMRELL"},
                 {3, false, -1, "K3TAMRELL"}, {3, true, 33, "K3_21TAMRELL"}};
    for (const auto& c : cases)
    {
        // The regime must be in the record before the write below, because the keyword is taken
        // from there. The same keyword is also placed in the input, so the two have to agree.
        scope.closing.SetRegime(c.regime, c.digital, c.version);
        // The | marks stand where the written text has its line ends; a double one is a blank
        // line.
        const std::string bytes =
            Bytes(std::string("\\FORMATVERSION \"1\"|\\DATAFIL \"1\" \"B\"||\\") + c.keyword +
                  "||\\SIDFOT|\\TEXTSLUT||\\SIDRUBRIK|\\TEXTSLUT|\\FÄLTDEF \"k\" \"v\"|");
        CParsed parsed(bytes);
        ASSERT_TRUE(parsed.ok) << c.keyword;
        EXPECT_EQ(WriteReportDefinition(*parsed.doc), bytes) << c.keyword;
    }
}

// The round-trip files hold every keyword the writer writes (the regime
// keywords have the test above; the contents headings are written by no walk).
TEST_F(ReportWriterCoverageTest, RoundTripFilesHoldEveryWrittenKeyword)
{
    std::set<int> seen;
    for (const char* file : {"data_k2.txt", "data_k3.txt", "template_k1.txt"})
    {
        CRepNullBuilder builder;
        CRepLex lex(builder);
        lex.SetShowMessages(false);
        lex.SetSourceText(DecodeToUtf8(ReadTestFile(file), ECodePage::Windows1252));
        try
        {
            // The loop has no other way out than the CRepEndOfToken exception, so the empty
            // handler below is the normal end of a file.
            while (true)
            {
                CRepToken& token = lex.NextToken();
                // Headings and column types each share one token kind and differ only in their
                // number. They are turned back into their own keywords here, so that RUB1 and
                // RUB2, for example, are counted apart.
                if (token.Kind() == RepTok::kHeading)
                    seen.insert(CRepLangDb::HeadingKeyword(token.Number()));
                else if (token.Kind() == RepTok::kType)
                    seen.insert(CRepLangDb::KeywordOfTypeCode(token.Number()));
                else
                    seen.insert(token.Kind());
            }
        }
        catch (const CRepEndOfToken&)
        {
        }
    }
    using namespace RepKw;
    // A keyword that the writer learns needs an entry here and a use in at least one of the three
    // sample files; otherwise its round trip goes unchecked.
    const int written[] = {
        FORMATVERSION, MALLFIL, DATAFIL, SIDFOT, SIDRUBRIK, RUB1, RUB2, RUB3, RUB4, RUB5, RUB6, NOTDEF,
        TYPSNITT, STORLEK, FET, KURSIV, UNDERSTRUKEN, TTEXTPLACERING, FF, VISASIDHUVUD, VISASIDNUM,
        PABORJASIDNUM, DOCID, KOPPLINGALTIX, KOPPLINGRADNIVA, STATUS, K2DEFAULT, K3DEFAULT, ALT, ALTSTAR,
        XBRLALT, XBRLNOEXPORT, K2ALT, K3ALT, K2NODEFAULT, K3NODEFAULT, K2ONLY, K3ONLY, INAKTIV, VERSIONALT,
        HJALPTEXT, BRODTEXT, ELEMENTNAMN, TABELL, INGENLINJE, XBRLTUPLE, XBRLPERIOD, KOLUMN, TEXT, TAL,
        TALSUMMA, BELOPP, BELOPPSUMMA, TAL0, TAL1, TAL2, TALTEXT, NOTREF, DATE, CHOICELIST, KKOLUMNBREDD,
        XBRLTAX, XBRLINSTANT, XBRLANDELAR, XBRLPROCENT, XBRLCREDIT, TUPLEKOLUMNELEMENTNAMN, ARINFO, RAD,
        RRADAVSTAND, INGAREJISUMMA, DELRUBRIK, UNDERDELRUBRIK, NYSUMMA, KOPPLINGSREF, CELLELEMENTNAMN,
        STAMAVNOT, FGSTAMAVNOT, CELLAVRUNDDIFF, KOPPLINGSRADREF, FALTDEF};
    for (int keyword : written)
        EXPECT_TRUE(seen.count(keyword)) << keyword;
}
} // namespace
