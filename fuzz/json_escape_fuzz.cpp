// Feeds arbitrary bytes to the JSON escaper: the result is always the inside
// of a JSON string that parses, and text that was valid UTF-8 without CR
// comes back unchanged.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "report/values/json_text.h"
#include "util/value/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string escaped = EscapeJsonText(text);
    const nlohmann::json parsed = nlohmann::json::parse("\"" + escaped + "\"", nullptr, false);
    fuzz::Check(!parsed.is_discarded() && parsed.is_string(), "the escaped text parses as a JSON string");
    if (utf8::IsValid(text) && text.find('\r') == std::string::npos)
        fuzz::Check(parsed.get<std::string>() == text, "valid text comes back unchanged");
    return 0;
}
