#pragma once

#include <string>

// Kills a saving process at random moments and checks what the next open
// finds. A child process opens the closing folder, then saves it in a loop
// (the record file and the six side files Br.bin, Rr.bin, fn.bin, ArDok.bin,
// Kb.bin and BlkOLE.bin at the sizes of a real closing's files, each side
// file with the save's generation stamped at its start and at its end) and
// reports each generation on a pipe once its save returned. The parent kills
// it with SIGKILL after a random delay, opens the folder as the program does
// (answering the interrupted-save question at random) and checks that the
// record file and the side files hold one generation, whole, that the set's
// manifest describes them, that it is the last generation reported or the
// one after it, that the folder could be locked, that nothing temporary is
// left and that TrBMall.bin, which the save never writes, is as it was.

struct CSaveCrashOptions
{
    std::string closingFolder; // created when missing
    int kills = 100;
    unsigned seed = 1;
    // The delay before each kill is drawn from [0, maxDelayMicros]; 0 takes
    // three times one save's duration and two milliseconds for the start.
    int maxDelayMicros = 0;
    // Accounts in the record file (its size, and so the save's duration).
    int accounts = 500;
    // Saves as where the file system cannot swap folders.
    bool forceFallback = false;
};

struct CSaveCrashCounts
{
    int kills = 0;
    int openedLastReported = 0; // the open found the last generation reported
    int openedNext = 0;         // ... or the one after it (the killed save)
    int offered = 0;            // the interrupted-save question was asked
    int failedOpens = 0;
    int mixedSets = 0;          // files of different generations
    int wrongGeneration = 0;    // neither the last reported nor the next one
    int leftovers = 0;          // temporaries that survived the open
    int untouchedChanged = 0;   // TrBMall.bin changed or went missing
    int savesReported = 0;
    int saveMicros = 0;         // one save of the run's closing
    std::string firstProblem;

    bool AllConsistent() const
    {
        return failedOpens == 0 && mixedSets == 0 && wrongGeneration == 0 && leftovers == 0 &&
               untouchedChanged == 0;
    }
};

// Runs the kills; false when the run itself could not be made (no folder,
// no process); the counts say what the opens found.
bool RunSaveCrashes(const CSaveCrashOptions& options, CSaveCrashCounts& counts);
