// Template files: reading, writing, golden bytes, sections, escapes and the
// old binary row record.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

#include "report/templates/template_file.h"
#include "template_test_support.h"
#include "util/file/cache_file.h"
#include "util/file/sie_file.h"

using namespace tpl_test;

namespace
{
// The row passes into the list with the move, so the raw pointer is taken before it. Callers use
// that pointer to set further fields, and it may not be freed or kept longer than the list holds
// the row.
CBrRrMallNodeInfo* Add(CBrRrTreeNodePtrList& list, int kind, int level, int id, const std::string& text = "")
{
    auto row = std::make_unique<CBrRrMallNodeInfo>();
    row->m_kind = kind;
    row->m_level = level;
    row->m_id = id;
    row->m_text = text;
    CBrRrMallNodeInfo* raw = row.get();
    list.Append(std::move(row));
    return raw;
}

// The bytes the file format describes for the small template built below,
// written out by hand.
const std::string kGolden = Ansi(
    "#VERSION 7\r\n"
    "#RUBRIK TILLGÅNGAR ASSETS\r\n#ID 10\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#DELRUBRIK 0\r\n"
    "#ELEMENTNAME TillgangarAbstract\r\n#SLUT\r\n\r\n"
    "#RUBRIK \"Kassa och bank\"\r\n#ID 11\r\n#NIVÅ 1\r\n#INTERVALL 1900..1989\r\n#NOTREF @3\r\n"
    "#AVRUNDNINGDIFF 0\r\n#AVRUNDNINGDIFF -1\r\n#FONTSTORLEK 9\r\n#FONTFET 1\r\n#FONTKURSIV 0\r\n"
    "#DELRUBRIK 1\r\n#FETSUMMA\r\n#RADHÖJD 12\r\n#GÖMSALDO0\r\n#RUBRIKRAD\r\n#SLUT\r\n\r\n"
    "#SUMMA \"Summa \\\"A\\\"\\nrad 2\"\r\n#ID 12\r\n#NIVÅ 1\r\n#DELRUBRIK 0\r\n#SLUT\r\n\r\n"
    "#LINJE\r\n#ID 13\r\n#NIVÅ 1\r\n#DELRUBRIK 0\r\n#SLUT\r\n\r\n"
    "#TOMRAD\r\n#ID 14\r\n#NIVÅ 1\r\n#SLUT\r\n\r\n"
    "#SIDBRYT\r\n#ID 4294967295\r\n#NIVÅ 1\r\n#SLUT\r\n\r\n"
    "#FILSLUT\r\n");

// Builds the rows whose bytes kGolden spells out, so a change here needs the same change there.
// Between them the rows take in quoted and unquoted texts, set and unset fields, an account row
// and an id of -1.
void BuildGolden(CBrRrTreeNodePtrList& list)
{
    list.m_version = 7;
    CBrRrMallNodeInfo* top = Add(list, kNodeRoot, 0, 10, "TILLGÅNGAR");
    top->m_english = "ASSETS";
    top->m_assetSide = 1;
    top->m_elementName = "TillgangarAbstract";
    CBrRrMallNodeInfo* cash = Add(list, kNodeFolder, 1, 11, "Kassa och bank");
    cash->m_intervals = "1900..1989";
    cash->m_noteRef = "@3";
    // Each flag becomes a line of its own: the current year "#AVRUNDNINGDIFF 0", the previous year
    // "#AVRUNDNINGDIFF -1".
    cash->m_roundCur = cash->m_roundPrev = 1;
    cash->m_fontSize = 9;
    // Zero and unset are different for the font fields: the 0 in m_italic is written as
    // "#FONTKURSIV 0", while rows that leave the field alone get no such line. The 2 in m_bold
    // comes out as "#FONTFET 1".
    cash->m_bold = 2;
    cash->m_italic = 0;
    cash->m_subHeading = 1;
    cash->m_boldSum = cash->m_hideZero = cash->m_headingRow = 1;
    cash->m_rowHeight = 12;
    Add(list, kNodeDocument, 2, 99, "1910 Kassa"); // account rows are never written
    // The CR LF becomes the two characters \n in the file and the quotes get a backslash, while
    // the LF at the end has no CR before it and is dropped.
    Add(list, kNodeSum, 1, 12, "Summa \"A\"\r\nrad 2\n");
    Add(list, kNodeRule, 1, 13);
    Add(list, kNodeEmptyRow, 1, 14);
    // The id is written as an unsigned 32-bit number, so -1 stands in the file as 4294967295 and
    // has to come back as -1.
    Add(list, kNodePageBreak, 1, -1);
    Add(list, kNodeEnd, 0, 0);
}
} // namespace

// Comparing with bytes written by hand pins the format itself; a round trip alone would also pass
// if writer and reader shared the same mistake.
TEST(TemplateFile, WritesTheDescribedBytesAndReadsThemBack)
{
    StateGuard guard;
    TempFolder folder;
    CBrRrTreeNodePtrList list;
    BuildGolden(list);
    ASSERT_TRUE(list.SaveTemplate(folder / "Br.bin"));
    EXPECT_EQ(ReadBytes(folder / "Br.bin"), kGolden);

    CBrRrTreeNodePtrList back;
    CTemplateReadInfo info;
    // The second argument tells the balance sheet from the income statement, the third asks for
    // one section of a combined file. Although this list is a local one, the read sets the
    // rounding ids in the shared BrRr() state.
    ASSERT_TRUE(back.ReadTemplate(folder / "Br.bin", true, false, &info));
    EXPECT_TRUE(info.sawFileEnd);
    EXPECT_EQ(back.m_version, 7);
    // Eight rows were built; less the account row that makes seven, with the end row standing for
    // #FILSLUT.
    ASSERT_EQ(back.GetCount(), 7); // the account row is not in the file
    EXPECT_EQ(back.Row(0)->m_kind, kNodeRoot);
    EXPECT_EQ(back.Row(0)->m_text, "TILLGÅNGAR");
    EXPECT_EQ(back.Row(0)->m_english, "ASSETS");
    const CBrRrMallNodeInfo& cash = *back.Row(1);
    EXPECT_EQ(cash.m_kind, kNodeFolder);
    EXPECT_EQ(cash.m_intervals, "1900..1989");
    EXPECT_EQ(cash.m_bold, 1); // any non-zero value is written as 1
    EXPECT_EQ(cash.m_italic, 0);
    EXPECT_EQ(back.Row(2)->m_text, "Summa \"A\"\r\nrad 2"); // the lone LF is lost
    EXPECT_EQ(back.Row(5)->m_id, -1);
    EXPECT_EQ(back.Row(6)->m_kind, kNodeEnd);
    // Under the asset side the current flag stays and names the row.
    EXPECT_EQ(BrRr().brRoundCur, 11);
    EXPECT_EQ(BrRr().brRoundPrev, 11);
    // Written again, the bytes are the same.
    EXPECT_EQ(back.FormatTemplate(), kGolden);
}

TEST(TemplateFile, ReadingRulesOfTheFormat)
{
    StateGuard guard;
    TempFolder folder;
    // Lower-case keywords, a heading without a level, a line without a level,
    // "-" in intervals, unknown keywords, a zero font size, rows after the end.
    WriteBytes(folder / "a.mal", Ansi("#version 3\r\n#okänd 1\r\n#rubrik Rubrik\r\n#intervall 1910-1930\r\n"
                                      "#fontstorlek 0\r\n#fontfet 2\r\n#slut\r\n"
                                      "#linje\r\n#slut\r\n#filslut\r\n#TOMRAD\r\n#NIVÅ 2\r\n#SLUT\r\n"));
    // One of the two lists in the state is used because new ids are measured against those lists.
    CBrRrTreeNodePtrList& list = BrRr().incomeStatement;
    ASSERT_TRUE(list.ReadTemplate(folder / "a.mal", false, false));
    EXPECT_EQ(list.m_version, 3);
    // The four are the heading, the rule, the end row and the empty row; the unknown keyword makes
    // no row and does not stop the reading.
    ASSERT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.Row(0)->m_kind, kNodeFolder);
    // A heading without #NIVÅ keeps -1 and is read as a folder, since level 0 is what makes a
    // root. The rule below it gets level 1 instead.
    EXPECT_EQ(list.Row(0)->m_level, -1);
    EXPECT_EQ(list.Row(0)->m_intervals, "1910..1930");
    // The value is kept as read and reduced to 1 when the row is written, as the check of #FONTFET
    // below shows.
    EXPECT_EQ(list.Row(0)->m_bold, 2);
    EXPECT_EQ(list.Row(1)->m_kind, kNodeRule);
    EXPECT_EQ(list.Row(1)->m_level, 1);
    EXPECT_EQ(list.Row(2)->m_kind, kNodeEnd);
    EXPECT_EQ(list.Row(3)->m_kind, kNodeEmptyRow); // after the end row
    // Rows without ids get new ones, above every id of both lists.
    EXPECT_GE(list.Row(0)->m_id, 2);
    EXPECT_NE(list.Row(0)->m_id, list.Row(1)->m_id);
    std::string out;
    list.Row(0)->WriteTemplateRow(out);
    EXPECT_EQ(out.find("FONTSTORLEK"), std::string::npos);
    EXPECT_NE(out.find("#FONTFET 1\r\n"), std::string::npos);

    // An empty file gives one end row and keeps the version.
    WriteBytes(folder / "empty.mal", "");
    CBrRrTreeNodePtrList empty;
    // The version is set beforehand to a value the file does not hold, so that a read which reset
    // it would show.
    empty.m_version = 5;
    CTemplateReadInfo info;
    ASSERT_TRUE(empty.ReadTemplate(folder / "empty.mal", true, false, &info));
    // An end row is there even when the file has no #FILSLUT, so this flag, not the last row,
    // tells whether the file was whole.
    EXPECT_FALSE(info.sawFileEnd);
    ASSERT_EQ(empty.GetCount(), 1);
    EXPECT_EQ(empty.Row(0)->m_kind, kNodeEnd);
    EXPECT_EQ(empty.m_version, 5);
    EXPECT_FALSE(empty.ReadTemplate(folder / "missing.mal", true, false));
}

// The keywords hold Å and Ö, which lie outside ASCII, so folding only a to z would miss "#nivå"
// and "#radhöjd".
TEST(TemplateFile, KeywordsWithSwedishLettersInAnyCase)
{
    StateGuard guard;
    TempFolder folder;
    WriteBytes(folder / "a.mal", Ansi("#RUBRIK Tillgångar\r\n#nivå 0\r\n#Tillgångsida\r\n#radhöjd 14\r\n"
                                      "#GöMsAlDo0\r\n#slut\r\n"
                                      "#RUBRIK Kassa\r\n#NIVÅ 1\r\n#RADHÖJD 12\r\n#SLUT\r\n#FILSLUT\r\n"));
    CBrRrTreeNodePtrList& list = BrRr().balanceSheet;
    ASSERT_TRUE(list.ReadTemplate(folder / "a.mal", true, false));
    ASSERT_EQ(list.GetCount(), 3);
    // The second row expects 0 for the asset side and for hiding zeros: what one record sets must
    // not leak into the next.
    const struct
    {
        int level, assetSide, rowHeight, hideZero;
    } expected[] = {{0, 1, 14, 1}, {1, 0, 12, 0}};
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(list.Row(i)->m_level, expected[i].level) << i;
        EXPECT_EQ(list.Row(i)->m_assetSide, expected[i].assetSide) << i;
        EXPECT_EQ(list.Row(i)->m_rowHeight, expected[i].rowHeight) << i;
        EXPECT_EQ(list.Row(i)->m_hideZero, expected[i].hideZero) << i;
    }
    EXPECT_EQ(list.Row(0)->m_kind, kNodeRoot);
    EXPECT_EQ(list.Row(1)->m_kind, kNodeFolder);
}

// NewId looks through both global lists whichever list asks. With 500 in the balance sheet and 900
// in the income statement, the balance sheet gets 901, so a row id can point to one row over both
// statements.
TEST(TemplateFile, NewIdsAreUniqueOverBothGlobalLists)
{
    StateGuard guard;
    CBrRrState& s = BrRr();
    EXPECT_EQ(s.balanceSheet.NewId(), 2);
    Add(s.balanceSheet, kNodeRoot, 0, 1);
    // The income statement is still empty here; the row just added to the other list is what moves
    // its new id from 2 to 3.
    EXPECT_EQ(s.incomeStatement.NewId(), 3);
    Add(s.balanceSheet, kNodeRoot, 0, 500);
    Add(s.incomeStatement, kNodeRoot, 0, 900);
    EXPECT_EQ(s.balanceSheet.NewId(), 901);
    CBrRrTreeNodePtrList scratch;
    // A list outside the state gets its ids from the same two lists. The answer is 901 again
    // because no row has taken that id: handing out an id does not reserve it.
    EXPECT_EQ(scratch.NewId(), 901);
}

// The file does not say which side a rounding row belongs to; the reader derives it from the
// position. Row 5 opens the asset side with #TILLGÅNGSIDA and row 7, at level 0 without it, opens
// the other, so row 6 counts for the assets and row 8 for the other side.
TEST(TemplateFile, OtherSideRoundingRowsMoveToTheOtherSide)
{
    StateGuard guard;
    TempFolder folder;
    WriteBytes(folder / "br.mal",
               Ansi("#RUBRIK T\r\n#ID 5\r\n#NIVÅ 0\r\n#TILLGÅNGSIDA\r\n#SLUT\r\n"
                    "#RUBRIK K\r\n#ID 6\r\n#NIVÅ 1\r\n#AVRUNDNINGDIFF 0\r\n#SLUT\r\n"
                    "#RUBRIK E\r\n#ID 7\r\n#NIVÅ 0\r\n#SLUT\r\n"
                    "#RUBRIK A\r\n#ID 8\r\n#NIVÅ 1\r\n#AVRUNDNINGDIFF 0\r\n#AVRUNDNINGDIFF -1\r\n#SLUT\r\n#FILSLUT\r\n"));
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    ASSERT_TRUE(br.ReadTemplate(folder / "br.mal", true, false));
    EXPECT_EQ(BrRr().brRoundCur, 6);
    EXPECT_EQ(BrRr().brRoundCurOther, 8);
    EXPECT_EQ(BrRr().brRoundPrevOther, 8);
    // The flag is moved, not copied, so a row is the rounding row of one side at a time and both
    // ids can stand side by side in the state.
    EXPECT_EQ(br.Row(3)->m_roundCur, 0);
    EXPECT_EQ(br.Row(3)->m_roundCurOther, 1);
    std::string out;
    // Written out, the moved flags give the same two lines as those of an asset row, so a file
    // that is saved and read again sorts them by position once more.
    br.Row(3)->WriteTemplateRow(out);
    EXPECT_NE(out.find("#AVRUNDNINGDIFF 0\r\n#AVRUNDNINGDIFF -1\r\n"), std::string::npos);
}

TEST(TemplateFile, CombinedFilesHoldBothSections)
{
    StateGuard guard;
    TempFolder folder;
    CBrRrTreeNodePtrList br, rr;
    br.m_version = 2;
    rr.m_version = 4;
    Add(br, kNodeRoot, 0, 10, "TILLGÅNGAR");
    Add(br, kNodeEnd, 0, 0);
    Add(rr, kNodeRoot, 0, 20, "Rörelsens intäkter");
    Add(rr, kNodeEnd, 0, 0);
    // The first line of a combined file comes from the regime in the state: 2 gives "#K2".
    BrRr().regime = 2;
    ASSERT_TRUE(WriteCombinedTemplateFile(br, rr, folder / "both.mal"));
    const std::string bytes = ReadBytes(folder / "both.mal");
    EXPECT_EQ(bytes.substr(0, 16), "#K2\r\n#BR\r\n#VERSI");
    EXPECT_NE(bytes.find("#FILSLUT\r\n#BRSLUT\r\n#RR\r\n#VERSION 4\r\n"), std::string::npos);

    CBrRrTreeNodePtrList onlyRr;
    // The balance sheet section comes first and has a #FILSLUT of its own, which must not end the
    // search for the #RR section. Two rows and version 4 show that nothing of the first section
    // came along.
    ASSERT_TRUE(onlyRr.ReadTemplate(folder / "both.mal", false, true));
    EXPECT_EQ(onlyRr.m_version, 4);
    ASSERT_EQ(onlyRr.GetCount(), 2);
    EXPECT_EQ(onlyRr.Row(0)->m_text, "Rörelsens intäkter");
    CBrRrTreeNodePtrList onlyBr;
    ASSERT_TRUE(onlyBr.ReadTemplate(folder / "both.mal", true, true));
    EXPECT_EQ(onlyBr.Row(0)->m_text, "TILLGÅNGAR");
    EXPECT_EQ(onlyBr.m_version, 2);
}

TEST(TemplateFile, SavingNeverLeavesAHalfWrittenFile)
{
    StateGuard guard;
    TempFolder folder;
    CBrRrTreeNodePtrList list;
    // A list without rows is refused, so an emptied list cannot replace a template that is already
    // there.
    EXPECT_FALSE(list.SaveTemplate(folder / "x.bin")); // no rows
    Add(list, kNodeRoot, 0, 3, "A");
    // Without write access the save fails before the target is made. The flag has to be set back,
    // or the failures further down would pass for the wrong reason.
    BrRr().writeAccess = false;
    EXPECT_FALSE(list.SaveTemplate(folder / "x.bin"));
    BrRr().writeAccess = true;
    WriteBytes(folder / "x.bin", "old");
    // A folder that does not exist: nothing written, the old file elsewhere untouched.
    EXPECT_FALSE(list.SaveTemplate(folder / "nofolder/x.bin"));
    // The old bytes have to survive a failed save, so the target may be replaced only once the new
    // contents are complete.
    EXPECT_EQ(ReadBytes(folder / "x.bin"), "old");
    // The combined file goes the same way: written whole under another name first.
    EXPECT_FALSE(WriteCombinedTemplateFile(list, list, folder / "nofolder/x.bin"));
    ASSERT_TRUE(WriteCombinedTemplateFile(list, list, folder / "both.bin"));
    EXPECT_NE(ReadBytes(folder / "both.bin").find("#RRSLUT\r\n"), std::string::npos);
    // Taken away so that the count at the end has x.bin alone to find.
    std::filesystem::remove(folder / "both.bin");
    ASSERT_TRUE(list.SaveTemplate(folder / "x.bin"));
    // The list has no end row and its version was not set; it can be saved all the same, with
    // version 0.
    EXPECT_EQ(ReadBytes(folder / "x.bin").substr(0, 12), "#VERSION 0\r\n");
    // Only the target is left in the folder: no temporary names.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path))
        ++files;
    EXPECT_EQ(files, 1);
}

// The old record has no rounding flags. Read sets them by comparing the row's id with the rounding
// ids in the state, for the current and the previous year and for both statements, so those ids
// have to be in place before the rows are read.
TEST(TemplateFile, OldBinaryRowsKeyRoundingOnTheirOwnYearIds)
{
    StateGuard guard;
    TempFolder folder;
    BrRr().brRoundCur = 21;
    BrRr().brRoundPrev = 22;
    BrRr().rrRoundCur = 31;
    BrRr().rrRoundPrev = 32;
    const std::string path = folder / "TrBmall.bin";
    {
        CPCacheFile file;
        ASSERT_TRUE(file.OpenForSave(path));
        for (int id : {21, 22, 31, 32, 0})
        {
            file.WriteString("Rad");
            // The cast gives the braced list one element type, int. The last of the five values is
            // the row's id.
            for (int v : {static_cast<int>(kNodeFolder), 1, 0, 1, id})
                file.WriteInt(v);
            // Intervals and note reference share one string and are parted at the "@":
            // "1910..1930@7" gives "1910..1930" and "@7".
            file.WriteString("1910..1930@7");
            file.WriteInt(2);
        }
        ASSERT_TRUE(file.Close());
    }
    CPCacheFile file;
    ASSERT_TRUE(file.Open(path, CPCacheFile::modeRead));
    // id: current flag, previous flag
    // Id 0 matches the unset other-side ids but names no rounding row.
    const int expected[5][2] = {{1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, 0}};
    // The records are read in the order they were written, so the first pair of flags belongs to
    // id 21 and the last to id 0.
    for (const auto& flags : expected)
    {
        CBrRrMallNodeInfo row;
        ASSERT_TRUE(row.Read(file));
        EXPECT_EQ(row.m_intervals, "1910..1930");
        EXPECT_EQ(row.m_noteRef, "@7");
        EXPECT_EQ(row.m_signCondition, 2);
        EXPECT_EQ(row.m_roundCur, flags[0]) << row.m_id;
        EXPECT_EQ(row.m_roundPrev, flags[1]) << row.m_id;
    }
    CBrRrMallNodeInfo row;
    EXPECT_FALSE(row.Write(file));
}

// Rows are taken from memory that is kept and used again, so a new row must show nothing of the
// one that lay there before, and no place may be given to two living rows.
TEST(TemplateFile, RowsMadeAfterFreedOnesAreNewAndDistinct)
{
    // More rows than are kept for reuse, freed and made again.
    constexpr int kRows = 5000;
    // Holding the rows as CNodeInfo makes the freeing go through the base class, which has to
    // release the whole derived row.
    std::vector<std::unique_ptr<CNodeInfo>> rows;
    for (int i = 0; i < kRows; ++i)
    {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_text = "1930 Ett konto med ett långt namn " + std::to_string(i);
        row->m_intervals = "1910..1939";
        row->m_current = CNum2(i);
        row->m_roundCur = 1;
        rows.push_back(std::move(row));
    }
    rows.clear();
    // This row too is made after the freeing and could itself hold old values. That is why the
    // loop also checks for empty texts and a zero amount instead of comparing with this row alone.
    const CBrRrMallNodeInfo fresh;
    std::string freshRecord;
    fresh.WriteTemplateRow(freshRecord);
    std::set<const void*> addresses;
    // The rows stay alive until the end; if they were freed in between, an address could rightly
    // turn up twice and the count of addresses would prove nothing.
    std::vector<std::unique_ptr<CBrRrMallNodeInfo>> again;
    for (int i = 0; i < kRows; ++i)
    {
        again.push_back(std::make_unique<CBrRrMallNodeInfo>());
        const CBrRrMallNodeInfo& row = *again.back();
        addresses.insert(&row);
        std::string record;
        row.WriteTemplateRow(record);
        ASSERT_EQ(record, freshRecord) << i;
        ASSERT_TRUE(row.m_text.empty() && row.m_intervals.empty()) << i;
        ASSERT_EQ(row.m_current.GetState(), fresh.m_current.GetState()) << i;
        ASSERT_EQ(row.m_current.GetRaw(), 0) << i;
    }
    EXPECT_EQ(addresses.size(), static_cast<size_t>(kRows));
}

// The length of a text is stored in 16 bits, so 65535 is the longest that fits. Cut down to 16
// bits, 70000 would become 4464 and the reader would take the rest of the text for the next
// fields; the write has to fail instead.
TEST(TemplateFile, NodeStreamRefusesTextsOverSixteenBits)
{
    TempFolder folder;
    CTreeNodePtrList list;
    list.Append(std::make_unique<CNodeInfo>(0, std::string(70000, 'x'), kNodeRoot, true, 3));
    EXPECT_FALSE(list.WriteFile(folder / "t.bin", 1));
    CTreeNodePtrList ok;
    ok.Append(std::make_unique<CNodeInfo>(0, std::string(65535, 'x'), kNodeRoot, true, 3));
    EXPECT_TRUE(ok.WriteFile(folder / "t.bin", 1));
    CTreeNodePtrList back;
    ASSERT_TRUE(back.ReadFile(folder / "t.bin"));
    EXPECT_EQ(back.GetAt(0)->m_text.size(), 65535u);
}

// A lone CR and a CR LF both become \n, and reading gives CR LF for either, so "a\rb" comes back
// as "a\r\nb". A lone LF vanishes.
TEST(TemplateFile, TextEscapes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb", "a\\nb"}, {"a\nb", "ab"}, {"a\rb", "a\\nb"}, {"plain", "plain"}};
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(EscapeTemplateText(text), escaped) << text;
    EXPECT_EQ(UnescapeTemplateText("a\\nb\\n"), "a\r\nb\r\n");
    // Fields other than the row texts cannot span lines either: a line break
    // becomes a blank, and control characters are kept inside quotes.
    CBrRrMallNodeInfo row;
    row.m_kind = kNodeRoot;
    row.m_level = 0;
    // CR and LF are replaced one by one, which gives two blanks, and the blanks in turn put the
    // field in quotes.
    row.m_elementName = "Tillgangar\r\nAbstract";
    row.m_noteRef = "@1\f";
    std::string out;
    row.WriteTemplateRow(out);
    EXPECT_NE(out.find("#ELEMENTNAME \"Tillgangar  Abstract\"\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("#NOTREF \"@1\f\"\r\n"), std::string::npos) << out;
}

// The expected values are not written in the table: they are what CSieFile::GetField finds in the
// same lines. The template reader may take its fields in another way, but must agree with it on
// blanks, quotes, braces and backslashes.
TEST(TemplateFile, RecordFieldsAreThoseOfTheRecordReader)
{
    // Blanks doubled, leading and trailing, a second word, quotes and a
    // backslash: each row's value is the record reader's field of its line.
    struct Case
    {
        const char* idLine;
        const char* levelLine;
        const char* elementLine;
        const char* noteLine;
    };
    const Case cases[] = {
        {"#ID 41", "#NIVÅ 2", "#ELEMENTNAME Kassa", "#NOTREF @3"},
        {"#ID  42", "#NIVÅ  2", "#ELEMENTNAME  Kassa", "#NOTREF  @3"},
        {"#ID 43 ", "#NIVÅ 2 3", "#ELEMENTNAME Kassa Bank", "#NOTREF @3 @4"},
        {"#ID 44", "#NIVÅ", "#ELEMENTNAME \"Kassa och bank\"", "#NOTREF \"@3 \\\"x\\\"\""},
        {"#ID 45", "#NIVÅ -1", "#ELEMENTNAME Ka\\ssa", "#NOTREF {@3 @4} @5"},
        {"#ID 46", "#NIVÅ\t1", "#ELEMENTNAME \tKassa", "#NOTREF"},
    };
    for (const Case& c : cases)
    {
        StateGuard guard;
        TempFolder folder;
        // The order of the lines matters: with #VERSION and #RUBRIK at index 0 and 1, the four
        // lines of the case get the indexes 2 to 5 used by the checks.
        const std::string text = std::string("#VERSION 1\r\n#RUBRIK Rad\r\n") + c.idLine + "\r\n" + c.levelLine +
                                 "\r\n" + c.elementLine + "\r\n" + c.noteLine + "\r\n#SLUT\r\n#FILSLUT\r\n";
        WriteBytes(folder / "br.mal", Ansi(text));
        CBrRrTreeNodePtrList list;
        ASSERT_TRUE(list.ReadTemplate(folder / "br.mal", true, false)) << c.idLine;
        const CBrRrMallNodeInfo& row = *list.Row(0);
        // The lines as the reader hands them out (third to sixth).
        CSieFile file(true);
        ASSERT_TRUE(file.OpenRead(folder / "br.mal"));
        std::vector<std::string> lines(6);
        for (std::string& line : lines)
            ASSERT_TRUE(file.ReadLine(line));
        const auto field = [&](int line) { return CSieFile::GetField(lines[static_cast<size_t>(line)], 1); };
        // An id of 0 counts as none and the row gets a new one, so there is no number to compare
        // with then.
        if (const int id = static_cast<int>(std::strtoul(field(2).c_str(), nullptr, 10)); id != 0)
        {
            EXPECT_EQ(row.m_id, id) << c.idLine;
        }
        // strtol gives 0 for an empty field, so a bare "#NIVÅ" means level 0, unlike a heading
        // without the line, which keeps -1.
        EXPECT_EQ(row.m_level, static_cast<int>(std::strtol(field(3).c_str(), nullptr, 10))) << c.levelLine;
        EXPECT_EQ(row.m_elementName, field(4)) << c.elementLine;
        EXPECT_EQ(row.m_noteRef, field(5)) << c.noteLine;
    }
}

// Row 217 of a digital K2 closing up to version 225 read as the previous
// year's templates of a new closing takes 8120 and 8130; every other case
// keeps the intervals as they stand.
TEST(TemplateFile, Row217OfAPreviousYearsDigitalK2TemplateIsCorrected)
{
    const char* const old = "8110..8112,8121..8122,8131..8132";
    const char* const corrected = "8110..8112,8120..8122,8130..8132";
    struct Case
    {
        bool fromPrevious;
        int version;
        bool digitalFiling;
        int regime;
        int id;
        const char* intervals;
        const char* expected;
    };
    // Most of the refused cases differ from a corrected one in a single fact, so each condition is
    // tried by itself. Versions 1 and 225 are the ends of the range, 0 and 226 lie just outside.
    // The last case lacks the 8131..8132 part and is left alone, so a partial match is not enough.
    const Case cases[] = {
        {true, 225, true, 2, 217, "8110-8112,8121-8122,8131-8132", corrected}, // after the "-" conversion
        {true, 1, true, 2, 217, old, corrected},
        {false, 225, true, 2, 217, old, old},  // not a new closing's basis
        {true, 226, true, 2, 217, old, old},   // a newer closing
        {true, 0, true, 2, 217, old, old},     // no version known
        {true, 225, false, 2, 217, old, old},  // filed on paper
        {true, 225, true, 3, 217, old, old},   // K3
        {true, 225, true, 2, 216, old, old},   // another row
        {true, 225, true, 2, 217, "8110..8112,8121..8122", "8110..8112,8121..8122"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.id) + " " + c.intervals);
        StateGuard guard;
        TempFolder folder;
        CBrRrState& s = BrRr();
        // These four have to be set before the read, since ReadTemplate itself makes the
        // correction from them.
        s.creatingFromPrevious = c.fromPrevious;
        s.previousFileVersion = c.version;
        s.digitalFiling = c.digitalFiling;
        s.regime = c.regime;
        WriteBytes(folder / "rr.mal", Ansi("#RUBRIK Andelar\r\n#ID " + std::to_string(c.id) + "\r\n#NIVÅ 2\r\n#INTERVALL " +
                                           c.intervals + "\r\n#SLUT\r\n#FILSLUT\r\n"));
        CBrRrTreeNodePtrList& list = s.incomeStatement;
        ASSERT_TRUE(list.ReadTemplate(folder / "rr.mal", false, false));
        ASSERT_GE(list.GetCount(), 1);
        EXPECT_EQ(list.Row(0)->m_intervals, c.expected);
    }
}
