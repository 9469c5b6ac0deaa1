#include <gtest/gtest.h>

#include <filesystem>

#include "closing/bokf_data.h"
#include "app/main_window.h"
#include "closing/settings/app_settings.h"
#include "app/startup_window.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
class StartupWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "data").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
    }
    void TearDown() override
    {
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }

    CMainWindow* Start(CProgramStartup& startup, const std::string& closingFolder)
    {
        return startup.Run({"-sim", m_company.DataFolder(), closingFolder, "-k"}, *m_settings);
    }

    static void CloseWindow(CMainWindow* window)
    {
        EXPECT_TRUE(window->Close());
        windowtest::ProcessEvents();
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

TEST_F(StartupWindowTest, TestModeOpensTheTestCompanysClosing)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainWindow* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();

    EXPECT_EQ(startup.GetStart().mode, EStartMode::Test);
    EXPECT_EQ(startup.GetOpenResult(), 0);
    EXPECT_TRUE(GetClosing().IsOpen());
    EXPECT_TRUE(GetClosing().IsLockHeld());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), "Tamrell2025");
    EXPECT_EQ(window->GetClosingCaption(), "Testab 2025");
    EXPECT_TRUE(m_presenter.boxes.empty());
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "startup_test_company").empty());
    CloseWindow(window);
}

TEST_F(StartupWindowTest, DamagedClosingIsReportedAndTheProgramStaysUp)
{
    ASSERT_TRUE(m_company.Written());
    const fs::path record = fs::path(m_company.ClosingFolder()) / "bin" / "BlkData.bin";
    fs::resize_file(record, fs::file_size(record) / 2);

    CProgramStartup startup(false);
    CMainWindow* window = Start(startup, m_company.ClosingFolder());
    ASSERT_NE(window, nullptr);
    windowtest::ProcessEvents();

    EXPECT_NE(startup.GetOpenResult(), 0);
    EXPECT_FALSE(GetClosing().IsOpen());
    EXPECT_FALSE(GetClosing().IsLockHeld());
    EXPECT_FALSE(m_presenter.boxes.empty());
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetClosingCaption(), "");
    CloseWindow(window);
}
