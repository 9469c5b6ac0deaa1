// Feeds arbitrary bytes to the markup-to-RTF conversion of the report
// printout (it must not crash on any text), and checks for a markup text
// that the RTF body it gives is ASCII, holds no raw line end and no brace
// that is not escaped, so the body cannot end or open an RTF group of the
// printout around it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "print/rtf/markup_rtf.h"
#include "util/value/utf8.h"

namespace
{
// The first fault of an RTF body: a byte beyond ASCII, a raw CR or LF, or a
// brace without its backslash; null when there is none.
const char* BodyFault(const std::string& rtf)
{
    for (std::size_t i = 0; i < rtf.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(rtf[i]);
        if (c >= 0x80)
            return "a byte beyond ASCII";
        if (c == '\r' || c == '\n')
            return "a raw line end";
        if (c == '{' || c == '}')
            return "a brace that is not escaped";
        if (c == '\\')
            ++i; // the escaped character or the first letter of a control word
    }
    return nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string rtf = markup::MarkupToRtf(input);
    if (!utf8::IsValid(input))
        return 0;
    if (const char* fault = BodyFault(rtf))
    {
        std::fprintf(stderr, "%s in the RTF body\nmarkup: %s\nrtf: %s\n", fault, input.c_str(), rtf.c_str());
        std::abort();
    }
    return 0;
}
