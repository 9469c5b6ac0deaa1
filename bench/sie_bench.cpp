// SIE import speed: generated SIE 4 files of 20,000 and 250,000 vouchers,
// read by CImportSIEKonto and moved into a closing's voucher store, next to
// a plain scan of the same file that decodes it from CP437 and counts its
// lines, measured in the same iterations. Counters: "MB" the file size,
// "s_per_MB" the import's seconds per megabyte, "x_plain_scan" the import's
// time over the plain scan's, and two of its parts over the same: the
// encoding scan ("x_encoding") and the record-line reading ("x_lines").
//
// SieChartOrder: a chart of accounts alone (#KONTO lines), listed shuffled
// or each main account followed by its sub-accounts, against the same
// accounts listed ascending, in the same iterations, by the thread's
// processor time (the machine may be busy with other work). Counters: "x_sorted"
// the import's time over the ascending import's (goal at most 1.5), and
// "x_linear" its time per account over that of 5,000 accounts in the same
// order (goal at most 1.5: linear). The same chart also goes through the
// program's import into an empty closing (ImportSieFiles: the reader, the
// account store, and the reader freed): "x_sorted_run" by processor time and
// "x_sorted_run_wall" by wall time, each against the ascending chart (goal
// at most 1.5).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "accounts/konto_hanterare.h"
#include "closing/bokf_data.h"
#include "sie/import_sie_konto.h"
#include "sie/sie_import_run.h"
#include "sie/sie_encoding.h"
#include "bench/sie_bench_file.h"
#include "util/file/sie_file.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/codepage.h"

namespace
{
using siebench::MakeFile;
using siebench::PlainScan;
using siebench::Seconds;

void SieImport(benchmark::State& state)
{
    const std::string path = MakeFile(static_cast<int>(state.range(0)));
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    double importSeconds = 0;
    double scanSeconds = 0;
    double encodingSeconds = 0;
    double lineSeconds = 0;
    CSieImportOptions options;
    options.silent = true;
    for (auto _ : state)
    {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainScan(path));
        const auto t1 = std::chrono::steady_clock::now();
        // The closing's store stays, as in the program; it is freed outside
        // the measured time.
        auto reader = std::make_unique<CImportSIEKonto>();
        auto closingStore = std::make_unique<CTransHanterare>(true);
        if (!reader->ImportFile(path, nullptr, options) || !reader->MoveVouchersToStore(*closingStore, nullptr))
        {
            state.SkipWithError(("import failed: " + reader->GetErrorText()).c_str());
            break;
        }
        benchmark::DoNotOptimize(closingStore->GetCount());
        const auto t2 = std::chrono::steady_clock::now();
        // Its parts: the encoding scan, and the record-line reading alone.
        benchmark::DoNotOptimize(ScanSieEncoding(path).encoding);
        const auto t3 = std::chrono::steady_clock::now();
        {
            CSieFile file;
            std::string line;
            long long lines = 0;
            if (file.OpenRead(path))
                while (file.ReadLine(line))
                    ++lines;
            benchmark::DoNotOptimize(lines);
        }
        const auto t4 = std::chrono::steady_clock::now();
        scanSeconds += Seconds(t1 - t0);
        importSeconds += Seconds(t2 - t1);
        encodingSeconds += Seconds(t3 - t2);
        lineSeconds += Seconds(t4 - t3);
        state.PauseTiming();
        closingStore.reset();
        reader.reset();
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["MB"] = megabytes;
    state.counters["s_per_MB"] = importSeconds / iterations / megabytes;
    state.counters["x_plain_scan"] = importSeconds / scanSeconds;
    state.counters["x_encoding"] = encodingSeconds / scanSeconds;
    state.counters["x_lines"] = lineSeconds / scanSeconds;
    std::filesystem::remove(path);
}

// The account numbers of a chart of `count`: a tenth of them main accounts
// of four digits, each with nine sub-accounts of six.
std::vector<int> ChartNumbers(int count, int order)
{
    std::vector<int> numbers;
    const int mains = count / 10;
    for (int i = 0; i < mains; ++i)
    {
        const int main = 1000 + i;
        numbers.push_back(main);
        for (int j = 1; j <= 9; ++j)
            numbers.push_back(main * 100 + j);
    }
    if (order == 0)
        std::sort(numbers.begin(), numbers.end());
    else if (order == 1)
        std::shuffle(numbers.begin(), numbers.end(), std::mt19937(20261230));
    return numbers;
}

std::string MakeChartFile(int count, int order)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tamrell_sie_chart_" + std::to_string(::getpid()) + "_" + std::to_string(count) + "_" +
                               std::to_string(order) + ".se"))
                                 .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 1\r\n#PROGRAM \"Bench\" 1\r\n#FNAMN \"Bolaget AB\"\r\n"
               "#RAR 0 20240101 20241231\r\n#KPTYP BAS2024\r\n",
               file);
    for (const int number : ChartNumbers(count, order))
        std::fprintf(file, "#KONTO %d \"Konto %d\"\r\n", number, number);
    std::fclose(file);
    return path;
}

// The thread's processor time: on a machine shared with other work it
// counts this import alone.
double ThreadSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ImportSeconds(const std::string& path, size_t expected, benchmark::State& state)
{
    CSieImportOptions options;
    options.silent = true;
    const double t0 = ThreadSeconds();
    auto reader = std::make_unique<CImportSIEKonto>();
    if (!reader->ImportFile(path, nullptr, options) || reader->GetKonton().size() != expected)
        state.SkipWithError(("import failed: " + reader->GetErrorText()).c_str());
    benchmark::DoNotOptimize(reader->GetKonton().front()->number);
    const double t1 = ThreadSeconds();
    state.PauseTiming();
    reader.reset();
    state.ResumeTiming();
    return t1 - t0;
}

// The chart through the program's import into an empty closing: the reader,
// the transfer into the account store, and the reader freed, as the program
// does it; by the thread's processor time and by wall time. The closing's
// store stays, as in the program; it is freed outside the measured time.
struct CRunTimes
{
    double cpu = 0;
    double wall = 0;
};

CRunTimes ImportRunSeconds(const std::string& path, size_t expected, benchmark::State& state)
{
    auto closing = std::make_unique<CBokfData>();
    auto accounts = std::make_unique<CKontoHanterare>();
    auto imported = std::make_unique<CTransHanterare>(true);
    auto closingTransactions = std::make_unique<CTransHanterare>(false);
    CSieImportResult result;
    const double t0 = ThreadSeconds();
    const auto w0 = std::chrono::steady_clock::now();
    if (!ImportSieFiles({closing.get(), accounts.get(), imported.get(), closingTransactions.get()}, path, "", {},
                        result) ||
        accounts->GetKonton().size() < expected)
        state.SkipWithError(("import failed: " + result.error).c_str());
    const auto w1 = std::chrono::steady_clock::now();
    const double t1 = ThreadSeconds();
    state.PauseTiming();
    closingTransactions.reset();
    imported.reset();
    accounts.reset();
    closing.reset();
    state.ResumeTiming();
    return {t1 - t0, Seconds(w1 - w0)};
}

// Arguments: the number of accounts, and the order (1 shuffled, 2 each main
// account followed by its sub-accounts).
void SieChartOrder(benchmark::State& state)
{
    constexpr int kSmall = 5000;
    const int count = static_cast<int>(state.range(0));
    const int order = static_cast<int>(state.range(1));
    const std::string sortedPath = MakeChartFile(count, 0);
    const std::string orderPath = MakeChartFile(count, order);
    const std::string smallPath = MakeChartFile(kSmall, order);
    double sortedSeconds = 0;
    double orderSeconds = 0;
    double smallSeconds = 0;
    CRunTimes sortedRun;
    CRunTimes orderRun;
    for (auto _ : state)
    {
        sortedSeconds += ImportSeconds(sortedPath, static_cast<size_t>(count), state);
        orderSeconds += ImportSeconds(orderPath, static_cast<size_t>(count), state);
        smallSeconds += ImportSeconds(smallPath, kSmall, state);
        const CRunTimes sorted = ImportRunSeconds(sortedPath, static_cast<size_t>(count), state);
        const CRunTimes ordered = ImportRunSeconds(orderPath, static_cast<size_t>(count), state);
        sortedRun.cpu += sorted.cpu;
        sortedRun.wall += sorted.wall;
        orderRun.cpu += ordered.cpu;
        orderRun.wall += ordered.wall;
    }
    state.counters["x_sorted"] = orderSeconds / sortedSeconds;
    // The program's import (reader, account store, reader freed): goal 1.5.
    state.counters["x_sorted_run"] = orderRun.cpu / sortedRun.cpu;
    state.counters["x_sorted_run_wall"] = orderRun.wall / sortedRun.wall;
    state.counters["x_linear"] = (orderSeconds / count) / (smallSeconds / kSmall);
    state.counters["us_per_account"] = orderSeconds / static_cast<double>(state.iterations()) / count * 1e6;
    for (const std::string& path : {sortedPath, orderPath, smallPath})
        std::filesystem::remove(path);
}
} // namespace

BENCHMARK(SieChartOrder)
    ->ArgsProduct({{5000, 20000, 80000}, {1, 2}})
    ->ArgNames({"accounts", "order"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SieImport)->Arg(20000)->Arg(250000)->Unit(benchmark::kMillisecond)->UseRealTime();
