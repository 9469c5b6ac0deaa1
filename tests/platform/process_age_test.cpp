#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/process_age.h"

namespace
{
// Taken while the test program starts: the process is at least this old.
const auto g_loaded = std::chrono::steady_clock::now();

// The fields of a real line after the name, up to the start time (42023)
// and a few beyond it.
double Milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

const std::string kFieldsAfterName = " R 4474 4474 18456 0 -1 4194304 100 0 0 0 0 0 0 0 20 0 1 0 42023 3133440 394";
} // namespace

TEST(ProcessAge, StartTicksOfAStatLine)
{
    struct Case
    {
        std::string line;
        std::optional<unsigned long long> ticks;
    };
    const Case cases[] = {
        {"4476 (cat)" + kFieldsAfterName, 42023},
        // A name with spaces and parentheses of its own.
        {"4476 (a b) c (d))" + kFieldsAfterName, 42023},
        {"4476 (R 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20)" + kFieldsAfterName, 42023},
        // The start time as the last field, without a line end.
        {"4476 (cat) R 4474 4474 18456 0 -1 4194304 100 0 0 0 0 0 0 0 20 0 1 0 987654321012", 987654321012ULL},
        // Cut before the start time, no name at all, a start time that is no number.
        {"4476 (cat) R 4474 4474 18456 0 -1 4194304 100 0 0 0 0 0 0 0 20 0 1 0", std::nullopt},
        {"4476 cat R 4474", std::nullopt},
        {"", std::nullopt},
        {"4476 (cat) R 4474 4474 18456 0 -1 4194304 100 0 0 0 0 0 0 0 20 0 1 0 -5 3133440", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseProcessStartTicks(c.line), c.ticks) << c.line;
}

TEST(ProcessAge, CountsFromTheProcessStartInMilliseconds)
{
    const auto before = std::chrono::steady_clock::now();
    const std::optional<double> first = ProcessAgeMilliseconds();
    ASSERT_TRUE(first.has_value());
    // The process began before its static data were made, and a test
    // program does not run for ten minutes before this test.
    EXPECT_GE(*first, Milliseconds(before - g_loaded));
    EXPECT_LT(*first, 10 * 60 * 1000.0);

    // The start stays where it is: the age grows as the clock does, by at
    // least the pause between the readings and at most the time around them.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const std::optional<double> second = ProcessAgeMilliseconds();
    const auto after = std::chrono::steady_clock::now();
    ASSERT_TRUE(second.has_value());
    EXPECT_GE(*second - *first, 30.0 - 0.01);
    EXPECT_LE(*second - *first, Milliseconds(after - before) + 0.01);
}
