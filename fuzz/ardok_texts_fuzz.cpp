// Feeds arbitrary bytes to the reader of the annual report's English text
// file: no crash, and every stored pair is trimmed and free of TABs and
// line feeds.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "report/editor/ardok_trans_file.h"

namespace
{
bool Clean(const std::string& text)
{
    if (text.find_first_of("\t\n") != std::string::npos)
        return false;
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (bool lower : {false, true})
    {
        CArdokTransFile file;
        file.OpenFromBytes(std::string(reinterpret_cast<const char*>(data), size));
        CTranslationMap map;
        ReadTranslationPairs(file, map, lower);
        for (const auto& [key, value] : map)
        {
            if (!Clean(key) || !Clean(value) || (key.empty() && value.empty()))
                std::abort();
        }
    }
    return 0;
}
