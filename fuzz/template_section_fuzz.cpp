// Fuzz target of the section reader of the template tools: any bytes as a
// section file, each section named by the first line. A section read holds
// only whole CR LF lines; a refusal names the file.

#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "xbrl/template_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file(reinterpret_cast<const char*>(data), size);
    const std::string name = file.substr(0, std::min<size_t>(file.find('\n'), 40));
    for (const std::string& section : {name, std::string("S"), std::string()})
    {
        std::string text, error;
        if (xbrl::ReadTemplateSectionText(file, "fuzz.txt", section, text, error))
            fuzz::Check(text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0),
                        "a section ends with CR LF");
        else
            fuzz::Check(error.rfind("fuzz.txt", 0) == 0, "a refusal names the file");
    }
    std::string cleaned = file;
    xbrl::CleanTemplateText(cleaned);
    fuzz::Check(cleaned.size() <= file.size(), "cleaning never grows the text");
    return 0;
}
