/*
 * Starts real system programs and checks how they are found, what arguments and working folder
 * they get, and how waiting for them ends. SpawnProgram fills in the pid that WaitForProgram
 * takes, and a child can be collected just once, so the order of the waits matters. The file
 * results are read after the wait has reported Exited.
 */
#include "platform/spawn.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace
{
TEST(Spawn, FindsProgramsOnPathOnly)
{
    EXPECT_EQ(FindProgramOnPath("sh").empty(), false);
    EXPECT_TRUE(FindProgramOnPath("no-such-program-xyz").empty());
    EXPECT_TRUE(FindProgramOnPath("").empty());
    EXPECT_EQ(FindProgramOnPath("/bin/sh"), "/bin/sh");
    EXPECT_TRUE(FindProgramOnPath("/etc/passwd").empty()); // not executable
}

TEST(Spawn, ArgumentsAreNeverShellText)
{
    const auto folder = std::filesystem::temp_directory_path() / ("spawn_test_args-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string marker = (folder / "injected").string();

    pid_t pid = -1;
    // The second argument would run a command if anything passed it to a shell.
    ASSERT_TRUE(SpawnProgram({"printf", "%s", "; touch " + marker}, folder.string(), pid));
    int code = -1;
    EXPECT_EQ(WaitForProgram(pid, 5000, &code), EWaitResult::Exited);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(std::filesystem::exists(marker));

    // The working folder is the one asked for.
    ASSERT_TRUE(SpawnProgram({"sh", "-c", "pwd > here.txt"}, folder.string(), pid));
    EXPECT_EQ(WaitForProgram(pid, 5000), EWaitResult::Exited);
    std::ifstream here(folder / "here.txt");
    std::string line;
    std::getline(here, line);
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and pwd may then print another spelling of the same folder.
    EXPECT_EQ(std::filesystem::canonical(line), std::filesystem::canonical(folder));
    std::filesystem::remove_all(folder);
}

TEST(Spawn, WaitingEndsInTimeAndReportsCodes)
{
    pid_t pid = -1;
    ASSERT_TRUE(SpawnProgram({"sh", "-c", "exit 3"}, {}, pid));
    int code = 0;
    EXPECT_EQ(WaitForProgram(pid, 5000, &code), EWaitResult::Exited);
    EXPECT_EQ(code, 3);

    ASSERT_TRUE(SpawnProgram({"sleep", "5"}, {}, pid));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForProgram(pid, 0), EWaitResult::TimedOut); // time-out 0 only looks
    EXPECT_EQ(WaitForProgram(pid, 50), EWaitResult::TimedOut);
    // The two waits may take about 50 ms together. One that ran on until the sleep ended would
    // need 5 seconds and break this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitForProgram(pid, 5000, &code), EWaitResult::Exited);
    // A program ended by a signal reports 128 plus the signal number, as shells do: 128 + 15 = 143
    // for SIGTERM.
    EXPECT_EQ(code, 128 + SIGTERM);
    EXPECT_EQ(WaitForProgram(pid, 10), EWaitResult::Failed); // already collected

    int error = 0;
    EXPECT_FALSE(SpawnProgram({"no-such-program-xyz"}, {}, pid, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(SpawnProgram({}, {}, pid));
}
}
