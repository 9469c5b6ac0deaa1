// A 40-page report of notes with tables, printed by one print routine both
// to PDF (layout, recorded pages, PDF file) and to RTF (the RTF writer), and
// in the same run the RTF converted by the office suite: how many times
// faster each of our outputs is than the conversion without the suite's
// start and stop (measured apart on a one-line text), and our PDF pages per
// second.
#include "bench/office_start.h"
#include "print/office_pdf.h"
#include "print/print_handler.h"
#include "print/rtf/font_name_collection.h"
#include "print/rtf/print_data_rtf.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace
{
// Pages 1 to 15 hold running text and pages 16 to 40 hold notes. The split is computed as kPages -
// kNotes, so kNotes has to stay at or below kPages for the notes to number from 1.
constexpr int kPages = 40;
constexpr int kNotes = 25;

const char* const kParagraph =
    "Bolaget har under räkenskapsåret bedrivit handel med byggmaterial och tjänster inom "
    "fastighetsförvaltning. Resultatet har påverkats av ökade kostnader för material och "
    "personal, men omsättningen har samtidigt ökat med elva procent jämfört med föregående år.";

// Fifteen pages of text, then twenty-five notes with a table each, every
// part on a page of its own.
class CNotesReport : public CPrintDataRTF
{
public:
    // Both WritePdf and WriteRtf print through this one routine, so the two timings cover the same
    // text and tables. It keeps no state between calls: everything printed follows from the page
    // and row numbers.
    int PrintContents(unsigned) override
    {
        // Three columns need four edges: 0 to 60 for the text, 60 to 80 and 80 to 100 for the
        // amounts. The PrintRight positions 80 and 100 below are the right edges of the last two
        // columns and must move with them.
        static const int edges[] = {0, 60, 80, 100};
        static const int alignments[] = {0, 2, 2};
        for (int page = 1; page <= kPages; ++page)
        {
            // The break comes before each page but the first, 39 in all, so no empty page is
            // requested at either end.
            if (page > 1)
                RequestPageBreak();
            const bool note = page > kPages - kNotes;
            SetFont("Arial", 0, 12, true);
            // Page 16 gives "Not 1" and page 40 gives "Not 25".
            PrintAt(0, note ? "Not " + std::to_string(page - (kPages - kNotes)) : "Förvaltningsberättelse", 1);
            SetFont("Times New Roman", 0, 10);
            for (int p = 0; p < (note ? 2 : 6); ++p)
                PrintWrappedText(kParagraph, "Times New Roman", 10, 0, 100);
            NewLine();
            SetTableColumns(3, edges, alignments);
            for (int r = 0; r < (note ? 20 : 8); ++r)
            {
                // Amounts differ by page and row: page 16, row 3 gives 16000 + 111 = 16111,
                // printed as "16111 000" and "15611 000". The smallest is 1000, so the second
                // column stays positive.
                const int amount = 1000 * page + 37 * r;
                PrintAt(0, "Kundfordringar och övriga fordringar " + std::to_string(r), 0);
                PrintRight(80, std::to_string(amount) + " 000", 0);
                PrintRight(100, std::to_string(amount - 500) + " 000", 1);
            }
            // The columns are cleared before the next page, whose heading and paragraphs do not
            // belong to the table.
            SetTableColumns(0, nullptr, nullptr);
        }
        return 1;
    }
};

// Returns false when the file cannot be opened or closing it fails. The report is handed the
// address of `fonts`, which the caller keeps alive through the whole run.
bool WriteRtf(const std::string& path, const CFontNameCollection& fonts)
{
    CNotesReport report;
    if (!report.OpenRtf(path))
        return false;
    report.AddRtfFonts(fonts);
    report.SetRtfHeaderTexts("Tamrell AB", "556000-0000");
    report.SetFontCollection(&fonts);
    report.WriteRtfBody();
    return report.CloseRtf();
}

// Returns the number of pages laid out, with 0 standing for failure in the layout or in the
// saving.
int WritePdf(const std::string& path)
{
    // Declared before the handler, which is given its address, so it is destroyed after the
    // handler.
    CNotesReport report;
    CPrintHandler handler;
    handler.AddHeader("Tamrell AB 556000-0000", "Årsredovisning 2025", "", true, true, &report);
    handler.AddPrintData(&report, 0);
    if (!handler.PreparePrinterPages(0, 0))
        return 0;
    std::string target = path;
    if (!handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, ""))
        return 0;
    // Counted from the recorded pages, not taken from kPages, so text running over onto an extra
    // page would show in the "pages" counter.
    return handler.GetPageStore().GetPageCount();
}

void BM_ReportToPdfRtfAndOfficeConversion(benchmark::State& state)
{
    // The process id in the name keeps benches running at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("rtf_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string rtf = (folder / "rapport.rtf").string();
    const std::string pdf = (folder / "rapport.pdf").string();
    const std::string converted = (folder / "konverterad.pdf").string();
    // The fonts are collected once before the loop, so this cost is in neither the RTF time nor
    // the PDF time.
    CFontNameCollection fonts;
    fonts.Fill();
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    CPWordApp office;
    using Clock = std::chrono::steady_clock;
    double pdfSeconds = 0, rtfSeconds = 0, officeSeconds = 0, startSeconds = 0;
    int pages = 0;
    for (auto _ : state)
    {
        const auto start = Clock::now();
        pages = WritePdf(pdf);
        const auto pdfDone = Clock::now();
        const bool rtfWritten = WriteRtf(rtf, fonts);
        const auto rtfDone = Clock::now();
        if (pages == 0 || !rtfWritten)
        {
            state.SkipWithError("PDF or RTF output failed");
            break;
        }
        // Without the office suite this step is passed over, and the PDF and RTF figures are still
        // measured.
        if (office.IsAvailable() && !office.ConvertToPdf(rtf, converted))
        {
            state.SkipWithError("office conversion failed");
            break;
        }
        const auto officeDone = Clock::now();
        // Runs after officeDone is taken, so the one-line conversion stays out of officeSeconds.
        if (office.IsAvailable() && !AddOfficeStart(office, folder, startSeconds))
        {
            state.SkipWithError("office conversion of one line failed");
            break;
        }
        // The sums grow only once every output of the iteration has succeeded; a failed iteration
        // leaves them untouched.
        pdfSeconds += std::chrono::duration<double>(pdfDone - start).count();
        rtfSeconds += std::chrono::duration<double>(rtfDone - pdfDone).count();
        officeSeconds += std::chrono::duration<double>(officeDone - rtfDone).count();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["pages"] = pages;
    state.counters["pdf_ms"] = 1000 * pdfSeconds / runs;
    state.counters["rtf_ms"] = 1000 * rtfSeconds / runs;
    state.counters["office_ms"] = 1000 * officeSeconds / runs;
    state.counters["office_start_ms"] = 1000 * startSeconds / runs;
    // With 40 pages, 3 runs and 0.6 seconds in total this gives 200 pages per second.
    state.counters["pdf_pages_per_second"] = pdfSeconds > 0 ? pages * runs / pdfSeconds : 0;
    if (office.IsAvailable())
    {
        // On the same work: the conversion without the suite's start.
        const double work = officeSeconds - startSeconds;
        // If the conversions took 9 seconds, 3 of them start and stop, and the PDFs 0.6, the
        // factor is 6 / 0.6 = 10.
        state.counters["pdf_times_faster"] = pdfSeconds > 0 ? work / pdfSeconds : 0;
        state.counters["rtf_times_faster"] = rtfSeconds > 0 ? work / rtfSeconds : 0;
    }
    // Reached after a failed iteration too, since the breaks above leave only the loop.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReportToPdfRtfAndOfficeConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
