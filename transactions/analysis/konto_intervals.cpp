/*
 * Shortens a comma-separated account list by joining accounts that are neighbours in the base
 * chart, and answers whether an account is in the chart and which one precedes it. The lookups go
 * through CacheOf, which keeps one entry per chart key in a function-local static map; the joining
 * function stores its finished texts in the same entry. Runs are detected with
 * FindPrevBaseAccount, so both share one idea of a neighbour. Entries stay until
 * ResetKontoIntervalCaches empties the map.
 */
#include "transactions/analysis/konto_intervals.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "util/value/int_value.h"

namespace
{
// The base accounts of one chart and the results computed with it.
struct CChartCache
{
    std::set<int> accounts;
    std::unordered_map<std::string, std::string> results;
};

std::map<std::string, CChartCache>& Caches()
{
    static std::map<std::string, CChartCache> caches;
    return caches;
}

// The chart's first 10 000 accounts, read once per chart key.
CChartCache& CacheOf(const IBaseChartSource& chart)
{
    // A std::map keeps its elements in place when others are inserted, so this reference outlives
    // later calls for other charts; clearing the map ends it.
    CChartCache& cache = Caches()[chart.GetChartKey()];
    if (cache.accounts.empty())
    {
        const std::vector<int> accounts = chart.GetBaseAccounts();
        const size_t count = std::min<size_t>(accounts.size(), 10000);
        cache.accounts.insert(accounts.begin(), accounts.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return cache;
}

std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

bool IsBaseAccount(int account, const IBaseChartSource& chart)
{
    return CacheOf(chart).accounts.count(account) != 0;
}

int FindPrevBaseAccount(int account, const IBaseChartSource& chart)
{
    const std::set<int>& accounts = CacheOf(chart).accounts;
    const auto it = accounts.find(account);
    if (it == accounts.end() || it == accounts.begin())
        return -1;
    // With 990 and 1000 in the chart, 1000 gives -1, because 990 lies below the four-digit
    // accounts.
    const int previous = *std::prev(it);
    return previous >= 1000 ? previous : -1;
}

std::string JoinKontoIntervals(const std::string& text, const IBaseChartSource& chart)
{
    if (text.empty() || text.size() == 4)
        return text;
    CChartCache& cache = CacheOf(chart);
    const auto cached = cache.results.find(text);
    if (cached != cache.results.end())
        return cached->second;
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t comma = text.find(',', start);
        parts.push_back(Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() == 1)
        return text;
    // The base accounts of the list, in its order.
    std::vector<int> accounts;
    // Unknown accounts drop out before runs are formed: where 1920 follows 1910 in the chart,
    // "1910,1915,1920" becomes "1910..1920".
    for (const std::string& part : parts)
    {
        CInt value;
        if (value.ParseText(part) && value.HasValue() && cache.accounts.count(value.GetValue()))
            accounts.push_back(value.GetValue());
    }
    // Runs of accounts each of which follows the one before in the chart.
    std::string result;
    for (size_t i = 0; i < accounts.size();)
    {
        size_t end = i;
        // List order counts: "1920,1910" stays as two single accounts, and so does a repeated
        // "1910,1910", since no account precedes itself.
        while (end + 1 < accounts.size() && FindPrevBaseAccount(accounts[end + 1], chart) == accounts[end])
            ++end;
        if (!result.empty())
            result += ',';
        result += std::to_string(accounts[i]);
        if (end > i)
            result += ".." + std::to_string(accounts[end]);
        i = end + 1;
    }
    cache.results[text] = result;
    return result;
}

void ResetKontoIntervalCaches()
{
    Caches().clear();
}
