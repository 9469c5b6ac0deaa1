// A 40-page K2 annual report (cover, contents, directors' report, the
// statements and 25 notes with tables) printed by the report printer to PDF
// (layout, recorded pages, PDF file) and to RTF, and in the same run the RTF
// converted by the office suite: how many times faster each of our outputs
// is than the conversion without the suite's start and stop (measured apart
// on a one-line text), and our PDF pages per second.
#include "bench/office_start.h"
#include "print/office_pdf.h"
#include "print/print_handler.h"
#include "print/rtf/font_name_collection.h"
#include "report/fields/ar_field_man.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/print/visitor/rep_visitor_print.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace
{
constexpr int kNotes = 25;

const char* const kParagraph =
    "Bolaget har under räkenskapsåret bedrivit handel med byggmaterial och tjänster inom "
    "fastighetsförvaltning. Resultatet har påverkats av ökade kostnader för material och "
    "personal, men omsättningen har samtidigt ökat med elva procent jämfört med föregående år.";

// Builds the whole report once in the constructor and hands out the same document afterwards, so
// the PDF and the RTF are made from identical content and building it is not part of the measured
// time.
class CBenchReport : public CReportCtrlFields
{
public:
    CBenchReport() : m_doc(std::make_unique<CReportDoc>("Årsredovisning"))
    {
        m_doc->GetFieldTable().SetValue("Företagsnamn", "Tamrell AB");
        m_doc->GetFieldTable().SetValue("Orgnr", "556000-0000");
        m_doc->GetFieldTable().SetValue("Räkenskapsår", "2025-01-01 - 2025-12-31");
        CReportRub& cover = Heading("Försättsblad", "Försättsblad", 1, nullptr);
        cover.m_showPageHeader = 0;
        cover.m_showPageNumber = 0;
        CReportRub& contents = Heading("Innehållsförteckning", "Innehåll", 1, nullptr);
        // Heading has already set a "Standard" alternative; this call makes the automatic contents
        // the active one instead.
        contents.SetActiveAlt(std::make_unique<CReportAlt>("Innehållsförteckning automatisk"));
        contents.m_pageBreak = 1;
        contents.m_showPageNumber = 0;
        CReportRub& directors = Heading("Förvaltningsberättelse", "Förvaltningsberättelse", 1, nullptr);
        directors.m_pageBreak = 1;
        directors.m_restartPageNumbering = 1;
        // The repeated paragraph gives the report a long stretch of running text, next to the
        // pages that are mostly tables.
        for (int i = 0; i < 130; ++i)
            Text(directors, kParagraph);
        for (const char* statement : {"Resultaträkning", "Balansräkning"})
        {
            CReportRub& heading = Heading(statement, statement, 1, nullptr);
            heading.m_pageBreak = 1;
            Table(heading, 40);
        }
        CReportRub& notes = Heading("Noter", "Noter", 1, nullptr);
        notes.m_pageBreak = 1;
        for (int n = 1; n <= kNotes; ++n)
        {
            // Passing the parent places the note under "Noter" instead of at the top level of the
            // document. Each note has a paragraph, a 25-row table and a paragraph, so text and
            // tables alternate.
            CReportRub& note = Heading("Not", "Not " + std::to_string(n) + " Fordringar", 2, &notes);
            note.m_noteFlag = 1;
            note.m_noteNumber = n;
            note.m_pageBreak = 1;
            Text(note, kParagraph);
            Table(note, 25);
            Text(note, kParagraph);
        }
    }
    CReportDoc* GetDataDoc() override { return m_doc.get(); }
    bool HasTemplateDoc() const override { return true; }

private:
    CReportRub& Heading(const std::string& name, const std::string& title, int level, CReportRub* parent)
    {
        auto heading = std::make_unique<CReportRub>(name);
        heading->SetSwedishText(title);
        heading->m_level = level;
        heading->m_showPageHeader = 1;
        heading->m_showPageNumber = 1;
        heading->SetActiveAlt(std::make_unique<CReportAlt>("Standard"));
        // The pointer is taken before the move, because the unique_ptr is empty afterwards. The
        // constructor goes on filling the heading through the returned reference after ownership
        // has passed on.
        CReportRub* raw = heading.get();
        if (parent)
            parent->AddSubHeading(std::move(heading));
        else
            m_doc->AppendHeading(std::move(heading));
        return *raw;
    }
    // Adds to the active alternative, so the heading must have one already; Heading sees to that
    // for the headings made here.
    static void Text(CReportRub& heading, const std::string& text)
    {
        CRepTextValues values;
        values.text = text;
        heading.GetActiveAlt()->AddText(std::make_unique<CRepText>(values));
    }
    static void Table(CReportRub& heading, int rows)
    {
        auto table = std::make_unique<CRepTabell>(0);
        // The three widths add up to 100. The amounts differ from row to row, so the cells are not
        // all alike: row 2 holds 100074 and 90082.
        table->AddColumn("", RepType::kText, 60, "");
        table->AddColumn("2025", RepType::kAmount, 20, "");
        table->AddColumn("2024", RepType::kAmount, 20, "");
        for (int r = 0; r < rows; ++r)
        {
            table->AddRow();
            table->SetCellText(0, r, "Kundfordringar och övriga fordringar " + std::to_string(r));
            table->SetCellText(1, r, std::to_string(100000 + 37 * r));
            table->SetCellText(2, r, std::to_string(90000 + 41 * r));
        }
        heading.GetActiveAlt()->AddTable(std::move(table));
    }

    std::unique_ptr<CReportDoc> m_doc;
};

// The visitor and its fields are new for each call, so nothing they gather carries over between
// iterations. The file must be open before fonts, header texts and body are written, and the
// result of closing it decides success.
bool WriteRtf(CBenchReport& report, const std::string& path, const CFontNameCollection& fonts)
{
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    if (!visitor.OpenRtf(path))
        return false;
    visitor.AddRtfFonts(fonts);
    visitor.SetRtfHeaderTexts("Tamrell AB", "556000-0000");
    visitor.SetFontCollection(&fonts);
    visitor.WriteRtfBody();
    return visitor.CloseRtf();
}

// Returns the page count, with 0 for a failure in either step. The visitor serves as both header
// hook and print data, and it is declared before the handler so that it outlives the object that
// was given its address.
int WritePdf(CBenchReport& report, const std::string& path)
{
    CArFieldMan fields;
    CRepVisitorPrint visitor(&report, &fields, CReportPrintSettings());
    CPrintHandler handler;
    handler.AddHeaderHookA(&visitor, 0);
    handler.AddPrintData(&visitor, 0);
    if (!handler.PreparePrinterPages(0, 0))
        return 0;
    // SaveAsPdf takes a pointer to a modifiable string, so it gets a copy and the caller's path
    // stays untouched.
    std::string target = path;
    if (!handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, ""))
        return 0;
    return handler.GetPageStore().GetPageCount();
}

void BM_AnnualReportToPdfRtfAndOfficeConversion(benchmark::State& state)
{
    CNeutralReportClosing closing;
    closing.m_version.SetRegime(2);
    // The closing is put in place before the report is built. Locals are destroyed in reverse
    // order, so it also remains in place until the report is gone.
    CScopedReportClosing scope(&closing);
    CBenchReport report;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("annual_report_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string rtf = (folder / "arsredovisning.rtf").string();
    const std::string pdf = (folder / "arsredovisning.pdf").string();
    const std::string converted = (folder / "konverterad.pdf").string();
    CFontNameCollection fonts;
    // The fonts are collected once, outside the loop, so this work does not count towards the RTF
    // time.
    fonts.Fill();
    fonts.ChooseFallback("Arial;Helvetica;Times New Roman;Times");
    CPWordApp office;
    using Clock = std::chrono::steady_clock;
    double pdfSeconds = 0, rtfSeconds = 0, officeSeconds = 0, startSeconds = 0;
    int pages = 0;
    for (auto _ : state)
    {
        // Neighbouring clock readings enclose one stage each. The RTF has to be written before the
        // conversion, which reads that file.
        const auto start = Clock::now();
        pages = WritePdf(report, pdf);
        const auto pdfDone = Clock::now();
        const bool rtfWritten = WriteRtf(report, rtf, fonts);
        const auto rtfDone = Clock::now();
        if (pages == 0 || !rtfWritten)
        {
            state.SkipWithError("PDF or RTF output failed");
            break;
        }
        // Without an office suite the conversion is passed over and the PDF and RTF are still
        // measured; the two "times faster" counters are then left out.
        if (office.IsAvailable() && !office.ConvertToPdf(rtf, converted))
        {
            state.SkipWithError("office conversion failed");
            break;
        }
        // Taken before the one-line conversion, so that the extra run does not end up in
        // officeSeconds.
        const auto officeDone = Clock::now();
        if (office.IsAvailable() && !AddOfficeStart(office, folder, startSeconds))
        {
            state.SkipWithError("office conversion of one line failed");
            break;
        }
        // The sums grow only after every stage of the iteration has succeeded; a failed one adds
        // nothing to these three.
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
    // The sums cover all the runs, so the pages are multiplied by the runs too: 40 pages, 3 runs
    // and 1.2 seconds in total give 100 pages per second, and pdf_ms is 400.
    state.counters["pdf_pages_per_second"] = pdfSeconds > 0 ? pages * runs / pdfSeconds : 0;
    if (office.IsAvailable())
    {
        // The start cost is taken off before comparing: 9 seconds of conversion with 6 seconds of
        // start leave 3, which against 1.2 seconds for the PDF gives 2.5.
        const double work = officeSeconds - startSeconds;
        state.counters["pdf_times_faster"] = pdfSeconds > 0 ? work / pdfSeconds : 0;
        state.counters["rtf_times_faster"] = rtfSeconds > 0 ? work / rtfSeconds : 0;
    }
    // ANNUAL_REPORT_BENCH_KEEP names a folder that receives the outputs, so
    // that two builds' PDFs can be compared.
    if (const char* keep = std::getenv("ANNUAL_REPORT_BENCH_KEEP"))
    {
        // The error_code overloads report a failed copy without throwing, so it cannot prevent the
        // removal of the temporary folder below.
        std::error_code error;
        std::filesystem::create_directories(keep, error);
        for (const std::string& file : {pdf, rtf})
            std::filesystem::copy_file(file, std::filesystem::path(keep) / std::filesystem::path(file).filename(),
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
    // Comes after the copying, since the outputs live in this folder. A skipped run leaves the
    // loop with break and so reaches this line too.
    std::filesystem::remove_all(folder);
}
// Real time matches the steady_clock readings in the loop. The fixed count of 3 keeps the library
// from choosing its own number of these long iterations.
BENCHMARK(BM_AnnualReportToPdfRtfAndOfficeConversion)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
