/*
 * Exports a small annual report to RTF files in a temporary folder and checks the language, the
 * font table, the form of tables and how the outcome is told. The fixture builds a heading with
 * one paragraph in Swedish and English, and a scripted presenter collects the message boxes. An
 * outcome can show in the return value, the error text and the boxes, and the tests pin down which
 * of them is used when. The table test also changes the environment and the shared settings, and
 * puts them back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>

#include "app/report_settings_store.h"
#include "app/report_text_export.h"
#include "report/print/visitor/annual_report_printable.h"
#include "tests/report/print/visitor/report_fixture.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/ini_file.h"

using namespace report_fixture;

namespace
{
class ReportTextExportTest : public ::testing::Test
{
protected:
    ReportTextExportTest() : m_rules(2, -1, false)
    {
        CReportRub& directors = m_report.Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, "S0100");
        CTestReport::Text(directors, "Verksamheten bedrivs i Växjö.", "The company operates in Växjö.");
        // The source holds pointers, so the report and the fields are declared before it and
        // outlive it. What a test adds to m_report later is therefore exported too.
        m_source.report = &m_report;
        m_source.fields = &m_fields;
        m_folder = TempFolder("text_export");
    }
    ~ReportTextExportTest() override { std::filesystem::remove_all(m_folder); }
    std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    CScopedRules m_rules;
    CTestReport m_report;
    CArFieldMan m_fields;
    CAnnualReportPrintSource m_source;
    std::filesystem::path m_folder;
    CScriptedPresenter m_presenter;
    // Declared after m_presenter, so it is destroyed first, while the presenter it points to still
    // exists.
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

// A report in Swedish or English goes whole into the file; the message says
// it is done and that pictures stay behind. The installed fonts are in the
// file's font table.
TEST_F(ReportTextExportTest, TheReportIsWrittenInItsLanguageWithTheInstalledFonts)
{
    for (const bool swedish : {true, false})
    {
        SCOPED_TRACE(swedish);
        // The presenter collects boxes over both rounds; without this the second round would count
        // two.
        m_presenter.boxes.clear();
        const std::string path = (m_folder / (swedish ? "sv.rtf" : "en.rtf")).string();
        // Starts with a text, so the check below shows that a successful export empties the
        // string.
        std::string error = "old";
        // The flag just before the font list stands for the automation server. It is false here,
        // so a message box is expected.
        ASSERT_TRUE(ExportAnnualReportDocuments(&m_source, "Testab", "556677-8899", path, error, true, swedish, false,
                                                {"Times New Roman", "DejaVu Sans", "Arial"}));
        EXPECT_TRUE(error.empty());
        const std::string rtf = Read(path);
        // A search with rfind from position 0 can match only at the very start of the file.
        EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
        EXPECT_NE(rtf.find("DejaVu Sans"), std::string::npos);
        const std::string text = RtfPlainText(rtf);
        EXPECT_NE(text.find(swedish ? "Verksamheten bedrivs" : "The company operates"), std::string::npos) << text;
        // The other language must be absent, or a file holding both would pass.
        EXPECT_EQ(text.find(swedish ? "The company operates" : "Verksamheten bedrivs"), std::string::npos) << text;
        ASSERT_EQ(m_presenter.boxes.size(), 1u);
        EXPECT_EQ(m_presenter.boxes[0].text, "Export av årsredovisningshandlingar är klar.\r\nTänk på att vid export "
                                             "till textfil förs inga bilder över.");
    }
}

// Failures: no report gives the text for the caller; a file that cannot be
// made is a message, or for the automation server the error text alone.
// The automation server never sees a message, also not on success.
TEST_F(ReportTextExportTest, FailuresAreToldToTheUserOrToTheAutomationServer)
{
    std::string error;
    // No box comes here although the automation flag is false: a missing report is told through
    // the error text alone, unlike the file that cannot be made below.
    EXPECT_FALSE(ExportAnnualReportDocuments(nullptr, "Testab", "", (m_folder / "a.rtf").string(), error, true, true,
                                             false, {}));
    EXPECT_EQ(error, "Årsredovisningshandlingarna har inte skapats i detta företag ännu.");
    EXPECT_TRUE(m_presenter.boxes.empty());

    // The folder "saknas" is not created, so no file can be opened in it.
    const std::string missing = (m_folder / "saknas" / "a.rtf").string();
    EXPECT_FALSE(ExportAnnualReportDocuments(&m_source, "Testab", "", missing, error, true, true, false, {}));
    ASSERT_EQ(m_presenter.boxes.size(), 1u);
    EXPECT_EQ(m_presenter.boxes[0].text, "Kan ej skapa '" + missing + "'.");
    // The string still held the text of the first call, so the export must have emptied it when it
    // showed the box.
    EXPECT_TRUE(error.empty());

    m_presenter.boxes.clear();
    // The same failure with the automation flag set: the text moves from the box to the string.
    EXPECT_FALSE(ExportAnnualReportDocuments(&m_source, "Testab", "", missing, error, true, true, true, {}));
    EXPECT_EQ(error, "Kan ej skapa '" + missing + "'.");
    EXPECT_TRUE(ExportAnnualReportDocuments(&m_source, "", "", (m_folder / "b.rtf").string(), error, true, true, true,
                                            {}));
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
}

// "RTFTable" in the program's settings file: on (the default) a report's
// table is written as table rows, off as tabbed lines.
TEST_F(ReportTextExportTest, TheRtfTableSettingDecidesWhetherTablesAreTableRows)
{
    CReportRub& notes = m_report.Heading("Noter", "Noter", 1, "S0200");
    CTestReport::Table(notes, {"", "2025"}, {{"Hyror", "12000"}, {"Löner", "30000"}});
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // Copied, since the pointer from getenv may not hold after setenv. The pointer itself is used
    // later only to tell an unset variable from an empty one.
    const std::string saved = previous ? previous : "";
    // Turns the user's configuration folder to the test's own, so the settings written below stay
    // out of the real one and go away with the folder.
    setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    const CReportSettings before = GetReportSettings();
    // Off comes first: on is the default, so it is the off round that shows the file's value was
    // read.
    for (const bool tables : {false, true})
    {
        SCOPED_TRACE(tables);
        // The user's settings file as the program reads it at start.
        ASSERT_TRUE(IniWriteInt(kAppIniSection, "RTFTable", tables ? 1 : 0, kAppIniFile));
        // The export takes no settings as an argument, so the value goes from the file into the
        // shared settings and is then applied, in this order, before each export.
        GetReportSettings().Load();
        ApplyPrintSettings();

        const std::string path = (m_folder / (tables ? "rows.rtf" : "tabs.rtf")).string();
        std::string error;
        ASSERT_TRUE(ExportAnnualReportDocuments(&m_source, "Testab", "556677-8899", path, error, true, true, false,
                                                {"Arial"}));
        const std::string rtf = Read(path);
        EXPECT_NE(RtfPlainText(rtf).find("Hyror"), std::string::npos);
        // "\trowd" begins a table row in RTF. The comparison works both ways: with the setting on
        // there must be one, with it off none.
        EXPECT_EQ(rtf.find("\\trowd") != std::string::npos, tables);
    }
    // The shared settings are applied again after they are put back, so that later tests do not
    // print with the last round's value.
    GetReportSettings() = before;
    ApplyPrintSettings();
    if (previous)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}
