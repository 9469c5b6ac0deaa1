/*
 * Checks how facts about a Linux system are turned into a Windows-style version record and a
 * one-line description. The tests pass fixed os-release texts, kernel releases and machine names
 * to FillVersionInfo, then read the fields and DescribeWindowsVersion's text. Records filled by
 * hand cover the Windows flags, and the last test queries the running machine.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/os_version.h"

namespace
{
const char* const kDebianRelease =
    "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
    "NAME=\"Debian GNU/Linux\"\n"
    "VERSION_ID=\"12\"\n"
    "VERSION=\"12 (bookworm)\"\n"
    "ID=debian\n";
}

TEST(OsVersion, OsReleaseName)
{
    struct Case
    {
        const char* text;
        const char* name;
    };
    // PRETTY_NAME wins over the rest; without it NAME and VERSION are joined by a space, and with
    // no name at all the answer is "Linux". Quotes of both kinds, backslash escapes and a trailing
    // carriage return are taken away, and a key must match from the start of its line.
    const Case cases[] = {
        {kDebianRelease, "Debian GNU/Linux 12 (bookworm)"},
        {"NAME=Fedora\nVERSION='40 (Workstation Edition)'\n", "Fedora 40 (Workstation Edition)"},
        {"NAME=\"Arch Linux\"\n", "Arch Linux"},
        {"# comment\nPRETTY_NAME=\"Say \\\"hi\\\" \\$HOME\"\r\n", "Say \"hi\" $HOME"},
        {"XPRETTY_NAME=nope\nPRETTY_NAME=Yes\n", "Yes"},
        {"", "Linux"},
        {"garbage without equals", "Linux"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OsReleaseName(c.text), c.name) << c.text;
}

TEST(OsVersion, LinuxFactsFillTheRecord)
{
    WindowsVersionInfo info;
    info.IsWindows10 = true; // stale values are cleared
    FillVersionInfo(info, {kDebianRelease, "Linux", "6.1.70-18-amd64", "x86_64"});
    EXPECT_FALSE(info.IsWindows10);
    EXPECT_FALSE(info.IsServer);
    EXPECT_FALSE(info.IsTerminalServices);
    EXPECT_TRUE(info.Is64Bit);
    EXPECT_EQ(info.MajorVersion, 6u);
    EXPECT_EQ(info.MinorVersion, 1);
    EXPECT_EQ(info.BuildNumber, 70u);
    // The trailing blank belongs to the value: it separates the edition from "(Build" in the
    // description.
    EXPECT_EQ(info.Edition, "Debian GNU/Linux 12 (bookworm), 64-bit ");
    EXPECT_EQ(info.ServicePack, "Linux 6.1.70-18-amd64");
    EXPECT_TRUE(info.IsWindows2000OrLater());
    EXPECT_TRUE(info.IsVistaOrLater());
    EXPECT_EQ(DescribeWindowsVersion(info),
              "Debian GNU/Linux 12 (bookworm), 64-bit (Build: 70, Linux 6.1.70-18-amd64)");

    // The same record is filled again, so the 70 and the 64-bit flag from before must be
    // overwritten. A release with no third number gives build 0.
    FillVersionInfo(info, {"", "Linux", "5.10", "i686"});
    EXPECT_FALSE(info.Is64Bit);
    EXPECT_EQ(info.Edition, "Linux, 32-bit ");
    EXPECT_EQ(info.BuildNumber, 0u);

    // A machine name that is not recognised adds no bit width to the edition. The build number
    // keeps only its low 16 bits: 300000 - 4 * 65536 = 37856.
    FillVersionInfo(info, {"", "Linux", "4.19.300000", "armv7l"});
    EXPECT_EQ(info.Edition, "Linux");
    EXPECT_EQ(info.BuildNumber, 300000u & 0xFFFFu);
}

TEST(OsVersion, LongNamesAreBoundedWithoutSplittingCharacters)
{
    WindowsVersionInfo info;
    // The three letters at the end take two bytes each in UTF-8, so a cut by bytes could land
    // inside one. The name is what gets shortened; the nine-character suffix must survive whole.
    const std::string longName = "PRETTY_NAME=\"" + std::string(60, 'x') + "åäö\"\n";
    FillVersionInfo(info, {longName, "Linux", std::string(200, '9'), "x86_64"});
    EXPECT_LE(info.Edition.size(), WindowsVersionInfo::kMaxEditionLength);
    EXPECT_EQ(info.Edition.substr(info.Edition.size() - 9), ", 64-bit ");
    EXPECT_EQ(info.Edition.substr(0, 54), std::string(54, 'x'));
    EXPECT_LE(info.ServicePack.size(), WindowsVersionInfo::kMaxServicePackLength);
    EXPECT_LE(DescribeWindowsVersion(info).size(), WindowsVersionInfo::kMaxDescriptionLength);
}

TEST(OsVersion, DescriptionOfFlaggedAndClearedRecords)
{
    WindowsVersionInfo cleared;
    EXPECT_EQ(DescribeWindowsVersion(cleared), "(Build: 0)");
    // With no flag set both answers are true; it takes the flag of an older version, as for XP and
    // NT below, to make one false.
    EXPECT_TRUE(cleared.IsWindows2000OrLater());
    EXPECT_TRUE(cleared.IsVistaOrLater());

    WindowsVersionInfo win;
    win.IsWindows10 = true;
    win.IsWindows11 = true; // the first set flag in table order names it
    win.Edition = "Professional Edition, 64-bit ";
    win.BuildNumber = 19045;
    EXPECT_EQ(DescribeWindowsVersion(win), "Windows 10 Professional Edition, 64-bit (Build: 19045)");

    WindowsVersionInfo xp;
    xp.IsWindowsXp = true;
    xp.ServicePack = "Service Pack 3";
    EXPECT_TRUE(xp.IsWindows2000OrLater());
    EXPECT_FALSE(xp.IsVistaOrLater());
    EXPECT_EQ(DescribeWindowsVersion(xp), "Windows XP (Build: 0, Service Pack 3)");

    WindowsVersionInfo nt;
    nt.IsWindowsNt = true;
    EXPECT_FALSE(nt.IsWindows2000OrLater());
}

TEST(OsVersion, QueryOnThisMachine)
{
    WindowsVersionInfo info;
    QueryWindowsVersion(info);
    EXPECT_FALSE(info.Edition.empty());
    // The values differ between machines, so only their form is checked here.
    EXPECT_EQ(info.ServicePack.rfind("Linux ", 0), 0u);
    EXPECT_GT(info.MajorVersion, 0u);
    EXPECT_EQ(DescribeWindowsVersion(info).rfind(info.Edition, 0), 0u);
}
