// Feeds arbitrary text as a signing-service status reply: no crash, and a
// line that validates has a non-empty id and fields without TABs or breaks,
// and an id that decodes as UTF-8 to characters that are neither blanks nor
// control characters.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/editor/signing_refresh.h"

namespace
{
// Decodes code point by code point: shortest forms only, no surrogates,
// nothing past U+10FFFF, no C0 or C1 controls, no blank.
bool DecodesToPrintableCharacters(const std::string& text)
{
    for (size_t i = 0; i < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size())
            return false;
        unsigned long code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const unsigned long shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code <= 0x20 ||
            (code >= 0x7F && code <= 0x9F))
            return false;
        i += length;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> lines = SplitReplyLines(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i <= static_cast<int>(lines.size()); ++i)
    {
        CSignerStatusLine line;
        if (!ParseSignerStatusLine(lines, i, line))
            continue;
        if (line.signerId.empty())
            std::abort();
        if (IsValidSignerStatusLine(line))
        {
            if (!DecodesToPrintableCharacters(line.signerId))
                std::abort();
            for (const std::string* field : {&line.signerId, &line.status, &line.date})
            {
                if (field->find_first_of("\t\r\n") != std::string::npos)
                    std::abort();
            }
        }
    }
    return 0;
}
