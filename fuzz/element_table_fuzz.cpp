// Fuzz target of the element tables of the template tools (TemplateRow
// parsing): any bytes as a table. A read table has rows whose level is
// that of their deepest heading text; a refusal names file and line.

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "xbrl/template_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    xbrl::TemplateColumns columns;
    std::vector<xbrl::CNumberedRow> rows;
    std::string error;
    if (!xbrl::ReadElementTableText(text, "fuzz.txt", columns, rows, error))
    {
        fuzz::Check(error.rfind("fuzz.txt", 0) == 0 && rows.empty(), "a refusal names the file and keeps nothing");
        return 0;
    }
    for (const xbrl::CNumberedRow& numbered : rows)
    {
        const xbrl::TemplateRow& row = numbered.row;
        fuzz::Check(row.level >= -1 && row.level < 6, "a level is -1..5");
        fuzz::Check(row.level < 0 || !row.levels[row.level].empty(), "the level has its text");
        fuzz::Check(row.GetIndent().size() == static_cast<size_t>(row.level > 0 ? row.level : 0), "indent");
        row.GetLabel();
    }
    return 0;
}
