// Exchange files of a 200 MB closing folder of 2,000 files: packing and
// unpacking with the exchange, against `tar | gzip -1` of the same folder in
// the same iteration. "peak_rss_mb" is the process's peak resident size,
// which stays far below the folder's size because files are streamed.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "exchange/exchange_calls.h"
#include "exchange/exchange_ui.h"
#include "exchange/host/scripted_dialogs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 2000;
constexpr std::size_t kFileBytes = 100 * 1024;

// The closing folder, written once: text-like bytes that compress about as
// a closing's data files do.
class CBenchFolder
{
public:
    CBenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "exchange_bench.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        root = pattern;
        std::mt19937 random(17);
        const std::string words[] = {"konto ", "1930 ", "saldo ", "12345,67 ", "bilaga ", "\r\n", "verifikation ",
                                     "2025-12-31 ", "moms ", "-4711,00 "};
        std::string bytes;
        for (int i = 0; i < kFiles; ++i) {
            bytes.clear();
            while (bytes.size() < kFileBytes)
                bytes += words[random() % 10];
            bytes.resize(kFileBytes);
            const fs::path path = root / "data" / "2025" / ("del" + std::to_string(i % 20)) /
                                  ("fil" + std::to_string(i) + ".dat");
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        // A closing is received only with its record file.
        fs::create_directories(root / "data" / "2025" / "bin");
        std::ofstream(root / "data" / "2025" / "bin" / "BlkData.bin") << "record";
    }
    ~CBenchFolder()
    {
        std::error_code ignored;
        if (!root.empty())
            fs::remove_all(root, ignored);
    }
    fs::path root;
};

const CBenchFolder& Folder()
{
    static CBenchFolder folder;
    return folder;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor seconds (user and system) of this process or of its ended
// children.
double CpuSeconds(int who)
{
    rusage usage{};
    ::getrusage(who, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs a shell pipeline; false when any part of it failed.
bool Pipeline(const std::string& command)
{
    const std::string line = "bash -c 'set -o pipefail; " + command + "'";
    return std::system(line.c_str()) == 0;
}

std::uintmax_t SizeOf(const fs::path& path)
{
    std::error_code ignored;
    const std::uintmax_t size = fs::file_size(path, ignored);
    return ignored ? 0 : size;
}

// Packs and unpacks the folder with the exchange, and in the same iteration
// the same folder with `tar | gzip -1` and `gzip -d | tar`, the plain
// fastest common way to pack a folder into one compressed file. The
// counters "pack_x_gzip" and "unpack_x_gzip" are the exchange's times over
// the pipeline's (aim for packing: within 1.5), "pack_cpu_x_gzip" the same
// in processor time, which a loaded machine disturbs less (the pipeline's
// two processes run side by side, so its wall time is the shorter);
// "ratio" and "gzip_ratio" are the packed sizes over the folder's.
void ExchangePackAndUnpack(benchmark::State& state)
{
    const fs::path root = Folder().root;
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    if (!Pipeline("command -v tar >/dev/null && command -v gzip >/dev/null")) {
        state.SkipWithError("tar or gzip not installed");
        return;
    }
    double packSeconds = 0, unpackSeconds = 0, gzipPackSeconds = 0, gzipUnpackSeconds = 0;
    double packCpu = 0, gzipPackCpu = 0;
    std::uintmax_t packed = 0, gzipped = 0;
    for (auto _ : state) {
        std::error_code ignored;
        for (const char* sub : {"out", "recv", "plain_out", "plain_recv"}) {
            fs::remove_all(root / sub, ignored);
            fs::create_directories(root / sub);
        }
        CScriptedDialogs dialogs;
        CExchangeUi ui(dialogs.Table());
        auto start = std::chrono::steady_clock::now();
        double cpu = CpuSeconds(RUSAGE_SELF);
        SClosingSend send;
        send.dataDir = (root / "data").string() + "/";
        send.orgNo = "556677-8899";
        send.name = "Bänk AB";
        send.closing = "2025";
        send.standAlone = true;
        dialogs.paths.push_back((root / "out" / "bench.KTB").string());
        std::string where;
        const bool sent = SendExchangeFile(ui, true, send, where);
        packSeconds += Seconds(start);
        packCpu += CpuSeconds(RUSAGE_SELF) - cpu;
        start = std::chrono::steady_clock::now();
        dialogs.answers = {1, 1};
        dialogs.paths.push_back((root / "out" / "bench.KTB").string());
        SClosingReceived received;
        const bool taken = sent && ReceiveExchangeFile(ui, (root / "recv").string() + "/", ".KTB", received, "", true, "", "");
        unpackSeconds += Seconds(start);
        if (!sent || !taken) {
            state.SkipWithError("the exchange failed");
            return;
        }
        packed = SizeOf(root / "out" / "bench.KTB");

        const std::string archive = (root / "plain_out" / "plain.tar.gz").string();
        start = std::chrono::steady_clock::now();
        cpu = CpuSeconds(RUSAGE_CHILDREN);
        if (!Pipeline("tar -C \"" + root.string() + "\" -cf - data | gzip -1 > \"" + archive + "\"")) {
            state.SkipWithError("tar | gzip -1 failed");
            return;
        }
        gzipPackSeconds += Seconds(start);
        gzipPackCpu += CpuSeconds(RUSAGE_CHILDREN) - cpu;
        start = std::chrono::steady_clock::now();
        if (!Pipeline("gzip -dc \"" + archive + "\" | tar -C \"" + (root / "plain_recv").string() + "\" -xf -")) {
            state.SkipWithError("gzip -d | tar failed");
            return;
        }
        gzipUnpackSeconds += Seconds(start);
        gzipped = SizeOf(archive);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const double folderBytes = static_cast<double>(kFiles) * static_cast<double>(kFileBytes);
    state.counters["pack_x_gzip"] = gzipPackSeconds > 0 ? packSeconds / gzipPackSeconds : 0;
    state.counters["pack_cpu_x_gzip"] = gzipPackCpu > 0 ? packCpu / gzipPackCpu : 0;
    state.counters["unpack_x_gzip"] = gzipUnpackSeconds > 0 ? unpackSeconds / gzipUnpackSeconds : 0;
    state.counters["ratio"] = static_cast<double>(packed) / folderBytes;
    state.counters["gzip_ratio"] = static_cast<double>(gzipped) / folderBytes;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
}

} // namespace

BENCHMARK(ExchangePackAndUnpack)->Unit(benchmark::kMillisecond)->Iterations(2);
