// The group program's two template forms, read into documents,
// alternatives and rows, and the rules that match a template document to a
// heading of the annual report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "mapping/ref_template.h"

namespace {

// Five Alt elements in three documents, one nested in another. Both alternatives named Tom have no
// rows, and S2000 has no other alternative, so the reader has something to drop at both levels.
// The Default texts 1, true and 0 show which spelling counts, and r3 beside R3 shows whether
// letter case survives.
const char kGroupTemplate[] = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<Export>
  <RubrikRader>
    <RubrikRad Namn="Anläggningstillgångar" DocID="S1010">
      <AlternativRader>
        <Alt Namn="Tom"/>
        <Alt Namn="Standard" Default="1">
          <Rad RadNamn="Ingående anskaffningsvärden" KopplingsRef="R1"/>
          <Rad RadNamn="Inköp" KopplingsRef="R2"/>
        </Alt>
        <Alt Namn="Kort" Default="true">
          <Rad RadNamn="Utgående" KopplingsRef="R3"/>
        </Alt>
      </AlternativRader>
    </RubrikRad>
    <RubrikRad Namn="Utan rader" DocID="S2000">
      <AlternativRader><Alt Namn="Tom"/></AlternativRader>
      <RubrikRad Namn="Underdokument" DocID="S2001">
        <AlternativRader>
          <Alt Namn="Enda" Default="0"><Rad RadNamn="Rad" KopplingsRef="r3"/></Alt>
        </AlternativRader>
      </RubrikRad>
    </RubrikRad>
  </RubrikRader>
</Export>)";

TEST(RefTemplateTest, GroupTemplateListsDocumentsWithRowsAndTheirAlternatives)
{
    CRefTemplate read;
    std::string error;
    ASSERT_TRUE(ReadGroupTemplate(kGroupTemplate, read, error)) << error;
    ASSERT_EQ(read.documents.size(), 2u);
    EXPECT_EQ(read.documents[0].RadNamn, "Anläggningstillgångar");
    EXPECT_EQ(read.documents[0].DocID, "S1010");
    EXPECT_EQ(read.documents[0].Pos, 0);
    // The document without rows is left out; its sub-document is listed.
    EXPECT_EQ(read.documents[1].RadNamn, "Underdokument");
    // The position equals the start of this document's range in AlternativesOf(1) below: the first
    // document holds alternatives 0 and 1, so the next one begins at 2.
    EXPECT_EQ(read.documents[1].Pos, 2);
    // Of the five Alt elements, the two without rows are dropped, leaving Standard, Kort and Enda
    // in one flat list shared by the documents.
    ASSERT_EQ(read.alternatives.size(), 3u);
    EXPECT_EQ(read.alternatives[0].Namn, "Standard");
    EXPECT_TRUE(read.alternatives[0].Default);
    EXPECT_FALSE(read.alternatives[1].Default) << "only the text 1 marks the default";
    EXPECT_FALSE(read.alternatives[2].Default);
    // Ranges are half open, first index and one past the last: (0, 2) is Standard and Kort.
    EXPECT_EQ(read.AlternativesOf(0), std::make_pair(0, 2));
    EXPECT_EQ(read.AlternativesOf(1), std::make_pair(2, 3));
    // The argument is an index into the flat alternatives list, not a position within its
    // document, and the result indexes the flat rows list: alternative 1, Kort, owns only row 2.
    EXPECT_EQ(read.RowsOfAlternative(0), std::make_pair(0, 2));
    EXPECT_EQ(read.RowsOfAlternative(1), std::make_pair(2, 3));
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[1].RadNamn, "Inköp");
    EXPECT_EQ(read.rows[3].KopplingsRef, "r3");
}

TEST(RefTemplateTest, NoteReferenceFileGivesFlatListsAndRowRangesByLevel)
{
    const std::string xml = R"(<Export><ArsRedovisningKopplingsRefNot Enhet="kr">
      <RubrikRader>
        <R UnikID="1" RadNamn="Noter" Pos="0" Level="0" DocID="N0"/>
        <R UnikID="2" RadNamn="Not 1" Pos="1" Level="1" DocID="N1"/>
        <R UnikID="3" RadNamn="Not 2" Pos="3" Level="1" DocID="N2"/>
        <R UnikID="x" RadNamn="Skatter" Pos="4" Level="0" DocID="N3"/>
      </RubrikRader>
      <NotRader>
        <N UnikID="10" RadNamn="A" KopplingsRef="A1"/><N UnikID="11" RadNamn="B" KopplingsRef="B1"/>
        <N UnikID="12" RadNamn="C" KopplingsRef="C1"/><N UnikID="13" RadNamn="D" KopplingsRef="D1"/>
      </NotRader></ArsRedovisningKopplingsRefNot></Export>)";
    CRefTemplate read;
    // Put in beforehand so that the size check further down can tell a list left alone from one
    // that was cleared or refilled.
    read.alternatives.push_back({"kvar", 0, false});
    std::string error;
    ASSERT_TRUE(ReadNoteReferenceFile(xml, read, error)) << error;
    ASSERT_EQ(read.documents.size(), 4u);
    EXPECT_EQ(read.documents[1].UnikID, 2);
    EXPECT_EQ(read.documents[3].UnikID, 0) << "an id that is no number is 0";
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[2].KopplingsRef, "C1");
    EXPECT_EQ(read.alternatives.size(), 1u) << "this form keeps the alternatives";
    // Up to the next document that is not nested deeper.
    EXPECT_EQ(read.RowsOfNoteDocument(0), std::make_pair(0, 4)) << "its sub-documents' rows are its own";
    // Starts at its own Pos 1 and ends at Pos 3 of the next document, which has the same Level, so
    // it covers rows B and C.
    EXPECT_EQ(read.RowsOfNoteDocument(1), std::make_pair(1, 3));
    EXPECT_EQ(read.RowsOfNoteDocument(2), std::make_pair(3, 4));
    // No document follows, so the end is the row count, 4. Its own Pos is also 4, which makes the
    // range empty.
    EXPECT_EQ(read.RowsOfNoteDocument(3), std::make_pair(4, 4));
}

TEST(RefTemplateTest, DamagedFilesAreRefusedWithTheirMessageAndChangeNothing)
{
    CRefTemplate kept;
    std::string error;
    // Filled with real documents and rows first; with empty lists the size comparisons below could
    // not show that a refused read had cleared anything.
    ASSERT_TRUE(ReadGroupTemplate(kGroupTemplate, kept, error));
    // The flag picks the reader and with it the expected message. The cases cover a list without
    // documents, a missing list, a wrong root element, text cut off inside a tag, empty text, and
    // a group file handed to the note reader.
    const struct
    {
        const char* xml;
        bool groupForm;
        const char* message;
    } cases[] = {
        {"<Export><RubrikRader/></Export>", true, "Felaktigheter i mallfilen."},
        {"<Export></Export>", true, "Felaktigheter i mallfilen."},
        {"<Annat><RubrikRader><R/></RubrikRader></Annat>", true, "Felaktigheter i mallfilen."},
        {"<Export><RubrikRader><R", true, "Felaktigheter i mallfilen."},
        {"", true, "Felaktigheter i mallfilen."},
        {"<Export><ArsRedovisningKopplingsRefNot><RubrikRader/></ArsRedovisningKopplingsRefNot></Export>", false,
         "Felaktig Larnex Vadrik mallfil"},
        {"<Export><RubrikRader><R/></RubrikRader></Export>", false, "Felaktig Larnex Vadrik mallfil"},
    };
    for (const auto& c : cases)
    {
        // A new copy for each case, so that one refused read cannot influence the next.
        CRefTemplate read = kept;
        const bool ok = c.groupForm ? ReadGroupTemplate(c.xml, read, error) : ReadNoteReferenceFile(c.xml, read, error);
        EXPECT_FALSE(ok) << c.xml;
        EXPECT_EQ(error, c.message) << c.xml;
        EXPECT_EQ(read.documents.size(), kept.documents.size()) << "no half-filled lists: " << c.xml;
        EXPECT_EQ(read.rows.size(), kept.rows.size()) << c.xml;
    }
    // A note file without rows still reads.
    CRefTemplate empty;
    EXPECT_TRUE(ReadNoteReferenceFile("<Export><ArsRedovisningKopplingsRefNot><RubrikRader><R RadNamn='N'/>"
                                      "</RubrikRader><NotRader/></ArsRedovisningKopplingsRefNot></Export>",
                                      empty, error));
    EXPECT_EQ(empty.documents.size(), 1u);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_FALSE(LoadTemplateFile("/saknas/VadrikMall.xml", true, empty, error));
    EXPECT_EQ(error, "Hittar inte filen '/saknas/VadrikMall.xml'.");
}

TEST(RefTemplateTest, Windows1252FileReadsWithItsLetters)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "vadrik_mall_test.xml";
    // The letters are written as single bytes, whatever encoding this source has. The literal is
    // split after \xe5 because a hex escape takes in every hex digit that follows, and the d would
    // become part of it. The stream is a temporary, so the file is flushed and closed before it is
    // loaded.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Export><RubrikRader>"
                                             "<R Namn=\"F\xf6rr\xe5" "d\" DocID=\"S1\"><AlternativRader><A Namn=\"\xc5r\">"
                                             "<Rad RadNamn=\"V\xe4" "rde\" KopplingsRef=\"V\"/></A></AlternativRader></R>"
                                             "</RubrikRader></Export>";
    CRefTemplate read;
    std::string error;
    ASSERT_TRUE(LoadTemplateFile(path.string(), true, read, error)) << error;
    // Removed before the content checks, so a failure in one of them leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_EQ(read.documents.size(), 1u);
    EXPECT_EQ(read.documents[0].RadNamn, "Förråd");
    EXPECT_EQ(read.alternatives[0].Namn, "År");
    EXPECT_EQ(read.rows[0].RadNamn, "Värde");
}

TEST(RefTemplateTest, HeadingMatchRules)
{
    const std::string forty(40, 'a');
    const std::string fortyFive = forty + "bbbbb";
    // Letter case is ignored, also in Ä and Å, and so is a leading "Not ". A heading may run
    // slightly past the name: " 1" adds two characters and matches, " 123" adds four and does not.
    // Equal ids let "Kortare" match a heading five characters longer, but not the shorter name
    // "Korta". Document S1010 also takes the groups S1011 and S1012 whatever the names, but S1011
    // does not take S1010.
    const struct
    {
        const char* documentName;
        std::string documentId;
        std::string heading;
        std::string groupId;
        bool same;
    } cases[] = {
        {"Materiella anläggningstillgångar", "X", "MATERIELLA ANLÄGGNINGSTILLGÅNGAR", "", true},
        {"Skatter", "X", "Not skatter", "", true},
        {"Helt annat", "s1010", "Något", "S1011", true},
        {"Helt annat", "S1010", "Något", "s1012", true},
        {"Helt annat", "s1011", "Något", "S1010", false},
        {"Långfristiga skulder", "X", "Långfristiga skulder 1", "", true},
        {"Långfristiga skulder", "X", "Långfristiga skulder 123", "", false},
        {"Kortare", "X", "Kortare namn", "", false},
        {"Kortare", "D7", "Kortare namn", "d7", true},
        {"Korta", "D7", "Korta namn", "D7", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSameHeading({0, c.documentName, 0, 0, c.documentId}, c.heading, c.groupId), c.same)
            << c.documentName << " / " << c.heading;
    // The first 40 characters agree, yet without equal ids that long a common start does not
    // outweigh the five extra ones.
    EXPECT_FALSE(IsSameHeading({0, forty, 0, 0, "A"}, fortyFive, "B")) << "five characters longer";
    EXPECT_TRUE(IsSameHeading({0, forty, 0, 0, "A"}, fortyFive, "a")) << "same ids";
}

} // namespace
