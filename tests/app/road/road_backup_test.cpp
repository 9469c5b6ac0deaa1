// The backup and restore commands of the running program work on the
// settings the program started with: every folder they use lies in the
// temporary folder those settings name, never in the machine's own folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/backup/backup_environment.h"
#include "app/frame/work_registry.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "app/work_areas.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "util/file/message_box.h"

namespace fs = std::filesystem;

namespace
{
// Answers every box with its first button and keeps the texts.
class CBackupPresenter : public IMessagePresenter
{
public:
    void Beep() override {}
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        texts += request.text + "\n---\n";
        return 1;
    }
    int ShowTextDialog(const CTextDialogRequest& request) override
    {
        texts += request.text + "\n---\n";
        return 1;
    }
    std::string texts;
};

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
    }
    void TearDown() override
    {
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CBackupPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};

TEST_F(RoadBackupTest, BackupAndRestoreWorkOnTheSettingsTheProgramStartedWith)
{
    {
        CProgramStartup startup(false);
        startup.SetBeforeWindow([] {
            CWorkRegistry::Get().Clear();
            RegisterWorkAreas();
        });
        CMainFrame* frame =
            startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        ASSERT_NE(frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_EQ(startup.GetOpenResult(), 0) << m_presenter.texts;
        // The commands ask for the program's settings: they are the test's.
        ASSERT_EQ(&CAppSettings::Get(), m_settings.get());
        const CBackupEnvironment environment = CBackupEnvironment::FromSettings(CAppSettings::Get());
        // Automatic backups (the one made before a restore) lie below the
        // program data folder of these settings.
        EXPECT_EQ(environment.autoBackupBase, (m_company.Root() / "common").string() + "/");
        // The client company's folders come from the start data of the same settings.
        EXPECT_FALSE(environment.standAlone);
        EXPECT_EQ(environment.clientCompanyFolder, m_settings->GetCompanyFolder());
        CProgramStartup::CloseOpenClosing();
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    // Once the start is over the program-wide settings are the default ones again.
    EXPECT_NE(&CAppSettings::Get(), m_settings.get());
}
} // namespace
