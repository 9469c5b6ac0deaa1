/*
 * Sends whole definition texts through ReadReportDefinition and checks what is accepted, which
 * messages a refusal gives, and how keywords shape headings, alternatives and tables. Most tests
 * append a construct to a ready head and parse it with CParsed; those on message boxes and on
 * reusing a builder call the reader directly. Regime and company form sit in the scope's closing
 * and act during the parse, so a loop over regimes sets them before each CParsed. The last test
 * shows that a refused text leaves the closing as it was.
 */
#include <gtest/gtest.h>

#include "tests/report/definition/definition_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
const std::string kHead = "\\FORMATVERSION \"1\"|\\DATAFIL \"1\" \"B\"|";
const std::string kTemplateHead = "\\FORMATVERSION \"1\"|\\MALLFIL|";

class RepParserTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

TEST_F(RepParserTest, FilesThatEndWhereTheStructureMayEnd)
{
    // Being accepted and being kept are separate. A heading cut off after its name or its
    // placement is no error but is missing from the tree, so ok may be true with 0 headings; one
    // that got as far as STATUS is kept. For refused texts the heading count is not checked.
    struct
    {
        const char* what;
        std::string text;
        bool ok;
        int headings;
    } cases[] = {
        {"one heading", kHead + "\\RUB1 \"A\"", true, 0},
        {"heading with text", kHead + "\\RUB1 \"A\" \"t\" \\TYPSNITT \"Arial\"", true, 1},
        {"heading up to the placement", kHead + "\\RUB1 \"A\" \"\" \\TTEXTPLACERING \"V\"", true, 0},
        {"heading ending at STATUS", kHead + "\\RUB1 \"A\" \"\" \\STATUS \"0\"", true, 1},
        {"after a row's cells", kHead + "\\RUB1 \"A\" \"\" \\STATUS \"0\"|\\ALT \"x\" \\VERSIONALT \"0\"|"
                                        "\\TABELL|\\KOLUMN \\TEXT \"k\"|\\RAD \"c\"", true, 1},
        {"after the last field", kHead + "\\FÄLTDEF \"a\" \"b\"", true, 0},
        {"only version, kind and regime", kHead + "\\K2TAMRELL", false, 0},
        {"no heading after the page heading", kHead + "\\SIDFOT|\\TEXTSLUT|\\SIDRUBRIK|\\TEXTSLUT|", true, 0},
        {"no page heading after the footer", kHead + "\\SIDFOT|\\TEXTSLUT|", false, 0},
        {"empty file", "", false, 0},
        {"inside a column heading", kHead + "\\RUB1 \"A\" \"\" \\STATUS \"0\"|\\ALT \"x\" \\VERSIONALT \"0\"|"
                                            "\\TABELL|\\KOLUMN \\TEXT \"open", false, 0},
        {"page heading before footer", kHead + "\\SIDRUBRIK x\\TEXTSLUT \\SIDFOT y\\TEXTSLUT", false, 0},
    };
    for (const auto& c : cases)
    {
        CParsed parsed(Bytes(c.text));
        EXPECT_EQ(parsed.ok, c.ok) << c.what;
        if (c.ok)
        {
            // An accepted text must also be silent, and a refused one must give at least one
            // message, so a caller can rely on either sign.
            EXPECT_TRUE(parsed.messages.empty()) << c.what;
            EXPECT_EQ(parsed.doc->GetHeadingCount(), c.headings) << c.what;
        }
        else
        {
            EXPECT_FALSE(parsed.messages.empty()) << c.what;
        }
    }
}

TEST_F(RepParserTest, AnEarlyEndIsReportedAndShown)
{
    CScriptedPresenter presenter;
    // Message boxes go to the scripted presenter while this object lives, so the test can read
    // them and nothing waits for a click.
    CScopedMessagePresenter installed(&presenter);
    CReportBuilder builder;
    // Without the argument false that CParsed passes, the reader shows its message in a box.
    EXPECT_FALSE(ReadReportDefinition(Bytes(kHead + "\\K2TAMRELL"), "ArDok.bin", builder));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text,
              "Parse fel på rad 3.\nOväntat slut på datafil\nSenaste token: K2TAMRELL\nFil: ArDok.bin\n");
    EXPECT_EQ(presenter.boxes[0].buttons, std::vector<std::string>{"OK"});

    CReportBuilder empty;
    EXPECT_FALSE(ReadReportDefinition("", "ArDok.bin", empty));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    // No token was read from the empty text, so the message has neither a line number nor a last
    // token.
    EXPECT_EQ(presenter.boxes[1].text, "Parse fel:Oväntat slut på datafil\nFil: ArDok.bin\n");
}

TEST_F(RepParserTest, AStrayWordIsAFailureEvenAtAnAllowedEnd)
{
    // The word stands where a heading may follow: the input ends there.
    CParsed parsed(Bytes(kHead + "\\RUB1 \"A\" \"\" \\STATUS \"0\"|\\ALT \"x\" \\VERSIONALT \"0\"|"
                                 "RUB1 \"B\" \"\" \\STATUS \"0\"|\\FÄLTDEF \"k\" \"v\""));
    // The second RUB1 lacks its backslash, so the lexer meets a letter and ends the input. The
    // text would be complete at that point, and an end there is otherwise accepted; the lexer's
    // message is what makes the result a failure.
    EXPECT_FALSE(parsed.ok);
    ASSERT_EQ(parsed.messages.size(), 1u);
    EXPECT_NE(parsed.messages[0].find("Första tecknet"), std::string::npos);

    // Here too the end comes where a heading may stop, as the case "one heading" shows, yet the
    // stray word leaves no document at all.
    CParsed afterName(Bytes(kHead + "\\RUB1 \"A\" STRAY"));
    EXPECT_FALSE(afterName.ok);
    EXPECT_EQ(afterName.doc, nullptr);
}

TEST_F(RepParserTest, MessagesOfBrokenConstructs)
{
    // Stops right after a complete alternative head, where a table or a body text may follow.
    const std::string alt = kHead + "\\RUB1 \"A\" \"\" \\STATUS \"0\"|\\ALT \"x\" \\VERSIONALT \"0\"|";
    struct
    {
        // Texts are given in full because the first rows break the head itself: a missing version,
        // a version without its string, a data file without its name and a missing file kind.
        std::string text;
        const char* message;
    } cases[] = {
        {"\\MALLFIL", "Formatversion förväntades."},
        {"\\FORMATVERSION \\MALLFIL", "Sträng med versionsangivelse förväntades."},
        {"\\FORMATVERSION \"1\" \\DATAFIL \"1\" \\RUB1", "Sträng med tamrellsnamn förväntades."},
        {"\\FORMATVERSION \"1\" \\RUB1", "Angivelse av filtyp förväntades"},
        {kTemplateHead + "\\FÖRSIDA \"f\" \\TITELTEXT \"a\" \\TITELTEXT \"b\"", "Titeltext i försättsblad redan angivet"},
        {kTemplateHead + "\\FÖRSIDA \"f\" \\RUB1", "Innehållsförteckningen till försättsblad förväntades"},
        {kHead + "\\RUB1 \\ALT", "Ledtext till kapitel förväntades"},
        {alt + "\\TABELL \\TABELL \\FÄLTDEF \"k\" \"v\"", "Kan ej läsa in tabell def. \nMax antal tabeller (2 st) har redan parsats"},
        {alt + "\\BRÖDTEXT a\\TEXTSLUT \\BRÖDTEXT b\\TEXTSLUT \\BRÖDTEXT c\\TEXTSLUT \\BRÖDTEXT d\\TEXTSLUT "
               "\\FÄLTDEF \"k\" \"v\"",
         "Kan ej läsa in brödtext. \nMax antal texter (3 st) har redan parsats"},
        {alt + "\\TABELL \\KOLUMN \"rubrik\"", "En kolumntyp förväntades."},
        {alt + "\\TABELL \\KOLUMN \\TEXT \\RAD", "Sträng med kolumnrubrik förväntades"},
        {kHead + "\\FÄLTDEF \\FÄLTDEF", "Ett nyckelnamn till en fältdefinition förväntades"},
        {kHead + "\\FÄLTDEF \"k\" \\RUB1", "Ett värdefält till en fältdefinition förväntades"},
        {kHead + "\\FÄLTDEF \"k\" \"v\" \\RUB1 \"A\"", "Något hittades efter fältdefinitionerna,filslut förväntades."},
    };
    for (const auto& c : cases)
    {
        CParsed parsed(Bytes(c.text));
        EXPECT_FALSE(parsed.ok) << c.message;
        // The line breaks around the message make sure that it fills whole lines and is not just
        // part of a longer one. Some expected messages hold a line break of their own and so span
        // two lines.
        EXPECT_TRUE(parsed.MessageContains(std::string("\n") + c.message + "\n")) << c.message;
    }
    CParsed column(Bytes(alt + "\\TABELL \\KOLUMN \"rubrik\""));
    ASSERT_FALSE(column.messages.empty());
    // The last token is named by its kind: the file's text is never shown.
    EXPECT_NE(column.messages[0].find("Senaste token: \"\nFil: ArDok.bin\n"), std::string::npos);
    EXPECT_EQ(column.messages[0].find("rubrik"), std::string::npos);
}

TEST_F(RepParserTest, NoteListsAreRenumbered)
{
    // 4000000005 goes down by 2000000000, 12 is kept, 2147483647 is dropped and the name passes
    // through. Separators are rewritten, so "12,2147483647, @Namn" comes out with one comma and
    // one blank between entries.
    EXPECT_EQ(RenumberNoteIds("4000000005, 12,2147483647, @Namn"), "2000000005, 12, @Namn");
    // 4294967295 has the bits of -1 in a 32-bit integer, and -1 less 2000000000 is -2000000001.
    EXPECT_EQ(RenumberNoteIds("4294967295"), "-2000000001");
    EXPECT_EQ(RenumberNoteIds(""), "");
}

TEST_F(RepParserTest, EmptyNamesAreCounted)
{
    // Two counters are at work. Headings are numbered through the whole file, giving Rubrik 1 and
    // Rubrik 2, while alternatives start again under each heading, so the second heading's
    // alternative is Alternativ 1 and not Alternativ 3.
    CParsed parsed(Bytes(kTemplateHead + "\\RUB1 \"\"|\\ALT \"\"|\\ALT \"\"|\\RUB1 \"\"|\\ALT \"\"|\\FÄLTDEF \"k\" \"v\""));
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.doc->GetHeadingCount(), 2);
    const CReportRub* first = parsed.doc->GetHeading(0);
    EXPECT_EQ(first->GetName(), "Rubrik 1");
    EXPECT_EQ(first->GetAlternativeName(0), "Alternativ 1");
    EXPECT_EQ(first->GetAlternativeName(1), "Alternativ 2");
    EXPECT_EQ(parsed.doc->GetHeading(1)->GetName(), "Rubrik 2");
    EXPECT_EQ(parsed.doc->GetHeading(1)->GetAlternativeName(0), "Alternativ 1");
}

TEST_F(RepParserTest, RowsAreFilledUpOrKeepTheirExtraCells)
{
    // Four columns, then one row with too few cells, one with too many, and three whose marks tie
    // them to a regime. The text ends after a row, which is an allowed end, so no field definition
    // is needed.
    const std::string table = kTemplateHead + "\\RUB1 \"A\"|\\ALT \"x\"|\\TABELL|"
                              "\\KOLUMN \\TEXT \"1\"|\\KOLUMN \\TEXT \"2\"|\\KOLUMN \\TEXT \"3\"|\\KOLUMN \\TEXT \"4\"|"
                              "\\RAD \"a\" \"b\"|\\RAD \"1\" \"2\" \"3\" \"4\" \"5\" \"6\" \\TAL|"
                              "\\RAD \\K2RADSKIP \"k2\"|\\RAD \\K3RADONLY \"k3\"|\\RAD \\K3RADSKIP \"no k3\"";
    // The row marks decide which rows survive: K2RADSKIP drops its row in K2, K3RADONLY keeps its
    // row in K3 alone, and K3RADSKIP drops its row in K3. Without a regime both skip rows stay and
    // the K3 row goes, which leaves four rows; K2 leaves three.
    struct
    {
        int regime;
        std::vector<std::string> firstCells;
    } cases[] = {{0, {"a", "1", "k2", "no k3"}}, {2, {"a", "1", "no k3"}}, {3, {"a", "1", "k2", "k3"}}};
    for (const auto& c : cases)
    {
        scope.closing.SetRegime(c.regime);
        CParsed parsed(Bytes(table));
        ASSERT_TRUE(parsed.ok) << c.regime;
        const CReportRub* heading = parsed.doc->GetHeading(0);
        ASSERT_NE(heading, nullptr) << c.regime;
        // Template headings hold offered alternatives only.
        const CRepTabell* t = static_cast<const CRepTabell*>(heading->GetAlternative(0)->GetPart(0));
        // The loop below indexes firstCells by row number, so a wrong row count has to stop the
        // test first.
        ASSERT_EQ(t->GetRowCount(), static_cast<int>(c.firstCells.size())) << c.regime;
        for (int j = 0; j < t->GetRowCount(); ++j)
            EXPECT_EQ(t->GetCellText(0, j), c.firstCells[j]) << c.regime << " row " << j;
        // The row "a" "b" is filled up to the four columns, while the row of six keeps its two
        // extra cells.
        EXPECT_EQ(t->GetRow(0)->GetCellCount(), 4);
        EXPECT_EQ(t->GetRow(1)->GetCellCount(), 6);
        // The column comes first, then the row. TAL stands after "6" and so sets the type of that
        // cell, the sixth of the second row.
        EXPECT_EQ(t->GetCell(5, 1)->type, 63041);
        // A cell added to fill up a row has no type of its own, shown as -1.
        EXPECT_EQ(t->GetCell(3, 0)->type, -1);
    }
}

TEST_F(RepParserTest, RegimeOnlyHeadingsAndAlternativeGroups)
{
    scope.closing.SetRegime(3);
    // In K3 the K2ONLY heading is left out altogether, so "Alla" becomes heading 0. INAKTIV does
    // not take the alternative out of a template's list: it is still offered at index 0.
    CParsed parsed(Bytes(kTemplateHead + "\\RUB1 \"Bara K2\" \\K2ONLY|\\RUB1 \"Alla\"|"
                                         "\\ALT \"a\" \\K3ONLY \\INAKTIV \\VERSIONALT \"4\"|\\FÄLTDEF \"k\" \"v\""));
    ASSERT_TRUE(parsed.ok);
    ASSERT_EQ(parsed.doc->GetHeadingCount(), 1);
    const CReportAlt* alt = parsed.doc->GetHeading(0)->GetAlternative(0);
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->m_k3Only, 1);
    EXPECT_EQ(alt->m_version, 4);
    // K3 without a condition: never the default.
    EXPECT_EQ(alt->m_k3NoDefault, 1);
    EXPECT_EQ(alt->m_regimeMarker, 3);
}

TEST_F(RepParserTest, ConditionTextsByRegime)
{
    const std::string text = kTemplateHead + "\\RUB1 \"H\" \\DEFAULT \"VILLKOR\"|"
                             "\\ALT \"a\" \\DEFAULT \"X\"|\\ALT \"b\" \\K2ALT|\\ALT \"c\" \\K3ALT|\\FÄLTDEF \"k\" \"v\"";
    // In a regime the condition texts get that regime's word in front, as in "KTVÅ X". An
    // alternative marked K2ALT without a condition gets the bare word in K2 and nothing in K3. The
    // heading texts end with a blank in both regimes, and the comparison is exact. The marker
    // follows the regime of the closing, not the keyword: b has K2ALT but is marked 3 in K3, and c
    // has K3ALT but is marked 2 in K2.
    struct
    {
        int regime;
        const char* heading;
        const char* a;
        const char* b;
        int bMarker;
        int cMarker;
    } cases[] = {{0, "VILLKOR", "X", "", -1, -1},
                 {2, "VILLKOR ", "KTVÅ X", "KTVÅ", 2, 2},
                 {3, "KTRE VILLKOR ", "KTRE X", "", 3, 3}};
    for (const auto& c : cases)
    {
        scope.closing.SetRegime(c.regime);
        CParsed parsed(Bytes(text));
        ASSERT_TRUE(parsed.ok) << c.regime;
        const CReportRub* heading = parsed.doc->GetHeading(0);
        EXPECT_EQ(heading->GetDefaultCondition(), c.heading) << c.regime;
        EXPECT_EQ(heading->GetAlternative(0)->GetDefaultCondition(), c.a) << c.regime;
        EXPECT_EQ(heading->GetAlternativeCondition(1), c.b) << c.regime;
        EXPECT_EQ(heading->GetAlternative(1)->m_regimeMarker, c.bMarker) << c.regime;
        EXPECT_EQ(heading->GetAlternative(2)->m_regimeMarker, c.cMarker) << c.regime;
    }
}

TEST_F(RepParserTest, AlternativeRegimeDoesNotCarryOverBetweenFiles)
{
    scope.closing.SetRegime(3);
    // The K3 text must be read first: only then could a marker of 3 be left over for the second
    // parse, which has to give -1.
    CParsed k3(Bytes(kTemplateHead + "\\RUB1 \"H\"|\\ALT \"a\" \\K3ALT|\\FÄLTDEF \"k\" \"v\""));
    ASSERT_TRUE(k3.ok);
    EXPECT_EQ(k3.doc->GetHeading(0)->GetAlternative(0)->m_regimeMarker, 3);
    scope.closing.SetRegime(0);
    CParsed plain(Bytes(kTemplateHead + "\\RUB1 \"H\"|\\ALT \"a\"|\\FÄLTDEF \"k\" \"v\""));
    ASSERT_TRUE(plain.ok);
    EXPECT_EQ(plain.doc->GetHeading(0)->GetAlternative(0)->m_regimeMarker, -1);
}

TEST_F(RepParserTest, ColumnHeadingsAndPeriods)
{
    CParsed parsed(Bytes(kTemplateHead + "\\RUB1 \"H\"|\\ALT \"a\"|\\TABELL \\INGENLINJE \\XBRLTUPLE \"t\"|"
                                         "\\KOLUMN \\BELOPP \"Belopp\\ni kr\" \\ARINFO \"FF\"|"
                                         "\\KOLUMN \\TAL \"x\" \\ARINFO \"ff\""));
    ASSERT_TRUE(parsed.ok);
    const CRepTabell* t = static_cast<const CRepTabell*>(parsed.doc->GetHeading(0)->GetAlternative(0)->GetPart(0));
    EXPECT_EQ(t->GetLines(), 0);
    EXPECT_EQ(t->GetTupleName(), "t");
    // The file holds a backslash and the letter n inside the string, and the column heading turns
    // the pair into a real line break.
    EXPECT_EQ(t->GetColumnHeading(0, true), "Belopp\r\ni kr");
    // The period "FF" is replaced by a longer text, but the small "ff" of the second column is
    // kept as written, so the case matters here.
    EXPECT_EQ(t->GetColumnPeriod(0), "FFöregående");
    EXPECT_EQ(t->GetColumnPeriod(1), "ff");
}
} // namespace

namespace
{
class RepParserWriterEndTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

// What the writer leaves at the very end of a file reads back: an
// alternative ending with its marks, a heading ending with its default
// marks, a table without columns.
TEST_F(RepParserWriterEndTest, TheWritersLastConstructsReadBack)
{
    // The field alternatives is 0 or 1 and tells whether the heading has an active alternative; it
    // is not a count of those in the text. The field parts is compared just when there is one, so
    // the 0 in the K3 row stands for nothing.
    struct
    {
        const char* what;
        int regime;
        std::string text;
        int alternatives;
        int parts;
    } cases[] = {
        {"alternative with marks", 0, kHead + "\\RUB1 \"H\" \"\" \\STATUS \"0\" |\\ALT* \"a\" \\XBRLALT \\K2ONLY \\VERSIONALT \"0\" |", 1, 0},
        {"heading with K3 default", 3, kHead + "\\RUB1 \"H\" \"\" \\STATUS \"0\" \\K3DEFAULT |", 0, 0},
        {"table without columns", 0, kHead + "\\RUB1 \"H\" \"\" \\STATUS \"0\" |\\ALT \"a\" \\VERSIONALT \"0\" |\\TABELL|", 1, 1},
        {"table with a tuple", 0, kHead + "\\RUB1 \"H\" \"\" \\STATUS \"0\" |\\ALT \"a\" \\VERSIONALT \"0\" |\\TABELL \\INGENLINJE|\\XBRLTUPLE \"t\" \\XBRLPERIOD \"p\" ", 1, 1},
    };
    for (const auto& c : cases)
    {
        scope.closing.SetRegime(c.regime);
        CParsed parsed(Bytes(c.text));
        ASSERT_TRUE(parsed.ok) << c.what;
        ASSERT_EQ(parsed.doc->GetHeadingCount(), 1) << c.what;
        const CReportRub& heading = *parsed.doc->GetHeading(0);
        // HasActiveAlt is turned into a number to match the table, and it must be checked before
        // PeekActiveAlt is used below.
        EXPECT_EQ(heading.HasActiveAlt() ? 1 : 0, c.alternatives) << c.what;
        if (c.alternatives)
        {
            EXPECT_EQ(heading.PeekActiveAlt()->GetPartCount(), c.parts) << c.what;
        }
    }
}
} // namespace

namespace
{
class RepTemplateKeywordTest : public ::testing::Test
{
protected:
    CReportTestScope scope;
};

// Keywords that only templates carry, read in K2 for a partnership, in K3
// and in no regime.
TEST_F(RepTemplateKeywordTest, TemplateOnlyKeywordsByRegime)
{
    // Puts the template keywords into one text so that the same input can be read in each regime.
    // "Rad" is a RUB2 and lands under "Ej hb", which leaves three top-level headings.
    const std::string text =
        kTemplateHead +
        "\\FÖRSIDA \"Försättsblad\" \\ALLMTEXT \"a\" \\FÖRETAGSTEXT \"f\" \\ALLMTEXT \"b\" \\ORGNRTEXT \"o\" "
        "\\TITELTEXT \"t\" \\INHTEXT \"Vänster\" \"Höger\"|"
        "\\RUB1 \"Namn\" \"Text\" \\PAGEBREAKEJK2 \\K2OBLIG \\K2LOCKED \\K2RUB \"K2 namn\" \"K2 text\" "
        "\\K3RUB \"K3 namn\" \"\"|"
        "\\ALT \"hb\" \\HBALT|\\ALT \"k2\" \\K2NODEFAULT|"
        "\\RUB1 \"Hb\" \\HBDEFAULT|\\RUB1 \"Ej hb\" \\DEFAULT \"X\" \\HBNODEFAULT|"
        "\\RUB2 \"Rad\"|\\ALT \"r\"|\\TABELL|\\KOLUMN \\TEXT \"k\" \\SKRIVUTHEADER \"x\"|"
        "\\RAD \\XBRLTAX \"t\" \\XBRLINSTANT \\XBRLCREDIT \\XBRLTECKENVÄND \\XBRLINGÅENDE \\XBRLTEXT \\XBRLPROCENT "
        "\\XBRLANDELAR \\K2ROWSLOCKED \"cell\"" + std::string("|\\FÄLTDEF \"k\" \"v\"");
    // K2RUB replaces both name and text in K2. In K3 the new text is empty, so the name changes
    // and "Text" stays. HBALT and HBDEFAULT act in the first row, K2 with company form 3; the last
    // row has the same form but no regime and gets nothing, so the form alone is not enough.
    // PAGEBREAKEJK2 switches the page break off in K2 and leaves it on elsewhere.
    struct
    {
        int regime;
        int companyForm;
        const char* name;
        const char* heading;
        int pageBreak;
        const char* hbCondition;
        int hbForm;
        int hbMarker;
        int k2NoDefault;
        const char* hbHeadingCondition;
        int noHbDefault;
    } cases[] = {
        {2, 3, "K2 namn", "K2 text", 0, "KTVÅ", 3, 2, 1, "KTVÅ ", 0},
        {3, 1, "K3 namn", "Text", 1, "", -1, 3, 0, "", 1},
        {0, 3, "Namn", "Text", 1, "", -1, -1, 0, "", 1},
    };
    for (const auto& c : cases)
    {
        // Both values must be in place before the parse, since the reader picks names, conditions
        // and markers from them while it builds the tree.
        scope.closing.SetRegime(c.regime);
        scope.closing.m_companyForm = c.companyForm;
        CParsed parsed(Bytes(text));
        // The first message goes into the failure output, with a guard for a failed parse that
        // left none.
        ASSERT_TRUE(parsed.ok) << c.regime << (parsed.messages.empty() ? "" : parsed.messages[0]);
        const CReportDoc& doc = *parsed.doc;
        EXPECT_EQ(doc.m_contentsLeft, "Vänster");
        EXPECT_EQ(doc.m_contentsRight, "Höger");
        ASSERT_EQ(doc.GetHeadingCount(), 3) << c.regime;
        const CReportRub& first = *doc.GetHeading(0);
        EXPECT_EQ(first.GetName(), c.name) << c.regime;
        EXPECT_EQ(first.GetSwedishText(), c.heading) << c.regime;
        EXPECT_EQ(first.m_pageBreak, c.pageBreak) << c.regime;
        EXPECT_EQ(first.m_k2Default, c.regime == 2 ? 1 : 0) << c.regime;
        const CReportAlt& hb = *first.GetAlternative(0);
        EXPECT_EQ(hb.GetDefaultCondition(), c.hbCondition) << c.regime;
        EXPECT_EQ(hb.m_companyForm, c.hbForm) << c.regime;
        EXPECT_EQ(hb.m_regimeMarker, c.hbMarker) << c.regime;
        EXPECT_EQ(first.GetAlternative(1)->m_k2NoDefault, c.k2NoDefault) << c.regime;
        EXPECT_EQ(doc.GetHeading(1)->GetDefaultCondition(), c.hbHeadingCondition) << c.regime;
        EXPECT_EQ(doc.GetHeading(2)->GetDefaultFlag(), c.noHbDefault) << c.regime;
        const CRepTabell& table =
            static_cast<const CRepTabell&>(*doc.GetHeading(2)->GetSubHeading(0)->GetAlternative(0)->GetPart(0));
        // The row's marks come before its string and take up no cell, so "cell" is the first one
        // in every regime.
        EXPECT_EQ(table.GetCellText(0, 0), "cell") << c.regime;
    }
}

TEST_F(RepTemplateKeywordTest, CoverPageTextsMayRepeatOnlyWhereAllowed)
{
    // The company name and the organisation number may be given once each. ALLMTEXT, by contrast,
    // stands twice in the cover page of the previous test and is accepted.
    CParsed twice(Bytes(kTemplateHead + "\\FÖRSIDA \"f\" \\FÖRETAGSTEXT \"a\" \\FÖRETAGSTEXT \"b\""));
    EXPECT_FALSE(twice.ok);
    EXPECT_TRUE(twice.MessageContains("Företagsnamnet redan angivet i försättsblad"));
    CParsed orgNo(Bytes(kTemplateHead + "\\FÖRSIDA \"f\" \\ORGNRTEXT \"a\" \\ORGNRTEXT \"b\""));
    EXPECT_TRUE(orgNo.MessageContains("Orgnr i försättsblad redan angivet"));
}
} // namespace

namespace
{
TEST(RepDamagedFileTest, ADamagedFileChangesNothing)
{
    CReportTestScope scope;
    scope.closing.SetRegime(2, true);
    scope.closing.companyFields = {{"Ort", "Lund"}};
    const std::string damaged = Bytes(kHead + "\\K3TAMRELL|\\RUB1 \"H\" \"\" \\STATUS \"0\"|"
                                              "\\FÄLTDEF \"Ort\" \"Växjö\"|\\FÄLTDEF \"k\" \\RUB1");
    CReportBuilder builder;
    std::vector<std::string> messages;
    EXPECT_FALSE(ReadReportDefinition(damaged, "ArDok.bin", builder, false, &messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("Parse fel på rad 6.\nEtt värdefält till en fältdefinition förväntades\n"),
              std::string::npos);
    EXPECT_EQ(builder.GetDocument(), nullptr);
    // Had the fields or the regime been applied as they were read, Ort would be Växjö and the
    // regime 3. They take effect when the whole text has been accepted.
    EXPECT_EQ(scope.closing.companyFields["Ort"], "Lund");
    EXPECT_EQ(scope.closing.TemplateVersion().GetRegime(), 2);
    // Version 21 is what SetRegime(2, true) gave at the start, not something from the text.
    EXPECT_EQ(scope.closing.TemplateVersion().GetStoredVersion(), 21);

    // The same text without the broken field. Now the regime, version 31 and Ort all reach the
    // closing, which shows that the first text failed to change them because of its ending alone.
    const std::string sound = Bytes(kHead + "\\K3TAMRELL|\\RUB1 \"H\" \"\" \\STATUS \"0\"|\\FÄLTDEF \"Ort\" \"Växjö\"");
    // The builder that just failed is used again without a Reset, so a failed read must not stand
    // in the way of the next one.
    EXPECT_TRUE(ReadReportDefinition(sound, "ArDok.bin", builder, false));
    EXPECT_EQ(scope.closing.companyFields["Ort"], "Växjö");
    EXPECT_EQ(scope.closing.TemplateVersion().GetRegime(), 3);
    EXPECT_EQ(scope.closing.TemplateVersion().GetStoredVersion(), 31);
}
} // namespace
