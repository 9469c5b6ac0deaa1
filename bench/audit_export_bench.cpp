// The audit file set of a large closing (100 report pages, 200 appendices
// over 2,000 accounts, the closing transactions of 250,000 vouchers) against
// the same printables laid out, recorded and written as one PDF file. The
// set's EMF pages should stay within 1.5 times the PDF. One run each; the
// argument is the count of vouchers (2,500 for a small closing).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "export/audit_file_set.h"
#include "print/cairo_dc.h"
#include "print/line_print.h"
#include "print/pdf_writer.h"
#include "print/print_data.h"
#include "print/print_state.h"
#include "print/recorded_page.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace {

namespace fs = std::filesystem;

constexpr int kReportPages = 100;
constexpr int kAppendices = 200;
// With 200 appendices this gives 2,000 accounts, numbered 1000 to 2999 with no account in two
// appendices.
constexpr int kAccountsPerAppendix = 10;

// Lines of a list: `count` rows of an account, a text and two amounts.
class CRows : public CPrintData
{
public:
    CRows(std::string title, int first, int count) : m_title(std::move(title)), m_first(first), m_count(count) {}
    // The flags are ignored, so the list is the same whichever flags the group holds for it. A
    // count of 0 prints the title alone.
    int PrintContents(unsigned) override
    {
        SetTextStyle(0);
        PrintAt(0, m_title, 1);
        for (int row = 0; row < m_count; ++row)
        {
            // Number 12 prints account 1012 and the amounts 84,00 and 36,50. The account wraps
            // back to 1000 at number 9000 and so keeps four digits in the long voucher list, whose
            // highest number, 499,999, times 7 still fits an int.
            const int number = m_first + row;
            PrintAt(0, std::to_string(1000 + number % 9000), 0);
            PrintAt(12, "Rad " + std::to_string(number) + " Förutbetalda kostnader", 0);
            PrintRight(80, std::to_string(number * 7 % 100000) + ",00", 0);
            PrintRight(100, std::to_string(number * 3 % 100000) + ",50", 1);
        }
        return 1;
    }

private:
    std::string m_title;
    int m_first;
    int m_count;
};

// Owns the folder on disk, the export input and the report. The input refers to the report by
// plain pointer, so the three have to live and die together.
struct CLargeClosing
{
    explicit CLargeClosing(int vouchers)
    {
        fs::create_directories(folder);
        input.header.orgNo = "556677-8899";
        input.header.companyName = "Företaget AB";
        input.header.yearStart.SetDate(2024, 1, 1);
        input.header.yearEnd.SetDate(2024, 12, 31);
        input.header.today.SetDate(2025, 2, 1);
        // The path from the temporary folder has no separator at its end, so one is added here.
        input.exportFolder = folder.string() + "/";
        report = std::make_unique<CReportDoc>("Data");
        for (int i = 0; i < 10; ++i)
        {
            auto heading = std::make_unique<CReportRub>("Rubrik");
            heading->SetSwedishText("Rubrik " + std::to_string(i));
            heading->SetLevel(1);
            heading->m_docId = "R" + std::to_string(i);
            report->AppendHeading(std::move(heading));
        }
        input.report = report.get();
        // Ten headings of ten pages each (about 50 rows a page).
        input.headingPrintable = [](CReportRub& heading) {
            // 100 / 10 * 50 gives 500 rows for a heading. The row numbers start at 0 under every
            // heading.
            return std::make_unique<CRows>(heading.GetSwedishText(), 0, kReportPages / 10 * 50);
        };
        for (int a = 0; a < kAppendices; ++a)
        {
            CAuditAppendix appendix;
            appendix.blockType = 1;
            appendix.number = std::to_string(a + 1);
            appendix.title = "Bilaga";
            for (int i = 0; i < kAccountsPerAppendix; ++i)
                appendix.accounts.push_back(1000 + a * kAccountsPerAppendix + i);
            // The index is captured by value because the callback runs long after the loop has
            // ended. Appendix 3 prints rows 30 to 39, which CRows turns into accounts 1030 to
            // 1039, the same ones listed in its accounts.
            appendix.addPages = [a](CAuditPrintables& pages) {
                pages.AddUnderHeader(std::make_unique<CRows>("Bilaga", a * kAccountsPerAppendix, kAccountsPerAppendix));
            };
            input.appendices.push_back(std::move(appendix));
        }
        // Two rows a voucher.
        input.voucherList = [vouchers] { return std::make_unique<CRows>("Bokföringsorder", 0, vouchers * 2); };
    }
    // Also removes the PDF of BM_SamePagesAsPdf, which is written into this folder.
    ~CLargeClosing() { fs::remove_all(folder); }

    // The same printables in the same groups as the audit set.
    std::vector<std::unique_ptr<CAuditPrintables>> Groups() const
    {
        // Builds new printables on each call: 10 headings, 200 appendices and the voucher list,
        // 211 groups in that order. No print state is carried over from an earlier call.
        std::vector<std::unique_ptr<CAuditPrintables>> groups;
        for (int i = 0; i < report->GetHeadingCount(); ++i)
        {
            groups.push_back(std::make_unique<CAuditPrintables>());
            groups.back()->AddUnderHeader(input.headingPrintable(*report->GetHeading(i)));
        }
        for (const CAuditAppendix& appendix : input.appendices)
        {
            groups.push_back(std::make_unique<CAuditPrintables>());
            appendix.addPages(*groups.back());
        }
        groups.push_back(std::make_unique<CAuditPrintables>());
        groups.back()->AddUnderHeader(input.voucherList());
        return groups;
    }

    // The process id keeps two benchmark runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("audit_bench_" + std::to_string(::getpid()));
    CAuditFileSetInput input;
    std::unique_ptr<CReportDoc> report;
};

// The closing of `vouchers` vouchers, kept for the next benchmark of the
// same size.
CLargeClosing& Closing(int vouchers)
{
    static std::unique_ptr<CLargeClosing> closing;
    static int closingVouchers = -1;
    if (!closing || closingVouchers != vouchers)
    {
        // The old closing must be gone before the new one is built. Both use the same folder path,
        // so a plain assignment would create the new closing first and then let the old one's
        // destructor delete the folder under it.
        closing.reset();
        closing = std::make_unique<CLargeClosing>(vouchers);
        closingVouchers = vouchers;
    }
    return *closing;
}

void BM_AuditFileSetEmfPages(benchmark::State& state)
{
    // Built outside the timed loop, so the cost of making the data is not measured.
    CLargeClosing& closing = Closing(static_cast<int>(state.range(0)));
    std::uintmax_t bytes = 0;
    for (auto _ : state)
    {
        const CAuditFileSetResult result = WriteAuditFileSet(closing.input);
        if (!result.ok)
            state.SkipWithError(result.error.c_str());
        // The name contains the year end and the organisation number set in the CLargeClosing
        // constructor. A change of either there has to be followed here.
        bytes = fs::file_size(closing.folder / "Trl2Rev2024-12-31556677-8899.bin");
    }
    state.counters["page_file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_AuditFileSetEmfPages)->Arg(2500)->Arg(250000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SamePagesAsPdf(benchmark::State& state)
{
    CLargeClosing& closing = Closing(static_cast<int>(state.range(0)));
    const std::string path = (closing.folder / "same.pdf").string();
    int pageCount = 0;
    for (auto _ : state)
    {
        CPdfWriter pdf;
        // The page size is in points: 210 by 297 mm at 72 points an inch is about 595 by 842.
        pdf.Open(path, 595.0, 842.0);
        for (const auto& group : closing.Groups())
        {
            CDeviceCaps caps;
            caps.dpiX = caps.dpiY = 96;
            // Tenths of a millimetre to pixels at 96 dpi, rounded down: 793 by 1122.
            caps.physWidth = 2100 * 96 / 254;
            caps.physHeight = 2970 * 96 / 254;
            caps.printableWidthMm = 210;
            caps.printableHeightMm = 297;
            CLinePrint engine;
            // Has no cairo context, as this pass just lays out and counts the pages. Drawing comes
            // later, on a second DC with the same caps, so that both passes work with the same
            // device measures.
            CCairoDC measuring(nullptr, caps);
            engine.BeginDocument(&measuring);
            for (const CMetaFileCreater::CObject& object : group->Objects())
            {
                CScopedCurrentPrintData current(object.data);
                object.data->SetEngine(&engine);
                // An object that declines in BeginPrint adds no content, but still goes through
                // the EndPrint loop below.
                if (object.data->BeginPrint(0, nullptr))
                    object.data->PrintContents(object.flags);
            }
            for (int page = 1; page <= engine.GetPageCount(); ++page)
            {
                // Twips to hundredths of a millimetre, 1440 and 2540 to the inch: 11,906 twips
                // become 21,000, or 210 mm. The product is taken in 64 bits so that a large page
                // cannot overflow it.
                const int width = static_cast<int>(static_cast<long long>(engine.GetPageWidth()) * 2540 / 1440);
                const int height = static_cast<int>(static_cast<long long>(engine.GetPageHeight()) * 2540 / 1440);
                CRecordedPage recording(width, height);
                cairo_t* cr = recording.CreateTwipsContext();
                {
                    // The inner scope ends the DC before its cairo context is destroyed, and both
                    // are finished before the recording goes to the PDF.
                    CCairoDC dc(cr, caps);
                    engine.PlayPage(dc, page, 0);
                }
                cairo_destroy(cr);
                pdf.AddPage(&recording, -1, -1);
                ++pageCount;
            }
            for (const CMetaFileCreater::CObject& object : group->Objects())
            {
                object.data->EndPrint();
                // The engine dies at the end of this round while the group lives on until the loop
                // over the groups is done, so the pointer is taken back.
                object.data->SetEngine(nullptr);
            }
        }
        if (!pdf.Close())
            state.SkipWithError("the PDF file was not written");
    }
    // The count is not reset between iterations. It is the page count of one file because the
    // benchmark is registered with a single iteration.
    state.counters["pages"] = pageCount;
}
BENCHMARK(BM_SamePagesAsPdf)->Arg(2500)->Arg(250000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
