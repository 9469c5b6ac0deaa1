// Fuzz target of the standard-text file reader: never crashing, a failed
// read leaves the table as it was, and every line of a text that reads is
// found again under its two keys.

#include <cstdint>
#include <string>

#include "app/guide/model/mall_texts.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMallTexts texts;
    fuzz::Check(texts.LoadText("A\tB\tC\tD\n", "seed"), "the seed reads");
    std::string error;
    if (!texts.LoadText(bytes, "k3malltexts.mal", &error))
    {
        std::string text, meaning;
        fuzz::Check(!error.empty(), "a failed read says why");
        fuzz::Check(texts.Lookup("A", "B", text, meaning) && text == "C", "a failed read keeps the table");
        return 0;
    }
    // The last line of each key pair wins, so look at lines back to front.
    size_t start = 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        if (line.empty())
            continue;
        const size_t tab = line.find('\t');
        const std::string first = line.substr(0, tab);
        std::string second;
        if (tab != std::string::npos)
            second = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        std::string text, meaning;
        fuzz::Check(texts.Lookup(first, second, text, meaning), "every line is found under its keys");
    }
    return 0;
}
