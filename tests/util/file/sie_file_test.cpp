#include "util/file/sie_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include "platform/posix_file.h"
#include "tests/util/file/temp_folder_fixture.h"
#include "util/value/codepage.h"
#include "util/value/utf8.h"

namespace
{
const std::string kSieFolder = std::string(TAMRELL_TEST_DATA_DIR) + "/sie/";

class SieFileTest : public CTempFolderTest
{
protected:
    std::vector<std::string> ReadLines(const std::string& path, bool ansi = false)
    {
        std::vector<std::string> lines;
        CSieFile file(ansi);
        EXPECT_TRUE(file.OpenRead(path));
        std::string line;
        while (file.ReadLine(line))
            lines.push_back(line);
        EXPECT_TRUE(file.IsOk()) << file.GetErrorText();
        file.CloseFile();
        return lines;
    }
};

TEST_F(SieFileTest, LinesAreNormalisedOutsideQuotes)
{
    const std::string path =
        WriteFile("n.se", " \t \n  #KONTO\t1910   \"Kassa  och\tbank\"  \r\n\n#X \"a\\\"  b\"  c\n");
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "#KONTO 1910 \"Kassa  och\tbank\"");
    EXPECT_EQ(CSieFile::GetField(lines[0], 2), "Kassa  och\tbank");
    EXPECT_EQ(lines[1], "#X \"a\\\"  b\" c"); // an escaped quote does not end the text
    EXPECT_EQ(CSieFile::GetField(lines[1], 1), "a\"  b");
    EXPECT_EQ(CSieFile::GetField(lines[1], 2), "c");
}

// Old Mac files end their lines in CR alone; a file with line feeds keeps
// a stray CR as white space at the end of its line.
TEST_F(SieFileTest, CrAloneEndsALineInAFileWithoutLineFeeds)
{
    const std::string cr = WriteFile("cr.se", "#FLAGGA 0\r#KONTO 1910 \"Kassa\"\r\r#SIETYP 4\r");
    EXPECT_EQ(ReadLines(cr), (std::vector<std::string>{"#FLAGGA 0", "#KONTO 1910 \"Kassa\"", "#SIETYP 4"}));
    CSieFile file;
    ASSERT_TRUE(file.OpenRead(cr));
    EXPECT_TRUE(file.HasCrLineEnds());
    std::string line;
    while (file.ReadLine(line))
    {
    }
    EXPECT_EQ(file.GetLineNumber(), 4) << "the empty line counts";
    const std::string mixed = WriteFile("mixed.se", "#A 1\r\n#B\r2\n");
    EXPECT_EQ(ReadLines(mixed), (std::vector<std::string>{"#A 1", "#B\r2"}));
}

// A file that ends inside a line, without its line end, names that line:
// the file may have been cut there. Trailing blanks, a CR or a ^Z are no
// cut line; neither is a line end that the last line has.
TEST_F(SieFileTest, ALastLineWithoutItsLineEndIsNamed)
{
    const std::string longLine = "#KONTO 1910 \"" + std::string(200000, 'x') + "\"";
    const struct
    {
        const char* name;
        std::string bytes;
        long unended;
        size_t lines;
    } cases[] = {
        {"whole", "#A 1\r\n#B 2\r\n", 0, 2},
        {"cut inside the last line", "#A 1\r\n#UB 0 1930 1234.5", 2, 2},
        {"cut between CR and LF", "#A 1\r\n#B 2\r", 0, 2},
        {"end-of-file mark", "#A 1\r\n\x1A", 0, 2},
        {"blanks after the last line end", "#A 1\r\n  \t", 0, 1},
        {"CR line ends, cut", "#A 1\r#B 2\r#C", 3, 3},
        {"a cut line longer than the read buffer", "#A 1\n" + longLine, 2, 2},
        {"a cut line after a long one", "#A 1\n" + longLine + "\n#B", 3, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile("cut.se", c.bytes);
        CSieFile file;
        ASSERT_TRUE(file.OpenRead(path));
        std::string_view line;
        size_t lines = 0;
        while (file.ReadLine(line))
            ++lines;
        EXPECT_TRUE(file.IsOk());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(file.GetUnendedLine(), c.unended);
    }
}

TEST(SieFieldTest, ItemIndexes)
{
    const std::string list = "KONTO\tSRU";
    EXPECT_EQ(CSieFile::GetItemIndex("#konto 1910 x", list), 0);
    EXPECT_EQ(CSieFile::GetItemIndex("#SRU 1910 7201", list), 1);
    EXPECT_EQ(CSieFile::GetItemIndex("#KONTOPLAN x", list), -1);
    EXPECT_EQ(CSieFile::GetItemIndex("#", list), -1);
    EXPECT_EQ(CSieFile::GetItemIndex("KONTO 1", list), -1);
    EXPECT_EQ(CSieFile::GetItemIndex("{", list), -2);
    EXPECT_EQ(CSieFile::GetItemIndex("}", list), -3);
}

TEST(SieFieldTest, BraceGroupsAndMissingFields)
{
    const std::string line = "#TRANS 1910 {1 \"P 1\" 6 \"7\"} 100.50";
    EXPECT_EQ(CSieFile::GetRawField(line, 2), "1 \"P 1\" 6 \"7\"");
    EXPECT_EQ(CSieFile::GetField(line, 3), "100.50");
    EXPECT_EQ(CSieFile::GetField(line, 4), "");
    // A brace group keeps the quotes of its items, even when they stand at
    // both of its ends.
    EXPECT_EQ(CSieFile::GetField(line, 2), "1 \"P 1\" 6 \"7\"");
    EXPECT_EQ(CSieFile::GetField("#TRANS 1910 {\"1\" \"1\"} 5", 2), "\"1\" \"1\"");
    EXPECT_EQ(CSieFile::GetField("#OBJEKT 1 {\"P\"}", 2), "\"P\"");
    EXPECT_EQ(CSieFile::GetField("#OBJEKT 1 \"P\"", 2), "P");
    EXPECT_EQ(CSieFile::GetRawField("#TRANS 1910 {} -5", 2), "");
    EXPECT_EQ(CSieFile::GetField("#TRANS 1910 {} -5", 3), "-5");
    EXPECT_EQ(CSieFile::GetRawField("#TRANS 1910 {1 \"}\"} 7", 2), "1 \"}\"");
    EXPECT_EQ(CSieFile::GetRawField("#X {open", 1), ""); // no closing brace
    EXPECT_EQ(CSieFile::GetRawField("a,\"b,c\",d", 1, ','), "\"b,c\"");
}

TEST(SieFieldTest, NumbersAreStrict)
{
    struct Case
    {
        const char* field;
        bool valid;
        const char* text;
    };
    const Case cases[] = {
        {"100.50", true, "100.50"}, {"-1234.5", true, "-1234.50"}, {"0", true, "0.00"},
        {"1234,50", false, ""},     {"1.234.50", false, ""},       {"12a", false, ""},
        {"\"\"", false, ""},        {"-", false, ""},
    };
    for (const Case& c : cases)
    {
        const CNum2 value = CSieFile::GetNumField(std::string("#UB 0 1910 ") + c.field, 3);
        EXPECT_EQ(value.IsValue(), c.valid) << c.field;
        if (c.valid)
        {
            EXPECT_EQ(value.FormatText(0, U'.', kNumSepNone), c.text) << c.field;
        }
    }
    EXPECT_TRUE(CSieFile::GetNumField("#UB 0 1910", 3).IsInvalid());

    EXPECT_EQ(CSieFile::GetLongField("#RAR -1 x", 1).GetValue(), -1);
    EXPECT_EQ(CSieFile::GetLongField("#RAR 0", 2).GetState(), VALUESTATE_EMPTY);
    EXPECT_EQ(CSieFile::GetLongField("#RAR 1x", 1).GetState(), VALUESTATE_INVALID);
    EXPECT_EQ(CSieFile::GetLongField("#RAR 99999999999", 1).GetState(), VALUESTATE_INVALID);
}

TEST_F(SieFileTest, WrittenFieldsReadBackUnchanged)
{
    const std::vector<std::string> fields = {
        "",   "plain", "two words", "quote\"inside", "tab\there", "C:\\Mapp med blank\\",
        "\\", "{brace", "åäö ÅÄÖ é", "ends\\\"", "form\f", "vertical\v",
    };
    const std::string path = Path("round.se");
    CSieFile writer;
    ASSERT_TRUE(writer.OpenWrite(path));
    ASSERT_TRUE(writer.WriteItem("TEST", fields));
    ASSERT_TRUE(writer.WriteItem("FNAMN", "Test AB", nullptr, "after null"));
    ASSERT_TRUE(writer.CloseFile());

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(CSieFile::GetField(lines[0], static_cast<int>(i) + 1), fields[i]) << i;
    EXPECT_EQ(CSieFile::GetField(lines[0], static_cast<int>(fields.size()) + 1), "");
    EXPECT_EQ(lines[1], "#FNAMN \"Test AB\" \"after null\"");

    // On disk: PC8 letters and CR LF line ends.
    const std::string bytes = ReadFile(path);
    EXPECT_NE(bytes.find("\x86\x84\x94 \x8F\x8E\x99 \x82"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_NE(bytes.find("#TEST \"\" plain \"two words\""), std::string::npos);
}

TEST_F(SieFileTest, AnsiModeKeepsWindows1252)
{
    const std::string path = Path("ansi.txt");
    CSieFile writer(true);
    ASSERT_TRUE(writer.OpenWrite(path));
    writer.WriteItem("NAMN", "åäö");
    ASSERT_TRUE(writer.CloseFile());
    EXPECT_EQ(ReadFile(path), "#NAMN \xE5\xE4\xF6\r\n");
    EXPECT_EQ(ReadLines(path, true), (std::vector<std::string>{"#NAMN åäö"}));
    EXPECT_TRUE(CSieFile::ContainsItem(path, "namn\tOTHER"));
    EXPECT_FALSE(CSieFile::ContainsItem(path, "OTHER"));
}

TEST_F(SieFileTest, FailedWriteLeavesTheOldFile)
{
    const std::string path = WriteFile("keep.se", "#OLD\r\n");
    {
        CSieFile writer;
        ASSERT_TRUE(writer.OpenWrite(path));
        posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC);
        EXPECT_FALSE(writer.WriteItem("NEW"));
        EXPECT_FALSE(writer.CloseFile());
    }
    {
        CSieFile writer;
        ASSERT_TRUE(writer.OpenWrite(path));
        writer.WriteItem("NEW");
        // destroyed without CloseFile
    }
    EXPECT_EQ(ReadFile(path), "#OLD\r\n");
}

// A line that cannot be read is named, in the error text and by
// GetLineNumber, by its own number.
TEST_F(SieFileTest, UnreadableLineIsReportedWithItsNumber)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int goodLines; // read before the faulty one
        const char* error;
    };
    const Case cases[] = {
        {"NUL byte", std::string("#A\n#B\n\x00\x01", 8), 2, "line 3: not a text file"},
        {"NUL byte before good lines", std::string("#A\n\x00\n#B\n#C\n", 11), 1, "line 2: not a text file"},
        {"endless line", "#A\n" + std::string(3 << 20, 'x'), 1, "line 2: line too long"},
        {"over-long line before more lines", "#A\n#B\n" + std::string((1 << 20) + 5, 'x') + "\n#C\n", 2,
         "line 3: line too long"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile("bad.se", c.bytes);
        CSieFile file;
        ASSERT_TRUE(file.OpenRead(path));
        std::string line;
        for (int i = 0; i < c.goodLines; ++i)
            EXPECT_TRUE(file.ReadLine(line));
        EXPECT_FALSE(file.ReadLine(line));
        EXPECT_FALSE(file.IsOk());
        EXPECT_NE(file.GetErrorText().find(c.error), std::string::npos) << file.GetErrorText();
        EXPECT_EQ(file.GetLineNumber(), c.goodLines + 1);
        // Reading stops there, whatever follows the faulty line.
        EXPECT_FALSE(file.ReadLine(line));
        EXPECT_EQ(file.GetLineNumber(), c.goodLines + 1);
    }
}

TEST(SieRealFilesTest, EveryAmountOfEveryFileReads)
{
    int files = 0, amounts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSieFolder))
    {
        if (entry.path().extension() == ".md")
            continue;
        ++files;
        CSieFile file;
        ASSERT_TRUE(file.OpenRead(entry.path().string()));
        std::string line;
        while (file.ReadLine(line))
        {
            // #IB/#UB/#RES year account amount; #TRANS account {objects} amount.
            if (CSieFile::GetItemIndex(line, "IB\tUB\tRES\tTRANS") < 0)
                continue;
            ++amounts;
            EXPECT_TRUE(CSieFile::GetNumField(line, 3).IsValue())
                << entry.path().filename() << " line " << file.GetLineNumber() << ": " << line;
        }
        EXPECT_TRUE(file.IsOk()) << file.GetErrorText();
    }
    EXPECT_GT(files, 15);
    EXPECT_GT(amounts, 4000);
}

TEST(SieRealFilesTest, HeaderInfo)
{
    CSieFileInfo info;
    ASSERT_TRUE(CSieFile::ReadFileInfo(kSieFolder + "Sie4.se", info));
    EXPECT_EQ(info.orgNo, "556654-7898");
    EXPECT_EQ(info.companyName, "Demoföretaget AB");
    EXPECT_EQ(info.period, "20140101-20141231");
    EXPECT_EQ(info.sieType, 4);
    EXPECT_EQ(info.generated.GetYear(), 2016);
    EXPECT_TRUE(info.previousYearStart.IsEmpty());

    ASSERT_TRUE(CSieFile::ReadFileInfo(kSieFolder + "BL0001_typ4.SE", info));
    EXPECT_EQ(info.orgNo, "556265-1892");
    EXPECT_EQ(info.period, "20090701-20100630");
    EXPECT_EQ(info.previousYearStart.GetYear(), 2008);
    EXPECT_EQ(info.previousYearEnd.GetMonth(), 6);

    std::string error;
    EXPECT_FALSE(CSieFile::ReadFileInfo("/nonexistent/x.se", info, &error));
    EXPECT_EQ(error, "Kan ej läsa '/nonexistent/x.se'.");
}

TEST(SieFieldTest, AmountAndDateTexts)
{
    EXPECT_EQ(CSieFile::FormatSieAmount(CNum2(12)), "12");
    CNum2 half;
    half = 1234.5;
    EXPECT_EQ(CSieFile::FormatSieAmount(half), "1234.5");
    EXPECT_EQ(CSieFile::FormatSieAmount("1 234,50"), "1234.5");
    EXPECT_EQ(CSieFile::FormatSieDate(CPDate(2024, 12, 31)), "20241231");
    EXPECT_EQ(CSieFile::FormatSieDate(CPDateEx()), "");
}

// The line rules taken one character at a time, then every byte decoded: the
// plain statement of what ReadLine does, to hold its block-wise reading to.
std::string NormalisedByTheRules(const std::string& raw, ECodePage page)
{
    std::string kept;
    bool inside = false, escaped = false, lastWasOutsideBlank = true;
    for (const char c : raw)
    {
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inside = !inside;
        if (!inside && (c == ' ' || c == '\t'))
        {
            if (!lastWasOutsideBlank)
                kept += ' ';
            lastWasOutsideBlank = true;
            continue;
        }
        kept += c;
        lastWasOutsideBlank = false;
    }
    while (!kept.empty() && std::strchr(" \t\r\n\f\v", kept.back()))
        kept.pop_back();
    std::string out;
    for (const char c : kept)
        out += utf8::Encode(DecodeByte(static_cast<unsigned char>(c), page));
    return out;
}

TEST_F(SieFileTest, EveryLineFollowsTheRulesWhateverItsLayout)
{
    // Random lines of the characters the rules care about, of every length
    // around the block sizes the reader works in, enough of them for some
    // to span a refill of the read buffer.
    const std::string alphabet = std::string("aaaaaaaa#{}1.  \t\"\"\\\r\v") + "\x94\x8E\xE1\x81";
    std::mt19937 random(1234);
    std::vector<std::string> rawLines;
    std::string text;
    for (int i = 0; i < 6000; ++i)
    {
        std::string raw(random() % 90, ' ');
        for (char& c : raw)
            c = alphabet[random() % alphabet.size()];
        rawLines.push_back(raw);
        text += raw + '\n';
    }
    text.pop_back(); // the last line has no line end
    const std::string path = WriteFile("rules.se", text);
    ASSERT_GT(text.size(), 3u << 16);

    for (const bool ansi : {false, true})
    {
        const ECodePage page = ansi ? ECodePage::Windows1252 : ECodePage::Cp437;
        CSieFile file(ansi);
        ASSERT_TRUE(file.OpenRead(path));
        std::string line;
        for (size_t i = 0; i < rawLines.size(); ++i)
        {
            const std::string expected = NormalisedByTheRules(rawLines[i], page);
            if (expected.empty())
                continue; // skipped by ReadLine
            ASSERT_TRUE(file.ReadLine(line)) << "line " << i + 1;
            ASSERT_EQ(file.GetLineNumber(), static_cast<long>(i) + 1);
            ASSERT_EQ(line, expected) << "line " << i + 1 << ": " << rawLines[i];
        }
        EXPECT_FALSE(file.ReadLine(line));
        EXPECT_TRUE(file.IsOk()) << file.GetErrorText();
    }
}
} // namespace
