// Number text speed: CNum2 parse and format of a million amounts against
// std::from_chars / std::to_chars on the same 64-bit integers (the amounts
// in öre).

#include <benchmark/benchmark.h>

#include <chrono>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "util/value/num_types.h"

namespace
{
constexpr int kCount = 1000000;

// Amounts up to ±10 000 000 000 kronor with a spread of lengths, as öre.
const std::vector<std::int64_t>& Amounts()
{
    // Built once, on the first call, from a fixed seed; every benchmark in the process then works
    // on the same amounts in the same order.
    static const std::vector<std::int64_t> amounts = [] {
        std::mt19937_64 random(20251231);
        std::uniform_int_distribution<int> digits(1, 12);
        std::vector<std::int64_t> out;
        out.reserve(kCount);
        for (int i = 0; i < kCount; ++i)
        {
            std::int64_t limit = 1;
            // The number of digits is drawn first and sets the limit: d = 3 gives values from
            // -1000 to 1000. One uniform draw over the full range would make nearly all amounts 11
            // or 12 digits long and leave short numbers unmeasured.
            for (int d = digits(random); d > 0; --d)
                limit *= 10;
            std::uniform_int_distribution<std::int64_t> value(-limit, limit);
            out.push_back(value(random));
        }
        return out;
    }();
    return amounts;
}

// Holds the values of Amounts() in the same order, so that the two sides of a ratio treat equal
// numbers.
const std::vector<CNum2>& Numbers()
{
    static const std::vector<CNum2> numbers = [] {
        std::vector<CNum2> out;
        out.reserve(kCount);
        for (std::int64_t ore : Amounts())
        {
            CNum2 n;
            // One öre becomes 10,000 raw units, a millionth of a krona each: 123456 öre turns into
            // 1,234,560,000. The largest amount, 10^12 öre, gives 10^16, well inside 64 bits.
            n.SetRaw(ore * 10000, false, 6);
            out.push_back(n);
        }
        return out;
    }();
    return numbers;
}

// Writes whole öre with no separator, so 1234,56 kronor reads "123456" here and is a little
// shorter than the text CNum2 gets for the same amount.
std::vector<std::string> IntegerTexts()
{
    std::vector<std::string> out;
    out.reserve(kCount);
    for (std::int64_t v : Amounts())
        out.push_back(std::to_string(v));
    return out;
}

std::vector<std::string> NumberTexts(int style)
{
    std::vector<std::string> out;
    out.reserve(kCount);
    for (const CNum2& n : Numbers())
        out.push_back(n.FormatText(style, kNumSepLocale, kNumSepNone));
    return out;
}

void BM_ToChars(benchmark::State& state)
{
    const auto& amounts = Amounts();
    // A 64-bit integer needs at most 20 characters with its sign, so the conversion always fits
    // and its error code needs no check.
    char buffer[32];
    for (auto _ : state)
        for (std::int64_t v : amounts)
        {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            benchmark::DoNotOptimize(result.ptr);
            // Makes the compiler treat the written characters as read by someone; without it the
            // stores into the buffer could be dropped and the loop would measure too little.
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_NumFormat(benchmark::State& state)
{
    const auto& numbers = Numbers();
    const int style = static_cast<int>(state.range(0));
    // Kept outside the loops so that one string serves all the numbers, instead of a new one for
    // each as in NumberTexts.
    std::string out;
    for (auto _ : state)
        for (const CNum2& n : numbers)
        {
            n.FormatText(out, style, kNumSepLocale, kNumSepNone);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_FromChars(benchmark::State& state)
{
    const std::vector<std::string> texts = IntegerTexts();
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            // Set on each pass because from_chars leaves its target untouched when it fails.
            std::int64_t v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            benchmark::DoNotOptimize(v);
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_NumParse(benchmark::State& state)
{
    // The texts are made before timing starts, in the style of the argument, so style 1 measures
    // parsing with grouping separators in the text.
    const std::vector<std::string> texts = NumberTexts(static_cast<int>(state.range(0)));
    CNum2 n;
    for (auto _ : state)
        for (const std::string& text : texts)
        {
            n.Parse(std::string_view(text), kNumSepLocale, kNumSepLocale);
            benchmark::DoNotOptimize(n.GetRaw());
        }
    state.SetItemsProcessed(state.iterations() * kCount);
}
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The standard and the CNum pass run alternately in each iteration, so a
// busy machine slows both alike; the counter "ratio" is CNum time over
// standard time.
void BM_FormatRatio(benchmark::State& state)
{
    const auto& amounts = Amounts();
    const auto& numbers = Numbers();
    const int style = static_cast<int>(state.range(0));
    char buffer[32];
    std::string out;
    double standard = 0;
    double ours = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        for (std::int64_t v : amounts)
        {
            auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
        // One reading both ends the standard pass and starts the CNum2 pass, so no time between
        // them goes uncounted.
        const auto t1 = Clock::now();
        for (const CNum2& n : numbers)
        {
            n.FormatText(out, style, kNumSepLocale, kNumSepNone);
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        standard += Seconds(t1 - t0);
        ours += Seconds(t2 - t1);
    }
    // A quotient of the summed times, not a mean of ratios per iteration: 2 s standard against 3 s
    // for CNum2 gives 1.5.
    state.counters["ratio"] = ours / standard;
}

// Both sides parse the same amounts, but from_chars reads them as whole öre while CNum2 also
// handles the decimal separator and, in style 1, the grouping.
void BM_ParseRatio(benchmark::State& state)
{
    const std::vector<std::string> integers = IntegerTexts();
    const std::vector<std::string> texts = NumberTexts(static_cast<int>(state.range(0)));
    CNum2 n;
    double standard = 0;
    double ours = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        for (const std::string& text : integers)
        {
            std::int64_t v = 0;
            std::from_chars(text.data(), text.data() + text.size(), v);
            benchmark::DoNotOptimize(v);
        }
        const auto t1 = Clock::now();
        for (const std::string& text : texts)
        {
            n.Parse(std::string_view(text), kNumSepLocale, kNumSepLocale);
            benchmark::DoNotOptimize(n.GetRaw());
        }
        const auto t2 = Clock::now();
        standard += Seconds(t1 - t0);
        ours += Seconds(t2 - t1);
    }
    state.counters["ratio"] = ours / standard;
}
} // namespace

BENCHMARK(BM_ToChars)->Unit(benchmark::kMillisecond);
// Style 0: "-1234,56"; style 1 adds grouping: "-1 234,56".
BENCHMARK(BM_NumFormat)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FromChars)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumParse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// The time reported for the ratio benchmarks covers both passes together; the comparison is in the
// counter.
BENCHMARK(BM_FormatRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRatio)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
