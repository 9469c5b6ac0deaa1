/*
 * Runs the program update command against fake environments, from its place in the Help menu to
 * the dialog that offers a new version. The command asks an IUpdateEnvironment whether it may run
 * and for an updater, whose answer then decides between a message box, an installer start and an
 * offer. CScriptedPresenter catches the message boxes and an offer runner stands in for the
 * dialog, so results are read as recorded texts, offers and calls. Boxes and offers pile up within
 * a test, which is why the expected counts rise from step to step.
 */
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/frame_commands.h"
#include "app/main_window.h"
#include "app/program_update_command.h"
#include "app/update_install_dlg.h"
#include "app/version_check_updater.h"
#include "ui/frame/modal_container_dlg.h"
#include "closing/settings/update_allowed.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/value/res_string.h"

namespace
{
// Updater that finds nothing to install: CheckAutomatically returns false, which leaves the
// command the text of GetCheckReport to show.
struct ReportingUpdater : IProgramUpdater
{
    bool Init(const std::string&, const std::string&, bool) override { return true; }
    bool CheckAutomatically(std::string&) override { return false; }
    bool StartInstaller(const std::string&) override { return false; }
    std::string GetCheckReport() const override { return "Larnex Tamrell version 2025.2 finns tillgänglig."; }
};

// Answers that let the command through, with switchedOn as the one a test turns. The environments
// further down derive from it and replace CreateUpdater, so they keep the same switch.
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
    // FindChildItem writes the item's position in the menu. Both finds are asserted before the
    // positions are compared, because a position stays 0 when its item is missing.
    size_t own = 0, viaInternet = 0;
    wxMenuItem* item = help->FindChildItem(WxCommandId(kCmdUpdateProgramVersion), &own);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel().utf8_string(), "Uppdatera programversion...");
    ASSERT_NE(help->FindChildItem(WxCommandId(cmd::kUpdateViaInternet), &viaInternet), nullptr);
    EXPECT_EQ(own + 1, viaInternet);
    // Destroy() queues a top-level window for deletion; processing events afterwards lets the
    // deletion take place inside this test.
    window->Destroy();
    windowtest::ProcessEvents();
}

TEST(ProgramUpdateCommand, ShowsTheRefusalOrTheCheckResult)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    MenuEnvironment environment;
    // False is the result both for the shown report and for the refusal below, as no installer was
    // started; the box's text tells them apart.
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Larnex Tamrell version 2025.2 finns tillgänglig.");

    environment.switchedOn = false;
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].text, LoadResString(20590));
    // It sends the IT department to where the setting is: the program's ini file.
    EXPECT_NE(presenter.boxes[1].text.find("LarnexUpdateAddress i ini-filen TAMRELL.INI"), std::string::npos)
        << presenter.boxes[1].text;
    EXPECT_EQ(presenter.boxes[1].text.find("registret"), std::string::npos);
    EXPECT_EQ(presenter.boxes[1].text.find("startup.cfg"), std::string::npos);
}

namespace
{
// Updater that has an installer ready and reports it as started. Nothing is run: the path is just
// handed back.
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
// Neither override calls its base, so no real save or close takes place; the calls land in
// SFrameCalls. That record is held by reference and has to outlive the frame's use of it.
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
        // The updater would install, so the untouched close routine shows that the refused save
        // stopped the command.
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

// An update that may not be tried (the updater switched off) says why once
// and leaves the work windows as they were: nothing is saved or closed.
TEST(ProgramUpdateCommand, ARefusedUpdateClosesNoWindow)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    InstallingEnvironment environment;
    // The environment still offers an installer, so zero saves means the switch is asked before
    // the frame is touched.
    environment.switchedOn = false;
    SFrameCalls calls;
    auto* frame = new CRecordingFrame(calls);
    EXPECT_FALSE(RunProgramUpdateOnFrame(*frame, environment));
    EXPECT_EQ(calls.saves, 0);
    EXPECT_TRUE(calls.closeRoutine.empty());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, LoadResString(20590));
    frame->Destroy();
    windowtest::ProcessEvents();
}

namespace
{
// The version file from a table, no network involved.
struct VersionFileFetcher : IHttpClient
{
    std::string body;
    // Ignores the request and answers with the body it was given, so the address is never
    // contacted.
    bool Send(const SHttpRequest&, SHttpResponse& response, std::string&) override
    {
        response.body = body;
        return true;
    }
};

// Address and file are read when the updater is created, so a test can change them between two
// runs of the command.
struct VersionFileEnvironment : MenuEnvironment
{
    std::string address = "https://upd.example.se/";
    std::string file;
    std::unique_ptr<IProgramUpdater> CreateUpdater() override
    {
        auto fetcher = std::make_unique<VersionFileFetcher>();
        fetcher->body = file;
        return std::make_unique<CVersionCheckUpdater>(address, std::move(fetcher));
    }
};

// [Moduler] names the section [Program], whose Senaste value comes back as the offer's latest
// version. The text ends with a newline inside that section, so further keys can be appended to
// it.
const char* kNewVersion = "[Moduler]\n1=Program\n[Program]\nFil=tamrell2025\nSenaste=2099.1\nFrom1=1.0;tamrell.pkg\n";
} // namespace

TEST(ProgramUpdateCommand, AFoundVersionIsOfferedInTheUpdateDialog)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped(&presenter);
    std::vector<SUpdateOffer> offers;
    int answer = CLarnexUpdateInstallDlg::kIdLater;
    // Holds answer by reference: assigning to it later changes the reply to the next offer. The
    // copies in offers keep earlier offers for later checks.
    SetUpdateOfferRunner([&](const SUpdateOffer& offer) {
        offers.push_back(offer);
        return answer;
    });
    VersionFileEnvironment environment;
    environment.file = std::string(kNewVersion) + "Nyheter=Snabbare.\\nTydligare.\nLank=https://www.example.se/v\n";
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].latest, "2099.1");
    EXPECT_EQ(offers[0].news, "Snabbare.\nTydligare.");
    EXPECT_EQ(offers[0].link, "https://www.example.se/v");
    EXPECT_TRUE(presenter.boxes.empty()) << "later: nothing more";

    // "Ja, uppdatera nu" without a link: the administrator installs it.
    environment.file = kNewVersion;
    answer = CLarnexUpdateInstallDlg::kIdUpdateNow;
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[1].link, "");
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, LoadResString(20596));
    // With a link the version's page is opened.
    std::vector<std::string> opened;
    // Called directly with the first offer, since that one carries the link, and with an opener
    // that records the address and opens nothing.
    TakeUpdateOffer(offers[0], [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.example.se/v"});

    // A damaged file and an http address fail with their reason.
    environment.file = "[Moduler]\n";
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_NE(presenter.boxes[1].text.find("Versionsfilen saknar moduler."), std::string::npos);
    // The file is a good one again, so the refusal comes from the address.
    environment.address = "http://upd.example.se/";
    environment.file = kNewVersion;
    EXPECT_FALSE(RunProgramUpdateCommand(environment));
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_NE(presenter.boxes[2].text.find("ska börja med https://"), std::string::npos) << presenter.boxes[2].text;
    EXPECT_EQ(offers.size(), 2u);
    // The runner refers to locals of this test, so it is taken out before they end.
    SetUpdateOfferRunner(nullptr);
}

TEST(ProgramUpdateCommand, TheUpdateDialogShowsTheVersionItsNewsAndLink)
{
    SUpdateOffer offer{"Larnex Tamrell", "2025.1", "2099.1", "Snabbare import.\nTydligare meddelanden.",
                       "https://www.example.se/v"};
    CLarnexUpdateInstallDlg* dialog = nullptr;
    auto* container =
        CreatePageInModalContainer(nullptr, [&] { return new CLarnexUpdateInstallDlg(offer); }, dialog).release();
    ASSERT_NE(container, nullptr);
    container->Show();
    windowtest::ProcessEvents();
    // The cast gives null both for a missing id and for a control of another type, so the assert
    // covers the two.
    auto* own = dynamic_cast<wxStaticText*>(container->FindWindow(CLarnexUpdateInstallDlg::kIdOwnVersion));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetLabel().utf8_string(), "Din nuvarande version är 2025.1.");
    auto* news = dynamic_cast<wxTextCtrl*>(container->FindWindow(CLarnexUpdateInstallDlg::kIdNews));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->GetValue().utf8_string(), "Snabbare import.\nTydligare meddelanden.");
    EXPECT_TRUE(container->FindWindow(CLarnexUpdateInstallDlg::kIdLink)->IsShown());
    EXPECT_FALSE(windowtest::SaveScreenshot(container, "update_dialog_1417").empty());
    container->Destroy();
    windowtest::ProcessEvents();
}
