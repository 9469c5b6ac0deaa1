/*
 * Compares the exact bytes an RTF writer leaves in a file with expected strings, and checks what
 * callers are told when a write, a rename or a create fails. The content tests go through one
 * helper that opens a writer in a private folder, lets a lambda write, closes it and reads the
 * file back, so an expected string is the whole file. The failure tests open the writer
 * themselves, because they look at the results of single calls and at what stays on disk.
 */
#include "print/rtf/rtf_file.h"

#include "platform/posix_file.h"
#include "tests/print/rtf/rtf_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace
{
// Runs `body` on a freshly opened writer and returns the bytes it wrote.
std::string Written(const std::function<void(CPRTFFile&)>& body)
{
    // Declared before the writer and alive until the return value is read: its destructor deletes
    // the folder with out.rtf in it.
    RtfTempFolder folder("rtf_file_test");
    const std::string path = folder.Path("out.rtf");
    CPRTFFile file;
    // An ASSERT macro returns without a value and cannot stand in a function returning a string,
    // so the body runs even after a failed open.
    EXPECT_TRUE(file.OpenRtf(path));
    body(file);
    // The finished file is renamed to its path in Close, so reading earlier would not find these
    // bytes.
    EXPECT_TRUE(file.Close());
    return RtfTempFolder::Slurp(path);
}

struct EscapeCase
{
    const char* text;
    const char* rtf;
};

TEST(RtfFileText, EscapesEveryByteOutsideTheLettersDigitsAndLowPunctuation)
{
    // A hex escape takes exactly two digits, so in \'7bb the last b is text again. A line end
    // inside the text becomes \par, one at the very end is dropped, and a lone CR or LF is escaped
    // like other bytes. U+1F600 splits into 0xD83D and 0xDE00; as signed 16-bit numbers these are
    // 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
    const EscapeCase cases[] = {
        {"A{b}\\c", "A\\'7bb\\'7d\\'5cc"},
        {"\xC3\x85", "\\'c5"},                       // Å is 0xC5 in Windows-1252
        {"\xC3\xA5\xC3\xA4\xC3\xB6", "\\'e5\\'e4\\'f6"}, // å ä ö
        {"\t", "\\'09"},
        {"[_]`~|", "\\'5b\\'5f\\'5d\\'60\\'7e\\'7c"},
        {" !09:@AZaz", " !09:@AZaz"},
        {"rad 1\r\nrad 2\r\n", "rad 1\\par \r\nrad 2"},
        {"a\rb\nc", "a\\'0db\\'0ac"},
        {"\xE2\x82\xAC 5", "\\'80 5"},             // the euro sign has a place in the page
        {"\xC4\x89", "\\u265?"},                   // U+0109 has none
        {"\xE4\xB8\xAD", "\\u20013?"},             // U+4E2D
        {"\xEF\xBF\xBD", "\\u-3?"},                // U+FFFD, above 32767: signed
        {"\xF0\x9F\x98\x80", "\\u-10179?\\u-8704?"}, // U+1F600 as a surrogate pair
        {"x\xFFy", "x?y"},                         // a byte that is no UTF-8
        {"", ""},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(CPRTFFile::EscapeText(c.text), c.rtf) << c.text;
}

TEST(RtfFileText, StyledTextGetsItsGroupAndRawTextIsCopied)
{
    // With font -1 neither font nor size is written, although a size is passed; bold and underline
    // alone open the group.
    EXPECT_EQ(Written([](CPRTFFile& f) {
                  f.SetCharFormat(-1, 10, 1, 0, 1);
                  f.WriteText("Summa {x}");
              }),
              "{\\b\\ul Summa \\'7bx\\'7d}");
    EXPECT_EQ(Written([](CPRTFFile& f) {
                  // Raw mode lasts as long as this object. It is asked for through a static call,
                  // not through a writer, so the check after the lambda shows that it ended.
                  CRawRtfTextScope raw;
                  f.WriteText("{\\b fet}");
              }),
              "{\\b fet}");
    EXPECT_FALSE(CPRTFFile::IsRawRtfText());
}

TEST(RtfFileDocument, FontTableAndPageSetup)
{
    // The font table stays open from BeginDocument until PageSetup, whose output begins with the
    // closing brace, so fonts are added between the two. They are numbered in the order added.
    const std::string bytes = Written([](CPRTFFile& f) {
        f.BeginDocument();
        f.AddFont("Arial");
        f.AddFont("times new roman");
        f.AddFont("Helvetica");
        f.PageSetup(11906, 16838, 1440, 1440, 1440, 1440);
        f.EndDocument();
    });
    EXPECT_EQ(bytes, "{\\rtf1\\ansi{\\fonttbl"
                     "{\\f0\\fswiss Arial;}\r\n"
                     "{\\f1\\froman times new roman;}\r\n"
                     "{\\f2\\fswiss Helvetica;}\r\n"
                     "}\\paperw11906\\paperh16838\\margl1440\\margr1440\\margt1440\\margb1440\r\n"
                     "\\sectd \\plain "
                     "}");
}

TEST(RtfFileDocument, HeaderEscapesTitleAndSubtitle)
{
    const std::string paragraph = "{\\header\\pard\\fs22 \\ql\\ri0\\tqc\\tx4536\\tqr\\tx9072\\adjustright\\rin0 \\b ";
    // With both texts set, a new section restarts the page numbers and a PAGE field is written;
    // with both empty, neither appears.
    EXPECT_EQ(Written([](CPRTFFile& f) { f.WriteHeader("Bolag {AB}", "556000-1234 \\ \xC3\xB6"); }),
              "\\sect\\sectd \\pgnrestart\\pgnstarts1" + paragraph +
                  "Bolag \\'7bAB\\'7d \\b0 \\tab\\tab {\\field{\\*\\fldinst PAGE}}\\par \\n 556000-1234 \\'5c \\'f6"
                  "\\par}\r\n");
    EXPECT_EQ(Written([](CPRTFFile& f) { f.WriteHeader("", ""); }),
              paragraph + " \\b0 \\tab\\tab \\par \\n \\par}\r\n");
}

TEST(RtfFileDocument, FirstNewPageWritesTheHeaderLaterOnesAPageBreak)
{
    EXPECT_EQ(Written([](CPRTFFile& f) {
                  f.SetHeaderTexts("", "");
                  f.NewPage();
                  f.NewPage();
              }),
              "{\\header\\pard\\fs22 \\ql\\ri0\\tqc\\tx4536\\tqr\\tx9072\\adjustright\\rin0 \\b  \\b0 \\tab\\tab "
              "\\par \\n \\par}\r\n"
              "\r\n\\page \r\n");
}

TEST(RtfFileDocument, ParagraphWithTabStopsAndCharacterGroups)
{
    // Sizes are written in half points, so 10 becomes \fs20. The first EndParagraph closes the
    // character group and the group with the tab stops; the second finds none open and writes a
    // bare \par.
    EXPECT_EQ(Written([](CPRTFFile& f) {
                  f.StartParagraph(0);
                  f.StartParagraph(120);
                  f.AddTabStop(903, 0, false);
                  f.AddTabStop(4513, 1, false);
                  f.AddTabStop(9026, 2, true);
                  f.SetCharFormat(3, 10, 0, 0, 0);
                  f.WriteText("a");
                  f.WriteTab();
                  f.SetCharFormat(0, 12, 0, 1, 0);
                  f.WriteText("b");
                  f.EndParagraph();
                  f.EndParagraph();
                  f.WriteString("{\\x}");
              }),
              "\\pard \\pard \\sb120 "
              "{\\tx903\\tqc\\tx4513\\tqr\\tx9026 "
              "{\\f3\\fs20 a\\tab }{\\f0\\fs24 {\\i b}\\par }}\r\n"
              "\\par \r\n"
              "{\\x}");
    EXPECT_EQ(CPRTFFile::FieldText("PAGE"), "{\\field{\\*\\fldinst PAGE}}");
}

TEST(RtfFileErrors, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    RtfTempFolder folder("rtf_file_errors");
    const std::string path = folder.Path("Rapport.rtf");
    {
        // The temporary stream is closed at the end of this statement, so the old content is on
        // disk before the writer opens.
        std::ofstream(path) << "old";
    }
    CPRTFFile file;
    ASSERT_TRUE(file.OpenRtf(path));
    file.SetCacheMode(CPCacheFile::kCacheOff);
    {
        posix::CScopedFileFault fault(posix::EFileOp::Write, ENOSPC, 1, true);
        EXPECT_TRUE(file.BeginDocument());
        EXPECT_FALSE(file.AddFont("Arial"));
        EXPECT_FALSE(file.EndDocument());
    }
    // The fault ended with its block, so these two results come from the failure the writer
    // remembers, not from a new one.
    EXPECT_FALSE(file.AllWritten());
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(RtfTempFolder::Slurp(path), "old");
    // Nothing but the old file is left in the folder.
    int count = 0;
    // A working file left behind by the writer would make the count 2.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Folder()))
        count += entry.is_regular_file();
    EXPECT_EQ(count, 1);
}

TEST(RtfFileErrors, AFailedRenameIsReported)
{
    RtfTempFolder folder("rtf_file_rename");
    const std::string path = folder.Path("Rapport.rtf");
    CPRTFFile file;
    ASSERT_TRUE(file.OpenRtf(path));
    file.BeginDocument();
    // Set after the open and the first write, so that Close is the call that meets it.
    posix::CScopedFileFault fault(posix::EFileOp::Rename, EACCES);
    EXPECT_FALSE(file.Close());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(RtfFileErrors, AnUncreatableFileIsReported)
{
    CPRTFFile file;
    int error = 0;
    EXPECT_FALSE(file.OpenRtf("/nonexistent-folder-for-rtf/x.rtf", &error));
    EXPECT_NE(error, 0);
}
} // namespace
