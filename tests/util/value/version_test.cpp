/*
 * Checks the version strings read from the running program itself and from other files, where "?"
 * stands for a file without version data.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "util/value/version.h"

TEST(Version, OwnValues)
{
    const std::string fileVersion = GetOwnVersionString("FileVersion");
    const std::string productVersion = GetOwnVersionString("ProductVersion");
    // "<version>  <YYYY-MM-DD>": callers split off the last ten characters
    // as the date and take the first word as the version.
    EXPECT_TRUE(std::regex_match(fileVersion, std::regex(R"([0-9]+(\.[0-9]+)*  [0-9]{4}-[0-9]{2}-[0-9]{2})")))
        << fileVersion;
    // Two blanks and a ten-character date make twelve characters, so what remains is the bare
    // version.
    EXPECT_EQ(fileVersion.substr(0, fileVersion.size() - 12), productVersion);
    EXPECT_EQ(GetOwnVersionString("ProductName"), "Larnex Tamrell");
    EXPECT_EQ(GetOwnVersionString("NoSuchValue"), "");
}

TEST(Version, OtherFilesHaveNoVersionBlock)
{
    EXPECT_EQ(GetVersionString("/bin/sh", "FileVersion"), "?");
    EXPECT_EQ(GetVersionString("/no/such/file.exe", "FileVersion"), "?");
    // On Linux this path leads to the running program, so both ways of reading must agree.
    EXPECT_EQ(GetVersionString("/proc/self/exe", "FileVersion"), GetOwnVersionString("FileVersion"));
}

TEST(Version, ModuleVersion)
{
    CModuleVersion version;
    EXPECT_EQ(version.m_language, 0);
    EXPECT_EQ(version.m_codePage, 0);
    EXPECT_EQ(version.GetFileVersion(), "");

    EXPECT_TRUE(version.ReadVersionInfo());
    EXPECT_EQ(version.dwSignature, kVersionSignature);
    EXPECT_EQ(version.GetFileVersion(), GetOwnVersionString("FileVersion"));

    // A failed read clears the signature and version that the successful one stored, but the code
    // page then reads 1252, not the initial 0.
    EXPECT_FALSE(version.ReadVersionInfo("/bin/sh"));
    EXPECT_EQ(version.dwSignature, 0u);
    EXPECT_EQ(version.m_codePage, 1252);
    EXPECT_EQ(version.GetFileVersion(), "");
}
