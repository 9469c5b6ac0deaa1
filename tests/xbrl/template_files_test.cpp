/*
 * Checks the reading of template files: where a digital template lies, how a named section is cut
 * out of a text, which version file a run uses, how texts are cleaned and converted, and how an
 * element table becomes numbered rows. The readers return false and fill an error text with the
 * file name and, where one applies, the line, and the tests compare these messages word for word.
 * Most tests work on strings in memory; the encoding test needs a real file.
 */
#include "xbrl/template_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "util/file/file_ops.h"

namespace {

using namespace xbrl;

// "Mallar" becomes "Digital" in the file name as well as in the folder, and "mall" is put between
// the two. The match is case sensitive, so "/opt/mallar" stays, and a slash at the end of the
// folder is not doubled.
TEST(TemplateFiles, DigitalTemplatePath)
{
    EXPECT_EQ(GetDigitalTemplatePath("/opt/Mallar/x", "a.txt"), "/opt/Digital/x/mall/a.txt");
    EXPECT_EQ(GetDigitalTemplatePath("/opt/data/", "Mallar.txt"), "/opt/data/mall/Digital.txt");
    EXPECT_EQ(GetDigitalTemplatePath("/opt/mallar", "a.txt"), "/opt/mallar/mall/a.txt");
}

TEST(TemplateFiles, Sections)
{
    // Mixes CRLF and LF line ends, and upper and lower case markers. The "Oavslutad" start is the
    // eleventh line, which is the line its error names: the start is reported, not the end of the
    // file.
    const std::string file = "fore\r\n#START \"Balans\"\r\nrad 1\r\n\r\n#start \"BALANS\"\r\nrad 2\r\n#end\r\n"
                             "#START \"Tom\" \r\nx\r\n#END\r\n#START \"Oavslutad\"\nsista\n";
    struct SCase
    {
        const char* name;
        bool ok;
        const char* text;
    };
    const SCase cases[] = {
        {"Balans", true, "rad 1\r\n\r\nrad 2\r\n"},      // empty line kept, repeated start skipped
        {"balans", true, "rad 1\r\n\r\nrad 2\r\n"},      // names without case
        {"Tom", false, "f.txt: avsnittet \"Tom\" finns inte."}, // a blank after the quote: no start
        {"Oavslutad", false, "f.txt, rad 11: avsnittet \"Oavslutad\" saknar sin #END-rad."},
        {"Saknas", false, "f.txt: avsnittet \"Saknas\" finns inte."},
    };
    for (const SCase& c : cases)
    {
        // Starts with old content, so a reader that appended instead of replacing would give
        // "kvarrad 1" and fail.
        std::string text = "kvar", error;
        EXPECT_EQ(ReadTemplateSectionText(file, "f.txt", c.name, text, error), c.ok) << c.name;
        EXPECT_EQ(c.ok ? text : error, c.text) << c.name;
    }
    std::string text, error;
    EXPECT_FALSE(ReadTemplateSection("/nonexistent/TemplateK2Digital.txt", "Balans", text, error));
    EXPECT_EQ(error, "Kan inte läsa '/nonexistent/TemplateK2Digital.txt'.");
}

TEST(TemplateFiles, VersionFileOfTheRun)
{
    CTemplateRunContext run;
    EXPECT_EQ(VersionSectionFile(run), "TemplateK3Digital.txt");
    run.k3Template2021 = true;
    EXPECT_EQ(VersionSectionFile(run), "TemplateK3Digital_21.txt");
    // The K3 flag is still on here, so this shows that the K2 flag wins when both are set.
    run.k2Template2021 = true;
    EXPECT_EQ(VersionSectionFile(run), "TemplateK2Digital_21.txt");
    EXPECT_TRUE(run.Template2021());
    EXPECT_EQ(CTemplateRunContext{}.Template2021(), false); // a new run starts with the modes off
}

TEST(TemplateFiles, CleanTemplateTextKeepsQuestionMarks)
{
    // The bytes C2 AD are a soft hyphen in UTF-8 and vanish; C2 A0 is a no-break space and becomes
    // a plain blank. The question mark before the soft hyphen has to survive.
    std::string text = "Vad?\xC2\xAD Ja\xC2\xA0nej REX - SVENSK";
    CleanTemplateText(text);
    EXPECT_EQ(text, "Vad? Ja nej Rex-Svensk");
    std::string lines;
    // The line break goes between lines: none before the first and none after the last.
    AppendLine(lines, "a");
    AppendLine(lines, "b");
    EXPECT_EQ(lines, "a\r\nb");
}

TEST(TemplateFiles, WindowsTextIsConverted)
{
    const std::string path = testing::TempDir() + "xbrl_cp1252.txt";
    // E4 and E5 are "ä" and "å" in Windows-1252 and are not valid UTF-8 when they stand alone like
    // this. The section comes back as UTF-8.
    ASSERT_TRUE(WriteFileAtomically(path, "#START \"S\"\r\nR\xE4kenskaps\xE5r\r\n#END\r\n"));
    std::string text, error;
    ASSERT_TRUE(ReadTemplateSection(path, "S", text, error)) << error;
    EXPECT_EQ(text, "Räkenskapsår\r\n");
    std::remove(path.c_str());
}

// The same rows whatever the column order; levels 4 and 5 only when their
// columns come before the element; the level is the deepest text.
TEST(TemplateFiles, ElementTableRows)
{
    // The heading and the five unnamed columns after it are levels 0 to 5. Row 3 has "Ett" at
    // level 1 and "Tre" at level 3, so its level is 3 and its label joins both to "EttTre". It
    // also ends before the number columns.
    const std::string a = "ID\tRadrubrik\t\t\t\t\t\tElementnamn\tDatatyp\tAbstrakt\tStandardrubrik\tNummer\tNummer\n"
                          "1\tBalans\t\t\t\t\t\tBalansrakningAbstract\txbrli:stringItemType\tTRUE\tBalansräkning  \t\t\n"
                          "   \t \t\n"
                          "2\t\t\tVarulager\t\t\t\tVarulager\txbrli:monetaryItemType\tfalse\tVarulager\t14*\t1510-1519\n"
                          "3\t\tEtt\t\tTre\t\t\tDubbel\txbrli:monetaryItemType\tja\tDubbel\n";
    const std::string b = "Elementnamn\tStandardrubrik\tAbstrakt\tDatatyp\tID\tRadrubrik\t\t\t\t\t\tNummer\tNummer\n"
                          "BalansrakningAbstract\tBalansräkning\ttrue\txbrli:stringItemType\t1\tBalans\t\t\t\t\t\t\t\n"
                          "Varulager\tVarulager\tfalse\txbrli:monetaryItemType\t2\t\t\tVarulager\t\t\t\t14*\t1510-1519\n"
                          "Dubbel\tDubbel\tja\txbrli:monetaryItemType\t3\t\tEtt\t\tTre\t\t\n";
    std::vector<CNumberedRow> rowsA, rowsB;
    TemplateColumns columns;
    std::string error;
    ASSERT_TRUE(ReadElementTableText(a, "a.txt", columns, rowsA, error)) << error;
    EXPECT_EQ(columns.numbers.size(), 2u);
    ASSERT_TRUE(ReadElementTableText(b, "b.txt", columns, rowsB, error)) << error;
    ASSERT_EQ(rowsB.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
    {
        const TemplateRow& x = rowsA[i].row;
        const TemplateRow& y = rowsB[i].row;
        EXPECT_EQ(std::tie(x.id, x.element, x.standardHeading, x.level, x.abstract, x.itemType, x.numbers),
                  std::tie(y.id, y.element, y.standardHeading, y.level, y.abstract, y.itemType, y.numbers));
        EXPECT_EQ(x.GetLabel(), y.GetLabel());
    }

    ASSERT_EQ(rowsA.size(), 3u);
    EXPECT_EQ(rowsA[0].line, 2);
    EXPECT_EQ(rowsA[0].row.level, 0);
    EXPECT_TRUE(rowsA[0].row.abstract);
    EXPECT_EQ(rowsA[0].row.standardHeading, "Balansräkning");
    EXPECT_EQ(rowsA[1].line, 4);
    EXPECT_EQ(rowsA[1].row.level, 2);
    EXPECT_EQ(rowsA[1].row.GetIndent(), "\t\t");
    EXPECT_EQ(rowsA[1].row.numbers, (std::vector<std::string>{"14*", "1510-1519"}));
    EXPECT_EQ(rowsA[2].row.level, 3);
    EXPECT_EQ(rowsA[2].row.GetLabel(), "EttTre");
    // "ja" does not count as true; "TRUE" and "true" do.
    EXPECT_FALSE(rowsA[2].row.abstract);
    // A row that stops before the number columns still gets one empty string for each of them.
    EXPECT_EQ(rowsA[2].row.numbers, (std::vector<std::string>{"", ""}));

    // Element right after the fourth level column: levels 4 and 5 stay empty.
    const std::string c = "ID\tDatatyp\tStandardrubrik\tAbstrakt\tRadrubrik\t\t\t\tElementnamn\n"
                          "7\tt\ts\tfalse\t\t\t\tFyra\tE\n";
    // rowsA still holds the three rows from before. Level 3 at index 0 shows that the reader
    // replaces them rather than adding to them.
    ASSERT_TRUE(ReadElementTableText(c, "c.txt", columns, rowsA, error)) << error;
    EXPECT_EQ(rowsA[0].row.level, 3);
}

TEST(TemplateFiles, ShortRowNamesFileAndLine)
{
    const std::string text = "ID\tDatatyp\tStandardrubrik\tAbstrakt\tRadrubrik\t\t\t\tElementnamn\n"
                             "1\tt\ts\tfalse\ta\t\t\t\tE\n"
                             "2\tt\ts\n";
    // One row is put in beforehand so that the size check below can tell whether a failed read
    // touched the list.
    std::vector<CNumberedRow> rows{CNumberedRow{}};
    TemplateColumns columns;
    std::string error;
    EXPECT_FALSE(ReadElementTableText(text, "noter.txt", columns, rows, error));
    // The element name is the ninth column, so a row needs nine fields to reach it.
    EXPECT_EQ(error, "noter.txt, rad 3: raden har 3 fält, 9 behövs.");
    EXPECT_EQ(rows.size(), 1u); // untouched
    EXPECT_FALSE(ReadElementTableText("ID\tDatatyp\n", "x.txt", columns, rows, error));
    EXPECT_EQ(error, "x.txt, rad 1: kolumnen \"Standardrubrik\" saknas.");
}

} // namespace
