// Report values: 3,000 cell formulas of one to four account terms over 2,000
// accounts (a third of them with five or six digits) through one account
// buffer, against a plain loop summing the same intervals over 64-bit
// balances; and 100 recalculations of the income statement by function.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "report/values/cell_formula.h"
#include "report/values/funk_data.h"
#include "report/values/key_ratios.h"
#include "report/values/konto_buf.h"

namespace
{
// One CFixture, built at first use, serves all three benchmarks. It holds the same sums in two
// forms: formula texts resolved against an account store, and CTerm lists added up over plain
// vectors. BM_CellFormulas uses the first form and BM_PlainIntervalSums the second, so a change to
// how terms are generated must reach both or the two no longer do the same work.
// BM_FunkRecalculate100 needs only the store.
struct CTerm
{
    bool previous;
    int low;
    int high;
    bool subtract;
};

// Two sets of vectors run in parallel: terms[f] describes formulas[f], and keys, current and
// previous share one index per account.
struct CFixture
{
    CKontoHanterare store;
    std::vector<std::string> formulas;
    std::vector<std::vector<CTerm>> terms;
    // The baseline's data: numbers, first four digits, balances in öre.
    std::vector<int> keys;
    std::vector<std::int64_t> current;
    std::vector<std::int64_t> previous;

    CFixture()
    {
        for (int i = 0; i < 2000; ++i)
        {
            // The product ends at 7996, so the remainder never wraps and the bases are distinct,
            // from 1000 to 8996 in steps of 4.
            const int base = 1000 + (i * 4) % 9000;
            int number = base;
            // Longer numbers keep the base as their first four digits: i = 6 gives 102406 from
            // 1024, and i = 3 gives 10123 from 1012.
            if (i % 6 == 0)
                number = base * 100 + i % 100;
            else if (i % 3 == 0)
                number = base * 10 + i % 10;
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_baskonto = base;
            // Runs from -1,000,000 to 999,999 öre, so both signs occur; i = 600 gives -779,400,
            // stored as -7794.00.
            const std::int64_t ore = static_cast<std::int64_t>((i * 3701) % 2000000) - 1000000;
            konto->m_bokfSaldo = CNum2(static_cast<double>(ore) / 100);
            konto->m_fgSaldo = CNum2(static_cast<double>(ore / 2) / 100);
        }
        for (const auto& konto : store.GetKonton())
        {
            keys.push_back(GetMainAccountNumber(konto->m_nummer));
            current.push_back(konto->m_bokfSaldo.GetRaw() / 10000);
            previous.push_back(konto->m_fgSaldo.GetRaw() / 10000);
        }
        for (int f = 0; f < 3000; ++f)
        {
            std::string text;
            std::vector<CTerm> formula;
            const int count = 1 + f % 4;
            for (int t = 0; t < count; ++t)
            {
                CTerm term;
                // Low ends at 9899 and high at most 89 above it, so both keep four digits.
                // Intervals beyond 8996 match no account and sum to zero.
                term.low = 1000 + ((f * 7 + t * 131) % 8900);
                term.high = term.low + (f + t) % 90;
                term.previous = (f + t) % 5 == 0;
                // The first term is never subtracted, as no sign is written before it. For f = 1
                // the text is "#K!1007..1008#-#K!1138..1140#".
                term.subtract = t > 0 && (f + t) % 2 == 0;
                if (t > 0)
                    text += term.subtract ? "-" : "+";
                text += "#K!";
                // Puts the F before the exclamation mark just written, so f = 0 gives
                // "#KF!1000..1000#".
                if (term.previous)
                    text.insert(text.size() - 1, "F");
                text += std::to_string(term.low) + ".." + std::to_string(term.high) + "#";
                formula.push_back(term);
            }
            formulas.push_back(text);
            terms.push_back(formula);
        }
    }
};

CFixture& Fixture()
{
    static CFixture fixture;
    return fixture;
}

// Answers every row lookup with not found and total assets with zero; the generated formulas hold
// account terms only.
class CNoRows : public IKeyRatioRows
{
public:
    void RecalculateAll(int) override {}
    void RecalculateBalanceSheet() override {}
    bool FindBr(const std::string&, CNum2&, CNum2&) override { return false; }
    bool FindBrByElement(const std::string&, CNum2&, CNum2&) override { return false; }
    bool FindRr(int, const std::string&, CNum2&, CNum2&) override { return false; }
    void TotalAssets(CNum2& current, CNum2& previous) override { current = previous = CNum2(0); }
};

void BM_CellFormulas(benchmark::State& state)
{
    CFixture& f = Fixture();
    // Static, so the registered pointer stays valid after this function returns.
    static CNoRows rows;
    SetKeyRatioRows(&rows);
    SetKeyRatioInputsSource([] { return CKeyRatioInputs(); });
    CKontoBuf buf(&f.store);
    CSaldoFromRadID values;
    // Filled once before the loop, so the timing covers resolving formulas and not loading
    // balances.
    buf.Fill();
    for (auto _ : state)
    {
        for (const std::string& formula : f.formulas)
        {
            // Works on a copy so that the next iteration starts from the unresolved formula.
            std::string text = formula;
            ResolveCellFormula(values, buf, nullptr, text, false);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.formulas.size()));
}
BENCHMARK(BM_CellFormulas)->Unit(benchmark::kMillisecond);

// The same sums in a plain loop: the register in order of the first four
// digits, a binary search for the lower bound and a walk that stops past the
// upper one.
void BM_PlainIntervalSums(benchmark::State& state)
{
    CFixture& f = Fixture();
    // The binary search below is only valid on ascending keys, which depend on the order the store
    // returns its accounts in.
    if (!std::is_sorted(f.keys.begin(), f.keys.end()))
    {
        state.SkipWithError("the register is not in order of its first four digits");
        return;
    }
    for (auto _ : state)
    {
        std::int64_t total = 0;
        for (const std::vector<CTerm>& formula : f.terms)
        {
            std::int64_t sum = 0;
            for (const CTerm& term : formula)
            {
                std::int64_t part = 0;
                const std::vector<std::int64_t>& balances = term.previous ? f.previous : f.current;
                // For 1007..1008 the search lands on key 1008, adds that balance and stops at
                // 1012.
                for (auto i = static_cast<std::size_t>(
                         std::lower_bound(f.keys.begin(), f.keys.end(), term.low) - f.keys.begin());
                     i < f.keys.size() && f.keys[i] <= term.high; ++i)
                    part += balances[i];
                sum += term.subtract ? -part : part;
            }
            total += sum;
        }
        benchmark::DoNotOptimize(total);
    }
    // Counts formulas, not terms, as BM_CellFormulas does, so the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(f.terms.size()));
}
BENCHMARK(BM_PlainIntervalSums)->Unit(benchmark::kMillisecond);

void BM_FunkRecalculate100(benchmark::State& state)
{
    CFixture& f = Fixture();
    CFunctionStatementTable table;
    CRRFunkSettings settings(&table);
    settings.Reset();
    for (auto _ : state)
    {
        // Created anew in each iteration, so the reported time is one construction plus a hundred
        // recalculations.
        CRRFunkData data(&settings, &f.store);
        for (int i = 0; i < 100; ++i)
            data.Recalculate(4, true);
        benchmark::DoNotOptimize(data.GetDisplayAmountText(24, false));
    }
}
BENCHMARK(BM_FunkRecalculate100)->Unit(benchmark::kMillisecond);
} // namespace
