// A grid over a large chart of accounts with balances (100,000 rows): what a
// paint asks of the model for the visible cells, sorting by a column through
// the model next to a plain std::stable_sort of the same rows, and the
// type-ahead search of a column.
#include "ui/grid/grid_data.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "util/value/collate.h"

namespace
{
constexpr int kRows = 100000;
constexpr int kVisibleRows = 40; // a tall grid on a large screen

struct CAccountRow
{
    std::string number;
    std::string name;
    long long balanceOre = 0;
    std::string balanceText;
};

std::string FormatOre(long long ore)
{
    const bool negative = ore < 0;
    const long long a = negative ? -ore : ore;
    std::string cents = std::to_string(a % 100);
    if (cents.size() < 2)
        cents.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(a / 100) + "," + cents;
}

std::vector<CAccountRow> MakeChart()
{
    static const char* const kWords[] = {"Kassa", "Bank", "Kundfordringar", "Leverantörsskulder", "Lokalhyra",
                                         "Förbrukningsinventarier", "Årets resultat", "Övriga fordringar",
                                         "Västra lagret", "Workshop", "Ägarlån", "Ränteintäkter"};
    std::vector<CAccountRow> rows;
    rows.reserve(kRows);
    unsigned seed = 12345;
    for (int i = 0; i < kRows; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        CAccountRow row;
        row.number = std::to_string(1000 + (seed >> 8) % 9000) + "-" + std::to_string(i);
        row.name = std::string(kWords[(seed >> 4) % 12]) + " " + std::to_string((seed >> 12) % 1000);
        row.balanceOre = static_cast<long long>((seed >> 2) % 200000000) - 100000000;
        row.balanceText = FormatOre(row.balanceOre);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool LessBy(const CAccountRow& a, const CAccountRow& b, int column)
{
    switch (column)
    {
    case 0:
        return a.number < b.number;
    case 1:
        return CompareCollated(a.name, b.name) < 0;
    default:
        return a.balanceOre < b.balanceOre;
    }
}

// The chart as a grid shows it: rows in an order of their own, sorted by a
// column (stable, so equal keys keep their previous order).
class CChartData : public CPGridData
{
public:
    explicit CChartData(const std::vector<CAccountRow>& rows) : m_rows(rows), m_order(rows.size())
    {
        std::iota(m_order.begin(), m_order.end(), 0);
    }
    int GetRowCount() override { return static_cast<int>(m_order.size()); }
    int GetColCount() override { return 3; }
    void GetCellText(std::string& out, int r, int c) override
    {
        const CAccountRow& row = m_rows[m_order[r]];
        out = c == 0 ? row.number : (c == 1 ? row.name : row.balanceText);
    }
    bool HasColumnTitles() override { return true; }
    void GetColumnTitle(std::string& out, int c) override { out = c == 0 ? "Konto" : (c == 1 ? "Benämning" : "Saldo"); }
    int GetCellValueKind(int, int c) override { return c == 2 ? GRIDKIND_NUM2 : GRIDKIND_TEXT; }
    bool IsCellReadOnly(int, int c) override { return c == 0; }
    bool IsColumnSearchable(int, int c) override { return c == 1; }
    bool SortByColumn(int c, int& currentRow) override
    {
        const int record = currentRow >= 0 && currentRow < GetRowCount() ? m_order[currentRow] : -1;
        m_descending = (c == m_sortColumn) ? !m_descending : 0;
        m_sortColumn = c;
        const bool descending = m_descending != 0;
        std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
            return descending ? LessBy(m_rows[b], m_rows[a], c) : LessBy(m_rows[a], m_rows[b], c);
        });
        if (record >= 0)
            currentRow = static_cast<int>(std::find(m_order.begin(), m_order.end(), record) - m_order.begin());
        return true;
    }
    void Reset() { std::iota(m_order.begin(), m_order.end(), 0); m_sortColumn = -1; }

private:
    const std::vector<CAccountRow>& m_rows;
    std::vector<int> m_order;
};

// Stand-in for the grid window: only the current cell matters here.
class CBenchLink : public CPGridLink
{
public:
    int GetControlId() const override { return 1; }
    bool GetCurCell(int& r, int& c) const override { r = row; c = col; return true; }
    bool SetCurCell(int r, int c, unsigned) override { row = r; col = c; return true; }
    bool HasFocusWithin() const override { return true; }
    bool IsCurrentCellEditing() const override { return false; }
    bool CommitCurrentCell() override { return true; }
    int GetClientWidth() const override { return 800; }
    int GetKitColumnWidth(int) const override { return 100; }
    void LayoutColumns() override {}
    void FitRowHeights() override {}
    void InvalidateGrid() override {}
    void InvalidateRow(int) override {}
    void InvalidateCell(int, int) override {}
    bool HasOwner() const override { return false; }
    long SendToOwner(int, long, long) override { return 1; }
    void PostToOwner(int, long, long) override {}
    void DataDestroyed() override {}
    int row = 0, col = 0;
};

const std::vector<CAccountRow>& Chart()
{
    static const std::vector<CAccountRow> rows = MakeChart();
    return rows;
}

// One paint of a scrolled-to page: text and style of every visible cell.
void BM_GridVisibleCellQueries(benchmark::State& state)
{
    CChartData data(Chart());
    CBenchLink link;
    data.BindGrid(&link);
    int top = 0;
    std::string text;
    for (auto _ : state)
    {
        for (int r = top; r < top + kVisibleRows; ++r)
            for (int c = 0; c < data.GetColCount(); ++c)
            {
                data.GetCellText(text, r, c);
                benchmark::DoNotOptimize(BuildDataCellStyle(data, r, c, r == link.row && c == link.col));
            }
        top = (top + 997) % (kRows - kVisibleRows);
    }
    state.counters["cells"] = kVisibleRows * 3;
    data.BindGrid(nullptr);
}
BENCHMARK(BM_GridVisibleCellQueries);

// Sort through the model, current row following its record.
void BM_GridSortByColumn(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    CChartData data(Chart());
    for (auto _ : state)
    {
        state.PauseTiming();
        data.Reset();
        state.ResumeTiming();
        int current = 500;
        data.SortByColumn(column, current);
        benchmark::DoNotOptimize(current);
    }
}
BENCHMARK(BM_GridSortByColumn)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The reference: std::stable_sort of the same rows, moved as whole records.
void BM_StableSortRows(benchmark::State& state)
{
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<CAccountRow> rows = Chart();
        state.ResumeTiming();
        std::stable_sort(rows.begin(), rows.end(),
                         [column](const CAccountRow& a, const CAccountRow& b) { return LessBy(a, b, column); });
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_StableSortRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Type-ahead search of the name column from the current row, wrapping; the
// prefix "Ägar" is found about every twelfth row, "Zz" never (a full lap).
void BM_GridTypeAheadSearch(benchmark::State& state)
{
    const bool miss = state.range(0) != 0;
    CChartData data(Chart());
    CBenchLink link;
    data.BindGrid(&link);
    std::string found;
    for (auto _ : state)
    {
        data.FindInColumn(found, miss ? "Zz" : "ägar", 1);
        benchmark::DoNotOptimize(found);
    }
    data.BindGrid(nullptr);
}
BENCHMARK(BM_GridTypeAheadSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
