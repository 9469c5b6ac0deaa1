// The year-end closing's main road without windows, on the generated SIE 4
// file of the SIE benchmark (250,000 vouchers): the file imported into a new
// closing (chart of accounts, balances, vouchers), the accounts mapped by the
// mapping service's proposal, the K2 balance sheet and income statement
// computed, and both written to one PDF file. Each step is timed, and the
// whole road against a plain scan of the same file (decoded from CP437, its
// lines counted) measured in the same iterations.
//
// Counters: "scan_ms" the plain scan, "import_ms", "map_ms", "report_ms" and
// "pdf_ms" the steps, "road_ms" their sum and "x_plain_scan" the road over
// the scan; "accounts", "vouchers" and "pdf_kB" what the road made.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "accounts/konto_hanterare.h"
#include "accounts/kopplings_grid_data.h"
#include "accounts/kopplings_tabell_data.h"
#include "accounts/local_mapping_service.h"
#include "bench/sie_bench_file.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/templates/print/brrr_print.h"
#include "report/templates/template_loading.h"
#include "sie/sie_import_run.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "util/file/file_ops.h"

namespace
{
using clock_type = std::chrono::steady_clock;
using siebench::Seconds;

// One closing of the generated file's fiscal year, with its stores.
struct CRoadClosing
{
    CRoadClosing()
    {
        closing.m_closingType = 1;
        closing.m_yearStart[0].SetDate(2024, 1, 1);
        closing.m_periodEnd[0].SetDate(2024, 12, 31);
        closing.m_yearEnd[0].SetDate(2024, 12, 31);
        closing.m_yearStart[1].SetDate(2023, 1, 1);
        closing.m_yearEnd[1].SetDate(2023, 12, 31);
    }
    CBokfData closing;
    CKontoHanterare accounts;
    CTransHanterare imported{true};
    CTransHanterare closingTransactions{true};
};

bool Import(CRoadClosing& road, const std::string& path, int& vouchers, std::string& error)
{
    CSieImportTarget target{&road.closing, &road.accounts, &road.imported, &road.closingTransactions};
    CSieImportResult result;
    if (!ImportSieFiles(target, path, path, CSieImportUi{}, result) || !result.applied)
    {
        error = result.error;
        return false;
    }
    vouchers = road.imported.GetCount();
    return true;
}

bool Map(CRoadClosing& road, CKopplingsTabellData& table)
{
    CKopplingsGridData grid(road.accounts, &table);
    grid.Load(-1, true);
    return grid.ProposeMapping() > 0 && grid.SaveToKontoHanterare(false);
}

bool Report(CRoadClosing& road)
{
    ResetBrRrState();
    BrRr().accounts = &road.accounts;
    BrRr().templateFolder = std::string(TAMRELL_RESOURCE_DIR) + "/mall/";
    LoadBrRrTemplates(true, true, true);
    return BrRr().balanceSheet.GetCount() > 0 && BrRr().incomeStatement.GetCount() > 0 &&
           BrRr().balanceSheet.CalculateRowAmounts(6) && BrRr().incomeStatement.CalculateRowAmounts(7);
}

bool WritePdf(const std::string& path, double& kilobytes)
{
    CBrRrPrint balance(BrRr().balanceSheet, 0);
    CBrRrPrint income(BrRr().incomeStatement, kPrintIncomeStatement);
    CPrintHandler handler;
    handler.AddHeaderHookA(&balance, 0);
    handler.AddPrintData(&balance, 0);
    handler.AddHeaderHookA(&income, 0);
    handler.AddPrintData(&income, 0);
    if (!handler.PreparePrinterPages(0, 0))
        return false;
    std::string target = path;
    if (!handler.SaveAsPdf(false, false, &target, nullptr, true, 0, 0, "road.pdf"))
        return false;
    std::error_code missing;
    kilobytes = static_cast<double>(std::filesystem::file_size(path, missing)) / 1024;
    return !missing && kilobytes > 0;
}

void BM_RoadAgainstPlainScan(benchmark::State& state)
{
    const std::string path = siebench::MakeFile(static_cast<int>(state.range(0)));
    CTmpDirectory tmp;
    const std::string folder = tmp.Create();
    CLocalMappingService service(TAMRELL_MAPPING_DATA_DIR, folder);
    std::string error;
    if (!service.LoadData(error))
        state.SkipWithError(("mapping data: " + error).c_str());
    CKopplingsTabellData table(true, CMappingContext(), &service);
    table.LoadBaseAccounts();
    const std::string pdf = folder + "/road.pdf";

    double scan = 0, import = 0, map = 0, report = 0, print = 0;
    int vouchers = 0;
    double pdfKilobytes = 0;
    double accounts = 0;
    for (auto _ : state)
    {
        const auto t0 = clock_type::now();
        benchmark::DoNotOptimize(siebench::PlainScan(path));
        const auto t1 = clock_type::now();
        auto road = std::make_unique<CRoadClosing>();
        std::string error;
        if (!Import(*road, path, vouchers, error))
        {
            state.SkipWithError(("import failed: " + error).c_str());
            break;
        }
        const auto t2 = clock_type::now();
        if (!Map(*road, table))
        {
            state.SkipWithError("mapping failed");
            break;
        }
        const auto t3 = clock_type::now();
        if (!Report(*road))
        {
            state.SkipWithError("report failed");
            break;
        }
        const auto t4 = clock_type::now();
        if (!WritePdf(pdf, pdfKilobytes))
        {
            state.SkipWithError("PDF failed");
            break;
        }
        const auto t5 = clock_type::now();
        scan += Seconds(t1 - t0);
        import += Seconds(t2 - t1);
        map += Seconds(t3 - t2);
        report += Seconds(t4 - t3);
        print += Seconds(t5 - t4);
        accounts = static_cast<double>(road->accounts.GetKontoCount());
        // The closing is freed outside the measured time, as the program
        // keeps it open.
        state.PauseTiming();
        ResetBrRrState();
        road.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && scan > 0)
    {
        state.counters["scan_ms"] = 1000 * scan / n;
        state.counters["import_ms"] = 1000 * import / n;
        state.counters["map_ms"] = 1000 * map / n;
        state.counters["report_ms"] = 1000 * report / n;
        state.counters["pdf_ms"] = 1000 * print / n;
        state.counters["road_ms"] = 1000 * (import + map + report + print) / n;
        state.counters["x_plain_scan"] = (import + map + report + print) / scan;
        state.counters["accounts"] = accounts;
        state.counters["vouchers"] = vouchers;
        state.counters["pdf_kB"] = pdfKilobytes;
    }
    std::filesystem::remove(path);
}
} // namespace

BENCHMARK(BM_RoadAgainstPlainScan)->Arg(20000)->Arg(250000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
