// The annual-report editor over a large report: 400 headings, 80 of them
// numbered notes, each with a table of up to 200 rows. "Editor" selects
// every document through the structure control, asks its note numbers
// (renumbered per request) and reads every cell through the grid model;
// "PlainWalk" reads every cell text straight from the tables.

#include <benchmark/benchmark.h>

#include "report/editor/alt_grid_data.h"
#include "report/editor/ar_ctrl.h"
#include "report/model/rep_tabell.h"
#include "report/model/report_doc.h"
#include "report/model/report_rub.h"

namespace
{
// Builds the same report on each call, so both benchmarks read identical content. Every fifth
// heading is a note, which gives 80 of 400.
std::unique_ptr<CReportDoc> LargeReport()
{
    auto doc = std::make_unique<CReportDoc>("Årsredovisning");
    for (int h = 0; h < 400; ++h)
    {
        auto heading = std::make_unique<CReportRub>("Rubrik " + std::to_string(h));
        heading->SetSwedishText("Rubrik " + std::to_string(h));
        heading->m_noteFlag = h % 5 == 0 ? 1 : 0;
        heading->m_docId = "S" + std::to_string(3000 + h);
        if (heading->m_noteFlag)
            heading->GetNoteDefinition().AddReference(1000 + h % 7);
        auto alt = std::make_unique<CReportAlt>("Standard");
        auto table = std::make_unique<CRepTabell>(0);
        table->AddColumn("Post", RepType::kText, 0, "");
        table->AddColumn("Belopp", RepType::kAmount, 0, "");
        table->AddColumn("Fg år", RepType::kAmount, 0, "");
        // Since 37 and 200 share no factor, the 400 headings hit each row count from 1 to 200
        // exactly twice: h = 0 gives 1 row, h = 1 gives 38, h = 6 gives 23. That makes 40200 rows,
        // or 120600 cells, per full walk.
        const int rows = 1 + (h * 37) % 200;
        for (int r = 0; r < rows; ++r)
        {
            table->AddRow();
            table->SetCellText(0, r, "Rad " + std::to_string(r));
            table->SetCellText(1, r, std::to_string(r * 1234) + ",50");
            table->SetCellText(2, r, std::to_string(r * 999));
        }
        // Ownership moves inward to outward: table into alternative, alternative into heading,
        // heading into document. Each local pointer is empty after its move, so an object must be
        // filled in before it is handed on.
        alt->AddTable(std::move(table));
        heading->SetActiveAlt(std::move(alt));
        doc->AppendHeading(std::move(heading));
    }
    return doc;
}

void Editor(benchmark::State& state)
{
    auto doc = LargeReport();
    CArCtrl ctrl;
    // The control gets a raw pointer while doc keeps ownership. Declaring doc first means it is
    // destroyed after ctrl.
    ctrl.Attach(doc.get());
    std::size_t characters = 0;
    for (auto _ : state)
    {
        for (int n = 0; n < ctrl.GetNodeCount(); ++n)
        {
            // Selection must come first, because GetTablePart(0) below takes no node and depends
            // on the current one.
            ctrl.SelectNode(n);
            characters += ctrl.GetNoteNumbersText(1000 + n % 7).size();
            // A new grid model is made for each node inside the timed loop, so its construction is
            // part of the measured cost.
            CAltGridData grid(ctrl.GetTablePart(0), CAltGridContext());
            for (int r = 0; r < grid.GetRowCount(); ++r)
                for (int c = 0; c < grid.GetColCount(); ++c)
                    characters += grid.GetCellText(r, c).size();
        }
    }
    benchmark::DoNotOptimize(characters);
}

void PlainWalk(benchmark::State& state)
{
    auto doc = LargeReport();
    std::size_t characters = 0;
    for (auto _ : state)
    {
        for (int h = 0; h < doc->GetHeadingCount(); ++h)
        {
            const CReportAlt* alt = doc->GetHeading(h)->PeekActiveAlt();
            // The cast is unchecked and holds because LargeReport() gives each heading an active
            // alternative whose only added part is a CRepTabell.
            const auto* table = static_cast<const CRepTabell*>(alt->GetPart(0));
            for (int r = 0; r < table->GetRowCount(); ++r)
                for (int c = 0; c < table->GetColumnCount(); ++c)
                    characters += table->GetCellText(c, r).size();
        }
    }
    // The sum runs on over all iterations, so its value grows with the iteration count and serves
    // only to keep the reads alive.
    benchmark::DoNotOptimize(characters);
}
} // namespace

BENCHMARK(Editor)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalk)->Unit(benchmark::kMillisecond);
