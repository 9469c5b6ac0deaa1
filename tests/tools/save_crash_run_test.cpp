#include "tools/save_crash_run.h"

#include <gtest/gtest.h>

#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
// A saving process killed with SIGKILL at random moments, about a hundred
// times for each way of putting the set in place: every open finds one whole
// set, of the last generation reported saved or of the killed save.
TEST(SaveCrashRun, EveryKillLeavesOneWholeSetOfTheRightGeneration)
{
    struct CCase
    {
        const char* name;
        bool forceFallback;
        int kills;
    };
    const CCase cases[] = {{"folders swapped", false, 70}, {"commit record", true, 40}};
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        CTmpDirectory tmp;
        CSaveCrashOptions options;
        options.closingFolder = MakeFolderPath(tmp.Create(), "Bokslut");
        options.kills = test.kills;
        options.seed = 20250;
        options.forceFallback = test.forceFallback;
        CSaveCrashCounts counts;
        ASSERT_TRUE(RunSaveCrashes(options, counts));
        EXPECT_EQ(counts.firstProblem, "");
        EXPECT_EQ(counts.kills, test.kills);
        EXPECT_EQ(counts.failedOpens, 0);
        EXPECT_EQ(counts.mixedSets, 0);
        EXPECT_EQ(counts.wrongGeneration, 0);
        EXPECT_EQ(counts.leftovers, 0);
        EXPECT_EQ(counts.untouchedChanged, 0);
        // The kills fell between saves and inside them.
        EXPECT_GT(counts.savesReported, 0);
        EXPECT_EQ(counts.openedLastReported + counts.openedNext, test.kills);
    }
}
} // namespace
