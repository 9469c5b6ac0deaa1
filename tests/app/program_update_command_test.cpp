#include <gtest/gtest.h>

#include <wx/menu.h>

#include "app/frame/frame_commands.h"
#include "app/main_window.h"
#include "app/program_update_command.h"
#include "closing/settings/update_allowed.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/res_string.h"

namespace
{
struct ReportingUpdater : IProgramUpdater
{
    bool Init(const std::string&, const std::string&, bool) override { return true; }
    bool CheckAutomatically(std::string&) override { return false; }
    bool StartInstaller(const std::string&) override { return false; }
    std::string GetCheckReport() const override { return "Larnex Tamrell version 2025.2 finns tillgänglig."; }
};

struct MenuEnvironment : IUpdateEnvironment
{
    bool switchedOn = true;
    bool IsUpdaterSwitchedOn() override { return switchedOn; }
    bool IsALaterYearVersionInstalled() override { return false; }
    bool IsRemoteSession() override { return false; }
    bool IsAutomationServer() override { return false; }
    bool IsDownloadServiceRunning() override { return true; }
    bool SkipStartCheck() override { return true; }
    std::string GetDownloadPageAddress() override { return {}; }
    std::unique_ptr<IProgramUpdater> CreateUpdater() override { return std::make_unique<ReportingUpdater>(); }
};
} // namespace

TEST(ProgramUpdateCommand, SitsInTheHelpMenuBeforeTheOtherUpdates)
{
    auto* window = new CMainFrame();
    wxMenuBar* bar = window->GetMenuBar();
    wxMenu* help = bar->GetMenu(static_cast<size_t>(bar->FindMenu(wxString::FromUTF8("Hjälp"))));
    size_t own = 0, viaInternet = 0;
    wxMenuItem* item = help->FindChildItem(WxCommandId(kCmdUpdateProgramVersion), &own);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "Uppdatera programversion...");
    ASSERT_NE(help->FindChildItem(WxCommandId(cmd::kUpdateViaInternet), &viaInternet), nullptr);
    EXPECT_EQ(own + 1, viaInternet);
    window->Destroy();
    windowtest::ProcessEvents();
}

TEST(ProgramUpdateCommand, ShowsTheRefusalOrTheCheckResult)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    MenuEnvironment environment;
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Larnex Tamrell version 2025.2 finns tillgänglig.");

    environment.switchedOn = false;
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, LoadResString(20590));
}
