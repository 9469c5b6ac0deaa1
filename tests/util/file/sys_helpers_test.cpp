#include "util/file/sys_helpers.h"

#include "util/file/tick_timer.h"
#include "util/value/locale_settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
TEST(SysHelpers, ErrorTextsStartWithTwoLineBreaks)
{
    EXPECT_EQ(GetLastErrorText(0), "\r\n\r\n");
    const std::string text = GetLastErrorText(ENOENT);
    EXPECT_EQ(text.rfind("\r\n\r\n", 0), 0u);
    EXPECT_GT(text.size(), 4u);
    errno = EACCES;
    EXPECT_EQ(GetLastErrorText(), GetLastErrorText(EACCES));
}

TEST(SysHelpers, UserNameAndProgramPath)
{
    const passwd* entry = getpwuid(geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(GetWindowsUserName(), entry->pw_name);
    EXPECT_EQ(fs::path(GetModuleFileNameText()).filename(), "util_file_tests");
}

TEST(SysHelpers, CompareCollatedOfOptionalTexts)
{
    const std::string a = "Årsredovisning", b = "ÅRSREDOVISNING", prefix = "Års";
    EXPECT_EQ(CompareCollated(&a, &b), 0);
    EXPECT_LT(CompareCollated(&prefix, &a), 0);
    EXPECT_EQ(CompareCollated(&a, nullptr), 0);
    EXPECT_EQ(CompareCollated(static_cast<const std::string*>(nullptr), &a), 0);
}

TEST(SysHelpers, HelpTopicsNeedANumber)
{
    std::vector<int> shown;
    SetHelpHandler([&](int context) {
        shown.push_back(context);
        return true;
    });
    EXPECT_TRUE(OpenHelpTopic("tamrell.hlp", "120"));
    EXPECT_FALSE(OpenHelpTopic("tamrell.hlp", "12a"));
    EXPECT_FALSE(OpenHelpTopic("tamrell.hlp", ""));
    EXPECT_EQ(shown, std::vector<int>{120 + 0x20000});
    SetHelpHandler(nullptr);
    EXPECT_FALSE(ShowHelpContext(1));
}

TEST(SysHelpers, LocaleTextsComeFromTheProgramSettings)
{
    CLocaleSettings settings;
    settings.decimalSign = ".";
    CScopedLocaleSettings scoped(settings);
    const struct { int item; const char* text; } cases[] = {
        {0x0E, "."}, {0x0F, "\xC2\xA0"}, {0x2A, "måndag"}, {0x30, "söndag"}, {0x31, "må"},
        {0x38, "januari"}, {0x43, "december"}, {0x4F, "dec"}, {0x51, "-"}, {0x1000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetUserLocaleInfo(c.item), c.text) << c.item;
}

TEST(TickTimer, ElapsedSurvivesTheWrap)
{
    static uint32_t ticks = 0;
    CTickTimer timer([] { return ticks; });
    ticks = 0xFFFFFF00u;
    timer.Start();
    ticks = 0x100u; // wrapped
    EXPECT_EQ(timer.Elapsed(true), 0x200u);
    ticks += 5;
    EXPECT_EQ(timer.Elapsed(), 5u);

    CTickTimer real;
    real.Start();
    EXPECT_LT(real.Elapsed(), 10000u);
}

class RegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        file = fs::temp_directory_path() / ("registry_test_" + std::to_string(getpid()) + ".ini");
        std::ofstream(file) << "[HKEY_CLASSES_ROOT\\.htm]\n@=htmlfile\nSize=1234\nHex=0x1F\nText=abc\n"
                               "[HKEY_CURRENT_USER\\Software\\Tamrell]\nData=/home/a/Tamrell\n";
        SetRegistryFileName(file.string());
    }
    void TearDown() override
    {
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        fs::remove(file);
        SetRegistryFileName({});
    }
    fs::path file;
};

TEST_F(RegistryTest, ValuesMissingAndRefusedAreDistinct)
{
    const CRegistryValue data = ReadRegistryString(ERegistryRoot::CurrentUser, "software\\tamrell", "data");
    EXPECT_EQ(data.status, ERegistryStatus::Ok);
    EXPECT_EQ(data.text, "/home/a/Tamrell");
    EXPECT_EQ(ReadRegistryString(ERegistryRoot::LocalMachine, "Software\\Tamrell", "Data").status,
              ERegistryStatus::Missing);

    EXPECT_EQ(ReadClassesRootDword(".htm", "Size"), 1234u);
    EXPECT_EQ(ReadClassesRootDword(".htm", "Hex"), 0x1Fu);
    EXPECT_EQ(ReadClassesRootDword(".htm", "Text"), 0u);
    EXPECT_EQ(ReadClassesRootDword(".htm", "None"), 0u);
    std::string value = "old";
    EXPECT_EQ(ReadClassesRootDefault(".htm", value), 0);
    EXPECT_EQ(value, "htmlfile");
    EXPECT_EQ(ReadClassesRootDefault(".pdf", value), 2);
    EXPECT_EQ(value, "");

    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    fs::permissions(file, fs::perms::none);
    const CRegistryValue refused = ReadRegistryString(ERegistryRoot::CurrentUser, "Software\\Tamrell", "Data");
    EXPECT_EQ(refused.status, ERegistryStatus::AccessDenied);
    EXPECT_EQ(refused.text, ""); // never the refusal as a value
    EXPECT_EQ(RegistryValueDisplayText(refused), "Åtkomst nekad");
    EXPECT_EQ(ReadClassesRootDefault(".htm", value), 5);
}
}
