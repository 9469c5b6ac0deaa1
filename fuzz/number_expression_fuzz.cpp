// Feeds arbitrary text to the cell expression evaluator: it must not crash,
// and a printed value must read back as the same value.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "report/print/cell_number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CNum value = EvaluateNumberExpression(text);
    const std::string printed = FormatCellNumberText(text);
    if (!value.IsValue())
        return 0;
    const CNum again = EvaluateNumberExpression(printed);
    if (!again.IsValue() || again.GetRaw() != value.GetRaw())
    {
        std::fprintf(stderr, "printed value reads back differently\ntext: %s\nprinted: %s\n", text.c_str(),
                     printed.c_str());
        std::abort();
    }
    return 0;
}
