#include "closing/settings/command_line.h"

#include <gtest/gtest.h>

using Args = std::vector<std::string>;

TEST(CommandLine, SkipInstanceCheck)
{
    const struct
    {
        Args args;
        bool skip;
    } cases[] = {
        {{}, false},
        {{"-sim", "..@x"}, false},
        {{"-x", "-o"}, true},
        {{"-k", "-o"}, false},
        {{"/data/Nord-Kemi/2024"}, true}, // a path: a new instance without asking
        {{"-Embedding"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.skip, HasSkipInstanceCheckOption(c.args)) << ::testing::PrintToString(c.args);
}

TEST(CommandLine, Parse)
{
    CCommandLine line = ParseCommandLine({"/data/Nord-Kemi/2024", "-k", "nyckel", "/klient/"});
    EXPECT_EQ("/data/Nord-Kemi/2024", line.closingPath);
    EXPECT_FALSE(line.testModeRequested);

    line = ParseCommandLine({"-sim", "/test/data", "-k"});
    EXPECT_TRUE(line.testModeRequested);
    EXPECT_EQ("/test/data/", line.testDataFolder);
    EXPECT_EQ("", line.closingPath);

    line = ParseCommandLine({"-Embedding"});
    EXPECT_TRUE(line.automation);
    line = ParseCommandLine({"/regserver"});
    EXPECT_TRUE(line.registrationOnly);
    EXPECT_TRUE(line.registerServer);
    EXPECT_FALSE(line.unregisterServer);
    line = ParseCommandLine({"-Unregister"});
    EXPECT_TRUE(line.registrationOnly);
    EXPECT_TRUE(line.unregisterServer);
    EXPECT_FALSE(line.registerServer);

    // Quotes that only open are kept.
    EXPECT_EQ("\"/data/x", ParseCommandLine({"\"/data/x"}).closingPath);
    EXPECT_EQ("/data/x", ParseCommandLine({"\"/data/x\""}).closingPath);
}

// A path is bytes: one that is not UTF-8 is taken as it stands, and the
// program's own arguments are read as the system handed them over.
TEST(CommandLine, APathThatIsNotUtf8IsKept)
{
    const std::string path = "/data/Bokslut \xE5r 2025";
    EXPECT_EQ(ParseCommandLine({path}).closingPath, path);
    bool ok = false;
    const std::vector<std::string> own = ReadOwnArguments(ok);
    ASSERT_TRUE(ok);
    const std::vector<std::string> given = ::testing::internal::GetArgvs();
    EXPECT_EQ(own, std::vector<std::string>(given.begin() + 1, given.end()));
}

// Where the toolkit took options of its own out, the arguments it left are
// traced back to the raw ones, so a path that is not UTF-8 keeps its bytes
// (the toolkit's copy of it is changed or empty).
TEST(CommandLine, ToolkitCopiesAreTracedBackToTheRawArguments)
{
    const std::string path = "/data/Bokslut \xE5r 2025";
    struct
    {
        const char* what;
        std::vector<std::string> raw, toolkit, expected, lost;
    } const cases[] = {
        {"empty copy after an option", {"--display=:1", path}, {""}, {path}, {}},
        {"changed copy before a switch", {"--name", "x", path, "-o"}, {"/data/Bokslut ?r 2025", "-o"}, {path, "-o"}, {}},
        // The toolkit drops an argument that is not UTF-8 from its copies.
        {"dropped path alone", {path}, {}, {path}, {}},
        {"dropped path before -k", {"-sim", "/d/", path, "-k"}, {"-sim", "/d/", "-k"}, {"-sim", "/d/", path, "-k"},
         {}},
        {"dropped path after an option", {"--name", "x", path}, {}, {path}, {}},
        {"dropped path beside a flag", {"--g-fatal-warnings", path, "-o"}, {"-o"}, {path, "-o"}, {}},
        {"copy that no raw argument gave", {path, "a"}, {"a", "b"}, {"a", "b"}, {path}},
        {"overlong form is not UTF-8", {"\xC0\xAF", "/p"}, {"", "/p"}, {"\xC0\xAF", "/p"}, {}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> lost = {"stale"};
        EXPECT_EQ(c.expected, MatchToolkitArguments(c.raw, c.toolkit, lost)) << c.what;
        EXPECT_EQ(c.lost, lost) << c.what;
    }
}
