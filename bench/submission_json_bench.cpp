// The digital submission of a K2 report of n values (one note table per 50
// rows, two years each): the collecting walk plus the JSON text, against
// nlohmann-json writing the same records in the same run. The walk and the
// text should stay within four times the plain writer and grow linearly in n.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/submission_json.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_closing.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
// Each benchmark builds one CBenchReport before its timed loop, so the cost of making the report
// stays out of the figures and every iteration reads the same document. The constructor registers
// its own closing before it creates the document, and the destructor puts the earlier one back, so
// two reports alive at once must be destroyed in reverse order. Both benchmarks pass the same
// document and facts on, and give the value count as N for the linear fit.
struct CBenchReport
{
    // Each row carries two values, so an odd count loses one. With 1250 values there are 625 rows:
    // twelve full tables and a thirteenth with 25 rows.
    explicit CBenchReport(int values)
    {
        closing.m_digital = true;
        closing.TemplateVersion().SetRegime(2);
        closing.TemplateVersion().SetVersion(21);
        previous = SetReportClosing(&closing);
        doc = std::make_unique<CReportDoc>("Data");
        const int rowsPerTable = 50;
        const int rows = values / 2;
        for (int t = 0; t * rowsPerTable < rows; ++t)
        {
            auto heading = std::make_unique<CReportRub>("Not " + std::to_string(t));
            heading->m_docId = "Not" + std::to_string(t);
            heading->m_level = 1;
            auto alt = std::make_unique<CReportAlt>("A");
            alt->m_regimeMarker = 2;
            heading->AddAlternative(std::move(alt));
            auto table = std::make_unique<CRepTabell>(0);
            table->AddColumn("", 63040, 10, "");
            table->AddColumn("", 63043, 10, "Aktuellt");
            table->AddColumn("", 63043, 10, "Föregående");
            for (int r = 0; r < rowsPerTable && t * rowsPerTable + r < rows; ++r)
            {
                table->AddRow();
                CRepTabellRad* row = table->GetRow(r);
                row->m_elementName = "Post" + std::to_string(t) + "_" + std::to_string(r);
                // The quotation marks inside the label have to be escaped wherever this text is
                // written as JSON.
                row->GetCell(0)->text = "Post \"" + std::to_string(r) + "\"";
                row->GetCell(1)->text = std::to_string(1000 + r);
                row->GetCell(2)->text = std::to_string(900 + r);
            }
            heading->GetActiveAlt()->AddTable(std::move(table));
            doc->AppendHeading(std::move(heading));
        }
        facts.periodStart[0] = "2024-01-01";
        facts.periodEnd[0] = "2024-12-31";
        facts.periodStart[1] = "2023-01-01";
        facts.periodEnd[1] = "2023-12-31";
        metadata.periodStart[0] = facts.periodStart[0];
        metadata.periodEnd[0] = facts.periodEnd[0];
        metadata.companyName = "Bänk AB";
    }
    // The body runs before the members are destroyed, so the earlier closing is back in place
    // while this one still exists.
    ~CBenchReport() { SetReportClosing(previous); }

    // Declared before doc and therefore destroyed after it.
    CNeutralReportClosing closing;
    IReportClosing* previous = nullptr;
    std::unique_ptr<CReportDoc> doc;
    SSubmissionFacts facts;
    SSubmissionMetadata metadata;
};

void BM_SubmissionJson(benchmark::State& state)
{
    CBenchReport report(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state)
    {
        // The result lives for one iteration, so freeing its text is timed too.
        const SSubmissionJson out =
            BuildSubmissionJson(nullptr, report.doc.get(), true, report.facts, report.metadata, {}, {});
        bytes = out.json.size();
        benchmark::DoNotOptimize(out.json.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SubmissionJson)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

// The same collecting walk, and its records written by nlohmann-json, the
// yardstick: both sides walk the report in every run.
void BM_NlohmannSameRecords(benchmark::State& state)
{
    CBenchReport report(static_cast<int>(state.range(0)));
    SGetDataSwitches switches;
    switches.buildMode = true;
    for (auto _ : state)
    {
        // A new visitor for each run keeps the records of earlier walks out of this one.
        CVisitorGetData data(switches, report.facts);
        data.VisitDoc(*report.doc);
        nlohmann::json values = nlohmann::json::array();
        for (const CDocumentValues& v : data.DocumentValues())
            values.push_back({{"DocumentId", v.DocumentId}, {"Key", v.Key}, {"Value", v.Value}, {"YearId", v.YearId}});
        // The inner pair becomes an object with one key. It takes a copy of the array, and that
        // copy counts in the measured time.
        const std::string text = nlohmann::json{{"DocumentValues", values}}.dump(2);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NlohmannSameRecords)->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);
} // namespace
