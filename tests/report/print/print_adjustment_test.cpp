/*
 * Checks the print offsets kept for each printer in an ini section, and the rule for what may be
 * typed as an offset. One entry holds the sideways offset, the vertical offset and a flag,
 * separated by commas. The fixture gives each test a fresh folder for the ini file.
 */
#include "report/print/print_adjustment.h"

#include "util/file/ini_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;

class PrintAdjustment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("print_adjustment_test_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ini = (folder / "TAMRELL.INI").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    std::string ini;
};

TEST_F(PrintAdjustment, StoredValuesReadBackAndAreWrittenAsTyped)
{
    // Halv has only its first number, so the rest stay 0 and false. The x in Trasig voids the
    // whole entry: its 2 and 1 are not kept either. An empty entry reads like a missing one.
    std::ofstream(ini) << "[TRVX Tamrell]\nKontorsskrivare=5,-3, 1\nHalv=7\nTrasig=x,2, 1\nTom=\n";
    struct Case
    {
        const char* device;
        int sideways, vertical;
        bool flag;
    };
    const Case cases[] = {
        {"Kontorsskrivare", 5, -3, true}, {"kontorsskrivare", 5, -3, true}, {"Halv", 7, 0, false},
        {"Trasig", 0, 0, false},          {"Tom", 0, 0, false},             {"Saknas", 0, 0, false},
    };
    for (const Case& c : cases)
    {
        const CPrintAdjustment a = ReadPrintAdjustment(ini, "TRVX Tamrell", c.device);
        EXPECT_EQ(a.sidewaysMm, c.sideways) << c.device;
        EXPECT_EQ(a.verticalMm, c.vertical) << c.device;
        EXPECT_EQ(a.flag, c.flag) << c.device;
    }
    ASSERT_TRUE(WritePrintAdjustment(ini, "TRVX Tamrell", "Kontorsskrivare", "5", "-3", true));
    EXPECT_EQ(ReadIniValue(ini, "TRVX Tamrell", "Kontorsskrivare").value_or(""), "5,-3, 1");
    ASSERT_TRUE(WritePrintAdjustment(ini, "TRVX Tamrell", "Ny", "-12", "0", false));
    EXPECT_EQ(ReadIniValue(ini, "TRVX Tamrell", "Ny").value_or(""), "-12,0, 0");
}

TEST(PrintAdjustmentInput, OnlyWholeNumbersAreAccepted)
{
    // Offsets are stored as typed, so the comma in "1,5" would split the entry into one field too
    // many.
    const std::pair<const char*, bool> cases[] = {
        {"5", true}, {"-3", true}, {"0", true}, {"", false}, {"a", false}, {"1,5", false}, {"5a", false},
    };
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(IsWholeNumberText(text), ok) << text;
}
} // namespace
