#pragma once

#include <sys/types.h>

#include <string>

// What the SIE exchange needs of the desktop: starting the configured
// accounting program, ending it and waiting. Tests replace it.
class IAccountingProgramChannel
{
public:
    virtual ~IAccountingProgramChannel() = default;
    // Starts `program` with the argument "/F" in `folder`.
    virtual bool Start(const std::string& program, const std::string& folder, pid_t& pid) = 0;
    // Ends a program that Start started (and only such a one).
    virtual void Stop(pid_t pid) = 0;
    virtual void Sleep(int milliseconds) = 0;
    // Whether the program's conversation service answers.
    virtual bool ServiceAnswers();
};

// The channel of the desktop: SpawnProgram, SIGTERM, a real sleep.
IAccountingProgramChannel& DefaultAccountingProgramChannel();

// Has the accounting program write an SIE file of `sieType` (exportFile set)
// or read one (clear) for the company in `companyFolder` and the fiscal year
// `fiscalYear` ("YYYY-MM-DD"), over its conversation service: the program
// is started when its service does not answer (and ended again afterwards),
// the company and year are chosen by bracket commands, and the company that
// was open is opened again. `program` is the configured program; nothing
// else is started. Texts that would change a bracket command (quotes,
// brackets, control characters) are refused. True when the final command
// succeeded; every failure is shown.
bool RunAccountingProgramDdeCommand(const std::string& sieFile, const std::string& companyFolder,
                                    const std::string& fiscalYear, int sieType, bool exportFile,
                                    const std::string& program,
                                    IAccountingProgramChannel& channel = DefaultAccountingProgramChannel());

// Whether a text may stand inside a bracket command's quotes.
bool IsSafeForBracketCommand(const std::string& text);

// Fetches the SIE files of type 2 and type 4 into `folder` (named
// "sie2_N.se" and "sie4_N.se" by the first free N) through the program.
// On failure no file is left behind.
bool FetchSieFilesThroughDde(const std::string& companyFolder, const std::string& program,
                             const std::string& fiscalYear, const std::string& folder, std::string& sie2Path,
                             std::string& sie4Path,
                             IAccountingProgramChannel& channel = DefaultAccountingProgramChannel());
