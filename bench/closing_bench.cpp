// Opening and saving a closing of 2,000 accounts and 200 appendix blocks,
// against writing the same bytes plainly (write, fsync, rename).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/closing/bokf_data.h"
#include "app/closing/closing_folder.h"
#include "app/closing/closing_open.h"
#include "util/file/cache_file.h"
#include "util/file/file_ops.h"
#include "util/file/path.h"
#include "util/value/num_types.h"

namespace
{
// Records of fixed shape standing for the accounts or the blocks.
class CRecordSection : public IClosingSection
{
public:
    CRecordSection(int count, int texts)
    {
        for (int i = 0; i < count; ++i)
        {
            CRecord record;
            record.number = 1000 + i;
            for (int t = 0; t < texts; ++t)
                record.texts.push_back("Text " + std::to_string(i) + " av en post, rad " + std::to_string(t));
            record.amounts[0] = CNum2(12345.67 + i);
            record.amounts[1] = CNum2(-987.5 * i);
            m_records.push_back(record);
        }
    }
    void Clear() override {}
    bool Save(CPCacheFile& file) override
    {
        file.WriteInt(static_cast<int>(m_records.size()));
        for (const CRecord& record : m_records)
        {
            file.WriteInt(record.number);
            file.WriteInt(static_cast<int>(record.texts.size()));
            for (const std::string& text : record.texts)
                file.WriteString(text);
            file.WriteNumber(record.amounts[0]);
            file.WriteNumber(record.amounts[1]);
        }
        return file.IsOk();
    }
    bool Load(CPCacheFile& file) override
    {
        const int count = file.ReadInt();
        m_records.assign(static_cast<size_t>(count < 0 ? 0 : count), CRecord());
        for (CRecord& record : m_records)
        {
            record.number = file.ReadInt();
            record.texts.resize(static_cast<size_t>(file.ReadInt()));
            for (std::string& text : record.texts)
                text = file.ReadString();
            file.ReadNumber(record.amounts[0]);
            file.ReadNumber(record.amounts[1]);
        }
        return file.IsOk();
    }

private:
    struct CRecord
    {
        int number = 0;
        std::vector<std::string> texts;
        CNum2 amounts[2];
    };
    std::vector<CRecord> m_records;
};

struct CBenchClosing
{
    CBenchClosing() : accounts(2000, 2), blocks(200, 20)
    {
        folder = MakeFolderPath(tmp.Create(), "Bokslut");
        CreateFolderTree(folder);
        closing.Hooks().accounts = &accounts;
        closing.Hooks().blocks = &blocks;
        closing.Environment().closingFolder = folder;
        closing.SetOpen(true);
        closing.m_yearStart[0].Parse("2024-01-01");
        closing.m_yearEnd[0].Parse("2024-12-31");
    }

    CTmpDirectory tmp;
    std::string folder;
    CRecordSection accounts;
    CRecordSection blocks;
    CBokfData closing;
};

void BM_SaveClosing(benchmark::State& state)
{
    CBenchClosing bench;
    const CStandardGetBin locator(bench.folder);
    for (auto _ : state)
    {
        if (!bench.closing.Save(locator))
            state.SkipWithError("save failed");
    }
    state.counters["bytes"] = static_cast<double>([&] { std::string b; ReadWholeFile(locator.GetBinFilePath(kRecordFileName), b); return b.size(); }());
}

void BM_PlainWriteFsyncRename(benchmark::State& state)
{
    CBenchClosing bench;
    const CStandardGetBin locator(bench.folder);
    bench.closing.Save(locator);
    std::string bytes;
    ReadWholeFile(locator.GetBinFilePath(kRecordFileName), bytes);
    const std::string target = locator.GetBinFilePath("plain.bin");
    const std::string temp = target + ".tmp";
    for (auto _ : state)
    {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), target.c_str()) != 0)
            state.SkipWithError("plain write failed");
    }
}

void BM_OpenClosing(benchmark::State& state)
{
    CBenchClosing bench;
    bench.closing.Save(CStandardGetBin(bench.folder));
    CClosingOpenRequest request;
    request.closingFolder = bench.folder;
    request.interactive = false;
    request.allowOtherMode = true;
    for (auto _ : state)
    {
        if (OpenClosingFolder(bench.closing, request) != kReadOk)
            state.SkipWithError("open failed");
    }
}
}

BENCHMARK(BM_SaveClosing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteFsyncRename)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenClosing)->Unit(benchmark::kMillisecond);
