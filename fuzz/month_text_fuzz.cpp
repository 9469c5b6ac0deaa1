// Fuzz target of the month-amount text of the pension payroll-tax appendix:
// any text reads into the months without a crash, and what is written reads
// back to the same text.

#include <cstdint>
#include <string>

#include "app/guide/model/fora_grid_data.h"
#include "fuzz/fuzz_support.h"
#include "util/value/date.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CForaGridData grid;
    grid.Parse(text, CPDate(2024, 7, 1), CPDate(2025, 12, 31));
    fuzz::Check(grid.GetMonthCount() == 16, "eighteen months less two");
    const std::string written = grid.Format();
    CForaGridData again;
    again.Parse(written, CPDate(2024, 7, 1), CPDate(2025, 12, 31));
    fuzz::Check(again.Format() == written, "the month text reads back unchanged");
    for (int row = 0; row < grid.GetRowCount(); ++row)
        (void)grid.GetCellText(row, 1);
    return 0;
}
