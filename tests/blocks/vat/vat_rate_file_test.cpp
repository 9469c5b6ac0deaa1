// The VAT rate of a year as the blocks read it from a rates file in the
// form the rates generator writes ("#MOMSSATS <year> <fraction>", "#" for a
// year without a value).

#include <gtest/gtest.h>

#include <fstream>

#include "blocks/routines/blk_routines.h"
#include "closing/constants/constant_handler.h"
#include "util/file/file_ops.h"

TEST(VatRateFile, TheRateOfEachYearFromTheRatesFile)
{
    CTmpDirectory tmp;
    const std::string path = tmp.Create() + "procent.mal";
    {
        std::ofstream file(path, std::ios::binary);
        file << "#Text MOMSSATS\r\n#MOMSSATS 2026 #\r\n#MOMSSATS 2025 0.250000\r\n#MOMSSATS 2024 0.250000\r\n";
    }
    CConstantHandler rates(1);
    rates.SetPathFunc([&](int) { return path; });
    std::vector<std::string> reports;
    rates.SetReportFunc([&](const std::string& text) { reports.push_back(text); });
    rates.SetProgramYear(2026);
    ASSERT_TRUE(GetVatRate(rates, 2024).has_value());
    EXPECT_DOUBLE_EQ(*GetVatRate(rates, 2024), 0.25);
    EXPECT_DOUBLE_EQ(*GetVatRate(rates, 2025), 0.25);
    // A year without a value, and one the file does not hold, are missing.
    EXPECT_FALSE(GetVatRate(rates, 2026).has_value());
    EXPECT_FALSE(GetVatRate(rates, 2019).has_value());
    EXPECT_FALSE(reports.empty());
}
