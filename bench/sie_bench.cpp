// SIE import speed: generated SIE 4 files of 20,000 and 250,000 vouchers,
// read by CImportSIEKonto and moved into a closing's voucher store, next to
// a plain scan of the same file that decodes it from CP437 and counts its
// lines, measured in the same iterations. Counters: "MB" the file size,
// "s_per_MB" the import's seconds per megabyte, "x_plain_scan" the import's
// time over the plain scan's, and two of its parts over the same: the
// encoding scan ("x_encoding") and the record-line reading ("x_lines").

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "sie/import_sie_konto.h"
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
} // namespace

BENCHMARK(SieImport)->Arg(20000)->Arg(250000)->Unit(benchmark::kMillisecond)->UseRealTime();
