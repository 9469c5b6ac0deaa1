/*
 * Tests how a list of accounts is shortened to intervals with the help of a chart of base
 * accounts, and how the previous base account is found. Two accounts join when no other base
 * account lies between them in the chart. Results are cached under the chart's key in state shared
 * by the whole program, which the fixture resets around each test.
 */
#include "transactions/analysis/konto_intervals.h"

#include <gtest/gtest.h>

namespace
{
class CChart : public IBaseChartSource
{
public:
    std::string key = "bas-1";
    std::vector<int> accounts{1900, 1910, 1920, 1930, 1940};
    // Counts how often the accounts are fetched, to show when the cache was used. It is mutable
    // because the fetching method is const.
    mutable int loads = 0;
    std::string GetChartKey() const override { return key; }
    std::vector<int> GetBaseAccounts() const override
    {
        ++loads;
        return accounts;
    }
};

class KontoIntervalsTest : public ::testing::Test
{
protected:
    // Several tests use the key bas-1, so answers left from one could hide a fault in the next.
    void SetUp() override { ResetKontoIntervalCaches(); }
    void TearDown() override { ResetKontoIntervalCaches(); }
    CChart chart;
};

TEST_F(KontoIntervalsTest, RunsOfNeighboursBecomeIntervals)
{
    // Neighbours are judged by the chart, not by the numbers: 1910 and 1930 stay apart because
    // 1920 lies between them. An account outside the chart does not break a run.
    const std::pair<const char*, const char*> cases[] = {
        {"1910,1920,1930,1940", "1910..1940"},
        {"1910,1930", "1910,1930"},
        {"1910,1920,1940", "1910..1920,1940"},
        {"1910,1915,1920", "1910..1920"},       // 1915 is no base account
        {"1900,1910", "1900..1910"},            // the chart's lowest account stays
        {"1900,1930", "1900,1930"},
        {"1910", "1910"},                       // one account: as it came
        {"191019201930", "191019201930"},       // one part: as it came
        {"", ""},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(JoinKontoIntervals(input, chart), expected) << input;
}

TEST_F(KontoIntervalsTest, ResultsAreKeptPerChart)
{
    EXPECT_EQ(JoinKontoIntervals("1910,1920,1930", chart), "1910..1930");
    EXPECT_EQ(chart.loads, 1);
    EXPECT_EQ(JoinKontoIntervals("1910,1920,1930", chart), "1910..1930");
    EXPECT_EQ(chart.loads, 1) << "the chart is read once";
    // Another chart without 1920: its own answer, not the first chart's.
    CChart other;
    other.key = "bas-2";
    // Without 1920 in the chart, 1910 and 1930 are neighbours and join.
    other.accounts = {1910, 1930};
    EXPECT_EQ(JoinKontoIntervals("1910,1920,1930", other), "1910..1930");
    other.accounts = {1910, 1915, 1930};
    // The key changes along with the accounts, since kept answers are found by it. Now 1915 lies
    // between the two, so they stay apart.
    other.key = "bas-3";
    EXPECT_EQ(JoinKontoIntervals("1910,1920,1930", other), "1910,1930");
    EXPECT_EQ(JoinKontoIntervals("1910,1920,1930", chart), "1910..1930");
}

TEST_F(KontoIntervalsTest, PreviousBaseAccount)
{
    EXPECT_EQ(FindPrevBaseAccount(1920, chart), 1910);
    // The lowest account has none before it; 1925 is not in the chart at all. Both answer -1.
    EXPECT_EQ(FindPrevBaseAccount(1900, chart), -1);
    EXPECT_EQ(FindPrevBaseAccount(1925, chart), -1);
    EXPECT_TRUE(IsBaseAccount(1940, chart));
    EXPECT_FALSE(IsBaseAccount(1950, chart));
}
}
