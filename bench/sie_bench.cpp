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
#include "util/file/sie_file.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/value/codepage.h"

namespace
{
// Writes an SIE 4 file with `vouchers` vouchers of three rows each over a
// chart of 200 accounts, with names holding PC8 letters.
std::string MakeFile(int vouchers)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tamrell_sie_bench_" + std::to_string(::getpid()) + "_" + std::to_string(vouchers) + ".se"))
                                 .string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("#FLAGGA 0\r\n#FORMAT PC8\r\n#SIETYP 4\r\n#PROGRAM \"Bench\" 1\r\n"
               "#FNAMN \"F\x94retaget AB\"\r\n#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n"
               "#KPTYP BAS2024\r\n#DIM 1 \"Kostnadsst\x84lle\"\r\n#OBJEKT 1 \"10\" \"Ink\x94p\"\r\n",
               file);
    for (int i = 0; i < 200; ++i)
    {
        const int account = 1000 + i * 40;
        std::fprintf(file, "#KONTO %d \"Konto %d \x86\x84\x94\"\r\n#SRU %d 7201\r\n", account, account, account);
        std::fprintf(file, "#IB 0 %d %d.00\r\n#UB 0 %d %d.50\r\n", account, i * 10, account, i * 11);
    }
    for (int v = 1; v <= vouchers; ++v)
    {
        const int month = 1 + v % 12;
        const int day = 1 + v % 28;
        const int a = 1000 + (v % 200) * 40;
        const int b = 1000 + ((v * 7) % 200) * 40;
        std::fprintf(file,
                     "#VER A %d 2024%02d%02d \"Verifikation %d f\x94r s\x84ljning\" 2024%02d%02d \"AB\"\r\n{\r\n"
                     "#TRANS %d {} %d.%02d 2024%02d%02d \"Rad ett\" \"\" \"AB\"\r\n"
                     "#TRANS %d {1 \"10\"} -%d.%02d \"\" \"Rad tv\x86\"\r\n"
                     "#TRANS 2640 {} 0.00\r\n}\r\n",
                     v, month, day, v, month, day, a, v % 9000, v % 100, month, day, b, v % 9000, v % 100);
    }
    std::fclose(file);
    return path;
}

double Seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Reads the file, decodes every chunk from CP437 and counts its lines.
long long PlainScan(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::unique_ptr<char[]> buffer(new char[1 << 20]);
    long long lines = 0;
    for (ssize_t n; (n = ::read(fd, buffer.get(), 1 << 20)) > 0;)
    {
        const std::string text = DecodeToUtf8(std::string_view(buffer.get(), static_cast<size_t>(n)), ECodePage::Cp437);
        for (const char c : text)
            lines += c == '\n';
    }
    ::close(fd);
    return lines;
}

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
            state.SkipWithError("import failed");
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
