#include "ui/dialog/app_support_ex.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace
{
TEST(AppSupportEx, RecognisesRegistrationSwitches)
{
    const std::pair<const char*, bool> cases[] = {
        {"/RegServer", true}, {"  /regserver  ", true}, {"-Register", true},
        {"/RegServer extra", false}, {"", false}, {"/Unregister", false},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(IsRegisterSwitch(line), expected) << line;
}

TEST(AppSupportEx, SplitsTheProgramPath)
{
    std::string folder, name;
    SplitModulePath("/opt/tamrell/bin/tamrell2025", folder, name);
    EXPECT_EQ(folder, "/opt/tamrell/bin/");
    EXPECT_EQ(name, "tamrell2025");
    SplitModulePath("tamrell2025", folder, name);
    EXPECT_EQ(name, "tamrell2025");
    EXPECT_EQ(folder, std::filesystem::current_path().string() + "/");
}

class CTestAppSupport : public CAppSupportEx
{
public:
    std::string GetIniFolder() const override { return iniFolder; }
    std::string GetOldIniFolder() const override { return oldFolder; }
    std::string GetIniFileName() const override { return "tamrell.ini"; }
    std::string GetAppName() const override { return "TRVX Tamrell"; }
    void OnIniFileMoved() override { ++moved; }
    std::string iniFolder;
    std::string oldFolder;
    int moved = 0;
};

class AppSupportExFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("dlg_app_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "old");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(AppSupportExFiles, InitFixesIniPathAndMigratesOnce)
{
    {
        std::ofstream(root / "old" / "tamrell.ini") << "[TRVX Tamrell]\nDialogPos5=1,2,3,4\n";
    }
    CTestAppSupport support;
    support.iniFolder = (root / "new").string();
    support.oldFolder = (root / "old").string();
    EXPECT_FALSE(support.InitAppSupport("/usr/bin/tamrell2025", ""));
    EXPECT_EQ(support.iniPath, (root / "new" / "tamrell.ini").string());
    EXPECT_EQ(support.appName, "TRVX Tamrell");
    EXPECT_EQ(support.moved, 1);
    EXPECT_EQ(GetAppSupport(), &support);
    EXPECT_EQ(GetLibProfileString("DialogPos5", ""), "1,2,3,4");

    // Present in both folders: nothing is copied again.
    CTestAppSupport again;
    again.iniFolder = support.iniFolder;
    again.oldFolder = support.oldFolder;
    again.InitAppSupport("/usr/bin/tamrell2025", "");
    EXPECT_EQ(again.moved, 0);
}

TEST_F(AppSupportExFiles, LibraryProfileWritesAndReads)
{
    CTestAppSupport support;
    support.iniFolder = root.string();
    support.InitAppSupport("/usr/bin/tamrell2025", "/Register");
    EXPECT_TRUE(support.isRegisterRun);
    EXPECT_TRUE(WriteLibProfileInt("DisableNoRedraw", 1));
    EXPECT_EQ(GetLibProfileInt("DisableNoRedraw", 0), 1);
    EXPECT_EQ(support.GetSettingInt("DisableNoRedraw", 0), 1);
    EXPECT_EQ(GetLibProfileInt("Saknas", 42), 42);
}

TEST_F(AppSupportExFiles, CommonDataFolderIsCreated)
{
    CTestAppSupport support;
    support.programFolder = (root / "prog").string() + "/";
    EXPECT_EQ(support.GetCommonDataFolder(), (root / "prog" / "CommonData").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "prog" / "CommonData"));
}

TEST(AppSupportExNone, WithoutSupportReadsGiveTheDefault)
{
    ASSERT_EQ(GetAppSupport(), nullptr);
    EXPECT_EQ(GetLibProfileString("DialogPos1", "x"), "x");
    EXPECT_FALSE(WriteLibProfileString("DialogPos1", "1,2,3,4"));
}
} // namespace
