// The K2 templates against a chart of 2,000 accounts (a fifth of them with a
// base account for credit balances): building the account rows, the row
// amounts of the balance sheet (in thousands) and the income statement, and
// the refill of a tree list; against a baseline that adds every account to
// its heading in one pass over a sorted interval table. BM_AgainstBaseline
// gives the ratios of the load and the two computations to the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "closing/tree/tree_list.h"
#include "report/templates/account_intervals.h"
#include "report/templates/template_loading.h"

namespace
{
const std::string kMall = std::string(TAMRELL_RESOURCE_DIR) + "/mall/";

CKontoHanterare& Accounts()
{
    static CKontoHanterare accounts;
    if (accounts.GetKontoCount() == 0)
    {
        for (int i = 0; i < 2000; ++i)
        {
            const int base = 1000 + (i * 7919) % 8000; // spread over 1000..8999
            CKonto* konto = accounts.GetOrCreateKonto(base * 10 + i % 10 + 100000 * (i / 8000));
            konto->m_namn = "Konto";
            konto->m_baskonto = base;
            if (i % 5 == 0)
                konto->m_baskontoKredit = base < 3000 ? 2390 : 8999 - base % 100;
            konto->m_bokfSaldo = (i % 2 ? 1 : -1) * (1000 + i * 37);
            konto->m_fgSaldo = (i % 3 ? 1 : -1) * (900 + i * 29);
        }
    }
    return accounts;
}

void Load()
{
    ResetBrRrState();
    BrRr().accounts = &Accounts();
    BrRr().templateFolder = kMall;
    LoadBrRrTemplates(true, true, true);
}

void BM_LoadWithAccountRows(benchmark::State& state)
{
    for (auto _ : state)
    {
        Load();
        benchmark::DoNotOptimize(BrRr().balanceSheet.GetCount());
    }
    state.counters["rows"] = BrRr().balanceSheet.GetCount() + BrRr().incomeStatement.GetCount();
}
BENCHMARK(BM_LoadWithAccountRows)->Unit(benchmark::kMillisecond);

void BM_BalanceSheetAmountsInThousands(benchmark::State& state)
{
    Load();
    BrRr().unitDivisor = 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(BrRr().balanceSheet.CalculateRowAmounts(6));
}
BENCHMARK(BM_BalanceSheetAmountsInThousands)->Unit(benchmark::kMillisecond);

void BM_IncomeStatementAmountsInThousands(benchmark::State& state)
{
    Load();
    BrRr().unitDivisor = 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(BrRr().incomeStatement.CalculateRowAmounts(7));
}
BENCHMARK(BM_IncomeStatementAmountsInThousands)->Unit(benchmark::kMillisecond);

class CBalanceSheetLines : public CPTreeList
{
public:
    CTreeNodePtrList& GetNodeList() override { return BrRr().balanceSheet; }
};

void BM_TreeListRefill(benchmark::State& state)
{
    Load();
    BrRr().showAllRows = true;
    CBalanceSheetLines lines;
    for (auto _ : state)
    {
        lines.ExpandSubtree(lines.GetFirstNode());
        lines.RebuildLines();
        benchmark::DoNotOptimize(lines.GetLineCount());
    }
    state.counters["lines"] = lines.GetLineCount();
}
BENCHMARK(BM_TreeListRefill)->Unit(benchmark::kMillisecond);

// One pass: the headings' intervals in a table sorted by their low end, each
// account's base account looked up by binary search and its amount added.
class CSortedIntervalPass
{
public:
    // The table of the templates loaded now.
    CSortedIntervalPass()
    {
        const CBrRrTreeNodePtrList* lists[] = {&BrRr().balanceSheet, &BrRr().incomeStatement};
        int headings = 0;
        for (const CBrRrTreeNodePtrList* list : lists)
            for (int i = 0; i < list->GetCount(); ++i, ++headings)
            {
                const std::string& text = list->Row(i)->m_intervals;
                for (size_t at = 0; at < text.size();)
                {
                    const size_t comma = std::min(text.find(',', at), text.size());
                    const std::string item = text.substr(at, comma - at);
                    const int low = std::stoi(item.substr(0, 4));
                    m_table.push_back({low, item.size() >= 10 ? std::stoi(item.substr(item.size() - 4)) : low, headings});
                    at = comma + 1;
                }
            }
        std::sort(m_table.begin(), m_table.end(), [](const Range& a, const Range& b) { return a.low < b.low; });
        m_sums.resize(static_cast<size_t>(headings));
    }

    void Run()
    {
        const CKontoHanterare& accounts = Accounts();
        for (CNum2& sum : m_sums)
            sum = CNum(0);
        for (const auto& konto : accounts.GetKonton())
        {
            for (const int base : {konto->m_baskonto, konto->m_baskontoKredit})
            {
                auto it = std::upper_bound(m_table.begin(), m_table.end(), base,
                                           [](int value, const Range& r) { return value < r.low; });
                if (it == m_table.begin() || (--it)->high < base)
                    continue;
                m_sums[static_cast<size_t>(it->heading)] += accounts.GetSaldo(konto->m_nummer, false);
            }
        }
        benchmark::DoNotOptimize(m_sums.data());
    }

private:
    struct Range
    {
        int low, high, heading;
    };
    std::vector<Range> m_table;
    std::vector<CNum2> m_sums;
};

void BM_BaselineSortedIntervals(benchmark::State& state)
{
    Load();
    CSortedIntervalPass pass;
    for (auto _ : state)
        pass.Run();
}
BENCHMARK(BM_BaselineSortedIntervals)->Unit(benchmark::kMillisecond);

// The load and the two computations, each against the baseline pass run in
// the same iteration (a busy machine slows both alike): the counters give
// each one's time over the baseline's.
void BM_AgainstBaseline(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const auto seconds = [](clock::duration d) { return std::chrono::duration<double>(d).count(); };
    Load();
    CSortedIntervalPass pass;
    double baseline = 0;
    double load = 0;
    double balance = 0;
    double income = 0;
    for (auto _ : state)
    {
        const auto t0 = clock::now();
        pass.Run();
        const auto t1 = clock::now();
        Load();
        const auto t2 = clock::now();
        BrRr().unitDivisor = 1000;
        benchmark::DoNotOptimize(BrRr().balanceSheet.CalculateRowAmounts(6));
        const auto t3 = clock::now();
        benchmark::DoNotOptimize(BrRr().incomeStatement.CalculateRowAmounts(7));
        const auto t4 = clock::now();
        baseline += seconds(t1 - t0);
        load += seconds(t2 - t1);
        balance += seconds(t3 - t2);
        income += seconds(t4 - t3);
    }
    if (baseline > 0)
    {
        state.counters["load_ratio"] = load / baseline;
        state.counters["balance_ratio"] = balance / baseline;
        state.counters["income_ratio"] = income / baseline;
    }
}
BENCHMARK(BM_AgainstBaseline)->Unit(benchmark::kMillisecond);
} // namespace
