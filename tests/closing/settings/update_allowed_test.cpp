/*
 * Exercises the update decision against scripted facts, then the sources those facts come from.
 * The fake environment answers each question and records the order; the fake updater it creates
 * records what RunProgramUpdate hands over, so the tests see both the result and how far the run
 * got. Message boxes end up in a scripted presenter instead of on the screen. The later tests use
 * real folders, environment variables and an ini file under the temporary directory, and put back
 * or remove what they changed.
 */
#include "closing/settings/update_allowed.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "closing/settings/app_settings.h"
#include "tests/util/file/scripted_presenter.h"
#include "util/file/ini_file.h"
#include "util/file/log_file.h"
#include "util/value/res_string.h"

namespace
{
namespace fs = std::filesystem;

// Stands in for the real updater: the answer fields are set before a run, and the arguments of
// Init and StartInstaller are kept for checking afterwards. An empty startedInstaller therefore
// means that no installer was started.
struct FakeUpdater : IProgramUpdater
{
    bool initAnswer = true;
    bool prepared = false;
    bool startAnswer = true;
    std::string productNumber;
    std::string versionText;
    bool initAtStartup = false;
    std::string startedInstaller;

    bool Init(const std::string& product, const std::string& version, bool atStartup) override
    {
        productNumber = product;
        versionText = version;
        initAtStartup = atStartup;
        return initAnswer;
    }
    bool CheckAutomatically(std::string& installerPath) override
    {
        // The caller's string is written only when something is prepared, so a false answer leaves
        // it as it was.
        if (prepared)
            installerPath = "/tmp/installer";
        return prepared;
    }
    bool StartInstaller(const std::string& installerPath) override
    {
        startedInstaller = installerPath;
        return startAnswer;
    }
    std::string GetCheckReport() const override { return {}; }
};

// Every fact switched to "update possible"; tests turn single ones.
struct FakeEnvironment : IUpdateEnvironment
{
    bool switchedOn = true;
    bool laterYear = false;
    bool remote = false;
    bool automation = false;
    bool serviceRunning = true;
    bool skipStartCheck = false;
    std::string page = "https://dl.example/get?a=1&b=2";
    // Names of the facts in the order they were asked. The page address and CreateUpdater do not
    // pass through Ask and so leave no entry here.
    std::vector<std::string> asked;
    int creations = 0;
    // Does not own the updater: CreateUpdater gives the ownership away, so this pointer is valid
    // only while the receiver keeps the object alive.
    FakeUpdater* lastUpdater = nullptr;
    // Copied for every new updater. A change made here reaches the next run, not an updater that
    // has already been created.
    FakeUpdater updaterTemplate;

    bool Ask(const char* what, bool answer)
    {
        asked.push_back(what);
        return answer;
    }
    bool IsUpdaterSwitchedOn() override { return Ask("switch", switchedOn); }
    bool IsALaterYearVersionInstalled() override { return Ask("later", laterYear); }
    bool IsRemoteSession() override { return Ask("remote", remote); }
    bool IsAutomationServer() override { return Ask("automation", automation); }
    bool IsDownloadServiceRunning() override { return Ask("service", serviceRunning); }
    bool SkipStartCheck() override { return Ask("skip", skipStartCheck); }
    std::string GetDownloadPageAddress() override { return page; }
    std::unique_ptr<IProgramUpdater> CreateUpdater() override
    {
        ++creations;
        auto updater = std::make_unique<FakeUpdater>(updaterTemplate);
        lastUpdater = updater.get();
        return updater;
    }
};

// m_scoped takes the address of m_presenter, so it must be declared after it; members are
// destroyed in reverse order, and the presenter then outlives the scope that refers to it.
class UpdateAllowedTest : public ::testing::Test
{
protected:
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
};
} // namespace

TEST_F(UpdateAllowedTest, FirstReasonAgainstIsShownFromTheMenuOnly)
{
    struct Case
    {
        const char* name;
        // The lambdas below capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*set)(FakeEnvironment&);
        int messageId; // 0: silent refusal
    };
    // All cases but the last set a later reason as well, so the outcome proves which one is found
    // first. With laterYear and remote both true the refusal stays silent, although remote alone
    // would show 20591.
    const Case cases[] = {
        {"switched off (and everything else against)",
         [](FakeEnvironment& e) { e.switchedOn = false, e.laterYear = e.remote = e.automation = true, e.serviceRunning = false; },
         20590},
        {"later year", [](FakeEnvironment& e) { e.laterYear = e.remote = true; }, 0},
        {"remote session with the service off too", [](FakeEnvironment& e) { e.remote = true, e.serviceRunning = false; },
         20591},
        {"automation server", [](FakeEnvironment& e) { e.automation = true, e.serviceRunning = false; }, 0},
        {"download service off", [](FakeEnvironment& e) { e.serviceRunning = false; }, 20592},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (bool atStartup : {false, true})
        {
            // The presenter lives through the whole test, so what the previous pass left must be
            // cleared, or the count of one box below would fail.
            m_presenter.boxes.clear();
            m_presenter.beeps = 0;
            FakeEnvironment environment;
            c.set(environment);
            EXPECT_FALSE(IsUpdateAllowed(atStartup, environment));
            // A refusal at startup never opens a box, whatever the reason; from the menu the later
            // year and the automation server are silent too.
            if (atStartup || c.messageId == 0)
            {
                EXPECT_TRUE(m_presenter.boxes.empty());
                continue;
            }
            // Must be an ASSERT, since the lines below index the first box.
            ASSERT_EQ(m_presenter.boxes.size(), 1u);
            EXPECT_EQ(m_presenter.boxes[0].iconKind, kIconInformation);
            EXPECT_EQ(m_presenter.beeps, 1);
            // This text is built around the page address; the other reasons show their resource
            // string unchanged.
            if (c.messageId == 20591)
                EXPECT_EQ(m_presenter.boxes[0].text, MakeRemoteSessionMessage(environment.page));
            else
                EXPECT_EQ(m_presenter.boxes[0].text, LoadResString(c.messageId));
        }
    }
}

TEST_F(UpdateAllowedTest, FactsAreAskedInOrderUntilOneDecides)
{
    FakeEnvironment environment;
    environment.remote = true;
    EXPECT_FALSE(IsUpdateAllowed(true, environment));
    // Remote is the third question and decides, so neither automation nor the download service is
    // asked about.
    EXPECT_EQ(environment.asked, (std::vector<std::string>{"switch", "later", "remote"}));

    FakeEnvironment off;
    off.switchedOn = false;
    EXPECT_FALSE(IsUpdateAllowed(false, off));
    // The folder scan is not made for a switched-off updater.
    EXPECT_EQ(off.asked, (std::vector<std::string>{"switch"}));
}

TEST_F(UpdateAllowedTest, RemoteSessionMessageCarriesTheLinkMarkup)
{
    const std::string text = MakeRemoteSessionMessage("https://dl.example/get?a=1&b=2");
    // A plain colon ends the address and begins the visible text, so the colon inside the address
    // is replaced by the byte 1 and each & is doubled. The one in front of "Du laddar" stays as
    // the separator.
    EXPECT_NE(text.find("{PLhttps\x01//dl.example/get?a=1&&b=2:Du laddar ner den nya versionen här}"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(text.rfind("'Uppdatera programversion' fungerar inte om man kör via fjärrskrivbord/Terminal Server.\n\n", 0),
              0u);
    // The literal is split because b and c are hex digits: written together, \x01b would be read
    // as the single byte 0x1b.
    EXPECT_EQ(EscapeLinkAddress("a:b::c&&d"), "a\x01" "b\x01\x01" "c&&&&d");
    EXPECT_EQ(EscapeLinkAddress(""), "");
}

TEST_F(UpdateAllowedTest, SkipStartCheckCreatesNoUpdaterAtStartup)
{
    FakeEnvironment environment;
    environment.skipStartCheck = true;
    EXPECT_EQ(RunProgramUpdate(true, environment).result, EUpdateRun::kNotAllowed);
    EXPECT_EQ(environment.creations, 0);
    // The menu does not ask the setting.
    EXPECT_EQ(RunProgramUpdate(false, environment).result, EUpdateRun::kNothingPrepared);
    EXPECT_EQ(environment.creations, 1);

    // With the setting off the same startup call gets as far as creating an updater, and ends
    // there because the template has nothing prepared.
    environment.skipStartCheck = false;
    EXPECT_EQ(RunProgramUpdate(true, environment).result, EUpdateRun::kNothingPrepared);
    EXPECT_EQ(environment.creations, 2);
    EXPECT_TRUE(m_presenter.boxes.empty());
}

TEST_F(UpdateAllowedTest, RunHandsOverTheIdentityAndStartsOnlyAPreparedInstaller)
{
    FakeEnvironment environment;
    SUpdateRun run = RunProgramUpdate(true, environment);
    EXPECT_EQ(run.result, EUpdateRun::kNothingPrepared);
    ASSERT_NE(environment.lastUpdater, nullptr);
    EXPECT_EQ(environment.lastUpdater->productNumber, "49");
    EXPECT_FALSE(environment.lastUpdater->versionText.empty());
    EXPECT_TRUE(environment.lastUpdater->initAtStartup);
    EXPECT_TRUE(environment.lastUpdater->startedInstaller.empty());

    environment.updaterTemplate.prepared = true;
    run = RunProgramUpdate(false, environment);
    EXPECT_EQ(run.result, EUpdateRun::kInstallerStarted);
    EXPECT_EQ(environment.lastUpdater->startedInstaller, "/tmp/installer");
    EXPECT_FALSE(environment.lastUpdater->initAtStartup);

    environment.updaterTemplate.startAnswer = false;
    EXPECT_EQ(RunProgramUpdate(false, environment).result, EUpdateRun::kInstallerFailed);

    // The template still says prepared, so the empty startedInstaller below shows that a failed
    // Init ends the run before any installer is started.
    environment.updaterTemplate.initAnswer = false;
    run = RunProgramUpdate(false, environment);
    EXPECT_EQ(run.result, EUpdateRun::kInitFailed);
    EXPECT_TRUE(environment.lastUpdater->startedInstaller.empty());
}

TEST(LaterYearVersion, ProgramFileNames)
{
    // Case, a final .exe and leading zeros do not matter: "Tamrell02026" counts as 2026. 2025 is
    // not later, 9998 still is and 9999 is not. Letters before or after the name rule it out, and
    // a digit run too long for an int must come out as not later instead of wrapping round.
    const std::map<std::string, bool> cases = {
        {"Tamrell2026", true},       {"Tamrell2026.exe", true},  {"tamrell2030", true},
        {"TAMRELL9998", true},       {"Tamrell02026", true},     {"Tamrell2025", false},
        {"Tamrell2025.exe", false},  {"Tamrell9999", false},     {"Tamrell2024", false},
        {"Tamrell", false},          {"TamrellX2026", false},    {"Tamrell20260", false},
        {"Tamrell99999999999999999999", false},                  {"XTamrell2026", false},
    };
    for (const auto& [name, later] : cases)
        EXPECT_EQ(IsLaterProgramYear(ProgramYearOfFileName(name)), later) << name;
}

namespace
{
// Builds a small install folder and one other folder to scan. The process id in the root's name
// keeps test processes running at the same time apart.
class LaterYearFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("later-year-" + std::to_string(getpid()));
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "other");
    }
    void TearDown() override { fs::remove_all(m_root); }

    void Program(const std::string& folder, const std::string& name, bool executable = true)
    {
        const fs::path path = m_root / folder / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its permissions change.
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
    }
    SProgramFolders Folders() const { return {(m_root / "bin").string(), {(m_root / "other").string()}}; }

    fs::path m_root;
};
} // namespace

TEST_F(LaterYearFolders, OnlyALaterYearsExecutableBlocks)
{
    // None of these may block: 2025 and 9999 are not later years, the 2027 file lacks the execute
    // bit, and 2028 is a directory, which can carry that bit without being a program.
    Program("bin", "Tamrell2025");
    Program("other", "Tamrell9999");
    Program("other", "Tamrell2027", false); // not a program
    fs::create_directories(m_root / "other" / "Tamrell2028");
    EXPECT_FALSE(IsALaterYearVersionInstalled(Folders()));

    Program("other", "Tamrell2026");
    EXPECT_TRUE(IsALaterYearVersionInstalled(Folders()));
    // Removed so that the next answer rests on the install folder alone.
    fs::remove(m_root / "other" / "Tamrell2026");
    Program("bin", "tamrell2026");
    EXPECT_TRUE(IsALaterYearVersionInstalled(Folders()));
}

TEST_F(LaterYearFolders, UnreadableInstallFolderBlocksAndIsLogged)
{
    const char* savedState = std::getenv("XDG_STATE_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards savedState serves
    // only to tell unset from empty.
    const std::string saved = savedState ? savedState : "";
    // Sends the log below m_root, which TearDown deletes.
    setenv("XDG_STATE_HOME", (m_root / "state").c_str(), 1);
    ResetAppLog();

    SProgramFolders folders = Folders();
    folders.others.push_back((m_root / "missing").string());
    EXPECT_FALSE(IsALaterYearVersionInstalled(folders)); // a missing PATH folder is passed over

    // Unlike a missing folder among the others, an install folder that cannot be read counts as a
    // later version, so the update is refused.
    folders.installFolder = (m_root / "gone").string();
    EXPECT_TRUE(IsALaterYearVersionInstalled(folders));
    const std::string logPath = GetAppLogPath();
    ResetAppLog();
    std::ifstream log(logPath);
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("IsALaterYearVersionInstalled:Error open registry. Errorcode 2"), std::string::npos);

    // Reached even when a check above fails, since EXPECT does not leave the test. An ASSERT in
    // between could leave the changed variable to later tests.
    if (savedState)
        setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    ResetAppLog();
}

TEST(RemoteSession, EnvironmentNamesARemoteLogin)
{
    const std::vector<std::pair<std::map<std::string, std::string>, bool>> cases = {
        {{}, false},
        {{{"DISPLAY", ":0"}}, false},
        {{{"SSH_CONNECTION", "10.0.0.2 50000 10.0.0.1 22"}}, true},
        {{{"SSH_CLIENT", "10.0.0.2 50000 22"}}, true},
        {{{"XRDP_SESSION", "1"}}, true},
        {{{"SSH_CONNECTION", ""}}, false},
    };
    for (const auto& [variables, remote] : cases)
    {
        // Behaves like getenv, with null for a name that is not there, so the process's own
        // environment is not involved. A variable that is present but empty does not count as a
        // remote login.
        const auto lookup = [&variables](const char* name) -> const char* {
            const auto it = variables.find(name);
            return it == variables.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(IsRemoteSessionEnvironment(lookup), remote);
    }
}

TEST(ProgramUpdateEnvironment, UpdaterIsOffUntilAnAddressIsSet)
{
    const fs::path root = fs::temp_directory_path() / ("update-env-" + std::to_string(getpid()));
    fs::create_directories(root);
    CAppFolderRoots roots{(root / "data").string() + "/", (root / "config").string() + "/", (root / "dok").string() + "/"};
    const std::string ini = (root / "s.ini").string();
    CAppSettings settings(roots, ini, "TRVX Tamrell");
    // Starts as "-" so that a factory that was never called differs from one called with an empty
    // address.
    std::string madeFor = "-";
    CProgramUpdateEnvironment environment(settings, false, [&madeFor](const std::string& address) {
        madeFor = address;
        return std::unique_ptr<IProgramUpdater>(std::make_unique<FakeUpdater>());
    });

    EXPECT_FALSE(environment.IsUpdaterSwitchedOn());
    EXPECT_FALSE(environment.SkipStartCheck());
    EXPECT_TRUE(environment.IsDownloadServiceRunning());

    // Written after the environment was constructed, and the same object must see it: the settings
    // are read when asked for, not fixed at construction.
    ASSERT_TRUE(IniWriteString("TRVX Tamrell", kUpdateAddressKey, "https://u.example/tamrell", ini.c_str()));
    ASSERT_TRUE(IniWriteInt("TRVX Tamrell", kSkipStartCheckKey, 1, ini.c_str()));
    EXPECT_TRUE(environment.IsUpdaterSwitchedOn());
    EXPECT_TRUE(environment.SkipStartCheck());
    // Without a page of its own, the download page is the update address with a closing slash
    // added, and the factory receives that same form.
    EXPECT_EQ(environment.GetDownloadPageAddress(), "https://u.example/tamrell/");
    EXPECT_NE(environment.CreateUpdater(), nullptr);
    EXPECT_EQ(madeFor, "https://u.example/tamrell/");

    ASSERT_TRUE(IniWriteString("TRVX Tamrell", kDownloadPageKey, "https://www.u.example/hamta", ini.c_str()));
    // A page that is set wins over the update address and gets no slash.
    EXPECT_EQ(environment.GetDownloadPageAddress(), "https://www.u.example/hamta");

    // With no factory CreateUpdater must return null; calling an empty std::function would throw.
    CProgramUpdateEnvironment automation(settings, true, nullptr);
    EXPECT_TRUE(automation.IsAutomationServer());
    EXPECT_EQ(automation.CreateUpdater(), nullptr);
    fs::remove_all(root);
}
