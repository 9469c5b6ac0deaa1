// Opening and saving a large closing (2,000 accounts in the account store,
// 200 appendix blocks, a full annual report and the other sections and side
// files) through the closing's own save and open, against writing the same
// bytes into the same number of files plainly (write, fsync, rename, then
// one folder sync, as the save does).
//
// Figures: BM_SaveClosing and BM_OpenClosing give the time of one save and
// one open; BM_SaveAgainstPlainWrite alternates a save with the plain write
// of its files and reports save_ms, plain_ms and their ratio (the argument
// is the number of appendix blocks; the goal is a ratio of at most 2 at
// 2,000 blocks, printed beside it as "goal"). The disk's sync time depends
// on what else the machine writes, so "cpu_ratio" compares the processor
// time (the save's threads included) of the two as well.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/closing_open.h"
#include "bench/closing_bench_sections.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"

namespace
{
constexpr int kAccounts = 2000;
constexpr int kBlocks = 200;

struct CBenchClosing
{
    explicit CBenchClosing(int blocks = kBlocks) : parts(kAccounts, blocks)
    {
        folder = MakeFolderPath(tmp.Create(), "Bokslut");
        CreateFolderTree(folder);
        parts.Register(closing);
        closing.Environment().closingFolder = folder;
        closing.SetOpen(true);
        closing.m_closingName = "Bokslut";
        closing.m_yearStart[0].Parse("2024-01-01");
        closing.m_yearEnd[0].Parse("2024-12-31");
    }

    // The saved files: the record file and every side file, with their bytes.
    std::vector<std::pair<std::string, std::string>> SavedFiles() const
    {
        const CStandardGetBin locator(folder);
        std::vector<std::string> names{kRecordFileName};
        for (IClosingSideFile* sideFile : const_cast<CBokfData&>(closing).Hooks().sideFiles)
        {
            if (sideFile)
                names.push_back(sideFile->GetFileName());
        }
        std::vector<std::pair<std::string, std::string>> files;
        for (const std::string& name : names)
        {
            std::string bytes;
            ReadWholeFile(locator.GetBinFilePath(name), bytes);
            files.emplace_back(name, std::move(bytes));
        }
        return files;
    }

    CTmpDirectory tmp;
    std::string folder;
    closing_bench::CLargeClosing parts;
    // After the parts: it is destroyed first, while its hooks still live.
    CBokfData closing;
};

size_t TotalBytes(const std::vector<std::pair<std::string, std::string>>& files)
{
    size_t bytes = 0;
    for (const auto& file : files)
        bytes += file.second.size();
    return bytes;
}

// The same bytes in the same number of files, each written under a temporary
// name and synced, then all renamed and the folder synced once. The files go
// into a folder of their own beside the bin folder, on the same file system,
// so that the save never carries them along as files of its set.
bool PlainWrite(const std::string& binFolder, const std::vector<std::pair<std::string, std::string>>& files)
{
    std::vector<std::pair<std::string, std::string>> renames;
    for (const auto& [name, bytes] : files)
    {
        const std::string target = binFolder + "plain_" + name;
        const std::string temp = binFolder + "~plain_" + name + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                        ::fsync(fd) == 0;
        if (::close(fd) != 0 || !ok)
            return false;
        renames.emplace_back(temp, target);
    }
    for (const auto& [temp, target] : renames)
    {
        if (std::rename(temp.c_str(), target.c_str()) != 0)
            return false;
    }
    const int dir = ::open(binFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return synced;
}

void SetSizeCounters(benchmark::State& state, const CBenchClosing& bench)
{
    const auto files = bench.SavedFiles();
    state.counters["bytes"] = static_cast<double>(TotalBytes(files));
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["record_file_bytes"] = static_cast<double>(files.front().second.size());
    state.counters["report_elements"] = bench.parts.report.Data().CountElements();
}

void BM_SaveClosing(benchmark::State& state)
{
    CBenchClosing bench(state.range(0));
    const CStandardGetBin locator(bench.folder);
    for (auto _ : state)
    {
        if (!bench.closing.Save(locator))
            state.SkipWithError("save failed");
    }
    SetSizeCounters(state, bench);
}

void BM_PlainWriteFsyncRename(benchmark::State& state)
{
    CBenchClosing bench;
    const CStandardGetBin locator(bench.folder);
    if (!bench.closing.Save(locator))
        state.SkipWithError("save failed");
    const auto files = bench.SavedFiles();
    const std::string binFolder = bench.folder + "plain/";
    CreateFolderTree(binFolder);
    for (auto _ : state)
    {
        if (!PlainWrite(binFolder, files))
            state.SkipWithError("plain write failed");
    }
    state.counters["bytes"] = static_cast<double>(TotalBytes(files));
    state.counters["files"] = static_cast<double>(files.size());
}

void BM_OpenClosing(benchmark::State& state)
{
    CBenchClosing bench;
    const CStandardGetBin locator(bench.folder);
    if (!bench.closing.Save(locator))
        state.SkipWithError("save failed");
    const auto saved = bench.SavedFiles();
    CClosingOpenRequest request;
    request.closingFolder = bench.folder;
    request.interactive = false;
    request.silent = true;
    request.allowOtherMode = true;
    for (auto _ : state)
    {
        if (OpenClosingFolder(bench.closing, request) != kReadOk)
            state.SkipWithError("open failed");
    }
    // The opened closing must save to the very bytes it was read from,
    // or the figures would measure a closing that lost parts.
    if (!bench.closing.Save(locator) || bench.SavedFiles() != saved)
        state.SkipWithError("the opened closing does not save to the same files");
    SetSizeCounters(state, bench);
}

// A save and the plain write of its files, one after the other in every
// iteration (the same disk state for both); the iteration time is the save's.
double ProcessCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SaveAgainstPlainWrite(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    CBenchClosing bench(static_cast<int>(state.range(0)));
    const CStandardGetBin locator(bench.folder);
    if (!bench.closing.Save(locator))
        state.SkipWithError("save failed");
    const auto files = bench.SavedFiles();
    const std::string binFolder = bench.folder + "plain/";
    CreateFolderTree(binFolder);
    double saveSeconds = 0;
    double plainSeconds = 0;
    double saveCpu = 0;
    double plainCpu = 0;
    for (auto _ : state)
    {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = clock::now();
        if (!bench.closing.Save(locator))
            state.SkipWithError("save failed");
        const auto saved = clock::now();
        const double cpuSaved = ProcessCpuSeconds();
        if (!PlainWrite(binFolder, files))
            state.SkipWithError("plain write failed");
        const auto end = clock::now();
        saveCpu += cpuSaved - cpuStart;
        plainCpu += ProcessCpuSeconds() - cpuSaved;
        const double save = std::chrono::duration<double>(saved - start).count();
        saveSeconds += save;
        plainSeconds += std::chrono::duration<double>(end - saved).count();
        state.SetIterationTime(save);
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && plainSeconds > 0)
    {
        state.counters["save_ms"] = saveSeconds / n * 1e3;
        state.counters["plain_ms"] = plainSeconds / n * 1e3;
        state.counters["ratio"] = saveSeconds / plainSeconds;
        state.counters["goal"] = 2.0;
        state.counters["cpu_ratio"] = plainCpu > 0 ? saveCpu / plainCpu : 0;
    }
    state.counters["bytes"] = static_cast<double>(TotalBytes(files));
    state.counters["files"] = static_cast<double>(files.size());
}
}

BENCHMARK(BM_SaveClosing)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteFsyncRename)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenClosing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAgainstPlainWrite)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime();
