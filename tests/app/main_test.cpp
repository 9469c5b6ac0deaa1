// The program started on a closing whose path is not UTF-8: the path is read
// from the arguments as the system handed them over, whatever the toolkit
// made of its own copy, and the closing is opened.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/app/startup/test_company.h"
#include "ui/frame/first_paint_probe.h"

namespace fs = std::filesystem;

namespace
{
// Runs the program on `arguments` (each quoted by the caller) until its
// first paint; its standard error and exit code (-1 when it did not end).
int RunUntilFirstPaint(const std::string& arguments, std::string& errors)
{
    const std::string command = std::string(kFirstPaintProbeVariable) + "=1 timeout -s KILL 120 \"" +
                                TAMRELL_PROGRAM + "\" " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        errors += buffer;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

// Started in the client-manager program's test mode, with the path between
// the test folder and "-k", where the toolkit's copies leave a gap.
TEST(ProgramStart, OpensAClosingWhosePathIsLatin1)
{
    CTestCompanyFolder company;
    ASSERT_TRUE(company.Written());
    // "Bokslut år 2025" in Latin-1: the 'å' is the single byte E5.
    const fs::path latin1 = fs::path(company.DataFolder()) / "Bokslut \xE5r 2025";
    fs::rename(company.ClosingFolder(), latin1);
    ASSERT_TRUE(fs::is_directory(latin1));
    const std::string arguments = "-sim \"" + company.DataFolder() + "\" \"" + latin1.string() + "\" -k";
    std::string errors;
    EXPECT_EQ(RunUntilFirstPaint(arguments, errors), 0) << errors;
    EXPECT_NE(errors.find("first-paint-ms: "), std::string::npos) << errors;
    // An open by the user leaves its last-opened copy in the closing.
    EXPECT_TRUE(fs::exists(latin1 / "LastFileOpened")) << errors;
}
