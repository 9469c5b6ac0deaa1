/*
 * Builds small report documents in memory, writes them as definition text and searches that text
 * for the expected keywords and values. The fixture's scope supplies the closing record, whose
 * regime and rows affect what is written, so a test sets them before it writes. Some tests also
 * look at the document afterwards, to show that writing left it as it was, or parse the text
 * again.
 */
#include <gtest/gtest.h>

#include "report/definition/report_saver.h"
#include "report/definition/rep_visitor_data.h"
#include "tests/report/definition/definition_test_support.h"

namespace
{
class DataVisitorTest : public ::testing::Test
{
protected:
    // Decodes the written Windows-1252 bytes to UTF-8, so that literals with Swedish letters can
    // be searched for directly. The pictures pointer is handed on and may stay null.
    std::string Write(CReportDoc& doc, bool exportFile = false, bool* pictures = nullptr)
    {
        return DecodeToUtf8(WriteReportDefinition(doc, exportFile, pictures), ECodePage::Windows1252);
    }
    CReportTestScope scope;
};

TEST_F(DataVisitorTest, FileKindAndRegimeKeyword)
{
    CReportDoc doc("d");
    doc.m_customerNumber = "12";
    doc.m_closingName = "Bokslut";
    doc.SetDataFlag(1);
    // A reverse search from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this string. The data flag decides between the \DATAFIL line, with
    // customer and closing, and a bare \MALLFIL.
    EXPECT_EQ(Write(doc).rfind("\\FORMATVERSION \"\"\r\n\\DATAFIL \"12\" \"Bokslut\"\r\n\r\n\\SIDFOT", 0), 0u);
    doc.SetDataFlag(0);
    EXPECT_EQ(Write(doc).rfind("\\FORMATVERSION \"\"\r\n\\MALLFIL\r\n\r\n\\SIDFOT", 0), 0u);

    struct
    {
        int regime;
        bool digital;
        int version;
        const char* keyword;
    } cases[] = {{1, false, -1, "\\K1TAMRELL"}, {2, true, 20, "\\K2TAMRELL"},   {2, true, 21, "\\K2_21TAMRELL"},
                 {2, false, 21, "\\K2TAMRELL"}, {3, true, 33, "\\K3_21TAMRELL"}, {3, true, 31, "\\K3TAMRELL"}};
    for (const auto& c : cases)
    {
        // Version 21 gives the _21 keyword only together with the digital flag: K2 with version 21
        // but not digital falls back to \K2TAMRELL. For K3, version 33 gives it and version 31
        // does not.
        scope.closing.SetRegime(c.regime, c.digital, c.version);
        const std::string text = Write(doc);
        EXPECT_NE(text.find(std::string("\r\n") + c.keyword + "\r\n"), std::string::npos) << c.keyword;
    }
    scope.closing.SetRegime(0);
    EXPECT_EQ(Write(doc).find("TAMRELL"), std::string::npos);
}

TEST_F(DataVisitorTest, NotesAsIdsInDataFilesAndAsNamesInExports)
{
    // The heading below stores the id 1010. This row gives that id its name, which is what an
    // export writes in its place.
    scope.closing.rows = {{1010, "@Goodwill"}};
    CReportDoc doc("d");
    doc.SetDataFlag(1);
    auto note = std::make_unique<CReportRub>("Not 1");
    note->m_noteFlag = 1;
    note->m_level = 2;
    note->SetNoteIds("1010");
    doc.AppendHeading(std::move(note));
    EXPECT_NE(Write(doc).find("\\NOTDEF \"1010\" "), std::string::npos);
    EXPECT_NE(Write(doc, true).find("\\NOTDEF \"@Goodwill\" "), std::string::npos);
}

TEST_F(DataVisitorTest, SavedAlternativeStaysWithItsHeading)
{
    CReportDoc doc("d");
    doc.SetDataFlag(1);
    auto heading = std::make_unique<CReportRub>("H");
    heading->m_level = 1;
    heading->SetActiveAlt(std::make_unique<CReportAlt>("aktiv"));
    heading->SetSavedAlt(CReportAlt("sparad"));
    auto sub = std::make_unique<CReportRub>("Under");
    sub->m_level = 2;
    sub->SetActiveAlt(std::make_unique<CReportAlt>("under"));
    heading->AddSubHeading(std::move(sub));
    doc.AppendHeading(std::move(heading));

    const std::string text = Write(doc);
    const std::size_t active = text.find("\\ALT \"aktiv\"");
    const std::size_t saved = text.find("\\ALT \"sparad\" \\INAKTIV ");
    const std::size_t sub2 = text.find("\\RUB2 \"Under\"");
    // This must hold before the comparisons: npos is the largest size_t, so a missing saved
    // alternative would still count as coming after the active one.
    ASSERT_NE(saved, std::string::npos);
    EXPECT_LT(active, saved);
    EXPECT_LT(saved, sub2);
    // The \INAKTIV mark is put into the text only; the saved alternative in the document keeps its
    // flag at 0.
    EXPECT_EQ(doc.GetHeading(0)->GetSavedAlt()->m_inactive, 0);

    CParsed parsed(EncodeFromUtf8(text, ECodePage::Windows1252));
    ASSERT_TRUE(parsed.ok);
    const CReportRub& read = *parsed.doc->GetHeading(0);
    ASSERT_TRUE(read.HasSavedAlt());
    EXPECT_EQ(read.GetSavedAlt()->GetName(), "sparad");
    EXPECT_FALSE(read.GetSubHeading(0)->HasSavedAlt());
}

TEST_F(DataVisitorTest, RowsAreWrittenWithOneCellPerColumn)
{
    CReportDoc doc("d");
    doc.SetDataFlag(1);
    auto heading = std::make_unique<CReportRub>("H");
    auto alt = std::make_unique<CReportAlt>("a");
    auto table = std::make_unique<CRepTabell>(1);
    for (int i = 0; i < 4; ++i)
        table->AddColumn("k", 63040, 0, "");
    // The table has four columns. A row of two cells is filled up with empty strings to four, and
    // a row of five loses its last cell, so "femte" must not turn up in the text.
    auto shortRow = std::make_unique<CRepTabellRad>(2);
    shortRow->SetCellText(0, "ett");
    table->AppendRow(std::move(shortRow));
    auto longRow = std::make_unique<CRepTabellRad>(5);
    longRow->SetCellText(4, "femte");
    longRow->SetCellText(0, "rad\r\nbryt");
    table->AppendRow(std::move(longRow));
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    doc.AppendHeading(std::move(heading));

    const std::string text = Write(doc);
    EXPECT_NE(text.find("\\RAD \"ett\" \"\" \"\" \"\" \r\n"), std::string::npos);
    EXPECT_NE(text.find("\\RAD \"rad@NyRadbryt\" \"\" \"\" \"\" "), std::string::npos);
    EXPECT_EQ(text.find("femte"), std::string::npos);
    const CRepTabell& t = static_cast<const CRepTabell&>(*doc.GetHeading(0)->PeekActiveAlt()->GetPart(0));
    // The line break becomes @NyRad in the text alone; the document still holds the real break.
    EXPECT_EQ(t.GetCellText(0, 1), "rad\r\nbryt");
}

TEST_F(DataVisitorTest, ExportLeavesAmountsOutAndNotesPictures)
{
    CReportDoc doc("d");
    doc.SetDataFlag(1);
    auto heading = std::make_unique<CReportRub>("H");
    auto alt = std::make_unique<CReportAlt>("a");
    auto table = std::make_unique<CRepTabell>(1);
    table->AddColumn("k", 63043, 0, "");
    for (const char* text : {"1 234,50", "Ord", "#Bild1#,200", "#Räkår#"})
    {
        table->AddRow();
        // The arguments are column first, then row. The row count less one is the row that AddRow
        // has just appended.
        table->SetCellText(0, table->GetRowCount() - 1, text);
    }
    alt->AddTable(std::move(table));
    heading->SetActiveAlt(std::move(alt));
    doc.AppendHeading(std::move(heading));

    bool pictures = false;
    const std::string text = Write(doc, true, &pictures);
    EXPECT_TRUE(pictures);
    // An export blanks the amount "1 234,50" to an empty cell but keeps words, picture references
    // and field references. The last check writes the same document without export and finds the
    // amount again, so the blanking does not alter the table.
    EXPECT_EQ(text.find("1 234"), std::string::npos);
    EXPECT_NE(text.find("\\RAD \"\" "), std::string::npos);
    EXPECT_NE(text.find("\"Ord\""), std::string::npos);
    EXPECT_NE(text.find("\"#Bild1#,200\""), std::string::npos);
    EXPECT_NE(text.find("\"#Räkår#\""), std::string::npos);
    EXPECT_NE(Write(doc).find("\"1 234,50\""), std::string::npos);

    // A picture reference starts with #, has "bild" in upper or lower case and a number directly
    // after it. "#Bild#1#" fails because a # stands between the word and the digit.
    EXPECT_TRUE(IsPictureReference("#bild12#"));
    EXPECT_FALSE(IsPictureReference("#Bild#"));
    EXPECT_FALSE(IsPictureReference("#Bild#1#"));
    EXPECT_FALSE(IsPictureReference("x#Bild1#"));
}

TEST_F(DataVisitorTest, AHeadingNeverShownIsWrittenWithItsDefaultBody)
{
    CReportDoc doc("d");
    doc.SetDataFlag(1);
    auto heading = std::make_unique<CReportRub>("H");
    auto first = std::make_unique<CReportAlt>("första");
    auto second = std::make_unique<CReportAlt>("standard");
    // The default flag is put on the second alternative, so a writer that simply took the first
    // one would write "första" and fail.
    second->SetDefaultFlag(1);
    heading->AddAlternative(std::move(first));
    heading->AddAlternative(std::move(second));
    doc.AppendHeading(std::move(heading));
    doc.MarkAsData();
    // Tracking starts just before the write, so that a change made to the tree by choosing the
    // default body would show in IsDataTreeChanged.
    doc.StartTracking();
    const std::string text = Write(doc);
    EXPECT_NE(text.find("\\ALT \"standard\""), std::string::npos);
    EXPECT_EQ(text.find("första"), std::string::npos);
    EXPECT_FALSE(IsDataTreeChanged());
}

TEST_F(DataVisitorTest, WithoutABuilderNothingHappens)
{
    CReportDoc doc("d");
    doc.AppendHeading(std::make_unique<CReportRub>("H"));
    doc.GetHeading(0)->AddAlternative(std::make_unique<CReportAlt>("a"));
    // With a null builder the visit leaves the heading without an active alternative.
    CRepVisitorData visitor(nullptr);
    visitor.VisitDoc(doc);
    EXPECT_FALSE(doc.GetHeading(0)->HasActiveAlt());
    CRepVisitorData names(nullptr, CRepVisitorData::kNotesAsNames);
    // Asking for names alone gives note mode 0. When both note flags are set the mode is 1, so the
    // flag for ids wins.
    EXPECT_EQ(names.m_noteMode, 0);
    CRepVisitorData both(nullptr, CRepVisitorData::kNotesAsNames | CRepVisitorData::kNotesAsIds |
                                      CRepVisitorData::kNoWalkFlag);
    EXPECT_EQ(both.m_noteMode, 1);
    EXPECT_EQ(both.m_walkFlag, 0);
}
} // namespace
