// The account store filled as a file import fills it: every account of a
// chart looked up, then created, in the file's order (here a shuffled one),
// and the store sorted at the end; against a plain pass that collects the
// same numbers in a vector, sorts it and drops the duplicates.
//
// BM_CreateKonton/<n> gives the store's time for n accounts;
// BM_CreateAgainstPlainPass/<n> alternates the two and reports store_ms,
// plain_ms and their ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "accounts/konto_hanterare.h"

namespace
{
// Distinct account numbers in a shuffled order: four-digit accounts and,
// for every third one, a five-digit sub-account.
std::vector<int> ShuffledNumbers(int count)
{
    std::vector<int> numbers;
    numbers.reserve(static_cast<size_t>(count));
    for (int i = 0; static_cast<int>(numbers.size()) < count; ++i)
    {
        const int main = 1000 + i % 9000;
        numbers.push_back(i < 9000 ? main : main * 10 + (i / 9000) % 10);
    }
    std::mt19937 random(20251231);
    std::shuffle(numbers.begin(), numbers.end(), random);
    return numbers;
}

int FillStore(const std::vector<int>& numbers)
{
    CKontoHanterare store;
    for (const int number : numbers)
    {
        if (store.KontoExists(number))
            continue;
        CKonto* konto = store.GetOrCreateKonto(number);
        konto->m_bokfSaldo = CNum2(number % 97);
    }
    store.SortKonton(false);
    return store.GetKontoCount();
}

int PlainPass(const std::vector<int>& numbers)
{
    std::vector<std::unique_ptr<CKonto>> konton;
    konton.reserve(numbers.size());
    for (const int number : numbers)
    {
        konton.push_back(std::make_unique<CKonto>());
        konton.back()->m_nummer = number;
        konton.back()->m_bokfSaldo = CNum2(number % 97);
    }
    std::stable_sort(konton.begin(), konton.end(),
                     [](const auto& a, const auto& b) { return a->m_nummer < b->m_nummer; });
    konton.erase(std::unique(konton.begin(), konton.end(),
                             [](const auto& a, const auto& b) { return a->m_nummer == b->m_nummer; }),
                 konton.end());
    return static_cast<int>(konton.size());
}

void BM_CreateKonton(benchmark::State& state)
{
    const std::vector<int> numbers = ShuffledNumbers(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(FillStore(numbers));
    state.counters["accounts"] = static_cast<double>(numbers.size());
}

void BM_CreateAgainstPlainPass(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const std::vector<int> numbers = ShuffledNumbers(static_cast<int>(state.range(0)));
    double storeSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state)
    {
        const auto start = clock::now();
        benchmark::DoNotOptimize(FillStore(numbers));
        const auto filled = clock::now();
        benchmark::DoNotOptimize(PlainPass(numbers));
        const auto end = clock::now();
        storeSeconds += std::chrono::duration<double>(filled - start).count();
        plainSeconds += std::chrono::duration<double>(end - filled).count();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && plainSeconds > 0)
    {
        state.counters["store_ms"] = storeSeconds / n * 1e3;
        state.counters["plain_ms"] = plainSeconds / n * 1e3;
        state.counters["ratio"] = storeSeconds / plainSeconds;
    }
}
} // namespace

BENCHMARK(BM_CreateKonton)->Arg(2500)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateAgainstPlainPass)->Arg(2500)->Arg(40000)->Unit(benchmark::kMillisecond);
