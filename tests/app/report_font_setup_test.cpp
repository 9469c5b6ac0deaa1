/*
 * Takes the report-wide fonts from an ini file into the shared font settings, through the settings
 * dialog's button to the font dialog, and back to the file. The fixture gives the program settings
 * of its own in a temporary folder, and puts the process-wide font settings and dialog hooks back
 * to empty ones at the end. The test seeds the file, installs the setup, edits two values in the
 * font dialog and reads the file's bytes. It then resets the values in memory and installs again,
 * which stands for the next start.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "app/app_setup_dlg.h"
#include "app/app_setup_hooks.h"
#include "ui/frame/modal_container_dlg.h"
#include "app/report_font_setup.h"
#include "app/report_settings_store.h"
#include "closing/settings/app_settings.h"
#include "report/editor/ar_font_settings.h"
#include "report/editor/view/global_font_dlg.h"
#include "tests/support/window_test.h"

namespace
{
namespace fs = std::filesystem;

// The program's settings in a folder of the test's own.
class ReportFontSetupTest : public ::testing::Test
{
protected:
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    ReportFontSetupTest()
        : root(fs::temp_directory_path() / ("tamrell-report-fonts-" + std::to_string(::getpid()))),
          settings(Roots(), (root / "tamrell.ini").string(), "TRVX Tamrell")
    {
        CAppSettings::SetProgramSettings(&settings);
        GetReportFontSettings() = ArFontSettings();
    }
    ~ReportFontSetupTest() override
    {
        GetAppSetupHooks() = SAppSetupHooks();
        GetReportFontSettings() = ArFontSettings();
        // The pointer is taken back here because settings, a member, is destroyed once this body
        // has run.
        CAppSettings::SetProgramSettings(nullptr);
        fs::remove_all(root);
    }
    // Runs from the initialiser list before settings exists, so it may use nothing but root. It
    // also makes the folder, which the test's own ini file needs.
    CAppFolderRoots Roots()
    {
        fs::create_directories(root);
        CAppFolderRoots roots;
        roots.commonData = (root / "common").string() + "/";
        roots.userSettings = (root / "config").string() + "/";
        return roots;
    }
    // Reads the file itself and not the settings object, so the checks see what reached the disk.
    // A file that cannot be opened gives an empty string.
    std::string IniText() const
    {
        std::ifstream in(root / "tamrell.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Must stay ahead of settings: members are initialised in the order they are declared, and
    // settings is built from root.
    fs::path root;
    CAppSettings settings;
};

// The settings dialog's "&Årsredovisning ..." opens the report-wide fonts;
// a font changed there is in the settings file and comes back at the next start.
TEST_F(ReportFontSetupTest, TheSettingsButtonOpensTheFontsAndAChangeOutlivesTheProgram)
{
    {
        std::ofstream out(root / "tamrell.ini", std::ios::binary);
        out << "[TRVX Tamrell]\nARFontBody=Serifen\nARSizeRubrik1=15\n";
    }
    InstallReportFontSetup();
    EXPECT_EQ(GetReportFontSettings().bodyFace, "Serifen");
    EXPECT_EQ(GetReportFontSettings().heading1Size, 15);
    EXPECT_EQ(GetReportFontSettings().headingFace, "Arial"); // an absent face name
    EXPECT_EQ(GetReportFontSettings().bodySize, 10);

    CReportSettings report;
    CAppSetup* setup = nullptr;
    // release() leaves the container to the test, hence the Destroy() further down.
    auto* container = CreatePageInModalContainer(nullptr, [&] {
                          auto* made = new CAppSetup();
                          made->SetReportSettings(&report);
                          return made;
                      }, setup).release();
    ASSERT_NE(container, nullptr);
    container->Show();
    windowtest::ProcessEvents();
    auto* button = dynamic_cast<wxButton*>(setup->FindWindow(CAppSetup::kIdAnnualReport));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsEnabled());

    // In the font dialog a change is confirmed with OK.
    bool seen = false;
    std::string title;
    // Queued before the press, since the press is handled in one call and seen is checked right
    // after it. The queued work therefore has to run while the font dialog is open.
    button->CallAfter([&] {
        for (wxWindow* top : wxTopLevelWindows)
            if (auto* host = dynamic_cast<CModalContainerDlg*>(top))
                if (auto* fonts = dynamic_cast<CGlobalFontDlg*>(host->GetPage()))
                {
                    seen = true;
                    title = host->GetTitle().utf8_string();
                    EXPECT_EQ(fonts->GetFaceBox(1)->GetValue().utf8_string(), "Serifen");
                    // The box numbers of faces and sizes do not run in parallel: size box 3 ends
                    // up as ARSizeBody, while face box 1 shows the body's face and face box 2 ends
                    // up as ARFontTabell.
                    fonts->GetSizeBox(3)->ChangeValue("12");
                    fonts->GetFaceBox(2)->SetValue("Tabellfont");
                    wxWindow* ok = fonts->FindWindow(wxID_OK);
                    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                    click.SetEventObject(ok);
                    ok->ProcessWindowEvent(click);
                }
    });
    wxCommandEvent press(wxEVT_BUTTON, CAppSetup::kIdAnnualReport);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
    // The expectations in the queued call say nothing if no font dialog was found, so this one has
    // to.
    EXPECT_TRUE(seen);
    EXPECT_EQ(title, "Generella inställningar årsredovisning");
    EXPECT_EQ(GetReportFontSettings().bodySize, 12);
    const std::string ini = IniText();
    EXPECT_NE(ini.find("ARSizeBody=12"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ARFontTabell=Tabellfont"), std::string::npos) << ini;
    container->Destroy();
    windowtest::ProcessEvents();

    // The next start reads them back.
    GetReportFontSettings() = ArFontSettings();
    // The values in memory were just reset, so a body size of 12 instead of the default 10 can
    // only come from the file.
    InstallReportFontSetup();
    EXPECT_EQ(GetReportFontSettings().bodySize, 12);
    EXPECT_EQ(GetReportFontSettings().tableFace, "Tabellfont");
    // These two were seeded and not edited: saving the changes must leave them as they were.
    EXPECT_EQ(GetReportFontSettings().bodyFace, "Serifen");
    EXPECT_EQ(GetReportFontSettings().heading1Size, 15);
}
} // namespace
