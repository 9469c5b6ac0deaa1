/*
 * Starts the real program in a child process with the first-paint probe on and reads the time it
 * prints on standard error; a second test calls the probe's install function inside the test
 * process with the variable off or unset. The child run needs a written test company, so the test
 * stops early when the company could not be written.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/app/startup/test_company.h"
#include "ui/frame/first_paint_probe.h"

namespace
{
// Runs the program as `make run` does, on the test company, with the probe
// variable set to `probe`; its standard error and exit code (-1 when it did
// not end within the time-out, which ends it).
struct SRun
{
    std::string errors;
    int exitCode = -1;
};

SRun RunProgram(const CTestCompanyFolder& company, const std::string& probe)
{
    // Standard error is redirected to the pipe before standard output goes to /dev/null, so the
    // pipe carries only the error text.
    const std::string command = std::string(kFirstPaintProbeVariable) + "=" + probe + " timeout -s KILL 120 \"" +
                                TAMRELL_PROGRAM + "\" -sim \"" + company.DataFolder() + "\" \"" +
                                company.ClosingFolder() + "\" -k 2>&1 >/dev/null";
    SRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        run.errors += buffer;
    const int status = ::pclose(pipe);
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}
} // namespace

TEST(FirstPaintProbe, ReportsTheFirstPaintOfTheProgramAndEndsIt)
{
    CTestCompanyFolder company;
    ASSERT_TRUE(company.Written());
    const SRun run = RunProgram(company, "1");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const size_t line = run.errors.find("first-paint-ms: ");
    ASSERT_NE(line, std::string::npos) << run.errors;
    // 16 is the length of "first-paint-ms: ", so parsing begins at the number.
    const double ms = std::strtod(run.errors.c_str() + line + 16, nullptr);
    EXPECT_GT(ms, 0.0) << run.errors;
    EXPECT_LT(ms, 120000.0) << run.errors;
    EXPECT_EQ(run.errors.find("first-paint-ms: ", line + 1), std::string::npos) << "reported once";
}

TEST(FirstPaintProbe, IsOffUnlessTheVariableAsksForIt)
{
    const char* saved = std::getenv(kFirstPaintProbeVariable);
    // The value is copied because a later setenv or unsetenv can invalidate the pointer from
    // getenv.
    const std::string kept = saved ? saved : "";
    for (const char* value : {"", "0"})
    {
        ::setenv(kFirstPaintProbeVariable, value, 1);
        EXPECT_FALSE(InstallFirstPaintProbe()) << '"' << value << '"';
    }
    ::unsetenv(kFirstPaintProbeVariable);
    EXPECT_FALSE(InstallFirstPaintProbe());
    if (saved)
        ::setenv(kFirstPaintProbeVariable, kept.c_str(), 1);
}
