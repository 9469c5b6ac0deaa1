// Kills a saving process thousands of times and prints what the opens found:
//   save_crash_tool <empty folder> [kills] [seed] [max delay in microseconds] [--fallback]
// The exit code is 0 only when every open found one whole set of the right
// generation and nothing temporary.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/save_crash_run.h"

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <folder> [kills] [seed] [max delay us] [--fallback]\n", argv[0]);
        return 2;
    }
    CSaveCrashOptions options;
    options.closingFolder = argv[1];
    int position = 0;
    for (int i = 2; i < argc; ++i)
    {
        const std::string arg = argv[i];
        if (arg == "--fallback")
        {
            options.forceFallback = true;
            continue;
        }
        const long value = std::strtol(arg.c_str(), nullptr, 10);
        switch (position++)
        {
        case 0: options.kills = static_cast<int>(value); break;
        case 1: options.seed = static_cast<unsigned>(value); break;
        default: options.maxDelayMicros = static_cast<int>(value); break;
        }
    }
    CSaveCrashCounts counts;
    if (!RunSaveCrashes(options, counts))
    {
        std::fprintf(stderr, "the run could not be made in %s\n", options.closingFolder.c_str());
        return 2;
    }
    std::printf("kills %d\nsaves reported %d\nopened last reported %d\nopened the next %d\n"
                "question asked %d\nfailed opens %d\nmixed sets %d\nwrong generation %d\nleftovers %d\n"
                "untouched file changed %d\none save %d us\n",
                counts.kills, counts.savesReported, counts.openedLastReported, counts.openedNext, counts.offered,
                counts.failedOpens, counts.mixedSets, counts.wrongGeneration, counts.leftovers,
                counts.untouchedChanged, counts.saveMicros);
    if (!counts.firstProblem.empty())
        std::printf("first problem: %s\n", counts.firstProblem.c_str());
    return counts.AllConsistent() && counts.firstProblem.empty() ? 0 : 1;
}
