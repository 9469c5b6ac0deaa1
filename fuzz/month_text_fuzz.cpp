// Fuzz target of the month text of the pension payroll-tax appendix. Input:
// one byte that chooses the fiscal year, then the text. Besides never
// crashing: the grid has one row per month of the year but the last two,
// and what it writes reads back to the same text.

#include <cstdint>
#include <string>

#include "blocks/routines/fora_grid_data.h"
#include "fuzz/fuzz_support.h"
#include "util/value/date.h"

namespace
{
struct SYear
{
    CPDate start;
    CPDate end;
    int months;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static const SYear kYears[] = {
        {CPDate(2025, 1, 1), CPDate(2025, 12, 31), 10},
        {CPDate(2024, 7, 1), CPDate(2025, 6, 30), 10},
        {CPDate(2024, 7, 1), CPDate(2025, 12, 31), 16},
        {CPDate(2024, 3, 1), CPDate(2024, 8, 31), 4},
    };
    const SYear& year = kYears[data[0] % (sizeof(kYears) / sizeof(kYears[0]))];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    CForaGridData grid;
    grid.Parse(text, year.start, year.end);
    fuzz::Check(grid.GetMonthCount() == year.months, "one row per month but the last two");
    const std::string written = grid.Format();
    CForaGridData again;
    again.Parse(written, year.start, year.end);
    fuzz::Check(again.Format() == written, "the written text reads back unchanged");
    fuzz::Check(again.GetCellText(again.GetMonthCount(), 1) == grid.GetCellText(grid.GetMonthCount(), 1),
                "the sum reads back");
    return 0;
}
