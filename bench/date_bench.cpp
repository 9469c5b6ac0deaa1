// Date text parsing and formatting, against plain baselines (digits read one
// by one; std::to_chars) that do the least work for the same text form.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "util/value/clock.h"
#include "util/value/date.h"

namespace
{
// Serves both as the number of texts built and as the item count per iteration, so the reported
// rate is dates per second. A million days is about 2738 years, so the last date falls in 4637.
// The year therefore keeps four digits, which the ten-character layout of the parse baseline
// relies on.
constexpr int kDates = 1000000;

// kDates consecutive days from 1900-01-01, as YYYY-MM-DD texts.
const std::vector<std::string>& DateTexts()
{
    // Built once, on the first call. The benchmarks call this before their timed loop, so building
    // the texts is not measured.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        out.reserve(kDates);
        CPDate date(1900, 1, 1);
        for (int i = 0; i < kDates; ++i, date += 1)
            out.push_back(date.ToText(2, '-'));
        return out;
    }();
    return texts;
}

const std::vector<CPDate>& Dates()
{
    // Parsed back from the texts, so a first call here also builds DateTexts().
    static const std::vector<CPDate> dates = [] {
        std::vector<CPDate> out;
        out.reserve(kDates);
        for (const std::string& text : DateTexts())
            out.emplace_back(text.c_str());
        return out;
    }();
    return dates;
}

void BM_DateParse(benchmark::State& state)
{
    const auto& texts = DateTexts();
    CPDate date(EDateInit::Unset);
    for (auto _ : state)
    {
        // Counting the accepted texts and passing the sum to DoNotOptimize keeps the compiler from
        // dropping the parsing as unused work.
        int valid = 0;
        for (const std::string& text : texts)
            valid += date.Parse(text) ? 1 : 0;
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_DateParse)->Unit(benchmark::kMillisecond);

// Reads the three fields digit by digit (the fastest plain way: no
// library call per field) and checks the day against the month's length.
void BM_DateParseBaseline(benchmark::State& state)
{
    // Entry 0 is padding so that the month indexes directly. February holds 29, and the leap-year
    // test below rejects that day in common years.
    static constexpr int kDaysOfMonth[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const auto& texts = DateTexts();
    for (auto _ : state)
    {
        int valid = 0;
        for (const std::string& text : texts)
        {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
            // The size test comes first, so p[4] and p[7] are read only when ten characters exist.
            bool ok = text.size() == 10 && p[4] == '-' && p[7] == '-';
            unsigned digits[10] = {};
            for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            {
                // The subtraction is unsigned: '/' (47) minus '0' (48) wraps to a huge value, so
                // the single test against 9 rejects characters on both sides of the digits. Once
                // ok is false, p is no longer read.
                digits[i] = ok ? p[i] - unsigned('0') : 0;
                ok = ok && digits[i] <= 9;
            }
            const int y = static_cast<int>(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]);
            const int m = static_cast<int>(digits[5] * 10 + digits[6]);
            const int d = static_cast<int>(digits[8] * 10 + digits[9]);
            // The month range must be tested before the table lookup, since two digits can give up
            // to 99. For example, 1900-02-29 fails because 1900 divides by 100 but not by 400,
            // while 2000-02-29 passes.
            ok = ok && m >= 1 && m <= 12 && d >= 1 && d <= kDaysOfMonth[m] &&
                 (m != 2 || d < 29 || (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)));
            valid += ok ? 1 : 0;
        }
        benchmark::DoNotOptimize(valid);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_DateParseBaseline)->Unit(benchmark::kMillisecond);

void BM_DateFormat(benchmark::State& state)
{
    const auto& dates = Dates();
    std::string out;
    for (auto _ : state)
    {
        size_t total = 0;
        for (const CPDate& date : dates)
            total += date.FormatText(out, 2, '-').size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_DateFormat)->Unit(benchmark::kMillisecond);

void BM_DateFormatBaseline(benchmark::State& state)
{
    const auto& dates = Dates();
    std::string out;
    for (auto _ : state)
    {
        size_t total = 0;
        for (const CPDate& date : dates)
        {
            char buffer[16];
            // to_chars writes no leading zeros and no terminator; the returned ptr is where the
            // month and day are appended.
            char* p = std::to_chars(buffer, buffer + 5, date.GetYear()).ptr;
            *p++ = '-';
            *p++ = static_cast<char>('0' + date.GetMonth() / 10);
            *p++ = static_cast<char>('0' + date.GetMonth() % 10);
            *p++ = '-';
            *p++ = static_cast<char>('0' + date.GetDay() / 10);
            *p++ = static_cast<char>('0' + date.GetDay() % 10);
            // The length comes from p because the buffer is not terminated. Reusing one string
            // lets its storage serve all dates.
            out.assign(buffer, p);
            total += out.size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kDates);
}
BENCHMARK(BM_DateFormatBaseline)->Unit(benchmark::kMillisecond);
}
