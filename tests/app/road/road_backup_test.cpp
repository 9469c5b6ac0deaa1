// A backup and a restore of the test company's closing through the running
// program's menu commands and their windows, in test mode: the backup is
// taken through the backup command, the closing is opened again through the
// open dialog and changed, and the restore command's question and archive
// chooser bring the closing back. The closing's files afterwards are the
// ones the backup held, byte for byte, and every folder the commands used
// lies in the test's temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <wx/dialog.h>
#include <wx/listbox.h>

#include "app/backup/backup_environment.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "app/work_areas.h"
#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/settings/app_settings.h"
#include "sie/view/open_dlg.h"
#include "sie/view/sie_dialog_runner.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "util/file/file_dialog.h"
#include "util/file/message_box.h"

namespace fs = std::filesystem;

namespace
{
constexpr int kCmdOpen = 33061;
constexpr int kCmdBackup = 33086;
constexpr int kCmdRestore = 33087;

// Every file of a closing folder (the lock file aside) and its bytes.
std::map<std::string, std::string> ClosingFiles(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
    {
        if (!entry.is_regular_file() || entry.path().filename() == kLockFileName)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// Answers every box with its first button ("Alla företag/tamrell" for the
// restore's question) and keeps the texts; `onText` sees each text first.
class CRoadBackupPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts += request.text + "\n---\n";
        if (onText)
            onText(request.text);
        return answer ? answer(request.text) : 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts += request.text + "\n---\n";
        return 1;
    }
    std::string texts;
    std::function<void(const std::string&)> onText;
    std::function<int(const std::string&)> answer; // unset: the first button
};

// The archive chooser: answers the path the test has put in.
class CRoadArchiveChooser : public IFileDialogPresenter
{
public:
    bool ChooseFile(CFileDialogRequest& request) override
    {
        ++asked;
        request.path = answer;
        return !answer.empty();
    }
    bool ChooseFolder(const std::string&, const std::string&, std::string&) override { return false; }
    std::string answer;
    int asked = 0;
};

// Puts a chooser in place for a scope.
class CScopedChooser
{
public:
    explicit CScopedChooser(IFileDialogPresenter* chooser) : m_before(GetFileDialogPresenter())
    {
        SetFileDialogPresenter(chooser);
    }
    ~CScopedChooser() { SetFileDialogPresenter(m_before); }

private:
    IFileDialogPresenter* m_before;
};

void Menu(wxWindow* frame, int command)
{
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(frame);
    frame->ProcessWindowEvent(event);
    windowtest::ProcessEvents();
}

class RoadBackupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        // The open dialog is shown, chosen from and closed by the test.
        SetSieDialogRunner([this](wxDialog& dialog) {
            dialog.SetReturnCode(wxID_CANCEL);
            dialog.Show();
            windowtest::ProcessEvents();
            if (auto* open = windowtest::PageIn<COpenDlg>(dialog))
            {
                EXPECT_FALSE(windowtest::SaveScreenshot(&dialog, "road_backup_open_dialog").empty());
                m_openListed.clear();
                for (unsigned i = 0; i < open->GetList()->GetCount(); ++i)
                    m_openListed += open->GetList()->GetString(i).utf8_string() + ";";
                const int at = open->GetList()->FindString("Bokslut 2025");
                if (at != wxNOT_FOUND)
                {
                    open->GetList()->SetSelection(at);
                    open->RunOpen();
                }
            }
            const int code = dialog.GetReturnCode();
            dialog.Hide();
            return code;
        });
    }
    void TearDown() override
    {
        SetSieDialogRunner({});
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CRoadBackupPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CRoadArchiveChooser m_chooser;
    CScopedChooser m_scopedChooser{&m_chooser};
    std::string m_openListed;
};

TEST_F(RoadBackupTest, ARestoreThroughTheMenuBringsBackTheClosingTheBackupTook)
{
    CProgramStartup startup(false);
    startup.SetBeforeWindow([] {
        CWorkRegistry::Get().Clear();
        RegisterWorkAreas();
    });
    CMainFrame* frame = startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
    ASSERT_NE(frame, nullptr);
    windowtest::ProcessEvents();
    ASSERT_EQ(startup.GetOpenResult(), 0) << m_presenter.texts;
    EXPECT_EQ(frame->GetClosingCaption(), "Testab 2025");

    // The commands ask for the program's settings: they are the ones it started with,
    // and their folders are the test's own.
    ASSERT_EQ(&CAppSettings::Get(), m_settings.get());
    const CBackupEnvironment environment = CBackupEnvironment::FromSettings(CAppSettings::Get());
    EXPECT_FALSE(environment.standAlone);
    EXPECT_EQ(environment.clientCompanyFolder, m_company.CompanyFolder());
    EXPECT_EQ(environment.clientCompanyKey, "556677-8899");
    EXPECT_EQ(environment.autoBackupBase, (m_company.Root() / "common").string() + "/");
    EXPECT_EQ(GetClosing().m_shareText, "1000 aktier");

    // The backup: the closing is saved and closed, the archive written where chosen.
    const fs::path archive = m_company.Root() / "kopior" / "Testab.PBU";
    fs::create_directories(archive.parent_path());
    m_chooser.answer = archive.string();
    Menu(frame, kCmdBackup);
    EXPECT_EQ(m_chooser.asked, 1);
    ASSERT_TRUE(fs::exists(archive)) << m_presenter.texts;
    // The archive's folder is remembered in the program's settings.
    EXPECT_EQ(m_settings->GetSettingString("BackupPath"), archive.parent_path().string() + "/");
    EXPECT_FALSE(GetClosing().IsOpen());
    const std::map<std::string, std::string> backedUp = ClosingFiles(m_company.ClosingFolder());
    ASSERT_TRUE(backedUp.count("bin/BlkData.bin")) << m_presenter.texts;
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "road_backup_1_backed_up").empty());

    // Opened again through the open dialog, which lists the company's closings.
    Menu(frame, kCmdOpen);
    EXPECT_EQ(m_openListed, "Bokslut 2025;");
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.texts;
    GetClosing().m_shareText = "2500 aktier";
    GetClosing().SetModified(true);

    // The restore saves and closes the changed closing before it asks; the
    // question is answered "all", the chooser names the archive.
    bool changedOnDisk = false;
    m_presenter.onText = [&](const std::string& text) {
        if (text.find("återställas") != std::string::npos)
            changedOnDisk = ClosingFiles(m_company.ClosingFolder()) != backedUp;
    };
    m_chooser.asked = 0;
    Menu(frame, kCmdRestore);
    m_presenter.onText = nullptr;
    EXPECT_EQ(m_chooser.asked, 1);
    EXPECT_TRUE(changedOnDisk) << m_presenter.texts;
    EXPECT_FALSE(GetClosing().IsOpen());

    // The closing's files are the backup's again, and nothing else came in.
    EXPECT_EQ(ClosingFiles(m_company.ClosingFolder()), backedUp) << m_presenter.texts;
    std::vector<std::string> closings;
    // (The company's SIE folder beside the closings is no closing.)
    for (const auto& entry : fs::directory_iterator(m_company.DataFolder()))
        if (entry.path().filename() != "SIE-Lager")
            closings.push_back(entry.path().filename().string());
    EXPECT_EQ(closings, std::vector<std::string>{"Bokslut 2025"});
    // The safety backup of the changed closing lies below the test's program data.
    bool safetyCopy = false;
    for (const auto& entry : fs::recursive_directory_iterator(m_company.Root() / "common"))
        safetyCopy = safetyCopy || entry.path().extension() == ".PBU";
    EXPECT_TRUE(safetyCopy);

    // The closing that was there is named before it is replaced, also when
    // everything is restored.
    const std::string exists = "Tamrellet 'Bokslut 2025' för bolaget '";
    const auto asked = m_presenter.texts.find(exists);
    ASSERT_NE(asked, std::string::npos) << m_presenter.texts;
    EXPECT_NE(m_presenter.texts.find("finns redan. Vid återställning kommer ändrad data att gå förlorad. Fortsätt "
                                     "ändå?",
                                     asked),
              std::string::npos)
        << m_presenter.texts;

    Menu(frame, kCmdOpen);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.texts;
    EXPECT_EQ(GetClosing().m_shareText, "1000 aktier");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "road_backup_2_restored").empty());

    // "Nej" to that question keeps the closing as it is.
    GetClosing().m_shareText = "3000 aktier";
    GetClosing().SetModified(true);
    m_presenter.answer = [](const std::string& text) { return text.find("finns redan") != std::string::npos ? 2 : 1; };
    Menu(frame, kCmdRestore);
    m_presenter.answer = nullptr;
    Menu(frame, kCmdOpen);
    ASSERT_TRUE(GetClosing().IsOpen()) << m_presenter.texts;
    EXPECT_EQ(GetClosing().m_shareText, "3000 aktier");

    CProgramStartup::CloseOpenClosing();
    frame->Destroy();
    windowtest::ProcessEvents();
}

TEST_F(RoadBackupTest, TheProgramsSettingsAreTheStartsUntilItEnds)
{
    {
        CProgramStartup startup(false);
        CMainFrame* frame = startup.Run({"-sim", m_company.DataFolder(), "-k"}, *m_settings);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(&CAppSettings::Get(), m_settings.get());
        EXPECT_EQ(CAppSettings::Get().GetCompanyFolder(), m_company.CompanyFolder());
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    EXPECT_NE(&CAppSettings::Get(), m_settings.get());
}
} // namespace
