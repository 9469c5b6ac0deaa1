// Fuzz target of the meta file of the digital templates: any bytes as the
// file. A read file answers every key and column it was asked for; a
// refusal names the file.

#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "xbrl/text_lines.h"
#include "xbrl/tools/digital_ar_meta.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    xbrl::tools::DigitalArMetaFile meta;
    std::string error;
    if (!meta.LoadText(text, "fuzz.txt", error))
    {
        fuzz::Check(error.rfind("fuzz.txt", 0) == 0, "a refusal names the file");
        return 0;
    }
    const std::vector<std::string> lines = xbrl::SplitLines(text);
    const std::vector<std::string> header = lines.empty() ? std::vector<std::string>() : xbrl::SplitFields(lines[0], '\t');
    for (std::size_t i = 1; i < lines.size() && i < 50; ++i)
    {
        const std::string key = xbrl::SplitFields(lines[i], '\t')[0];
        for (const std::string& column : header)
            meta.GetValue(key, column);
    }
    xbrl::tools::MergeTabLines(text, text);
    return 0;
}
