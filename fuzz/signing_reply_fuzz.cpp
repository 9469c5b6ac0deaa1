// Feeds arbitrary text as a signing-service status reply: no crash, and a
// line that validates has a non-empty id and fields without TABs or breaks.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/editor/signing_refresh.h"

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
            for (const std::string* field : {&line.signerId, &line.status, &line.date})
            {
                if (field->find_first_of("\t\r\n") != std::string::npos)
                    std::abort();
            }
        }
    }
    return 0;
}
