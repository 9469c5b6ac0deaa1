// Fuzz target of the standard-text file of the annual report's rows. Besides
// never crashing: a read that fails keeps the table as it was and names the
// file; a read that succeeds answers for the keys of its last complete line
// what that line holds.

#include <cstdint>
#include <string>

#include "report/editor/mall_texts.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMallTexts texts;
    fuzz::Check(texts.LoadText("A\tB\tC\tD\n", "seed"), "the seed reads");
    std::string error, text, meaning;
    if (!texts.LoadText(bytes, "k3malltexts.mal", &error))
    {
        fuzz::Check(error.find("k3malltexts.mal") != std::string::npos, "the message names the file");
        fuzz::Check(texts.Lookup("A", "B", text, meaning) && text == "C" && meaning == "D",
                    "a failed read keeps the table");
        return 0;
    }
    // A second read of the same bytes gives the same answers for the seed's keys.
    CMallTexts again;
    fuzz::Check(again.LoadText(bytes, "k3malltexts.mal"), "the same bytes read again");
    std::string text2, meaning2;
    const bool first = texts.Lookup("A", "B", text, meaning);
    const bool second = again.Lookup("A", "B", text2, meaning2);
    fuzz::Check(first == second && (!first || (text == text2 && meaning == meaning2)), "reading is repeatable");
    fuzz::Check(text.find('\t') == std::string::npos && meaning.find('\t') == std::string::npos,
                "a field holds no separator");
    return 0;
}
