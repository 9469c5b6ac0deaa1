/*
 * Checks opening files through the shell, at once or deferred, and the search for other programs'
 * windows by title. A small script stands in for the desktop's opener and appends each path it
 * receives to a file, which Opened reads back. A deferred request only notifies the poster; the
 * file is opened when ProcessDeferredOpens runs, which the tests call by hand.
 */
#include "util/file/deferred_open.h"

#include "tests/util/file/scripted_presenter.h"
#include "util/file/shell.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace
{
class DeferredOpenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("deferred_open_test_" + std::to_string(getpid()));
        fs::create_directories(folder);
        const fs::path script = folder / "opener";
        // The temporary stream closes at the end of this statement, so the script is complete
        // before it is made executable and run. Each call adds one line, so the file shows both
        // which paths were opened and in what order.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (folder / "opened").string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        SetShellOpenProgram(script.string());
        first = (folder / "a.pdf").string();
        second = (folder / "b.pdf").string();
        std::ofstream(first) << "%PDF";
        std::ofstream(second) << "%PDF";
    }
    void TearDown() override
    {
        // The poster and the opener are global settings; left in place they would carry over into
        // the next test, with an opener whose folder is gone.
        SetDeferredOpenPoster(nullptr);
        SetShellOpenProgram({});
        fs::remove_all(folder);
    }
    std::string Opened()
    {
        std::ifstream in(folder / "opened");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path folder;
    std::string first, second;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
};

TEST_F(DeferredOpenTest, EachDeferredRequestOpensItsOwnPath)
{
    int posts = 0;
    // Only counts the notifications and processes nothing, so both requests are still waiting when
    // the pending count is read.
    SetDeferredOpenPoster([&] { ++posts; });
    EXPECT_TRUE(OpenWithShell(true, first, true));
    EXPECT_TRUE(OpenWithShell(true, second, true)); // before the first was handled
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(GetPendingDeferredOpenCount(), 2u);
    EXPECT_EQ(Opened(), ""); // nothing yet: the queue has not run
    ProcessDeferredOpens();
    // Two separate lines in request order: the second request neither replaced the first nor
    // overtook it.
    EXPECT_EQ(Opened(), first + "\n" + second + "\n");
    EXPECT_EQ(GetPendingDeferredOpenCount(), 0u);
}

TEST_F(DeferredOpenTest, FailuresWarnOnlyWhenAsked)
{
    const std::string missing = (folder / "saknas.pdf").string();
    EXPECT_FALSE(OpenWithShell(false, missing, false));
    EXPECT_TRUE(presenter.boxes.empty());
    EXPECT_FALSE(OpenWithShell(false, missing, true));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det gick inte att öppna filen '" + missing + "'");
    EXPECT_EQ(presenter.boxes[0].iconKind, kIconExclamation);

    // A deferred failure warns when its turn comes, with its own flag.
    SetDeferredOpenPoster([] {});
    OpenWithShell(true, missing, true);
    // Still the one box from the direct call: queuing a missing file gives no warning yet.
    EXPECT_EQ(presenter.boxes.size(), 1u);
    ProcessDeferredOpens();
    EXPECT_EQ(presenter.boxes.size(), 2u);

    // Without a receiver a deferred request runs at once.
    SetDeferredOpenPoster(nullptr);
    // Asks for deferral, but with no poster set the file is already opened when the call returns.
    EXPECT_TRUE(OpenWithShell(true, first, false));
    EXPECT_EQ(Opened(), first + "\n");

    EXPECT_FALSE(IsWindowOpen("Bokslut"));
}

// The window search over a desktop's windows: the title holds the text in
// any case, the program's own windows never count, and folder windows count
// only when asked for.
TEST(DeferredOpen, TheWindowSearchFindsOtherProgramsWindowsByTitle)
{
    const long own = static_cast<long>(getpid());
    // Each entry holds title, window class and process id. The second has process id 0 and is
    // still found, so an unknown owner counts as another program; the last carries this process's
    // id and is never found.
    const std::vector<SDesktopWindow> windows = {
        {"Larnex Gelvik - Klienter", "gelvik Gelvik", own + 1},
        {"Räkenskaper – Åkesson", "other Other", 0},
        {"Kunder Kopia", "org.gnome.Nautilus org.gnome.Nautilus", own + 2},
        {"Min egen Bokslut", "own Own", own},
    };
    const struct
    {
        const char* wanted;
        bool includeFolders;
        bool found;
    } cases[] = {
        {"larnex gelvik", false, true},  {"LARNEX GELVIK", false, true}, {"räkenskaper – å", false, true},
        {"Kunder", false, false},        {"Kunder", true, true},         {"Min egen", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWindowWithTitleIn(windows, c.wanted, c.includeFolders) != nullptr, c.found) << c.wanted;
    // The first match in the display's order is the one found.
    EXPECT_EQ(FindWindowWithTitleIn(windows, "r", true), &windows[0]);
    EXPECT_EQ(FindWindowWithTitleIn({}, "", true), nullptr);
    EXPECT_EQ(FindWindowWithTitleIn({{"", "x x", 0}}, "", true), nullptr) << "a window without a title";
}
}
