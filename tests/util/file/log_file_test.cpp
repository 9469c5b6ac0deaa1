#include "util/file/log_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/util/file/temp_folder_fixture.h"
#include "util/file/file_ops.h"
#include "util/file/ini_file.h"
#include "util/value/app_support.h"
#include "util/value/clock.h"

namespace
{
class LogFileTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ResetAppLog();
        CLogFile::ResetLogFileSetting();
        SetAppLogProduct("Tamrell2025", "1.2.3");
    }
    void TearDown() override
    {
        ResetAppLog();
        CLogFile::ResetLogFileSetting();
        SetAppSupport(nullptr);
        CTempFolderTest::TearDown();
    }
};

class CTitledApp : public CAppSupport
{
public:
    std::string GetLogName() const override { return "Larnex_Tamrell"; }
};

TEST_F(LogFileTest, ProgramLogLines)
{
    CScopedFixedClock clock({2024, 3, 9, 14, 5, 7, 0});
    CTitledApp app;
    SetAppSupport(&app);
    WriteAppLog("first");
    WriteAppLog("ends with newline\n");
    WriteAppLog("");
    const std::string path = Path("state/tamrell2025/Larnex_Tamrell.log");
    EXPECT_EQ(GetAppLogPath(), path);
    const std::string log = ReadFile(path);
    const std::regex expected("File created by Tamrell2025 1\\.2\\.3: 2024-03-09 14\\.05\\.07 "
                              "\\(TickCount = \\d+\\)\r\n"
                              "2024-03-09 14\\.05\\.07: first\r\n"
                              "2024-03-09 14\\.05\\.07: ends with newline\n"
                              "2024-03-09 14\\.05\\.07: \r\n");
    EXPECT_TRUE(std::regex_match(log, expected)) << log;

    // A new run appends a new opening line; an empty first message writes only it.
    ResetAppLog();
    WriteAppLog("");
    const std::string more = ReadFile(path).substr(log.size());
    EXPECT_EQ(more.rfind("File created by", 0), 0u);
    EXPECT_EQ(std::count(more.begin(), more.end(), '\n'), 1);
}

TEST_F(LogFileTest, SettingsNamedLog)
{
    CScopedFixedClock clock({2024, 3, 9, 14, 5, 7, 0});
    // No setting: nothing written, and the ini file is not read again.
    CLogFile quiet;
    EXPECT_TRUE(quiet.Write("nothing"));
    const std::string logPath = Path("named.log");
    IniWriteString("Log", "LogFile", logPath.c_str(), "util_file_tests.ini");
    EXPECT_TRUE(quiet.Write("still nothing"));
    EXPECT_FALSE(Exists(logPath));

    CLogFile::ResetLogFileSetting();
    CLogFile log;
    EXPECT_TRUE(log.Write("one"));
    log.m_timeStamps = false;
    EXPECT_TRUE(log.Write("two"));
    EXPECT_EQ(ReadFile(logPath), "240309 14:05:07, one\r\ntwo\r\n");

    CLogFile fresh;
    fresh.m_overwrite = true;
    EXPECT_TRUE(fresh.Write("a"));
    EXPECT_TRUE(fresh.Write("b")); // only the first write truncates
    EXPECT_EQ(ReadFile(logPath), "240309 14:05:07, a\r\n240309 14:05:07, b\r\n");

    CLogFile elsewhere(Path("no/such/folder/x.log"));
    EXPECT_FALSE(elsewhere.Write("x"));
}
} // namespace

namespace
{
// Neither the program log nor the settings-named log is appended through a
// link in its place (dangling or to a file): what it points to stays as it
// was, or is never made.
TEST_F(LogFileTest, NoLogIsWrittenThroughALink)
{
    CTitledApp app;
    SetAppSupport(&app);
    const std::string programLog = Path("state/tamrell2025/Larnex_Tamrell.log");
    const std::string namedLog = Path("named.log");
    CreateFolderTree(Path("state/tamrell2025/"));
    for (const bool dangling : {true, false})
    {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        const std::string target = Path(dangling ? "saknas.txt" : "annan.txt");
        if (!dangling)
            WriteFile("annan.txt", "annan fil\n");
        for (const std::string& log : {programLog, namedLog})
        {
            std::remove(log.c_str());
            ASSERT_EQ(symlink(target.c_str(), log.c_str()), 0);
        }
        ResetAppLog();
        WriteAppLog("en rad");
        CLogFile named(namedLog);
        EXPECT_FALSE(named.Write("en rad"));
        if (dangling)
        {
            EXPECT_FALSE(Exists(target));
        }
        else
        {
            EXPECT_EQ(ReadFile(target), "annan fil\n");
        }
    }
}
} // namespace

namespace
{
// Nor is the program log made in a state folder that is a link: the folder
// it points to stays empty, and the start finds the folder to name.
TEST_F(LogFileTest, NoLogIsMadeInAStateFolderThatIsALink)
{
    CTitledApp app;
    SetAppSupport(&app);
    CreateFolderTree(Path("annan/"));
    CreateFolderTree(Path("state/"));
    const std::string folder = Path("state/tamrell2025");
    ASSERT_EQ(symlink(Path("annan").c_str(), folder.c_str()), 0);
    ResetAppLog();
    WriteAppLog("en rad");
    EXPECT_TRUE(std::filesystem::is_empty(Path("annan")));
    const std::vector<std::string> linked = FindLinkedLogs();
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0], folder);
    ResetAppLog();
}
} // namespace
