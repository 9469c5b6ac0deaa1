// The property fee and tax rules: relief by value year, the share, the
// cap and its index from 2021, and missing constants kept apart from 0.
#include <gtest/gtest.h>

#include <map>

#include "blocks/assets/fastighet.h"
#include "closing/constants/constant_handler.h"

namespace
{
// A few constants by (id, year), as the rates file holds them (kronor).
std::optional<double> Constants(int id, int year)
{
    static const std::map<std::pair<int, int>, double> table = {
        {{33, 2014}, 0.0075}, {{34, 2014}, 0.00375}, {{43, 2014}, 7112}, {{44, 2014}, 3556},
        {{33, 2020}, 0.0075}, {{43, 2020}, 8349},    {{33, 2025}, 0.0075}, {{43, 2025}, 6000},
        {{32, 2025}, 80600},  {{33, 2032}, 0.0075},  {{43, 2032}, 6000},  {{32, 2032}, 90000},
        {{40, 2025}, 0.005},  {{35, 2025}, 0.003},   {{45, 2025}, 1000},
    };
    const auto it = table.find({id, year});
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

struct Case
{
    const char* name;
    int kind;
    int year;
    int valueYear; // 0 empty
    int share;
    int assessed;
    int dwellings;
    const char* basis; // "" empty, "#" invalid
    const char* fee;
};

std::string Text(const CNum& n)
{
    if (n.IsEmpty())
        return "";
    if (n.IsInvalid())
        return "#";
    return n.FormatText(0, '.', kNumSepNone);
}
} // namespace

TEST(Fastighet, FeeAndTaxByTypeYearAndShare)
{
    const Case cases[] = {
        // 16 years not passed for a house of 2016: no fee at all.
        {"new house", 0, 2024, 2016, 100, 1000000, 0, "", ""},
        // 6 years, built before 2012: half fee, 0.375 % of 1 000 000 = 3 750 is
        // above the half cap 3 556: basis 7 112 / 0.75 % rounded up = 948 267.
        {"half fee", 0, 2014, 2008, 100, 1000000, 0, "948267", "3556"},
        // Industry: 0.5 % of the owner's half of 2 000 000.
        {"industry", 9, 2025, 0, 50, 2000000, 0, "1000000", "5000"},
        // 15 000 above the cap 8 349: basis 8 349 / 0.75 %, rounded up.
        {"capped 2020", 0, 2020, 0, 100, 2000000, 0, "1113200", "8349"},
        // 2021 on the cap is indexed: 6 000 x trunc4(80 600 / 48 000) = 10 074.
        {"capped 2025", 0, 2025, 0, 100, 4000000, 0, "1343200", "10074"},
        // A shared house: the cap for the share, the basis rounded.
        {"capped half", 0, 2025, 0, 50, 4000000, 0, "671600", "5037"},
        // Hyreshus: 0.3 % of 2 000 000 = 6 000 below 4 x 1 679 (1 000 indexed).
        {"hyreshus below the cap", 12, 2025, 0, 100, 2000000, 4, "2000000", "6000"},
        // Above 3 x 1 679: per dwelling 1 679 / 0.3 % rounded up, times 3.
        {"hyreshus capped", 12, 2025, 0, 100, 2000000, 3, "1679001", "5037"},
        {"no rate of the year", 0, 2026, 0, 100, 1000000, 0, "1000000", "#"},
        {"hyreshus without dwellings", 12, 2025, 0, 100, 2000000, 0, "1343200", "#"},
    };
    for (const Case& c : cases)
    {
        CFastighet property(*PropertyTypeOfKind(c.kind), &Constants);
        if (c.valueYear)
            property.valueYear.SetValue(c.valueYear);
        property.ownedShare = CNum4(c.share);
        property.assessedValue = CNum0(c.assessed);
        property.dwellings = CNum0(c.dwellings);
        property.ComputeResult(c.year);
        EXPECT_EQ(Text(property.ownFee), c.fee) << c.name;
        if (std::string(c.fee) != "#")
        {
            EXPECT_EQ(Text(property.ownBasis), c.basis) << c.name;
        }
        EXPECT_EQ(property.problem.empty(), std::string(c.fee) != "#") << c.name;
    }
}

TEST(Fastighet, InvalidShareIsReportedNotCountedAsZero)
{
    CFastighet property(*PropertyTypeOfKind(9), &Constants);
    property.ownedShare.SetInvalidWithoutHook();
    property.assessedValue = CNum0(1000000);
    property.ComputeResult(2025);
    EXPECT_TRUE(property.ownFee.IsInvalid());
    EXPECT_FALSE(property.problem.empty());
}

TEST(Fastighet, ReliefCodes)
{
    CFastighet house(*PropertyTypeOfKind(0), &Constants);
    EXPECT_EQ(house.GetReliefCode(2024), 2) << "no value year";
    house.valueYear.SetValue(2016);
    EXPECT_EQ(house.GetReliefCode(2016), 2) << "the value year itself";
    EXPECT_EQ(house.GetReliefCode(2031), 0);
    EXPECT_EQ(house.GetReliefCode(2032), 2);
    house.valueYear.SetValue(2008);
    EXPECT_EQ(house.GetReliefCode(2013), 0);
    EXPECT_EQ(house.GetReliefCode(2018), 1);
    EXPECT_EQ(house.GetReliefCode(2019), 2);
    CFastighet industry(*PropertyTypeOfKind(9), &Constants);
    industry.valueYear.SetValue(2024);
    EXPECT_EQ(industry.GetReliefCode(2025), 2) << "tax types have no relief";
    EXPECT_EQ(PropertyTypeOfKind(12)->typeCode, 6) << "130 is always the hyreshus kind";
}

TEST(Fastighet, FeeOfAYearFromTheRatesFile)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    store.SetProgramYear(2027);
    store.SetReportFunc([](const std::string&) {});
    store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    // 2025: 0.75 % of 4 000 000 is above the cap 6 000 x trunc4(80 600 / 48 000).
    // 2027: no income base amount and no rate yet: invalid, not 0.
    const std::pair<int, const char*> years[] = {{2025, "10074"}, {2020, "8349"}, {2027, "#"}};
    for (const auto& [year, fee] : years)
    {
        CFastighet house(*PropertyTypeOfKind(0), &ProgramConstant);
        house.ownedShare = CNum4(100);
        house.assessedValue = CNum0(4000000);
        house.ComputeResult(year);
        EXPECT_EQ(Text(house.ownFee), fee) << year;
    }
    store.Clear();
    store.SetPathFunc(nullptr);
}

// The hyreshus cap per dwelling from 2021 on, over the shipped rates: the
// base 1 027 kr indexed by each year's income base amount gives the caps
// Skatteverket publishes.
TEST(Fastighet, HyreshusCapOfEachYearIsThePublishedOne)
{
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    store.SetProgramYear(2027);
    store.SetReportFunc([](const std::string&) {});
    store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    const std::pair<int, const char*> years[] = {{2020, "1429"}, {2021, "1459"}, {2022, "1519"}, {2023, "1589"},
                                                 {2024, "1630"}, {2025, "1724"}, {2026, "1784"}};
    for (const auto& [year, cap] : years)
    {
        CFastighet house(*PropertyTypeOfKind(12), &ProgramConstant);
        house.dwellings = CNum0(1);
        house.ownedShare = CNum4(100);
        house.assessedValue = CNum0(100000000);
        house.ComputeResult(year);
        EXPECT_EQ(Text(house.ownFee), cap) << year;
    }
    store.Clear();
    store.SetPathFunc(nullptr);
}
