// Lays out a mixed text-and-table printout of about 100 pages, records its
// pages and writes them to a PDF file: the whole path a printout takes.
#include "print/print_handler.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
class CMixedReport : public CPrintData
{
public:
    explicit CMixedReport(int sections) : m_sections(sections) {}

    int PrintContents(unsigned) override
    {
        SetTitle("Specifikation till årsbokslutet");
        const std::string paragraph =
            "Bolaget har under räkenskapsåret bedrivit handel med byggmaterial och tjänster inom "
            "fastighetsförvaltning. Resultatet har påverkats av ökade kostnader för material och "
            "personal, men omsättningen har samtidigt ökat med elva procent jämfört med föregående år. "
            "Styrelsen föreslår att årets resultat balanseras i ny räkning.";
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
                const int account = 1000 + s * 10 + r;
                PrintAt(0, std::to_string(account), 0);
                PrintAtFitted(15, 55, "Kundfordringar och övriga fordringar " + std::to_string(r), 0);
                PrintRight(75, std::to_string(account * 37) + ",00", 0);
                PrintRight(100, std::to_string(account * 29) + ",00", 1);
            }
            DrawHorizontalLine(0, 100, 1, 0);
        }
        return 1;
    }

private:
    int m_sections;
};

void BM_LayOutAndWritePdf(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("print_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string target = (folder / "bench.pdf").string();
    int pages = 0;
    for (auto _ : state)
    {
        CMixedReport report(300);
        CPrintHandler handler;
        // The header's hooks print the report's title on every page.
        handler.AddHeader("Tamrell AB 556000-0000", "Årsbokslut 2025", "", true, true, &report);
        handler.AddPrintData(&report, 0);
        if (!handler.PreparePrinterPages(0, 0))
        {
            state.SkipWithError("layout failed");
            break;
        }
        std::string path = target;
        if (!handler.SaveAsPdf(false, false, &path, nullptr, true, 0, 0, ""))
        {
            state.SkipWithError("PDF failed");
            break;
        }
        pages = handler.GetPageStore().GetPageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages) * state.iterations(), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LayOutAndWritePdf)->Unit(benchmark::kMillisecond)->UseRealTime();
}
