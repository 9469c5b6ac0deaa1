// The shipped rates file against the public tables it is written from: every
// constant and year the program can serve holds the value the tables give
// for it, and a year without a sourced value is missing. The tables are read
// here on their own (tab-separated, quoted fields as in CSV), so a fault of
// the generator or of the store's reading shows as a difference.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "closing/constants/constant_handler.h"
#include "closing/constants/constant_keys.h"
#include "tests/support/rates_table.h"

namespace
{
using namespace ratestable;
const char kRatesFile[] = TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal";
} // namespace

TEST(ShippedRatesTable, EveryConstantAndYearHoldsTheTablesValue)
{
    const auto values = ReadValues();
    CConstantHandler store;
    store.SetProgramYear(kLastYear);
    store.SetReportFunc([](const std::string&) {});
    ASSERT_TRUE(store.ReadRatesFile(kRatesFile));

    std::set<int> tableIds;
    for (const Row& row : ReadTable("rate-ids.tsv"))
    {
        const int id = std::stoi(row.at("id"));
        tableIds.insert(id);
        EXPECT_EQ(row.at("keyword"), CConstantKeyTable::Get().GetKeyword(id)) << id;
        for (int year = kFirstYear; year <= kLastYear; ++year)
        {
            const std::optional<double> expected = Expected(row.at("key"), year, values);
            const std::optional<double> served = store.GetConstant(id, year);
            ASSERT_EQ(expected.has_value(), served.has_value()) << "id " << id << ", " << year;
            if (expected)
            {
                EXPECT_NEAR(*expected, *served, 5e-7 * std::max(1.0, std::fabs(*expected)))
                    << "id " << id << ", " << year;
            }
        }
    }
    // The program serves no id the tables leave out.
    for (const CConstantKey& key : CConstantKeyTable::Get().GetKeys())
        EXPECT_TRUE(tableIds.count(key.id)) << key.id;
}

// Values the tables' sources state, checked by hand against the published
// figures: the swapped pair of the workers' AFA rates and rows added later.
TEST(ShippedRatesTable, HandCheckedValues)
{
    CConstantHandler store;
    store.SetProgramYear(kLastYear);
    store.SetReportFunc([](const std::string&) {});
    ASSERT_TRUE(store.ReadRatesFile(kRatesFile));
    struct Case
    {
        int id, year;
        std::optional<double> value;
    };
    const Case cases[] = {
        {19, 2010, 0.0032},     // AGS + TGL + TFA + AGB of the workers, 0.32 %
        {19, 2024, 0.0026},     // the same sum in 2024, 0.26 %
        {19, 2013, std::nullopt}, // one component lacks a source
        {1007, 2011, 0.0038},   // AGS alone, 0.38 %
        {1007, 2024, 0.0},      // AGS not charged: a sourced 0, not missing
        {2, 2024, 0.31},        // TGL 31 kr a month, kept in hundreds of kronor
        {4, 2000, 0.0557},      // borrowing rate of 30 November 1999
        {12, 2024, 0.198},      // employer without permanent establishment
        {12, 2025, 0.198},      // the full rate less the general payroll fee
        {12, 2026, 0.188},      // the same in 2026
        {17, 2023, 0.0005},     // TFA of the salaried
        {30, 2023, 0.011},      // painters' extra pension
        {38, 2010, 0.004},      // hyreshus site under construction
        {38, 2023, 0.004},      // the same in 2023 (Skatteverket's form help)
        {45, 2020, 1429.0},     // the hyreshus cap per dwelling of the year
        {45, 2021, 1027.0},     // from 2021 the base the program indexes
        {1012, 2026, 0.2081},   // young employees, April 2026 - September 2027
        {1012, 2025, std::nullopt},
        // 2027 under the transition budget, which names no change to them.
        {5, 2027, 0.15},        // yield tax on pension funds
        {6, 2027, 0.30},        // yield tax on capital insurance
        {7, 2027, 0.2426},      // special payroll tax on pension costs
        {8, 2027, 0.3142},      // full employer contributions
        {32, 2027, 86600.0},    // income base amount of 2027
        {24, 2025, 0.0089},     // transition insurance, adherence agreement
        {24, 2026, 0.0074},
        {25, 2025, 0.0055},     // TRR, member of Svenskt Näringsliv
        {26, 2025, 0.0095},     // TRR, not a member
    };
    for (const Case& c : cases)
    {
        const std::optional<double> served = store.GetConstant(c.id, c.year);
        ASSERT_EQ(c.value.has_value(), served.has_value()) << c.id << " " << c.year;
        if (c.value)
        {
            EXPECT_NEAR(*c.value, *served, 1e-9) << c.id << " " << c.year;
        }
    }
}
