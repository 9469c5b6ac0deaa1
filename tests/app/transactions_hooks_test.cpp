#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/startup.h"
#include "app/transactions_hooks.h"
#include "closing/constants/constant_handler.h"
#include "closing/settings/app_settings.h"
#include "transactions/analysis/proc_table.h"

namespace fs = std::filesystem;

namespace
{
class RatesDialogFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path() / ("rates_dialog_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        CAppFolderRoots roots;
        roots.commonData = (m_root / "data").string() + "/";
        roots.userSettings = (m_root / "config").string() + "/";
        roots.documents = (m_root / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_root / "s.ini").string(), "TRVX Tamrell");
        // The program's store finds its files the way the running program does.
        startup::ApplyLibrarySwitches(*m_settings);
    }
    void TearDown() override
    {
        CConstantHandler::GetProgramStore().SetPathFunc(nullptr);
        fs::remove_all(m_root);
    }

    fs::path m_root;
    std::unique_ptr<CAppSettings> m_settings;
};
} // namespace

// A rate saved in the dialog is the rate the program reads afterwards, even
// with a remembered rates folder elsewhere.
TEST_F(RatesDialogFiles, ASavedRateIsTheOneTheProgramReads)
{
    const std::string programFile = CConstantHandler::GetProgramStore().GetPath(1);
    ASSERT_FALSE(programFile.empty());
    // Special payroll tax on pensions, in the file's Windows code page.
    std::ofstream(programFile, std::ios::binary) << "#Text \"L\xF6neskatt\"\r\n#L\xD6NESKATTSPP 2025 0.242600\r\n"
                                                    "#L\xD6NESKATTSPP 2024 0.242600\r\n";
    fs::create_directories(m_root / "egen");
    ASSERT_TRUE(m_settings->WriteSettingString("ProcentSatsPath", (m_root / "egen").string() + "/"));

    CProcDlgSetup setup = MakeRatesDialogSetup();
    EXPECT_EQ(setup.readPath, programFile);
    ASSERT_TRUE(setup.writePath);
    ASSERT_TRUE(setup.afterWrite);

    // What the dialog does on OK after the user typed 12,5 % into the newest
    // year of the first constant (24.26 % in the file).
    CConstantHandler dialogStore;
    ASSERT_TRUE(dialogStore.ReadRatesFile(setup.readPath));
    CProcTable table;
    table.LoadTable(dialogStore);
    ASSERT_GT(table.GetRowCount(), 0);
    const int id = table.GetEntry(0).id;
    const int year = table.GetLastYear();
    ASSERT_EQ(year, 2025);
    ASSERT_TRUE(CConstantHandler::GetProgramStore().ReadRatesFile());
    ASSERT_NEAR(CConstantHandler::GetProgramStore().GetConstant(id, year).value_or(-1), 0.2426, 1e-9);
    ASSERT_TRUE(table.StoreCellText(0, 1, "12,5", ','));
    ASSERT_TRUE(table.Write(dialogStore, setup.writePath()));
    setup.afterWrite();

    EXPECT_NEAR(CConstantHandler::GetProgramStore().GetConstant(id, year).value_or(-1), 0.125, 1e-9);
    EXPECT_FALSE(fs::exists(m_root / "egen" / "procent.mal"));
}

// Before any rate is downloaded or saved, the dialog shows the shipped rates
// the program reads; a save still goes into the program's own file.
TEST_F(RatesDialogFiles, WithoutAnOwnFileTheDialogShowsTheShippedRates)
{
    const std::string programFile = CConstantHandler::GetProgramStore().GetPath(1);
    ASSERT_FALSE(programFile.empty());
    ASSERT_FALSE(fs::exists(programFile));
    const std::string shipped = (m_root / "procent.mal").string();
    std::ofstream(shipped, std::ios::binary) << "#L\xD6NESKATTSPP 2025 0.242600\r\n";
    CConstantHandler::GetProgramStore().SetShippedFile(shipped);

    const CProcDlgSetup setup = MakeRatesDialogSetup();
    // The program's own shipped file again, as the start-up sets it.
    startup::ApplyLibrarySwitches(*m_settings);
    EXPECT_EQ(setup.readPath, shipped);
    ASSERT_TRUE(setup.writePath);
    EXPECT_EQ(setup.writePath(), programFile);
}
