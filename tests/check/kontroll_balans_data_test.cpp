/*
 * Checks the record behind a balance sheet for liquidation purposes as tagged text lines: the
 * exact bytes it writes, what it reads back, and what it fills in by default. The first tests work
 * on the record itself, writing its bytes into a temporary folder and loading them with ReadFile.
 * The last one goes through the side-file wrapper, which holds a reference to a record and a
 * pointer to the closing's rule set. Each test builds its own records, but within a test one
 * record is often loaded repeatedly, so the order of the loads matters.
 */
#include "check/kontroll_balans_data.h"

#include <gtest/gtest.h>

#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
const std::string kNoteOneK2 =
    "Den ordinarie redovisningen upprättas enligt BFNAR 2016:10 (K2) och i enlighet med de redovisningsprinciper "
    "som anges i den senast upprättade årsredovisningen.";
// The doubled backslashes put a backslash and the letter n into the string, not a line feed, so
// the whole statement stays on one line of the file.
const std::string kStatement =
    "Mitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD.\\n\\n"
    "Mitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD med ett modifierat "
    "uttalande.\\n\\nMitt(Vårt) yttrande avseende denna kontrollbalansräkning har lämnats ÅÅÅÅ - MM - DD med "
    "avvikande mening.";

// Folds each two-byte sequence led by 0xC3 into one byte: "Å" is C3 85, and (85 & 3F) | C0 gives
// C5. That covers U+00C0 to U+00FF; other bytes are copied unchanged, so expected texts must keep
// to ASCII and those letters.
std::string Latin1(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        // Plain char may be signed, and a negative value would never equal 0xC3.
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size())
            out += static_cast<char>((static_cast<unsigned char>(utf8[++i]) & 0x3F) | 0xC0);
        else
            out += static_cast<char>(c);
    }
    return out;
}
} // namespace

TEST(KontrollBalansData, AClearedRecordIsWrittenLineByLine)
{
    const CKontrollBalansData data;
    std::string expected = "#VERSION 0\r\n#KBDATUM \r\n#NOTTEXT 1 Redovisningsprinciper \"" + kNoteOneK2 + "\"\r\n";
    // A note with nothing but its number still leaves two blanks after it; the comparison is byte
    // for byte, so trailing blanks count.
    for (int i = 2; i <= 15; ++i)
        expected += "#NOTTEXT " + std::to_string(i) + "  \r\n";
    expected += "#UNDERSKRIFTDATUM \r\n#UNDERSKRIFTORT \r\n#YTTRANDE \"" + kStatement + "\"\r\n#BYRÅNAMN \r\n#FILSLUT\r\n";
    EXPECT_EQ(data.MakeFileBytes(), Latin1(expected));

    CKontrollBalansData k3(3);
    EXPECT_NE(k3.m_notes[0].text.find("BFNAR 2012:1 (K3)"), std::string::npos);
    // Rule set 1 gives note 1 a heading but no text, unlike 2 and 3.
    CKontrollBalansData other(1);
    EXPECT_EQ(other.m_notes[0].text, "");
    EXPECT_EQ(other.m_notes.size(), 15u);
    EXPECT_TRUE(other.HasNoteTexts()) << "note 1 has its heading";
    other.m_notes[0].heading.clear();
    EXPECT_FALSE(other.HasNoteTexts()) << "numbers alone do not count";
}

TEST(KontrollBalansData, WhatIsWrittenReadsBackAnyNumberOfTimes)
{
    TempFolder folder;
    CKontrollBalansData data;
    data.m_date = CPDateEx(2025, 6, 30);
    data.m_signatureDate = CPDateEx(2025, 7, 2);
    data.m_signaturePlace = "Malmö";
    data.SetNoteNumber("2 \"a\"", 214);
    data.StoreAdjustment(CNum2(-5000), 113);
    // The first note has text but no heading, the second has quotes in its heading and a line
    // break in its text.
    data.m_notes = {{"1", "", "Endast text"}, {"2", "Rubrik \"citat\"", "rad ett\r\nrad två"}};
    data.m_boardSigners = {{"Anna \"Ankan\" Berg", "Ordförande"}};
    data.m_auditorSigners = {{"Per Revisor", "Auktoriserad revisor"}};
    data.m_statement = "Första raden\r\nAndra\nraden";
    data.m_firmName = "Byrå \\ Co \\\"x\\"; // backslashes before a blank, a quote and the end

    CKontrollBalansData read;
    // Round 0 writes the original, later rounds write what was just read, so an escape added or
    // lost on each pass would show up by the third.
    for (int round = 0; round < 3; ++round)
    {
        WriteBytes(folder / "Kb.bin", (round == 0 ? data : read).MakeFileBytes());
        ASSERT_TRUE(read.ReadFile(folder / "Kb.bin")) << round;
        EXPECT_EQ(read.m_date.GetDay(), 30);
        EXPECT_EQ(read.m_signatureDate.GetMonth(), 7);
        EXPECT_EQ(read.m_signaturePlace, "Malmö");
        EXPECT_EQ(read.GetNoteNumber(214), "2 \"a\"");
        CNum2 adjustment;
        ASSERT_TRUE(read.GetAdjustment(113, adjustment));
        EXPECT_EQ(adjustment, CNum2(-5000));
        // The same record is read into three times; two notes here means each read replaces the
        // list instead of appending to it.
        ASSERT_EQ(read.m_notes.size(), 2u);
        EXPECT_EQ(read.m_notes[0].heading, "") << "the blank written for a missing heading reads as none";
        EXPECT_EQ(read.m_notes[0].text, "Endast text");
        EXPECT_EQ(read.m_notes[1].heading, "Rubrik \"citat\"");
        EXPECT_EQ(read.m_notes[1].text, "rad ett\r\nrad två");
        ASSERT_EQ(read.m_boardSigners.size(), 1u);
        EXPECT_EQ(read.m_boardSigners[0].name, "Anna \"Ankan\" Berg");
        EXPECT_EQ(read.m_auditorSigners[0].role, "Auktoriserad revisor");
        EXPECT_EQ(read.m_statement, "Första raden\r\nAndraraden") << "a lone line feed is lost";
        EXPECT_EQ(read.m_firmName, "Byrå \\ Co \\\"x\\");
    }
}

TEST(KontrollBalansData, ReadingFillsInWhatTheFileLeavesOut)
{
    TempFolder folder;
    CKontrollBalansData read;
    // The unknown tag #OKAND does not make the read fail, and row 12 occurs twice on purpose.
    WriteBytes(folder / "a.bin", "#VERSION 0\r\n#NOTNR 12 1\r\n#NOTNR 12 4\r\n#OKAND x\r\n#FILSLUT\r\n#UNDERSKRIFTORT Lund\r\n");
    ASSERT_TRUE(read.ReadFile(folder / "a.bin"));
    EXPECT_EQ(read.GetNoteNumber(12), "4") << "the later line wins";
    EXPECT_EQ(read.m_signaturePlace, "Lund") << "lines after FILSLUT are read";
    EXPECT_EQ(read.m_notes.size(), 15u) << "no note in the file gives the default notes";

    // Read into the record that now holds 15 default notes: a single note in the file is enough to
    // replace them all.
    WriteBytes(folder / "b.bin", "#NOTTEXT 7 Eget \"\"\r\n");
    ASSERT_TRUE(read.ReadFile(folder / "b.bin"));
    ASSERT_EQ(read.m_notes.size(), 1u);
    EXPECT_EQ(read.m_notes[0].number, "7");

    // A missing file also returns true, so the result alone does not tell it from a file that was
    // read; the notes become empty rather than the 15 defaults.
    ASSERT_TRUE(read.ReadFile(folder / "missing.bin"));
    EXPECT_TRUE(read.m_notes.empty()) << "a missing file leaves the record without notes";
}

TEST(KontrollBalansData, AdjustmentsAreStoredInWholeKronor)
{
    CKontrollBalansData data;
    CNum2 amount;
    amount.Parse("1234,50", ',', ' ');
    data.StoreAdjustment(amount, 1);
    EXPECT_EQ(data.m_adjustments["1"], "1\u00a0235");
    // Halves round away from zero on both sides: 1234,50 is stored as 1 235 and -1234,50 as -1
    // 235, grouped with a no-break space that GetAdjustment must parse again.
    amount.Parse("-1234,50", ',', ' ');
    data.StoreAdjustment(amount, 2);
    EXPECT_EQ(data.m_adjustments["2"], "-1\u00a0235");
    CNum2 empty;
    empty.SetEmpty();
    data.StoreAdjustment(empty, 3);
    EXPECT_EQ(data.m_adjustments["3"], "");
    CNum2 back;
    ASSERT_TRUE(data.GetAdjustment(2, back));
    EXPECT_EQ(back, CNum2(-1235));
    // Starts at 7 so that a failed lookup can be seen to leave the caller's amount alone.
    CNum2 untouched(7);
    EXPECT_FALSE(data.GetAdjustment(99, untouched));
    EXPECT_EQ(untouched, CNum2(7));
}

// The default notes name the rules of the closing the side file belongs to:
// as the closing reads a file without notes or an older closing without the
// file, and as a new closing starts under the rules chosen for it.
TEST(KontrollBalansSideFile, DefaultNotesFollowTheClosingsRules)
{
    TempFolder folder;
    WriteBytes(folder / "Kb.bin", "#VERSION 0\r\n#UNDERSKRIFTORT Lund\r\n");
    for (int regime : {2, 3})
    {
        const std::string rule = regime == 3 ? "BFNAR 2012:1 (K3)" : "BFNAR 2016:10 (K2)";
        int framework = regime;
        // Built with the opposite rule set, 3 when the closing uses 2 and the reverse, so the
        // expected text can only come from the framework value handed to the side file.
        CKontrollBalansData data(regime == 3 ? 2 : 3);
        CKbSideFile file(data, &framework);
        ASSERT_TRUE(file.Load(folder / "Kb.bin", 184));
        ASSERT_EQ(data.m_notes.size(), 15u);
        EXPECT_NE(data.m_notes[0].text.find(rule), std::string::npos) << data.m_notes[0].text;
        ASSERT_TRUE(file.Load(folder / "Kb.bin", 183));
        EXPECT_NE(data.m_notes[0].text.find(rule), std::string::npos) << "an older closing: " << data.m_notes[0].text;

        // A new closing of its own: the rules chosen in the guide, the
        // earlier adjustments and signers gone.
        CKontrollBalansData fresh(regime == 3 ? 2 : 3);
        CKbSideFile newFile(fresh, &framework);
        fresh.m_adjustments["12"] = "100";
        fresh.m_notes[0].text = "Eget";
        fresh.m_boardSigners.push_back({"Anna", "Ledamot"});
        // With false, the user's own note text gives way to the default and the adjustments are
        // cleared, while the signer added above stays.
        newFile.StartNewClosing(false);
        EXPECT_NE(fresh.m_notes[0].text.find(rule), std::string::npos) << fresh.m_notes[0].text;
        EXPECT_TRUE(fresh.m_adjustments.empty());
        EXPECT_EQ(fresh.m_boardSigners.size(), 1u) << "the lists are kept";

        // One copied from an earlier closing keeps the notes the user wrote.
        fresh.m_notes[0].text = "Eget";
        newFile.StartNewClosing(true);
        EXPECT_EQ(fresh.m_notes[0].text, "Eget");
    }
}
