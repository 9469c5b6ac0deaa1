#include <gtest/gtest.h>

#include <wx/menu.h>

#include "ui/frame/frame_commands.h"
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

namespace
{
struct InstallingUpdater : ReportingUpdater
{
    bool CheckAutomatically(std::string& installer) override
    {
        installer = "/tmp/setup.run";
        return true;
    }
    bool StartInstaller(const std::string&) override { return true; }
};

struct InstallingEnvironment : MenuEnvironment
{
    std::unique_ptr<IProgramUpdater> CreateUpdater() override { return std::make_unique<InstallingUpdater>(); }
};

// A main window that records its save and its close routine.
struct SFrameCalls
{
    bool saveAgrees = true;
    int saves = 0;
    std::vector<bool> closeRoutine; // skipClientManagerQuestion of each call
};
class CRecordingFrame : public CAppMainFrame
{
public:
    explicit CRecordingFrame(SFrameCalls& calls) : CAppMainFrame("Tamrell2025"), m_calls(calls) {}
    bool SaveBeforeWindowClose() override
    {
        ++m_calls.saves;
        return m_calls.saveAgrees;
    }
    bool CloseProgram(bool skip) override
    {
        m_calls.closeRoutine.push_back(skip);
        return true;
    }

private:
    SFrameCalls& m_calls;
};
} // namespace

// The update saves first; a started installer ends the program through the
// close routine (without the client-manager question); a refused save
// updates nothing.
TEST(ProgramUpdateCommand, SavesFirstAndEndsThroughTheCloseRoutine)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    InstallingEnvironment environment;
    {
        SFrameCalls calls;
        calls.saveAgrees = false;
        auto* frame = new CRecordingFrame(calls);
        EXPECT_FALSE(RunProgramUpdateOnFrame(*frame, environment));
        EXPECT_EQ(calls.saves, 1);
        EXPECT_TRUE(calls.closeRoutine.empty());
        frame->Destroy();
        windowtest::ProcessEvents();
    }
    SFrameCalls calls;
    auto* frame = new CRecordingFrame(calls);
    EXPECT_TRUE(RunProgramUpdateOnFrame(*frame, environment));
    EXPECT_EQ(calls.saves, 1);
    EXPECT_EQ(calls.closeRoutine, std::vector<bool>{true});
    windowtest::ProcessEvents();
    EXPECT_TRUE(presenter.boxes.empty());
}
