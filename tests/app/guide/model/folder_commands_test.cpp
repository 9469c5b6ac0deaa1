/*
 * Runs deletion and renaming of closing folders against real files in a temporary folder, with the
 * user's part played by hooks. The fixture's hooks count clearings, record questions and notices,
 * and give a preset answer. Deletion has to ask first, then clear the open closing, then remove
 * files. Renaming asks only when a move has failed, and goes on until it succeeds or the answer is
 * no.
 */
#include "app/guide/model/folder_commands.h"

#include "tests/util/file/temp_folder_fixture.h"

namespace {

class FolderCommandsTest : public CTempFolderTest
{
protected:
    // The hooks capture the fixture, so they must not outlive it. Each call builds a new set that
    // writes to the same counters and lists.
    SFolderCommandHooks Hooks()
    {
        SFolderCommandHooks hooks;
        hooks.clearClosing = [this] { ++cleared; };
        hooks.ask = [this](const std::string& text, const std::string&, int, int) {
            questions.push_back(text);
            return answer;
        };
        hooks.inform = [this](const std::string& text) { informed.push_back(text); };
        // Does nothing, so that the retries take no real time.
        hooks.wait = [](int) {};
        return hooks;
    }
    int cleared = 0;
    // 1 is yes or try again, 2 is cancel.
    int answer = 1;
    std::vector<std::string> questions, informed;
};

} // namespace

TEST_F(FolderCommandsTest, CancelKeepsTheClosingOpenAndTheFiles)
{
    WriteFile("data/556/2024/bin/BlkData.bin", "x");
    answer = 2;
    EXPECT_FALSE(DeleteClosingOrCompany(Path("data/556/2024/"), true, Hooks()));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Ska tamrellet '2024' tas bort?");
    EXPECT_EQ(cleared, 0);
    EXPECT_TRUE(Exists(Path("data/556/2024/bin/BlkData.bin")));
}

TEST_F(FolderCommandsTest, DeletingAClosingLeavesOtherFolders)
{
    WriteFile("data/556/2024/bin/BlkData.bin", "x");
    WriteFile("data/556/2024/SIE-Lager/a.se", "x");
    WriteFile("data/556/2024/TrLock.dat", "x");
    // A folder that is not one of the closing's own. It must survive, which also means that the
    // closing's folder itself stays.
    WriteFile("data/556/2024/Egna/kvar.txt", "x");
    WriteFile("data/556/2023/bin/BlkData.bin", "x");
    EXPECT_TRUE(DeleteClosingOrCompany(Path("data/556/2024/"), true, Hooks()));
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(Exists(Path("data/556/2024/bin")));
    EXPECT_FALSE(Exists(Path("data/556/2024/SIE-Lager")));
    EXPECT_FALSE(Exists(Path("data/556/2024/TrLock.dat")));
    EXPECT_TRUE(Exists(Path("data/556/2024/Egna/kvar.txt")));
    EXPECT_TRUE(Exists(Path("data/556/2023/bin/BlkData.bin")));
    EXPECT_EQ(informed, std::vector<std::string>{"Tamrellet borttaget."});

    // With false the path is a company, and its whole folder goes, including the Egna folder that
    // the previous deletion left behind.
    EXPECT_TRUE(DeleteClosingOrCompany(Path("data/556/"), false, Hooks()));
    EXPECT_EQ(questions.back(), "Ska företaget '556' tas bort?");
    EXPECT_FALSE(Exists(Path("data/556")));
}

TEST_F(FolderCommandsTest, RenameRetriesThenGivesUp)
{
    WriteFile("data/556/tmp1/x", "x");
    EXPECT_TRUE(RenameFolderWithRetry(Path("data/556/tmp1/"), Path("data/556/2024"), Hooks()));
    EXPECT_TRUE(Exists(Path("data/556/2024/x")));
    EXPECT_TRUE(questions.empty());

    // The target's parent does not exist: every move fails.
    answer = 1;
    int asked = 0;
    SFolderCommandHooks hooks = Hooks();
    hooks.ask = [&](const std::string& text, const std::string&, int, int) {
        questions.push_back(text);
        // Answers try again twice and cancel the third time, so asked ends at 3.
        return ++asked < 3 ? 1 : 2;
    };
    EXPECT_FALSE(RenameFolderWithRetry(Path("data/556/2024"), Path("none/at/all"), hooks));
    // The notice comes with the first failure only, however many retries follow.
    EXPECT_EQ(informed.size(), 1u);
    EXPECT_EQ(asked, 3);
    EXPECT_NE(questions.back().find("Försök igen?"), std::string::npos);
}
