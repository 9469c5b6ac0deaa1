// Proposing the mapping of a chart of 5,000 unmapped accounts through the
// mapping service and writing it back into the account store (the mapping
// rows filled from the store, the proposal command with its documents, the
// write-back on a copy of the accounts with the notifications and the sort),
// against a plain pass that looks each account up in a sorted table of the
// SRU account ranges and stores the base account and the code.
//
// Figures: BM_ProposeAndApply gives the time of one proposal with its
// write-back; BM_ProposeAgainstPlainPass alternates the two and reports
// propose_ms, plain_ms and their ratio (of the means, and ratio_best of the
// best run of each).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "util/file/file_ops.h"

namespace
{
constexpr int kAccounts = 5000;

struct CRange
{
    int first;
    int last;
    int code;
};

struct CBench
{
    CBench() : service(TAMRELL_MAPPING_DATA_DIR, tmp.Create()), table(true, CMappingContext(), &service)
    {
        std::string error;
        ok = service.LoadData(error);
        table.LoadBaseAccounts();
        // Accounts over the whole chart, every fifth a sub-account.
        for (int i = 0; i < kAccounts; ++i)
        {
            const int main = 1000 + (i * 7919) % 8000;
            const int number = i % 5 == 0 ? main * 10 + i % 10 : main;
            if (store.KontoExists(number))
                continue;
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_namn = "Konto nummer " + std::to_string(number);
            konto->m_bokfSaldo = CNum2(i % 97 - 40);
        }
        store.SortKonton(false);
        store.CopyKontonTo(original);
        // The SRU account ranges of the aktiebolag's return, sorted.
        std::ifstream in(std::string(TAMRELL_MAPPING_DATA_DIR) + "/sru-intervall.tsv");
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream fields(line);
            int type = 0;
            CRange r{};
            fields >> type >> r.first >> r.last >> r.code;
            if (type == 1)
                ranges.push_back(r);
        }
        std::stable_sort(ranges.begin(), ranges.end(), [](const CRange& a, const CRange& b) { return a.first < b.first; });
    }

    // Back to the unmapped chart (not part of the measured work).
    void Reset() { store.ReplaceKonton(original); }

    bool ProposeAndApply()
    {
        CKopplingsGridData grid(store, &table);
        grid.Load(-1, true);
        return grid.ProposeMapping() > 0 && grid.SaveToKontoHanterare(false);
    }

    // The plain pass over copies of the same accounts.
    int PlainPass()
    {
        std::vector<CKonto> konton;
        konton.reserve(original.size());
        for (const auto& k : original)
            konton.push_back(*k);
        int mapped = 0;
        for (CKonto& k : konton)
        {
            const int main = GetMainAccountNumber(k.m_nummer);
            auto it = std::upper_bound(ranges.begin(), ranges.end(), main,
                                       [](int n, const CRange& r) { return n < r.first; });
            while (it != ranges.begin())
            {
                --it;
                if (main <= it->last)
                {
                    k.m_baskonto = main;
                    k.m_faltkod1 = it->code;
                    ++mapped;
                    break;
                }
                if (it->last < main - 1000)
                    break;
            }
        }
        benchmark::DoNotOptimize(konton.data());
        return mapped;
    }

    CTmpDirectory tmp;
    CLocalMappingService service;
    CKopplingsTabellData table;
    CKontoHanterare store;
    CKontoList original;
    std::vector<CRange> ranges;
    bool ok = false;
};

void BM_ProposeAndApply(benchmark::State& state)
{
    CBench bench;
    if (!bench.ok)
        state.SkipWithError("mapping data missing");
    for (auto _ : state)
    {
        state.PauseTiming();
        bench.Reset();
        state.ResumeTiming();
        if (!bench.ProposeAndApply())
            state.SkipWithError("proposal failed");
    }
    state.counters["accounts"] = static_cast<double>(bench.original.size());
}

void BM_ProposeAgainstPlainPass(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    CBench bench;
    if (!bench.ok)
        state.SkipWithError("mapping data missing");
    double proposeSeconds = 0;
    double plainSeconds = 0;
    double proposeBest = 1e9;
    double plainBest = 1e9;
    for (auto _ : state)
    {
        bench.Reset();
        const auto start = clock::now();
        if (!bench.ProposeAndApply())
            state.SkipWithError("proposal failed");
        const auto proposed = clock::now();
        benchmark::DoNotOptimize(bench.PlainPass());
        const auto end = clock::now();
        const double propose = std::chrono::duration<double>(proposed - start).count();
        const double plain = std::chrono::duration<double>(end - proposed).count();
        proposeSeconds += propose;
        plainSeconds += plain;
        proposeBest = std::min(proposeBest, propose);
        plainBest = std::min(plainBest, plain);
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && plainSeconds > 0)
    {
        state.counters["propose_ms"] = proposeSeconds / n * 1e3;
        state.counters["plain_ms"] = plainSeconds / n * 1e3;
        state.counters["ratio"] = proposeSeconds / plainSeconds;
        // The best run of each, less disturbed by other work on the machine.
        state.counters["ratio_best"] = proposeBest / plainBest;
    }
    state.counters["accounts"] = static_cast<double>(bench.original.size());
}
} // namespace

BENCHMARK(BM_ProposeAndApply)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProposeAgainstPlainPass)->Unit(benchmark::kMillisecond);
