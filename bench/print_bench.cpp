// Lays out a mixed text-and-table printout of about 100 pages (and, for the
// first benchmark, of 40 to 9,000 pages: the argument is the count of
// sections, three to a page), records its pages and writes them to a PDF
// file: the whole path a printout takes. Every run of the first benchmark
// prints figures of its own, as a new document has, so that a small
// document is not measured on texts an earlier run already shaped. The
// second benchmark converts an RTF file of the same text with the office
// suite and reports how many times faster our own path is than the
// conversion, without the suite's start and stop, which it measures apart.
// The third runs a job of a tenth of its size and the job itself, each in a
// process of its own, and compares their peak memory and pages per second.
#include "bench/office_start.h"
#include "print/office_pdf.h"
#include "print/print_handler.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
constexpr int kSections = 300;
const char* const kTitle = "Specifikation till årsbokslutet";
const char* const kParagraph =
    "Bolaget har under räkenskapsåret bedrivit handel med byggmaterial och tjänster inom "
    "fastighetsförvaltning. Resultatet har påverkats av ökade kostnader för material och "
    "personal, men omsättningen har samtidigt ökat med elva procent jämfört med föregående år. "
    "Styrelsen föreslår att årets resultat balanseras i ny räkning.";

std::string RowName(int r)
{
    return "Kundfordringar och övriga fordringar " + std::to_string(r);
}

class CMixedReport : public CPrintData
{
public:
    // `first` is the number of the first section; the accounts and amounts
    // follow from it, so that reports of other first sections share none.
    CMixedReport(int sections, int first) : m_sections(sections), m_first(first) {}

    int PrintContents(unsigned) override
    {
        SetTitle(kTitle);
        const std::string paragraph = kParagraph;
        for (int s = 1; s <= m_sections; ++s)
        {
            NeedLines(8);
            PrintHeading2("Avsnitt " + std::to_string(s), 0);
            PrintWrappedText(paragraph, nullptr, 10, 0, 100);
            NewLine(50);
            SetTextStyle(1);
            PrintAt(0, "Konto", 0);
            PrintAt(15, "Benämning", 0);
            PrintRight(75, "2025", 0);
            PrintRight(100, "2024", 1);
            DrawHorizontalLine(0, 100, 0, 0);
            SetTextStyle(0);
            for (int r = 0; r < 12; ++r)
            {
                const int account = 1000 + (m_first + s) * 10 + r;
                PrintAt(0, std::to_string(account), 0);
                PrintAtFitted(15, 55, RowName(r), 0);
                PrintRight(75, std::to_string(account * 37) + ",00", 0);
                PrintRight(100, std::to_string(account * 29) + ",00", 1);
            }
            DrawHorizontalLine(0, 100, 1, 0);
        }
        return 1;
    }

private:
    int m_sections;
    int m_first;
};

// Lays out the report and writes it to `target`; the page count, 0 on failure.
int WriteReportPdf(const std::string& target, int sections = kSections, int first = 0)
{
    CMixedReport report(sections, first);
    CPrintHandler handler;
    // The header's hooks print the report's title on every page.
    handler.AddHeader("Tamrell AB 556000-0000", "Årsbokslut 2025", "", true, true, &report);
    handler.AddPrintData(&report, 0);
    if (!handler.PreparePrinterPages(0, 0))
        return 0;
    std::string path = target;
    if (!handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
        return 0;
    return handler.GetPageStore().GetPageCount();
}

std::filesystem::path BenchFolder(const char* name)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_LayOutAndWritePdf(benchmark::State& state)
{
    const std::filesystem::path folder = BenchFolder("print_bench");
    const std::string target = (folder / "bench.pdf").string();
    int pages = 0;
    const int sections = static_cast<int>(state.range(0));
    // Past every section an earlier run of this process printed.
    static int first = 0;
    for (auto _ : state)
    {
        pages = WriteReportPdf(target, sections, first);
        first += sections;
        if (pages == 0)
        {
            state.SkipWithError("layout or PDF failed");
            break;
        }
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages) * state.iterations(), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}

// One printout in a child process of its own: its pages, seconds and peak
// resident memory in megabytes (all zero on failure).
struct CChildJob
{
    int pages = 0;
    double seconds = 0;
    double peakMb = 0;
};

CChildJob RunJobInChild(int sections, const std::string& target)
{
    CChildJob job;
    int fds[2];
    if (::pipe(fds) != 0)
        return job;
    // What this process freed goes back first: the child starts with it.
    ::malloc_trim(0);
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(fds[0]);
        const auto start = std::chrono::steady_clock::now();
        CChildJob done;
        done.pages = WriteReportPdf(target, sections, 0);
        done.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const bool written = ::write(fds[1], &done, sizeof done) == static_cast<ssize_t>(sizeof done);
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    CChildJob done;
    const bool read = child > 0 && ::read(fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done);
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child && read && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0)
    {
        job = done;
        job.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    return job;
}

// A job of about 100 times the argument pages against one of a tenth of
// that, each in a fresh process: "x_peak_memory" the large job's peak
// memory over the small one's (goal at most 2), "x_pages_per_second" its
// pages per second over the small one's (goal at least 0.8).
void BM_PrintMemory(benchmark::State& state)
{
    const std::filesystem::path folder = BenchFolder("print_memory_bench");
    const std::string target = (folder / "bench.pdf").string();
    const int sections = static_cast<int>(state.range(0)) * 300;
    CChildJob small;
    CChildJob large;
    for (auto _ : state)
    {
        small = RunJobInChild(sections / 10, target);
        large = RunJobInChild(sections, target);
        if (small.pages == 0 || large.pages == 0)
        {
            state.SkipWithError("layout or PDF failed");
            break;
        }
    }
    if (small.pages > 0 && large.pages > 0)
    {
        state.counters["small_pages"] = small.pages;
        state.counters["large_pages"] = large.pages;
        state.counters["small_peak_MB"] = small.peakMb;
        state.counters["large_peak_MB"] = large.peakMb;
        state.counters["x_peak_memory"] = large.peakMb / small.peakMb;
        state.counters["small_pages_per_s"] = small.pages / small.seconds;
        state.counters["large_pages_per_s"] = large.pages / large.seconds;
        state.counters["x_pages_per_second"] = (large.pages / large.seconds) / (small.pages / small.seconds);
    }
    std::filesystem::remove_all(folder);
}
// The first case (300 pages against 30) is the one the test run takes.
// Registered first, so that it runs before this process has printed
// anything itself: a child starts with its parent's resident memory.
BENCHMARK(BM_PrintMemory)->Arg(3)->Arg(90)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_LayOutAndWritePdf)
    ->Arg(120)
    ->Arg(kSections)
    ->Arg(3000)
    ->Arg(27000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// RTF text with every character outside ASCII as a Unicode escape.
std::string RtfText(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();)
    {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80)
        {
            if (c == '\\' || c == '{' || c == '}')
                out += '\\';
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        unsigned code = c & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += "\\u" + std::to_string(static_cast<int>(code > 0x7FFF ? code - 0x10000 : code)) + "?";
        i += length;
    }
    return out;
}

// The same sections as the printout: a heading, the paragraph and a table
// of twelve accounts with two amount columns.
std::string MixedReportRtf()
{
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\f0\\fs20 ";
    rtf += "{\\b\\fs28 " + RtfText(kTitle) + "}\\par ";
    const std::string paragraph = RtfText(kParagraph);
    const std::string row = "\\trowd\\cellx1200\\cellx5600\\cellx7400\\cellx9200 ";
    for (int s = 1; s <= kSections; ++s)
    {
        rtf += "{\\b\\fs24 Avsnitt " + std::to_string(s) + "}\\par " + paragraph + "\\par\\par ";
        rtf += row + "\\pard\\intbl\\b Konto\\cell " + RtfText("Benämning") + "\\cell\\qr 2025\\cell\\qr 2024\\cell\\b0\\row ";
        for (int r = 0; r < 12; ++r)
        {
            const int account = 1000 + s * 10 + r;
            rtf += row + "\\pard\\intbl " + std::to_string(account) + "\\cell " + RtfText(RowName(r)) +
                   "\\cell\\qr " + std::to_string(account * 37) + ",00\\cell\\qr " +
                   std::to_string(account * 29) + ",00\\cell\\row ";
        }
        rtf += "\\pard\\par ";
    }
    return rtf + "}";
}

// Pages of a PDF: its page objects ("/Type /Page", not "/Pages").
int CountPdfPages(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    for (const std::string key : {"/Type /Page", "/Type/Page"})
        for (size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1))
            if (pdf.compare(at + key.size(), 1, "s") != 0)
                ++pages;
    return pages;
}

// Converts the RTF text of the report with the office suite, and in the same
// run writes our own PDF of it, so both figures come from one machine state.
void BM_OfficeConversionOfSameText(benchmark::State& state)
{
    CPWordApp office;
    if (!office.IsAvailable())
    {
        state.SkipWithError("no office suite (soffice) installed");
        return;
    }
    const std::filesystem::path folder = BenchFolder("office_bench");
    const std::filesystem::path rtf = folder / "bench.rtf";
    std::ofstream(rtf, std::ios::binary) << MixedReportRtf();
    const std::string officeTarget = (folder / "office.pdf").string();
    const std::string ownTarget = (folder / "own.pdf").string();
    using Clock = std::chrono::steady_clock;
    double officeSeconds = 0;
    double startSeconds = 0;
    double ownSeconds = 0;
    int pages = 0;
    for (auto _ : state)
    {
        if (!AddOfficeStart(office, folder, startSeconds))
        {
            state.SkipWithError("office conversion of one line failed");
            break;
        }
        const auto start = Clock::now();
        if (!office.ConvertToPdf(rtf.string(), officeTarget))
        {
            state.SkipWithError("office conversion failed");
            break;
        }
        const auto officeDone = Clock::now();
        pages = WriteReportPdf(ownTarget);
        const auto ownDone = Clock::now();
        if (pages == 0)
        {
            state.SkipWithError("layout or PDF failed");
            break;
        }
        officeSeconds += std::chrono::duration<double>(officeDone - start).count();
        ownSeconds += std::chrono::duration<double>(ownDone - officeDone).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["office_seconds"] = officeSeconds / runs;
    state.counters["office_start_seconds"] = startSeconds / runs;
    state.counters["own_seconds"] = ownSeconds / runs;
    state.counters["own_pages"] = pages;
    state.counters["office_pages"] = CountPdfPages(officeTarget);
    // On the same work: the conversion without the suite's start.
    state.counters["times_faster"] = ownSeconds > 0 ? (officeSeconds - startSeconds) / ownSeconds : 0;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OfficeConversionOfSameText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}
