/*
 * Checks the writer that builds a whole K2 template from a folder of source tables. The tool's
 * text is compared with a golden file, loaded by the report reader, and then saved and loaded
 * again to see that the saved form stays the same. Further tests cover missing sources, the
 * wrapping of long texts and the meta file whose rows are merged by key. Temporary files carry the
 * text between the steps, because the report loads and saves by path.
 */
#include "xbrl/tools/k2_template_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/file_ops.h"
#include "xbrl/tools/digital_ar_meta.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using namespace xbrl::tools;

const std::string kFolder = TAMRELL_TEST_DATA_DIR "/xbrl/k2";

class CDocIds : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        // The id is taken before the base visit, so a heading is listed before any heading that
        // visit reaches.
        ids.push_back(heading.GetDocId());
        CRepVisitorAllData::VisitRub(heading);
    }
    std::vector<std::string> ids;
};

std::string Saved(CReportCtrl& report, const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(report.SaveTemplateFile(path));
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
}

// The tool's text is the golden file, loads as a template with the
// documents of the fixture, and is written back equal by the report writer.
TEST(K2TemplateWriter, GoldenTextReadByTheReportReader)
{
    std::string out, err, golden;
    // The date is given so that the text does not depend on the day of the run; without a fixed
    // date the golden file could not be compared byte by byte.
    ASSERT_EQ(RunXbrlTool({"k2", "-d", "2026-12-28", kFolder}, out, err), 0) << err;
    ASSERT_TRUE(ReadWholeFile(TAMRELL_TEST_DATA_DIR "/xbrl/golden/k2_template.mal", golden));
    EXPECT_EQ(out, golden);

    const std::string path = testing::TempDir() + "k2_written.mal";
    ASSERT_TRUE(WriteFileAtomically(path, out));
    CReportCtrl first;
    ASSERT_TRUE(first.LoadTemplate(path));
    CDocIds ids;
    first.GetTemplateDoc()->Accept(ids);
    const std::vector<std::string> expected = {
        "_Forsattsblad", "_Innehall", "FaststallelseintygAbstract", "ForvaltningsberattelseAbstract",
        "AllmantVerksamheten", "Flerarsoversikt", "ResultatdispositionAbstract", "ForandringEgetKapital",
        "ResultatrakningAbstract", "BalansrakningAbstract", "KassaflodesanalysAbstract", "NoterAbstract",
        "Redovisningsprinciper", "NotMedelantaletAnstallda", "StalldaSakerheterTuple", "NotVarulager", "_NotRapport",
        "UnderskrifterAbstract", "_Protokoll", "_Revision", "_Konsult"};
    EXPECT_EQ(ids.ids, expected);

    const std::string once = Saved(first, testing::TempDir() + "k2_saved_once.mal");
    CReportCtrl second;
    ASSERT_TRUE(second.LoadTemplate(testing::TempDir() + "k2_saved_once.mal"));
    // Compares the second save with the first, not with the tool's own text: loading a saved
    // template and saving it again must change nothing.
    EXPECT_EQ(Saved(second, testing::TempDir() + "k2_saved_twice.mal"), once);

    // A second run gives the same bytes.
    std::string again;
    ASSERT_EQ(RunXbrlTool({"k2", "-d", "2026-12-28", kFolder}, again, err), 0);
    EXPECT_EQ(again, out);
    for (const char* file : {"k2_written.mal", "k2_saved_once.mal", "k2_saved_twice.mal"})
        std::remove((testing::TempDir() + file).c_str());
}

TEST(K2TemplateWriter, MissingOrDamagedSourcesFail)
{
    std::string text, error;
    CK2WriterOptions options;
    options.run.folder = kFolder;
    options.date = "2026-12-28";
    options.regime = 3; // the K3 notes table is not in the fixture
    EXPECT_FALSE(WriteK2DigitalTemplate(options, text, error));
    EXPECT_EQ(error, "Kan inte läsa '" + kFolder + "/DigitalMall_noter_K3.txt'.");
    // A failed run leaves the text empty, so a caller cannot take half a template for a whole one.
    EXPECT_TRUE(text.empty());

    options.regime = 2;
    options.run.k2Template2021 = true; // its meta file is not there
    EXPECT_FALSE(WriteK2DigitalTemplate(options, text, error));
    EXPECT_EQ(error, "Kan inte läsa '" + kFolder + "/Digital_AR_K2_21_Meta.txt'.");

    options.run.k2Template2021 = false;
    // Regime and version are back to the fixture's own, so the form of the date is what is left to
    // fail: it must be written like 2026-12-28.
    options.date = "28/12/2026";
    EXPECT_FALSE(WriteK2DigitalTemplate(options, text, error));
}

TEST(K2TemplateWriter, WrapText)
{
    // A text shorter than the width comes back unchanged.
    EXPECT_EQ(WrapText(std::string(49, 'a'), 50), std::string(49, 'a'));
    const std::string long120 = "Ett två tre fyra fem sex sju åtta nio tio elva tolv tretton fjorton femton sexton sjutton "
                                "arton nitton tjugo tjugoett";
    const std::string wrapped = WrapText(long120, 50);
    std::size_t start = 0, pieces = 0;
    // Walks from break to break. A break comes at a blank once the width is reached and not before
    // it, so a piece has at least 50 characters and may have more. The rest after the last break
    // can be shorter and is not measured.
    for (std::size_t at = wrapped.find("@NyRad"); at != std::string::npos; at = wrapped.find("@NyRad", start))
    {
        std::string piece = wrapped.substr(start, at - start);
        std::size_t chars = 0;
        // Counts characters, not bytes: bytes of the form 10xxxxxx continue a UTF-8 character and
        // are skipped, so "å" with its two bytes counts as one.
        for (char c : piece)
            chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_GE(chars, 50u) << piece;
        // Steps over the six characters of "@NyRad".
        start = at + 6;
        ++pieces;
    }
    EXPECT_EQ(pieces, 2u);
    EXPECT_EQ(WrapText("abc", 2), "abc"); // no blank after the width
}

TEST(DigitalArMeta, MergesAndLooksUp)
{
    DigitalArMetaFile meta;
    std::string error;
    // Blanks around a key are cut on loading, so "  K" and "K " are one key. Their rows merge
    // field by field: x with empty gives x, and empty with y gives y. For L the two equal values 1
    // stay.
    ASSERT_TRUE(meta.LoadText("Nyckel\tA\tB\n  K\tx\t\nK \t\ty\nL\t1\t2\nL\t1\t3\n", "m.txt", error)) << error;
    // Column names are looked up without case.
    EXPECT_EQ(meta.GetValue("K", "a"), "x");
    EXPECT_EQ(meta.GetValue("K", "B"), "y");
    EXPECT_EQ(meta.GetValue("K ", "B"), ""); // trailing blanks are no part of a key
    EXPECT_EQ(meta.GetValue("L", "B"), "");    // 2 and 3 merge to empty
    EXPECT_EQ(meta.GetValue("L", "C"), "");
    EXPECT_EQ(meta.GetValue("M", "A"), "");
    // Rows of one key can be merged only when they have the same number of fields; here the second
    // has two and the first three.
    EXPECT_FALSE(meta.LoadText("Nyckel\tA\tB\nK\tx\t\nK\tx\n", "m.txt", error));
    EXPECT_EQ(error, "m.txt, rad 3: raden för 'K' har inte lika många fält som den förra.");
    // Values that differ just in case count as equal, and the first spelling is kept.
    EXPECT_EQ(MergeTwoValues("Ja", "ja"), "Ja");
    // An empty line merged with a filled one stays empty, unlike an empty field, which takes the
    // other row's value.
    EXPECT_EQ(MergeTabLines("", "a"), "");
}

} // namespace
