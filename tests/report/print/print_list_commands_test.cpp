/*
 * Runs the commands that save and load a print list against a scripted user interface, so that no
 * real dialog is needed. The fake hands out queued answers and one fixed path and records what it
 * was asked to show, and a test then compares those records with the name the command returned.
 * The fixture gives each test a fresh shared folder on disk, where the lists are really written
 * and read.
 */
#include "report/print/print_list_commands.h"

#include "platform/posix_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

class FakeUi : public IPrintListUi
{
public:
    int Ask(const std::string& question, const std::string& buttons) override
    {
        questions.push_back(question + "|" + buttons);
        // With nothing queued the answer is 0, the same value a closed question gives, so a test
        // that forgets to queue an answer sees the command cancelled.
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::string AskSavePath(const std::string& title, const std::string& filter, const std::string& proposed) override
    {
        dialogs.push_back(title + "|" + filter + "|" + proposed);
        return path;
    }
    std::string AskOpenPath(const std::string& title, const std::string& filter, const std::string& initial) override
    {
        dialogs.push_back(title + "|" + filter + "|" + initial);
        return path;
    }
    void ShowWarning(const std::string& text) override { warnings.push_back(text); }
    void ShowInfo(const std::string& text) override { infos.push_back(text); }

    // Each question takes one answer from the front, while the path stays the same for both
    // dialogs until a test changes it.
    std::deque<int> answers;
    std::string path;
    std::vector<std::string> questions, dialogs, warnings, infos;
};

class PrintListCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("print_list_commands_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        place.sharedFilesFolder = folder.string();
        place.standAlone = false;
        // The path part in front of the name must not reach the disk: the expected folder is
        // "anna" inside the shared folder, not beside it.
        place.userName = "../anna";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    CPrintListPlace place;
    FakeUi ui;
};

const char kFilter[] = "Rapportfiler (*.rpt)|*.rpt|Alla filer (*.*)|*.*||";

TEST_F(PrintListCommands, SaveAndLoadUseTheSameOwnFolder)
{
    PrintOptionSet options;
    options.Kontroll.Vald = true;
    // The buttons are numbered from 1 in the order they are listed, so 1 is the own list and 2 the
    // shared one.
    ui.answers = {1};
    ui.path = (folder / "anna" / "Min lista.rpt").string();
    EXPECT_EQ(SavePrintListCommand(options, false, place, ui), "Min lista");
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0], "Spara utskriftslista|" + std::string(kFilter) + "|" +
                                 (folder / "anna" / "Utskriftslista.rpt").string());
    EXPECT_EQ(ui.infos, std::vector<std::string>{"Utskriftslistan \xC3\xA4r sparad"});
    EXPECT_TRUE(ui.questions[0].find("|&Egen utskriftslista;&Gemensam utskriftslista") != std::string::npos);

    PrintOptionSet loaded;
    // The save has already used up the first answer, so the load needs its own.
    ui.answers = {1};
    EXPECT_EQ(LoadPrintListCommand(loaded, place, -1, ui), "Min lista");
    EXPECT_EQ(ui.dialogs[1], "H\xC3\xA4mta utskriftslista|" + std::string(kFilter) + "|" +
                                 (folder / "anna" / "*.rpt").string());
    EXPECT_TRUE(loaded.Kontroll.Vald);
}

TEST_F(PrintListCommands, AnUnwritableListIsReportedNotAnnounced)
{
    PrintOptionSet options;
    ui.answers = {2};
    ui.path = (folder / "Gemensam" / "Lista.rpt").string();
    {
        // The failing rename stops the save at its last step, so the command must return an empty
        // name and warn instead of announcing success.
        posix::CScopedFileFault fault(posix::EFileOp::Rename, EACCES, 0, true);
        EXPECT_EQ(SavePrintListCommand(options, false, place, ui), "");
    }
    EXPECT_TRUE(ui.infos.empty());
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_EQ(ui.warnings[0], "Utskriftslistan kunde inte sparas i '" + ui.path + "'.");
}

TEST_F(PrintListCommands, RefusalsCancelAndDamagedLists)
{
    PrintOptionSet options;
    options.Bilage.Vald = true; // the current appendix
    EXPECT_EQ(SavePrintListCommand(options, false, place, ui), "");
    ASSERT_EQ(ui.warnings.size(), 1u);
    EXPECT_TRUE(ui.dialogs.empty()) << "refused before any question";

    options.Bilage.Vald = false;
    ui.answers = {0}; // the question closed
    EXPECT_EQ(SavePrintListCommand(options, false, place, ui), "");
    EXPECT_TRUE(ui.dialogs.empty());

    const fs::path damaged = folder / "trasig.rpt";
    // The root element is never closed, which makes the file unreadable as a list.
    std::ofstream(damaged) << "<Utskriftslista>";
    // Stand-alone, the dialog opens in the folder itself, without a user folder, and no answer
    // needs to be queued.
    place.standAlone = true;
    ui.path = damaged.string();
    options.Rapport.Vald = true;
    EXPECT_EQ(LoadPrintListCommand(options, place, -1, ui), "");
    EXPECT_TRUE(options.Rapport.Vald);
    // The first warning is still the one from the refused save above.
    ASSERT_EQ(ui.warnings.size(), 2u);
    EXPECT_NE(ui.warnings[1].find("trasig.rpt"), std::string::npos);
    EXPECT_EQ(ui.dialogs.back(), "H\xC3\xA4mta utskriftslista|" + std::string(kFilter) + "|" +
                                     (folder / "*.rpt").string());
}
} // namespace
