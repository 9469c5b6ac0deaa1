/*
 * Checks the retry loop of RenameFolderWithRetry without touching the disk. SMoveScript plays the
 * system and the user: its hooks return scripted codes and answers in order, and log the moves,
 * waits, notices and questions. The tests then compare these logs, which show both how many
 * attempts were made and what the user met between them.
 */
#include "app/guide/model/folder_move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A move that fails with the given codes, then succeeds.
struct SMoveScript
{
    // Attempt n takes entry n; past the end the move returns 0, which means success.
    std::vector<int> failures;
    std::vector<std::string> calls;
    std::vector<std::string> questions, informed;
    std::vector<int> waits;
    std::vector<int> answers; // to the retry questions, in order
    SFolderMoveHooks Hooks()
    {
        SFolderMoveHooks hooks;
        hooks.move = [this](const std::string& from, const std::string& to) {
            calls.push_back(from + " > " + to);
            const size_t n = calls.size() - 1;
            return n < failures.size() ? failures[n] : 0;
        };
        hooks.ask = [this](const std::string& text, const std::string& buttons, int defaultButton, int escape) {
            questions.push_back(text + " [" + buttons + "] " + std::to_string(defaultButton) + "/" +
                                std::to_string(escape));
            // When the scripted answers run out the reply is 2, cancel, so a loop that asks too
            // often ends instead of running forever.
            return questions.size() <= answers.size() ? answers[questions.size() - 1] : 2;
        };
        hooks.inform = [this](const std::string& text) { informed.push_back(text); };
        hooks.wait = [this](int seconds) { waits.push_back(seconds); };
        return hooks;
    }
};

} // namespace

// Each attempt waits a second; the first failure tells where the closing is
// being made and waits ten seconds, later ones ask with the system's code.
TEST(FolderMove, RetriesUntilTheMoveSucceedsOrTheUserGivesUp)
{
    SMoveScript first;
    // The slash at the end of the source is dropped before the move, as the logged call shows.
    EXPECT_TRUE(RenameFolderWithRetry("/d/556/~tmp #1/", "/d/556/2024", first.Hooks()));
    EXPECT_EQ(first.calls, (std::vector<std::string>{"/d/556/~tmp #1 > /d/556/2024"}));
    EXPECT_EQ(first.waits, (std::vector<int>{1}));
    EXPECT_TRUE(first.informed.empty());
    EXPECT_TRUE(first.questions.empty());

    SMoveScript retried;
    retried.failures = {13, 17, 17};
    retried.answers = {1, 1};
    EXPECT_TRUE(RenameFolderWithRetry("/d/556/~tmp #1", "/d/556/2024", retried.Hooks()));
    EXPECT_EQ(retried.calls.size(), 4u);
    // Attempt 1 waits 1, fails and waits 10 after the notice. Attempts 2 and 3 wait 1 each, fail
    // and are answered with try again. Attempt 4 waits 1 and succeeds.
    EXPECT_EQ(retried.waits, (std::vector<int>{1, 10, 1, 1, 1}));
    EXPECT_EQ(retried.informed, (std::vector<std::string>{"Skapar tamrellet i katalogen /d/556/2024."}));
    ASSERT_EQ(retried.questions.size(), 2u);
    // The code shown is 17 from the latest failure, not 13 from the first.
    EXPECT_EQ(retried.questions[0], "Kan inte döpa om katalog till angivet namn (felkod 17). Namnet måste vara ett "
                                    "tillåtet katalognamn. Försök igen? [Pröva igen;Avbryt] 1/2");

    SMoveScript givenUp;
    givenUp.failures = {13, 13, 13, 13};
    givenUp.answers = {1, 2};
    EXPECT_FALSE(RenameFolderWithRetry("/d/556/~tmp #1", "/d/556/2024", givenUp.Hooks()));
    // The first failure gives the notice, the second is answered with try again and the third with
    // cancel, so the fourth scripted failure is never reached.
    EXPECT_EQ(givenUp.calls.size(), 3u);
    EXPECT_EQ(givenUp.informed.size(), 1u);
    EXPECT_EQ(givenUp.questions.size(), 2u);
}
