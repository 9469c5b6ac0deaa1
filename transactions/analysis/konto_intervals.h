#pragma once

#include <string>
#include <vector>

// The base chart of accounts as the mapping table delivers it.
class IBaseChartSource
{
public:
    virtual ~IBaseChartSource() = default;
    // Names the chart's content: two charts with the same key hold the same
    // accounts (a file name with its date, a version...). Caches are kept
    // per key.
    virtual std::string GetChartKey() const = 0;
    // The chart's account numbers.
    virtual std::vector<int> GetBaseAccounts() const = 0;
};

// Whether the account is in the base chart.
bool IsBaseAccount(int account, const IBaseChartSource& chart);
// The nearest lower base account (down to 1000) of a base account; -1 for an
// account outside the chart and for the chart's lowest account.
int FindPrevBaseAccount(int account, const IBaseChartSource& chart);

// Shortens a comma-separated list of four-digit base accounts: accounts that
// follow each other in the base chart become "first..last", accounts outside
// the chart are left out ("1910,1920,1930,1940" -> "1910..1940"). A text of
// one account comes back as it is. Results are remembered per chart.
std::string JoinKontoIntervals(const std::string& text, const IBaseChartSource& chart);

// Forgets every remembered chart and result (tests).
void ResetKontoIntervalCaches();
