/*
 * Parses small definition texts and checks the tree that CReportBuilder makes of them. A test
 * joins a head, its own headings and kEnd, and CParsed encodes nothing itself, so Bytes first
 * turns the text into file bytes. The closing in the scope steers the parse and is changed by it,
 * so tests set its regime, flags or rows before they construct a CParsed and read the results
 * after.
 */
#include <gtest/gtest.h>

#include "tests/report/definition/definition_test_support.h"

namespace
{
// The same headings read differently under the two heads: a data file fills a heading's active or
// saved alternative, a template its list of offered ones.
const std::string kData = "\\FORMATVERSION \"1\"|\\DATAFIL \"1\" \"B\"|";
const std::string kTemplate = "\\FORMATVERSION \"1\"|\\MALLFIL|";
// Begins with a line break so that it can follow a heading directly. After a complete field
// definition the input may end.
const std::string kEnd = "|\\FÄLTDEF \"k\" \"v\"";

class ReportBuilderTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

// Recurses so that depth shows as parentheses: a heading c holding d gives "c(d)", and one without
// sub-headings gives its bare name.
std::string Shape(const CReportRub& heading)
{
    std::string out = heading.GetName();
    if (heading.GetSubHeadingCount() == 0)
        return out;
    out += "(";
    for (int i = 0; i < heading.GetSubHeadingCount(); ++i)
        out += (i ? "," : "") + Shape(*heading.GetSubHeading(i));
    return out + ")";
}

std::string Shape(const CReportDoc& doc)
{
    std::string out;
    for (int i = 0; i < doc.GetHeadingCount(); ++i)
        out += (i ? " " : "") + Shape(*doc.GetHeading(i));
    return out;
}

TEST_F(ReportBuilderTest, HeadingLevelsNest)
{
    // Each heading goes under the latest one of a lower level: d under c, not b, while the second
    // RUB1 starts a new top-level heading.
    CParsed levels(Bytes(kTemplate + "\\RUB1 \"a\" \\RUB2 \"b\" \\RUB2 \"c\" \\RUB3 \"d\" \\RUB1 \"e\"" + kEnd));
    ASSERT_TRUE(levels.ok);
    EXPECT_EQ(Shape(*levels.doc), "a(b,c(d)) e");
    CParsed skip(Bytes(kTemplate + "\\RUB1 \"a\" \\RUB3 \"b\" \\RUB2 \"c\"" + kEnd));
    ASSERT_TRUE(skip.ok);
    // Level 3 right under level 1 is its sub-heading; level 2 after it has
    // no level-2 parent and goes under the nearest heading above.
    EXPECT_EQ(Shape(*skip.doc), "a(b,c)");
}

TEST_F(ReportBuilderTest, PageSettingsByHeadingName)
{
    CParsed parsed(Bytes(kTemplate + "\\RUB1 \"FÖRSÄTTSBLAD\" \\RUB1 \"Försättsblad\" \\VISASIDHUVUD \"Ja\" "
                                     "\\RUB1 \"Fastställelseintyg\" \\RUB1 \"Bolagsstämmoprotokoll\" "
                                     "\\RUB1 \"Revisionsberättelse\" \\RUB1 \"Övrigt\"" + kEnd));
    // A failed parse can leave doc null, so the test must stop here before it dereferences the
    // pointer.
    ASSERT_TRUE(parsed.ok);
    // Columns are page header, page number and restart, one row per heading. Rows one and two show
    // that the name matches whatever its case, and that VISASIDHUVUD "Ja" turns on the header
    // alone: {0, 0, 1} becomes {1, 0, 1}. The unlisted name "Övrigt" gets {1, 1, 0}.
    const int expected[][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 0, 1}, {1, 1, 0}};
    ASSERT_EQ(parsed.doc->GetHeadingCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        const CReportRub& h = *parsed.doc->GetHeading(i);
        EXPECT_EQ(h.m_showPageHeader, expected[i][0]) << h.GetName();
        EXPECT_EQ(h.m_showPageNumber, expected[i][1]) << h.GetName();
        EXPECT_EQ(h.m_restartPageNumbering, expected[i][2]) << h.GetName();
    }
}

TEST_F(ReportBuilderTest, IncomeStatementNamesAndTheOlderClosingsForm)
{
    scope.closing.formPending = true;
    CParsed parsed(Bytes(kData + "\\RUB1 \"Förvaltningsberättelse\" \\RUB1 \"Förkortad resultaträkning\"|"
                                 "\\ALT \"Resultaträkning, funktionsindelad\"" + kEnd));
    ASSERT_TRUE(parsed.ok);
    EXPECT_EQ(parsed.doc->GetHeading(1)->GetName(), "Resultaträkning");
    EXPECT_EQ(scope.closing.incomeStatementForm, 2);
    EXPECT_FALSE(scope.closing.formPending);
    EXPECT_EQ(parsed.doc->GetHeading(1)->PeekActiveAlt()->GetName(), "Resultaträkning");

    // The name is kept here. Unlike above, no heading comes before it, no alternative follows, and
    // the first parse has already cleared formPending.
    CParsed plain(Bytes(kData + "\\RUB1 \"Förkortad resultaträkning\"" + kEnd));
    EXPECT_EQ(plain.doc->GetHeading(0)->GetName(), "Förkortad resultaträkning");
}

TEST_F(ReportBuilderTest, DataFileAlternativesInK2)
{
    scope.closing.SetRegime(2);
    CParsed parsed(Bytes(kData + "\\RUB1 \"H\"|\\ALT \"utan K2\" \\VERSIONALT \"0\"|\\RUB1 \"G\"|"
                                 "\\ALT \"plain\" \\K3ALT|\\ALT* \"edited\" \\K2ALT|\\ALT* \"saved\" \\K2ALT \\INAKTIV" +
                                 kEnd));
    ASSERT_TRUE(parsed.ok);
    // Without a K2 mark the reader marks it K2 (no condition): it is active.
    EXPECT_TRUE(parsed.doc->GetHeading(0)->HasActiveAlt());
    // In K2 the K3ALT alternative is left out, "edited" becomes the active one, and INAKTIV sends
    // "saved" to the saved slot. The star of ALT* comes back as IsModified.
    const CReportRub& g = *parsed.doc->GetHeading(1);
    ASSERT_TRUE(g.HasActiveAlt());
    CReportAlt* active = g.PeekActiveAlt();
    EXPECT_EQ(active->GetName(), "edited");
    EXPECT_TRUE(active->IsModified());
    EXPECT_EQ(active->GetDataFlag(), 1);
    ASSERT_TRUE(g.HasSavedAlt());
    EXPECT_EQ(g.GetSavedAlt()->GetName(), "saved");
    EXPECT_TRUE(g.GetSavedAlt()->IsModified());
    EXPECT_EQ(g.GetAlternativeCount(), 0);
}

TEST_F(ReportBuilderTest, HelpTextAfterABodyTextBelongsToTheAlternative)
{
    CParsed parsed(Bytes(kTemplate + "\\RUB1 \"H\" \\HJÄLPTEXT rubrikhjälp\\TEXTSLUT|\\ALT \"a\"|"
                                     "\\HJÄLPTEXT egen\\TEXTSLUT \\BRÖDTEXT text\\TEXTSLUT \\FET \"Ja\" "
                                     "\\HJÄLPTEXT ersätter\\TEXTSLUT" + kEnd));
    ASSERT_TRUE(parsed.ok);
    const CReportRub& h = *parsed.doc->GetHeading(0);
    EXPECT_EQ(h.GetHelpText(), "rubrikhjälp");
    // The last help text replaces "egen"; it is neither appended nor given to the body text before
    // it.
    EXPECT_EQ(h.GetAlternative(0)->GetHelpText(), "ersätter");
    const CRepText* text = static_cast<const CRepText*>(h.GetAlternative(0)->GetPart(0));
    EXPECT_EQ(text->GetSwedishText(), "text");
    EXPECT_EQ(text->GetBold(), 1);
}

TEST_F(ReportBuilderTest, NoteListsOfDataFilesAreIdsAndOfImportsNames)
{
    scope.closing.rows = {{1010, "@Goodwill"}};
    const std::string text = kData + "\\RUB1 \"Not\" \"\" \\NOTDEF \"1010, 4000000005\"" + kEnd;
    CParsed data(Bytes(text));
    ASSERT_TRUE(data.ok);
    // 4000000005 is renumbered by 2000000000. Id 1010 has a row and so a name; 2000000005 has none
    // and stays a number in the names text.
    EXPECT_EQ(data.doc->GetHeading(0)->GetNoteDefinition().GetIdsText(), "1010, 2000000005");
    EXPECT_EQ(data.doc->GetHeading(0)->GetNoteDefinition().GetNamesText(), "@Goodwill, 2000000005");

    CParsed imported(Bytes(kData + "\\RUB1 \"Not\" \"\" \\NOTDEF \"@goodwill\"" + kEnd),
                     CReportBuilder::kNoteListsAsNames);
    ASSERT_TRUE(imported.ok);
    EXPECT_EQ(imported.doc->GetHeading(0)->GetNoteDefinition().GetIdsText(), "1010");
}

TEST_F(ReportBuilderTest, RegimeKeywordsSetTheTemplateVersion)
{
    // A version of -1 means that none was stored. A keyword takes effect in the first four rows,
    // where regime and digital flag fit it; K2TAMRELL without a regime instead clears the digital
    // flag.
    struct
    {
        int regime;
        bool digital;
        const char* keyword;
        int regimeAfter;
        int versionAfter;
        bool digitalAfter;
    } cases[] = {
        {2, true, "\\K2TAMRELL", 2, 20, true},   {2, true, "\\K2_21TAMRELL", 2, 21, true},
        {3, true, "\\K3TAMRELL", 3, 31, true},   {3, true, "\\K3_21TAMRELL", 3, 33, true},
        {2, false, "\\K3_21TAMRELL", 2, -1, false}, {0, true, "\\K2TAMRELL", 0, -1, false},
        {0, true, "\\K1TAMRELL", 0, -1, true},
    };
    for (const auto& c : cases)
    {
        scope.closing.SetRegime(c.regime, c.digital);
        // The parse can clear this flag, as the sixth row expects, so it is set again for every
        // case.
        scope.closing.m_digital = c.digital;
        CParsed parsed(Bytes(kData + c.keyword + "|\\RUB1 \"H\"" + kEnd));
        ASSERT_TRUE(parsed.ok) << c.keyword;
        ArTemplateVersion& record = scope.closing.TemplateVersion();
        EXPECT_EQ(record.GetRegime(), c.regimeAfter) << c.keyword;
        EXPECT_EQ(record.GetStoredVersion(), c.versionAfter) << c.keyword;
        EXPECT_EQ(scope.closing.m_digital, c.digitalAfter) << c.keyword;
    }
    // CParsed takes the document in its constructor, which clears the marks, so this check needs a
    // builder of its own.
    CReportBuilder builder;
    ReadReportDefinition(Bytes(kData + "\\K2TAMRELL" + "|\\RUB1 \"H\"" + kEnd), "x", builder, false);
    EXPECT_TRUE(builder.HasK2Mark());
    EXPECT_FALSE(builder.HasK3Mark());
    builder.TakeDocument();
    EXPECT_EQ(builder.GetDocument(), nullptr);
    EXPECT_FALSE(builder.HasK2Mark());
}
} // namespace
