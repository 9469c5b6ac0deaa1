#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport
{
// What a shell command wrote to its standard output and how it ended.
struct SCommandRun
{
    int exitCode = -1; // -1 when the command could not run or did not exit
    std::string output;
};

inline SCommandRun RunShellCommand(const std::string& command)
{
    SCommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// What a shell command writes to its standard output (empty when it cannot
// run); tests/support/pdf_text.h reads PDFs with it.
inline std::string CommandOutput(const std::string& command)
{
    return RunShellCommand(command).output;
}

} // namespace testsupport
