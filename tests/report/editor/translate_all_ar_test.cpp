/*
 * Tests the translation of a report from Swedish to English with a tab-separated text file, from
 * raw bytes up to a whole document. The file tests write CP1252 bytes to a temporary folder, load
 * them into a CTranslationMap and check the warnings collected by a scripted presenter. The
 * visitor tests give TranslateText a map built in code, while the document tests run
 * TranslateReportDoc over the report from SampleDoc. Those document checks rely on the order of
 * headings, parts and cells in SampleDoc, so a change there has to be followed in the tests that
 * read them.
 */
#include "report/editor/ardok_trans_file.h"
#include "report/editor/translate_all_ar.h"

#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/message_box.h"

#include "tests/util/file/scripted_presenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
// Binary mode keeps the CR and LF bytes exactly as given, which the line-ending checks rest on. A
// second call with the same name in one process replaces the earlier file.
std::string WriteBytes(const std::string& name, const std::string& bytes)
{
    // The process id in the folder name keeps test processes that run at the same time from
    // overwriting each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("ardok_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / name;
    // The unnamed stream ends with this statement, so the file is flushed and closed before a test
    // gets the path and reads it.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}
} // namespace

TEST(ArdokTransFile, ReadsPairsLikeTheFileFormatSays)
{
    // CP1252: 0xC5 'Å', 0xE4 'ä', 0xF6 'ö'.
    const std::string body = "Resultatr\xE4kning\tIncome statement\r\n"
                             "   \t \r\n"
                             "\r\n"
                             "  Not \t  Note  \tthird field\r\n"
                             "Utan flik\r\n"
                             "\xC5rets resultat\tProfit\r\n"
                             "\xC5rets resultat\tProfit for the year\r\n"
                             "\t\r\n\r\n";
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CTranslationMap exact;
    const std::string crlfPath = WriteBytes("crlf.mal", body);
    ASSERT_TRUE(LoadTranslationFile(crlfPath, exact, false));
    // "Utan flik" on line 5 has no TAB: one warning names the file and the line.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_NE(presenter.boxes[0].text.find("'" + crlfPath + "'"), std::string::npos);
    EXPECT_NE(presenter.boxes[0].text.find("rad 5: 'Utan flik'"), std::string::npos) << presenter.boxes[0].text;
    const CTranslationMap expected = {{"Resultaträkning", "Income statement"},
                                      {"Not", "Note"},
                                      {"Utan flik", ""},
                                      {"Årets resultat", "Profit for the year"}};
    EXPECT_EQ(exact, expected);

    std::string lf = body;
    // Erasing one character at the found position removes the CR and leaves the LF. The loop ends
    // when no CR LF pair is left.
    for (std::size_t pos; (pos = lf.find("\r\n")) != std::string::npos;)
        lf.erase(pos, 1);
    CTranslationMap fromLf;
    ASSERT_TRUE(LoadTranslationFile(WriteBytes("lf.mal", lf), fromLf, false));
    EXPECT_EQ(fromLf, expected);

    CTranslationMap lower;
    // This reader folds the keys to lower case, "Å" included, but leaves the capitals of the
    // English text alone.
    ReadTranslationFile(WriteBytes("crlf2.mal", body), lower);
    EXPECT_EQ(lower.count("årets resultat"), 1u);
    EXPECT_EQ(lower["resultaträkning"], "Income statement");
}

TEST(ArdokTransFile, MissingFileWarnsAndKeepsTheMap)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // The entry put in beforehand shows that a failed load does not clear the caller's map.
    CTranslationMap map = {{"a", "b"}};
    EXPECT_FALSE(LoadTranslationFile("/nonexistent/ardoctexts.mal", map, false));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Kan inte läsa '/nonexistent/ardoctexts.mal'.");
    EXPECT_EQ(map.size(), 1u);
}

namespace
{
// The keys mix small and capital first letters on purpose, so a text can be found only under the
// other form of its first letter. The last pair shows how a map writes a line break: "@NyRad"
// matches a CR LF in the text and becomes one in the English.
CRepVisitorTranslateAllAr MakeVisitor()
{
    return CRepVisitorTranslateAllAr(false, {{"resultaträkning", "income statement"},
                                             {"Balansräkning", "Balance sheet"},
                                             {"Första raden", "First line"},
                                             {"Tredje", "Third"},
                                             {"Två@NyRadrader", "Two@NyRadlines"}});
}
} // namespace

TEST(TranslateAllAr, TranslateTextCases)
{
    // The English takes over the case of the Swedish first letter: "Resultaträkning" finds the
    // small-letter key and gives "Income statement", and "balansräkning" finds "Balansräkning" and
    // gives "balance sheet".
    const CRepVisitorTranslateAllAr visitor = MakeVisitor();
    // "Okänd" has no key, so its line comes out empty and complete is false. The case before it
    // has a truly empty line and gives the same English, so only the flag tells the two apart. A
    // text with # at both ends needs no key, whereas "#Belopp" without the closing # is looked up
    // like other text and not found.
    const struct
    {
        const char* swedish;
        // The multi-line cases with false are translated line by line; with true "Två\r\nrader" is
        // found as one key.
        bool whole;
        const char* english;
        bool complete;
    } cases[] = {
        {"Resultaträkning", true, "Income statement", true},
        {"balansräkning", true, "balance sheet", true},
        {"Två\r\nrader", true, "Two\r\nlines", true},
        {"Första raden\n\nTredje", false, "First line\r\n\r\nThird", true},
        {"Första raden\nOkänd\nTredje", false, "First line\r\n\r\nThird", false},
        {"#SUM#", false, "#SUM#", true},
        {"#enhetkr#", false, "#ENHETKRENG#", true},
        {"-#Belopp#", false, "-#Belopp#", true},
        {"#Belopp", false, "", false},
        {"  Tredje  ", false, "Third", true},
    };
    for (const auto& c : cases)
    {
        // Starting at false makes the cases that expect true fail if the call leaves the flag
        // untouched.
        bool complete = false;
        EXPECT_EQ(visitor.TranslateText(c.swedish, c.whole, &complete), c.english) << c.swedish;
        EXPECT_EQ(complete, c.complete) << c.swedish;
    }
}

namespace
{
// The first heading's alternative holds, by part index, a text with its own English after "^^", an
// unknown text without English, and a table. The second heading has only a title with English.
// This gives the tests texts of each kind: translatable, unknown with English to keep, and unknown
// without.
std::unique_ptr<CReportDoc> SampleDoc()
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    auto heading = std::make_unique<CReportRub>("Resultaträkning");
    heading->SetBilingualText("Resultaträkning^^Old heading");
    auto alt = std::make_unique<CReportAlt>("Standard");
    CRepTextValues values;
    values.text = "Första raden^^Users own English";
    alt->AddText(std::make_unique<CRepText>(values));
    CRepTextValues unknown;
    unknown.text = "Helt okänd text";
    alt->AddText(std::make_unique<CRepText>(unknown));
    auto table = std::make_unique<CRepTabell>(0);
    table->AddColumn("Tredje", RepType::kText, 40, "");
    table->AddColumn("", RepType::kAmount, 20, "");
    table->AddRow();
    table->SetCellText(0, 0, "Okänd cell");
    table->SetCellTextEnglish(0, 0, "My cell");
    table->SetCellText(1, 0, "#SUM#");
    alt->AddTable(std::move(table));
    heading->AddAlternative(std::move(alt));
    doc->AppendHeading(std::move(heading));
    auto second = std::make_unique<CReportRub>("Okänd rubrik");
    second->SetBilingualText("Okänd rubrik^^Kept heading");
    doc->AppendHeading(std::move(second));
    return doc;
}
} // namespace

TEST(TranslateAllAr, FillsTwinsAndKeepsEnglishOfUnknownTexts)
{
    auto doc = SampleDoc();
    const std::string path = WriteBytes("doc.mal",
                                        "resultatr\xE4kning\tincome statement\r\n"
                                        "F\xF6rsta raden\tFirst line\r\nTredje\tThird\r\n");
    ASSERT_TRUE(TranslateReportDoc(*doc, false, path));
    CReportRub* heading = doc->GetHeading(0);
    EXPECT_EQ(heading->GetEnglishText(), "Income statement");
    EXPECT_EQ(doc->GetHeading(1)->GetEnglishText(), "Kept heading");
    CReportAlt* alt = heading->GetActiveAlt();
    ASSERT_NE(alt, nullptr);
    // A translation that is found replaces English the user had already written.
    EXPECT_EQ(static_cast<CRepText*>(alt->GetPart(0))->GetEnglishText(), "First line");
    // Untranslatable and no English yet: the (empty) translation is stored.
    EXPECT_EQ(static_cast<CRepText*>(alt->GetPart(1))->GetEnglishText(), "");
    // The cast is unchecked and holds only because SampleDoc adds the table as the third part.
    auto* table = static_cast<CRepTabell*>(alt->GetPart(2));
    EXPECT_EQ(table->GetColumnHeading(0, false), "Third");
    EXPECT_EQ(table->GetCellTextEnglish(0, 0), "My cell");
    EXPECT_EQ(table->GetCellTextEnglish(1, 0), "#SUM#");
}

TEST(TranslateAllAr, DamagedLinesKeepTheEnglishAndAreReportedOnce)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    auto doc = SampleDoc();
    // Line 3 has no TAB (the key of the heading) and line 5 none either
    // (the key of the first text); "Tredje" has a TAB but no English after it.
    const std::string path = WriteBytes("damaged.mal", "Annan\tOther\r\n"
                                                       "\r\n"
                                                       "Resultatr\xE4kning\r\n"
                                                       "Tredje\t\r\n"
                                                       "F\xF6rsta raden\r\n");
    ASSERT_TRUE(TranslateReportDoc(*doc, false, path));
    CReportRub* heading = doc->GetHeading(0);
    EXPECT_EQ(heading->GetEnglishText(), "Old heading");
    CReportAlt* alt = heading->GetActiveAlt();
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(static_cast<CRepText*>(alt->GetPart(0))->GetEnglishText(), "Users own English");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Filen '" + path +
                                           "' har 3 rader med svensk text utan engelsk text efter en tabb; de har "
                                           "inte använts. Första felaktiga raden är rad 3: 'Resultaträkning'.");

    // The first-letter variant with an empty English is not found either.
    bool complete = true;
    const CRepVisitorTranslateAllAr visitor(false, {{"Tredje", ""}, {"tredje", ""}});
    EXPECT_EQ(visitor.TranslateText("Tredje", true, &complete), "");
    // The flag went in as true, so the call itself must have cleared it.
    EXPECT_FALSE(complete);
}

TEST(TranslateAllAr, DigitalK3ReportIsNeverTranslated)
{
    const struct
    {
        int regime;
        bool digital;
        bool translatable;
    } cases[] = {{3, true, false}, {3, false, true}, {2, true, true}, {0, false, true}};
    for (const auto& c : cases)
    {
        CNeutralReportClosing closing;
        // IsReportTranslatable takes no argument and reads the current closing, which this scope
        // sets. Being declared after the closing, the scope ends before the object it points to.
        CScopedReportClosing scope(&closing);
        closing.m_version.SetRegime(c.regime);
        closing.m_version.SetDigital(c.digital);
        EXPECT_EQ(IsReportTranslatable(), c.translatable) << c.regime << c.digital;
    }
}

TEST(TranslateAllAr, TheShippedEnglishTextFileIsFoundAndKeepsWhatItCannotTranslate)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    // The two parts are joined without a separator, so one of them has to bring it.
    const std::string path = std::string(TAMRELL_TEMPLATE_FOLDER) + kArdokTextsFileName;
    CTranslationMap map;
    ASSERT_TRUE(LoadTranslationFile(path, map, false));
    auto doc = SampleDoc();
    ASSERT_TRUE(TranslateReportDoc(*doc, false, path));
    EXPECT_TRUE(presenter.boxes.empty());
    CReportRub* heading = doc->GetHeading(0);
    // This and the last check pin what the file lacks: a usable entry for "Resultaträkning" or
    // "Första raden" would replace the English and fail the test.
    EXPECT_EQ(heading->GetEnglishText(), "Old heading");
    auto* table = static_cast<CRepTabell*>(heading->GetActiveAlt()->GetPart(2));
    EXPECT_EQ(table->GetCellTextEnglish(1, 0), "#SUM#");
    EXPECT_EQ(static_cast<CRepText*>(heading->GetActiveAlt()->GetPart(0))->GetEnglishText(), "Users own English");
}
