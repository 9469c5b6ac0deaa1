/*
 * Builds the K3 template text from the fixture folder, compares it with a golden file and feeds it
 * to the report reader to show that it loads. Further tests look for single rows worked out by
 * hand and check that a missing source file stops the build with an error naming it. The build
 * takes its date as an argument, which keeps the output repeatable. Files are written to the
 * test's temporary folder and removed at the end.
 */
#include "xbrl/tools/k3_template_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "report/ctrl/report_ctrl.h"
#include "report/model/rep_visitor.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"
#include "util/file/file_ops.h"
#include "xbrl/tools/xbrl_tool_run.h"

namespace {

using namespace xbrl::tools;

const std::string kFolder = TAMRELL_TEST_DATA_DIR "/xbrl/k3";

// Collects document ids while the report's headings are visited. Each id is stored before the base
// class handles the heading, so an outer heading comes ahead of whatever that call visits in turn.
class CDocIds : public CRepVisitorAllData
{
public:
    void VisitRub(CReportRub& heading) override
    {
        ids.push_back(heading.GetDocId());
        CRepVisitorAllData::VisitRub(heading);
    }
    std::vector<std::string> ids;
};

// Saves the report as a template and returns the bytes read back. It uses EXPECT because the
// ASSERT macros of GoogleTest only work in functions returning void.
std::string Saved(CReportCtrl& report, const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(report.SaveTemplateFile(path));
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
}

// The tool's text is the golden file, loads as a template with the fixture's
// documents (the own note "_EgenNot1" skipped by its exact name, "EgenNot1"
// written, the cover page left to its section), and is written back equal.
TEST(K3TemplateWriter, GoldenTextReadByTheReportReader)
{
    std::string out, err, golden;
    // The date is fixed by -d so that the text can be compared byte for byte with a stored file.
    ASSERT_EQ(RunXbrlTool({"k3", "-d", "2026-12-28", kFolder}, out, err), 0) << err;
    ASSERT_TRUE(ReadWholeFile(TAMRELL_TEST_DATA_DIR "/xbrl/golden/k3_template.mal", golden));
    EXPECT_EQ(out, golden);

    const std::string path = testing::TempDir() + "k3_written.mal";
    // The report reader loads from a path, so the text has to go to disk first.
    ASSERT_TRUE(WriteFileAtomically(path, out));
    CReportCtrl first;
    ASSERT_TRUE(first.LoadTemplate(path));
    CDocIds ids;
    first.GetTemplateDoc()->Accept(ids);
    // The order matters as well as the names: this is the sequence in which the visitor meets the
    // headings.
    const std::vector<std::string> expected = {
        "_Forsattsblad", "_Faststallelseintyg", "ForvaltningsberattelseAbstract", "BalansrakningAbstract",
        "NotOvrigaAvsattningar", "RedovisningsprinciperIntakterTjansteEntreprenaduppdrag", "EgenNot1", "Table_Kassa",
        "ErsattningRevisorerTuple", "NotBank", "_Arsstamma", "_Rapport", "_FarRapport"};
    EXPECT_EQ(ids.ids, expected);

    // The report is saved, loaded and saved again, and the two saved files are compared with each
    // other. This shows that loading a saved template loses nothing that saving writes.
    const std::string once = Saved(first, testing::TempDir() + "k3_saved_once.mal");
    CReportCtrl second;
    ASSERT_TRUE(second.LoadTemplate(testing::TempDir() + "k3_saved_once.mal"));
    EXPECT_EQ(Saved(second, testing::TempDir() + "k3_saved_twice.mal"), once);

    std::string again;
    // A second run with the same date must repeat the first one exactly, so no state may carry
    // over between runs.
    ASSERT_EQ(RunXbrlTool({"k3", "-d", "2026-12-28", kFolder}, again, err), 0);
    EXPECT_EQ(again, out);
    for (const char* file : {"k3_written.mal", "k3_saved_once.mal", "k3_saved_twice.mal"})
        std::remove((testing::TempDir() + file).c_str());
}

// Rows and texts worked out by hand from the fixture's plan and XML.
TEST(K3TemplateWriter, GeneratedRowsAndTexts)
{
    // After the folder and date come three flags: the K3 2021 template, the K2 2021 template, and
    // a plain listing in place of the template.
    std::string text, error;
    ASSERT_TRUE(BuildK3DigitalTemplate(kFolder, "2026-12-28", false, false, false, text, error)) << error;
    // Fragments searched for anywhere in the text, so their order here has no meaning. Backslashes
    // and quotes are doubled up for C++; the first one begins \RAD \ELEMENTNAMN
    // "KassaBank_Ingaende" in the template.
    const char* expected[] = {
        // Opening balance: previous-year mark in the current year, nothing in the previous year.
        "\\RAD \\ELEMENTNAMN \"KassaBank_Ingaende\"  \"Vid årets början\" \"#BF1930..1931,19300#\" \"\"",
        // Reversed sign, personnel-or-reversed "!" and the label's "-", in that order.
        "\"Årets avskrivningar\" \"-#B!-3000..8899,8999#\" \"-#BF!-3000..8899,8999#\"",
        "\\RAD \\INGÅREJISUMMA \\KOPPLINGSREF \"MedAnst\" \\ELEMENTNAMN \"MedelantaletAnstallda\"",
        "\\RAD \\ELEMENTNAMN \"KassaBank_Utgaende\"  \"Summa\" \"#SUM#\" \"#SUM#\"",
        // The member column gets no column and no cells.
        "\\KOLUMN \\BELOPP \"#AKTÅRRR#\" \\KKOLUMNBREDD \"15\" \\TUPLEKOLUMNELEMENTNAMN \"RevisorArvode\" \\ARINFO \"A\"",
        "\\RAD \"\" \"\" \r\n\\RAD \"\" \"\" \r\n\\RAD \"\" \"\" \r\n",
        "\\RUB2 \"Not Varulager\" \"Not Varulager\" \\NOTDEF  \\DEFAULT \"ÅR 1931\" \\DOCID \"NotBank\"",
        "\\ALT \"Rex-Svensk\"",
        "\\ALT \"Fast pris - färdigställandemetoden\"\r\n\\BRÖDTEXT\r\nUppdragsinkomster",
        "successiv vinstavräkning).\r\nFärdigställandegraden",
    };
    for (const char* part : expected)
        EXPECT_NE(text.find(part), std::string::npos) << part;
    // The text must run on after this sentence, as the last fragment above shows; a quote directly
    // after the full stop would mean that it had been cut there.
    EXPECT_EQ(text.find("avräkning).\""), std::string::npos);
    // The leading underscore matters: the note EgenNot1 without it is still written.
    EXPECT_EQ(text.find("_EgenNot1"), std::string::npos);
    EXPECT_EQ(text.find("NotForsattsblad"), std::string::npos);

    ASSERT_TRUE(BuildK3DigitalTemplate(kFolder, "2026-12-28", false, false, true, text, error)) << error;
    // The listing replaces whatever text held before. Each line has four fields parted by tabs,
    // and CR LF stands between the lines but not after the last.
    EXPECT_EQ(text, "ForvaltningsberattelseAbstract\tForvaltningsberattelseAbstract\tFörvaltningsberättelse\t"
                    "Förvaltningsberättelsen\r\nTable_Kassa\tKassaBank\tKassa och bank\tBanktillgodohavanden");
}

TEST(K3TemplateWriter, MissingSourcesFailByName)
{
    // A marker that no build may touch: it is compared at the end, after four failed attempts.
    std::string text = "kvar", error;
    EXPECT_FALSE(BuildK3DigitalTemplate(kFolder, "2026-12-28", true, false, false, text, error));
    EXPECT_NE(error.find("Template-K3(2021-10-31)-2.0.xml"), std::string::npos) << error;
    // The K2 2021 mode reads its own XML file, whatever the K3 flag.
    EXPECT_FALSE(BuildK3DigitalTemplate(kFolder, "2026-12-28", true, true, false, text, error));
    EXPECT_NE(error.find("Template-K2(2021-10-31)-1.0.xml"), std::string::npos) << error;

    // Every source but the section file: the run fails instead of writing
    // "Filen hittades inte." into the template.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "k3_no_sections";
    std::filesystem::create_directories(folder);
    // Copies what the build needs except the section file, so that file is the only one the error
    // can name.
    for (const char* file : {"Template-K3.xml", "Digital_AR_K3_Meta.txt", "Digital_AR_K3_Koncern.txt",
                             "Reference account plan_Aktiebolag_SE_2020 - Reference account plan.tsv"})
        std::filesystem::copy_file(kFolder + "/" + file, folder / file,
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(BuildK3DigitalTemplate(folder.string(), "2026-12-28", false, false, false, text, error));
    EXPECT_NE(error.find("TemplateK3Digital.txt"), std::string::npos) << error;
    // Now the roles are swapped: the metadata file goes and the section file comes in, leaving a
    // different single source missing.
    std::filesystem::remove(folder / "Digital_AR_K3_Meta.txt");
    std::filesystem::copy_file(kFolder + "/TemplateK3Digital.txt", folder / "TemplateK3Digital.txt");
    EXPECT_FALSE(BuildK3DigitalTemplate(folder.string(), "2026-12-28", false, false, false, text, error));
    EXPECT_NE(error.find("Digital_AR_K3_Meta.txt"), std::string::npos) << error;
    // Output is handed over only on success, so the marker has survived each of the failures.
    EXPECT_EQ(text, "kvar");
    std::filesystem::remove_all(folder);
}

} // namespace
