/*
 * Checks the helpers that turn stored rates into percentages and dates into tax rates or day
 * counts. The rate helpers take no store argument and read the program-wide one, so these tests
 * fill that store, from a small file or through SetConstant, and clear it afterwards. The
 * corporate tax and period length checks load no rates and vary their date arguments alone.
 */
#include "closing/constants/rate_functions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "closing/constants/constant_handler.h"
#include "util/value/codepage.h"

namespace
{
namespace fs = std::filesystem;

CPDate Date(const char* text)
{
    return CPDate(text);
}

const CPDate kNoDate{EDateInit::Unset};

// Points the program-wide store at a small file for the test's lifetime.
class ProgramStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps parallel runs from sharing a file. The stream is a temporary,
        // closed at the end of the statement, so the text is on disk before a lookup reads it.
        m_path = fs::temp_directory_path() / ("tamrell-rates-" + std::to_string(::getpid()) + ".mal");
        std::ofstream(m_path, std::ios::binary)
            << EncodeFromUtf8("#ARBETGIVARAVGIFTER 2024 0.314200\r\n"
                              "#LÖNESKATTSPP 2024 0.0012345\r\n"
                              "#LÖNESKATTSPPBAS 2024 0.001234\r\n",
                              ECodePage::Windows1252);
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.SetProgramYear(2025);
        store.SetPathFunc([this](int) { return m_path.string(); });
        store.SetReportFunc([this](const std::string& text) { m_reports.push_back(text); });
        // Emptied so that values left by an earlier test cannot answer in place of the file.
        store.Clear();
    }
    void TearDown() override
    {
        CConstantHandler& store = CConstantHandler::GetProgramStore();
        store.Clear();
        // Both functions capture this fixture, which the store outlives, so they must go before it
        // is destroyed.
        store.SetPathFunc(nullptr);
        store.SetReportFunc(nullptr);
        fs::remove(m_path);
    }
    fs::path m_path;
    std::vector<std::string> m_reports;
};
} // namespace

TEST_F(ProgramStoreTest, RatesAsPercentages)
{
    EXPECT_EQ("31.42", MakeRateNum2(8, 2024).FormatText(0, U'.', kNumSepNone));
    // The file keeps six decimals (0.001235), the percentage three.
    EXPECT_EQ("0.124", MakeRateNum3(0, 2024).FormatText(0, U'.', kNumSepNone));
    EXPECT_EQ("0.123", MakeRateNum3(1, 2024).FormatText(0, U'.', kNumSepNone));
    // A missing rate is invalid and reported, not 0 %.
    const CNum2 missing = MakeRateNum2(8, 2023);
    EXPECT_TRUE(missing.IsInvalid());
    EXPECT_TRUE(MakeRateNum3(8, 2023).IsInvalid());
    ASSERT_FALSE(m_reports.empty());
    EXPECT_NE(m_reports.back().find("ARBETGIVARAVGIFTER saknas för år 2023"), std::string::npos);
}

// The floor at zero holds for one key and from one year: -0.001 gives -0.10 % in 2020 but 0.00 %
// in 2021, while the next key keeps -0.10 % in 2021.
TEST(RateFunctions, YieldTaxRateIsNotNegativeFrom2021)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.SetReportFunc([](const std::string&) {});
    store.Clear();
    store.SetConstant(kConstantYieldTaxRate, 2020, -0.001);
    store.SetConstant(kConstantYieldTaxRate, 2021, -0.001);
    store.SetConstant(kConstantYieldTaxRate + 1, 2021, -0.001);
    EXPECT_EQ("-0.10", MakeRateNum2(kConstantYieldTaxRate, 2020).FormatText(0, U'.', kNumSepNone));
    EXPECT_EQ("0.00", MakeRateNum2(kConstantYieldTaxRate, 2021).FormatText(0, U'.', kNumSepNone));
    EXPECT_EQ("-0.10", MakeRateNum2(kConstantYieldTaxRate + 1, 2021).FormatText(0, U'.', kNumSepNone));
    store.Clear();
    store.SetReportFunc(nullptr);
}

// Neighbouring days such as 2008-12-31 and 2009-01-01 pin the date on which 28.00 gives way to
// 26.30.
TEST(RateFunctions, CorporateTaxRateByStartYear)
{
    const struct
    {
        const char* date;
        const char* rate;
    } cases[] = {
        {"2008-12-31", "28.00"}, {"2009-01-01", "26.30"}, {"2012-12-31", "26.30"},
        {"2013-01-01", "22.00"}, {"2019-01-01", "21.40"}, {"2020-12-31", "21.40"},
        {"2021-01-01", "20.60"}, {"2025-07-01", "20.60"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rate, CorporateTaxRateForYear(Date(c.date)).FormatText(0, U'.', kNumSepNone)) << c.date;
    // No date, no rate: never a valid 0 %.
    EXPECT_TRUE(CorporateTaxRateForYear(kNoDate).IsInvalid());
    CPDate bad;
    bad.SetInvalid();
    EXPECT_TRUE(CorporateTaxRateForYear(bad).IsInvalid());
}

TEST(RateFunctions, PeriodLengthCountsBothEnds)
{
    EXPECT_EQ(366, GetPeriodLengthInDays(Date("2024-01-01"), Date("2024-12-31")).GetValue());
    // 366 days of 2020 plus 181 up to 30 June; the plain difference of the dates would be 546.
    EXPECT_EQ(547, GetPeriodLengthInDays(Date("2020-01-01"), Date("2021-06-30")).GetValue());
    // An unset end gives 365, even with a start in leap year 2024.
    EXPECT_EQ(365, GetPeriodLengthInDays(Date("2024-01-01"), kNoDate).GetValue());
    EXPECT_EQ("0.40", MakeNum2Point40().FormatText(0, U'.', kNumSepNone));
}
