// File layer speed:
// - record-line reading of a 50 MB SIE-style file with CSieFile, next to a
//   bare memchr line scan of the same bytes, once read from the file in the
//   same way and once already in memory; the "x_memchr_file" and
//   "x_memchr_memory" counters of SieReadLineVsMemchr are the ratios of
//   CSieFile's time to theirs, measured in the same iterations;
// - typed binary write and read of 1,000,000 fields through CPWriteFile and
//   CPReadFile with their buffers on;
// - 10 MB of XML built with CXmlWriter.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "util/file/cache_file.h"
#include "util/file/sie_file.h"
#include "util/file/xml_writer.h"
#include "util/value/num_types.h"

namespace
{
// 50 MiB, 52,428,800 bytes: MakeSieText stops at the first record that reaches this size, so the
// file ends up slightly larger.
constexpr size_t kSieBytes = 50u << 20;
// Must stay a multiple of kFieldsPerRecord: WriteFields divides it into 200,000 whole records,
// while the item counters report the undivided number.
constexpr int kFieldCount = 1000000;
constexpr size_t kXmlBytes = 10u << 20;

// A private folder under the system temp folder, removed at exit.
class CBenchFolder
{
public:
    CBenchFolder()
    {
        // mkdtemp overwrites the X's in place, so the pattern has to be a writable string. If it
        // fails, m_path stays empty and IsOk returns false.
        std::string pattern = (std::filesystem::temp_directory_path() / "files_bench.XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~CBenchFolder()
    {
        if (!m_path.empty())
        {
            // The overload taking an error code doesn't throw on a file system error; an exception
            // leaving a destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove_all(m_path, ignored);
        }
    }
    std::string File(const std::string& name) const { return m_path + "/" + name; }
    bool IsOk() const { return !m_path.empty(); }

private:
    std::string m_path;
};

// Made on the first call, so a run that only builds XML creates no folder. Later calls share the
// same one.
CBenchFolder& Folder()
{
    static CBenchFolder folder;
    return folder;
}

// An export of a made-up year in the PC8 code page: header items, accounts
// with Swedish names, balances and vouchers with transaction lines, CR LF.
// The transaction lines are indented and hold a tab and padding blanks, as
// the exports of several programs do, so the reader's rules have work to do;
// lines average about 35 bytes, close to real files.
std::string MakeSieText(size_t size)
{
    // Names are in code page bytes: \x94 is ö, \x84 ä and \x86 å. A hex escape swallows every hex
    // digit after it, so the letter following one must not be 0-9 or a-f, or the literal has to be
    // split there.
    static const char* const kNames[] = {
        "Kassa", "Bank", "Kundfordringar", "Leverant\x94rsskulder", "F\x94rs\x84ljning varor",
        "R\x84ntor", "L\x94ner till tj\x84nstem\x84n", "\x86terbetalning moms", "Inventarier",
    };
    // The fixed seed repeats the same sequence in each run, which keeps timings of different runs
    // comparable.
    std::mt19937 random(20251231);
    // The bounds of name are the first and last index of kNames; a change to the list needs a
    // change here.
    std::uniform_int_distribution<int> account(1000, 8999), name(0, 8), cents(-9999999, 9999999);
    std::string text;
    // The last record passes the wanted size by less than the 160 bytes of the line buffer, so the
    // extra 256 spare the text a reallocation at the end.
    text.reserve(size + 256);
    text += "#FLAGGA 0\r\n#PROGRAM \"Bokslut\" 1.0\r\n#FORMAT PC8\r\n#GEN 20250115\r\n"
            "#SIETYP 4\r\n#ORGNR 556654-7898\r\n#FNAMN \"Demof\x94retaget AB\"\r\n"
            "#RAR 0 20240101 20241231\r\n#RAR -1 20230101 20231231\r\n";
    char line[160];
    int voucher = 0;
    while (text.size() < size)
    {
        // Kinds 4 to 7 all fall through to the transaction line, so about half of the records are
        // transactions. Each kind is drawn on its own, so a closing brace need not follow a
        // voucher; the readers here only count lines.
        const int kind = static_cast<int>(random() % 8);
        const int amount = cents(random);
        // The sign is kept apart because the division loses it for small amounts: -45 gives whole
        // 0 and part 45, and only the separate sign makes that "-0.45". Likewise -1234567 becomes
        // "-12345.67".
        const char* sign = amount < 0 ? "-" : "";
        const int whole = std::abs(amount) / 100, part = std::abs(amount) % 100;
        int n = 0;
        if (kind == 0)
            n = snprintf(line, sizeof line, "#KONTO %d \"%s\"\r\n", account(random), kNames[name(random)]);
        else if (kind == 1)
            n = snprintf(line, sizeof line, "#UB 0 %d %s%d.%02d\r\n", account(random), sign, whole, part);
        else if (kind == 2)
        {
            // Month and day come from the running number and stay within 1-9 and 1-28, so the date
            // is a valid one of eight digits. Voucher 10 gives month 1 + 10 % 9 = 2 and day 1 + 10
            // % 28 = 11: 20240211.
            ++voucher;
            n = snprintf(line, sizeof line,
                         "#VER A %d 20240%d%02d \"Verifikation %d  %s\"\r\n{\r\n", voucher,
                         1 + voucher % 9, 1 + voucher % 28, voucher, kNames[name(random)]);
        }
        else if (kind == 3)
            n = snprintf(line, sizeof line, "}\r\n");
        else
            n = snprintf(line, sizeof line, "   #TRANS %d {1 \"%d\"}\t%s%d.%02d  \"\" \"%s\"\r\n",
                         account(random), kind, sign, whole, part, kNames[name(random)]);
        // snprintf returns the length the text needed, not what fitted, so a longer format above
        // must still stay under the buffer's 160 bytes; otherwise this would read past it.
        text.append(line, static_cast<size_t>(n));
    }
    return text;
}

// Writes the test file on the first call and returns its path to the line benchmarks. An empty
// path means failure, and that result is kept as well: later calls don't try again.
const std::string& SiePath()
{
    static const std::string path = [] {
        // Without a folder, File would give "/year.se", a path in the root directory.
        if (!Folder().IsOk())
            return std::string();
        const std::string file = Folder().File("year.se");
        const std::string text = MakeSieText(kSieBytes);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return std::string();
        // One write call for the whole text; a short write counts as a failure and is not
        // continued.
        const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // close stands first in the condition so that the descriptor is released even when the
        // write failed.
        return ::close(fd) == 0 && written ? file : std::string();
    }();
    return path;
}

// Lines and bytes of lines, so neither loop can be dropped by the compiler.
struct CScanResult
{
    long lines = 0;
    size_t bytes = 0;
};

// Opening and closing are part of the work measured. The line string lives outside the loop so
// that its storage can be reused from line to line.
CScanResult ReadWithSieFile(const std::string& path, bool& ok)
{
    CScanResult result;
    CSieFile file;
    ok = file.OpenRead(path);
    std::string line;
    while (file.ReadLine(line))
    {
        ++result.lines;
        result.bytes += line.size();
    }
    // A false from ReadLine ends the loop but doesn't tell the file's end from an error, so the
    // file's state and the close decide the result too.
    ok = ok && file.IsOk() && file.CloseFile();
    return result;
}

// The floor: the file read in the same block size, lines found with memchr
// and nothing else done with them.
CScanResult ScanWithMemchr(const std::string& path, bool& ok)
{
    constexpr size_t kBlock = 1 << 16;
    // Static, so the allocation happens in the first scan only. All calls share the buffer, so two
    // scans must not run at the same time.
    static const std::unique_ptr<char[]> buffer(new char[kBlock]);
    CScanResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ok = fd >= 0;
    if (!ok)
        return result;
    size_t carried = 0; // length of the unfinished line at the end of a block
    for (;;)
    {
        const ssize_t n = ::read(fd, buffer.get(), kBlock);
        if (n <= 0)
        {
            // Zero is the end of the file, a negative count a read error.
            ok = n == 0;
            break;
        }
        const char* at = buffer.get();
        const char* const end = at + n;
        while (const char* newline = static_cast<const char*>(std::memchr(at, '\n', end - at)))
        {
            ++result.lines;
            // A line cut by a block's end is counted once, with both parts. If a block ends in
            // "#UB 0 19" and the next begins with "30 5.00" and CR LF, carried is 8 and the
            // newline is at offset 8, giving 16 bytes with the CR.
            result.bytes += carried + static_cast<size_t>(newline - at);
            carried = 0;
            at = newline + 1;
        }
        // Added rather than assigned, since a line longer than a block leaves several blocks
        // without a newline.
        carried += static_cast<size_t>(end - at);
    }
    ::close(fd);
    return result;
}

// The bare floor: the same bytes already in memory.
CScanResult ScanBytesWithMemchr(const std::string& bytes)
{
    CScanResult result;
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (const char* newline = static_cast<const char*>(std::memchr(at, '\n', end - at)))
    {
        ++result.lines;
        result.bytes += static_cast<size_t>(newline - at);
        at = newline + 1;
    }
    // Bytes after the last newline; zero for MakeSieText's text, where each record ends in CR LF.
    result.bytes += static_cast<size_t>(end - at);
    return result;
}

// Returns an empty string when the file can't be opened or is not read in full by one call;
// callers take empty as failure. file_size throws if the path doesn't exist, so they test for an
// empty path first.
std::string ReadWhole(const std::string& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::read(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        bytes.clear();
    if (fd >= 0)
        ::close(fd);
    return bytes;
}

void SieReadLine(benchmark::State& state)
{
    const std::string& path = SiePath();
    if (path.empty())
        return state.SkipWithError("cannot write the test file");
    for (auto _ : state)
    {
        bool ok = false;
        benchmark::DoNotOptimize(ReadWithSieFile(path, ok));
        if (!ok)
            return state.SkipWithError("read failed");
    }
    // The size is asked for after the loop, so the query isn't timed.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(SieReadLine)->Unit(benchmark::kMillisecond);

void MemchrLineScan(benchmark::State& state)
{
    const std::string& path = SiePath();
    if (path.empty())
        return state.SkipWithError("cannot write the test file");
    for (auto _ : state)
    {
        bool ok = false;
        benchmark::DoNotOptimize(ScanWithMemchr(path, ok));
        if (!ok)
            return state.SkipWithError("read failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(MemchrLineScan)->Unit(benchmark::kMillisecond);

void MemchrLineScanInMemory(benchmark::State& state)
{
    const std::string& path = SiePath();
    // Loaded before the loop, so only the scan is timed. An empty path and a failed read both end
    // in the same check below.
    const std::string bytes = path.empty() ? std::string() : ReadWhole(path);
    if (bytes.empty())
        return state.SkipWithError("cannot read the test file");
    for (auto _ : state)
        benchmark::DoNotOptimize(ScanBytesWithMemchr(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(MemchrLineScanInMemory)->Unit(benchmark::kMillisecond);

// All three in each iteration; the reported time is CSieFile's.
void SieReadLineVsMemchr(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const std::string& path = SiePath();
    const std::string bytes = path.empty() ? std::string() : ReadWhole(path);
    if (bytes.empty())
        return state.SkipWithError("cannot read the test file");
    double sieSeconds = 0, fileSeconds = 0, memorySeconds = 0;
    for (auto _ : state)
    {
        bool sieOk = false, fileOk = false;
        // Each time point ends one span and starts the next. The checks come after t3 and so fall
        // in none of them.
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(ReadWithSieFile(path, sieOk));
        const auto t1 = clock::now();
        benchmark::DoNotOptimize(ScanWithMemchr(path, fileOk));
        const auto t2 = clock::now();
        benchmark::DoNotOptimize(ScanBytesWithMemchr(bytes));
        const auto t3 = clock::now();
        if (!sieOk || !fileOk)
            return state.SkipWithError("read failed");
        const double sie = std::chrono::duration<double>(t1 - t0).count();
        sieSeconds += sie;
        fileSeconds += std::chrono::duration<double>(t2 - t1).count();
        memorySeconds += std::chrono::duration<double>(t3 - t2).count();
        // Gives the library CSieFile's share alone. It also picks the number of iterations from
        // this time, so the benchmark runs longer than its reported times add up to.
        state.SetIterationTime(sie);
    }
    // Ratio of the summed times, not a mean of ratios per iteration: 0.30 s against 0.10 s gives
    // 3, and above 1 means CSieFile is slower.
    state.counters["x_memchr_file"] = fileSeconds > 0 ? sieSeconds / fileSeconds : 0;
    state.counters["x_memchr_memory"] = memorySeconds > 0 ? sieSeconds / memorySeconds : 0;
}
BENCHMARK(SieReadLineVsMemchr)->UseManualTime()->Unit(benchmark::kMillisecond);

// One record of five typed fields, as the program's data files hold them.
constexpr int kFieldsPerRecord = 5;

// The order and types of these five writes are the layout that CacheFileReadFields reads back;
// change both together.
void WriteFields(CPCacheFile& file)
{
    CNum2 amount;
    for (int i = 0; i < kFieldCount / kFieldsPerRecord; ++i)
    {
        // Widened before multiplying: the last record's 199,999 * 12345 = 2,468,987,655 is beyond
        // a 32-bit int.
        amount.SetRaw(static_cast<int64_t>(i) * 12345, false, 6);
        file.WriteString(i % 3 == 0 ? "Kundfordringar" : "Bank");
        file.WriteInt(i);
        file.WriteNumber(amount);
        file.WriteBool(i % 2 == 0);
        // Wraps for records above 32767, for example 40000 to -25536; the reader only adds the
        // values to a sum.
        file.WriteShort(static_cast<short>(i));
    }
}

void CacheFileWriteFields(benchmark::State& state)
{
    const std::string path = Folder().File("fields.bin");
    for (auto _ : state)
    {
        CPWriteFile file;
        if (!file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite))
            return state.SkipWithError("cannot open");
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        WriteFields(file);
        // WriteFields looks at no result of its own, so a failed write has to show up here.
        if (!file.Close())
            return state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kFieldCount);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(CacheFileWriteFields)->Unit(benchmark::kMillisecond);

void CacheFileReadFields(benchmark::State& state)
{
    // A file of its own, written before the timed loop, so this benchmark also works when
    // CacheFileWriteFields is filtered out.
    const std::string path = Folder().File("fields_read.bin");
    {
        CPWriteFile file;
        if (!file.Open(path, CPCacheFile::modeCreate | CPCacheFile::modeWrite))
            return state.SkipWithError("cannot open");
        file.SetCacheMode(CPCacheFile::kCacheWrite);
        WriteFields(file);
        if (!file.Close())
            return state.SkipWithError("write failed");
    }
    for (auto _ : state)
    {
        CPReadFile file;
        if (!file.Open(path, CPCacheFile::modeRead))
            return state.SkipWithError("cannot open");
        file.SetCacheMode(CPCacheFile::kCacheRead);
        // Every field goes into the sum, which keeps the compiler from dropping the reads.
        int64_t sum = 0;
        for (int i = 0; i < kFieldCount / kFieldsPerRecord; ++i)
        {
            sum += static_cast<int64_t>(file.ReadString().size());
            sum += file.ReadInt();
            sum += file.ReadNumber<CNum2>().IsValue() ? 1 : 0;
            sum += file.ReadBool();
            sum += file.ReadShort();
        }
        benchmark::DoNotOptimize(sum);
        // Errors are asked for once after all records, which keeps checks out of the loop being
        // measured.
        if (!file.IsOk() || !file.Close())
            return state.SkipWithError("read failed");
    }
    state.SetItemsProcessed(state.iterations() * kFieldCount);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * std::filesystem::file_size(path)));
}
BENCHMARK(CacheFileReadFields)->Unit(benchmark::kMillisecond);

// Voucher elements with attributes and escaped texts until 10 MB are built.
void XmlWriterOutput(benchmark::State& state)
{
    CNum2 amount;
    amount.SetRaw(123456789, false, 6);
    const CPDate date(2024, 12, 31);
    size_t bytes = 0;
    for (auto _ : state)
    {
        CXmlWriter writer("?xml version='1.0' encoding='UTF-8'?");
        writer.StartElement("vouchers");
        writer.CloseStartTag();
        // The size is tested before each voucher, so the document passes 10 MiB by at most one
        // voucher and the closing tag.
        for (int i = 0; writer.GetBuffer().size() < kXmlBytes; ++i)
        {
            writer.StartElement("voucher");
            writer.WriteIntAttribute("number", i);
            writer.WriteDateAttribute("date", date);
            // Holds &, < and > and apostrophes so that escaping has work to do; the note below
            // does the same with double quotes.
            writer.WriteAttribute("text", "Kvitto <Bolaget & Söner> 'mars'");
            writer.CloseStartTag();
            writer.WriteElement("account", "1910");
            writer.WriteNumberElement("amount", amount);
            writer.WriteElement("note", "Moms 25 % på \"varor\" & tjänster");
            writer.EndElement("voucher");
        }
        writer.EndElement("vouchers");
        // Read before TakeBuffer hands the text over. It adds up over the iterations, so the total
        // below isn't multiplied by their number.
        bytes += writer.GetBuffer().size();
        benchmark::DoNotOptimize(writer.TakeBuffer());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(XmlWriterOutput)->Unit(benchmark::kMillisecond);
} // namespace
