// Exchange files of a 200 MB closing folder of 2,000 files: packing and
// unpacking with the exchange engine, against a plain archive backup and
// restore of the same folder in the same iteration. The counter
// "x_plain" is the exchange's time over the plain engine's (aim: within
// 1.2); "peak_rss_mb" is the process's peak resident size, which stays far
// below the folder's size because files are streamed.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "backup/archive_engine.h"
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

// The archive engine with nothing asked: one volume in a fixed folder.
class CPlainEngine : public CPBackup
{
public:
    CPlainEngine(int mode, std::string folder) : CPBackup(mode), m_folder(std::move(folder)) {}

protected:
    std::string GetVolumeFolder(int) override { return m_folder; }
    std::string GetVolumeFileName() override
    {
        return m_volume > 1 ? "plain#" + std::to_string(m_volume) + ".PBU" : "plain.PBU";
    }
    bool UsesNumberedVolumes() override { return false; }
    void OnFinished() override {}

private:
    std::string m_folder;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void ExchangePackAndUnpack(benchmark::State& state)
{
    const fs::path root = Folder().root;
    if (root.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double exchangeSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        std::error_code ignored;
        for (const char* sub : {"out", "recv", "plain_out", "plain_recv"}) {
            fs::remove_all(root / sub, ignored);
            fs::create_directories(root / sub);
        }
        CScriptedDialogs dialogs;
        CExchangeUi ui(dialogs.Table());
        auto start = std::chrono::steady_clock::now();
        SClosingSend send;
        send.dataDir = (root / "data").string() + "/";
        send.orgNo = "556677-8899";
        send.name = "Bänk AB";
        send.closing = "2025";
        send.standAlone = true;
        dialogs.paths.push_back((root / "out" / "bench.KTB").string());
        std::string where;
        const bool sent = SendExchangeFile(ui, true, send, where);
        dialogs.answers = {1, 1};
        dialogs.paths.push_back((root / "out" / "bench.KTB").string());
        SClosingReceived received;
        const bool taken = ReceiveExchangeFile(ui, (root / "recv").string() + "/", ".KTB", received, "", true, "", "");
        exchangeSeconds += Seconds(start);
        if (!sent || !taken) {
            state.SkipWithError("the exchange failed");
            return;
        }

        start = std::chrono::steady_clock::now();
        {
            CPlainEngine backup(CPBackup::kModeBackup, (root / "plain_out").string() + "/");
            backup.AddModule("m", (root / "data").string());
            backup.AddSubmodule("s");
            backup.AddFiles("2025/*", true);
            if (!backup.Run((root / "data").string())) {
                state.SkipWithError("the plain backup failed");
                return;
            }
        }
        {
            CPlainEngine restore(CPBackup::kModeRestore, (root / "plain_out").string() + "/");
            if (restore.ReadIndex() != 1 || !restore.SetModuleDestination(0, (root / "plain_recv").string()) ||
                !restore.Run((root / "plain_recv").string())) {
                state.SkipWithError("the plain restore failed");
                return;
            }
        }
        plainSeconds += Seconds(start);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["x_plain"] = plainSeconds > 0 ? exchangeSeconds / plainSeconds : 0;
    state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileBytes));
}

} // namespace

BENCHMARK(ExchangePackAndUnpack)->Unit(benchmark::kMillisecond)->Iterations(2);
