/*
 * Writes the closing's status reporting setting into a real folder and reads it back, checking
 * both the returned values and the text stored in the ini file. The steps share one folder and
 * build on each other: no setting, then off, then on.
 */
#include "online/login/status_reporting.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
TEST(StatusReportingTest, TheClosingsOwnValueDefaultOn)
{
    const char* tmp = std::getenv("TMPDIR");
    // An unset or empty TMPDIR gives /tmp. The process id keeps test processes that run at the
    // same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / ("status-setting-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(online::ReadClosingStatusReporting(folder.string())) << "no setting: reported";
    ASSERT_TRUE(online::WriteClosingStatusReporting(folder.string(), false));
    // A trailing slash must lead to the same file as the path written without it.
    EXPECT_FALSE(online::ReadClosingStatusReporting(folder.string() + "/"));
    std::ifstream file(folder / "Installningar.ini");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Statusrapportering=0"), std::string::npos) << text;
    ASSERT_TRUE(online::WriteClosingStatusReporting(folder.string(), true));
    EXPECT_TRUE(online::ReadClosingStatusReporting(folder.string()));
    EXPECT_TRUE(online::ReadClosingStatusReporting("")); // no closing open
    std::filesystem::remove_all(folder);
}
} // namespace
