// Feeds arbitrary bytes to the print-list reader: it must not crash, a text
// it refuses must leave the options as they were, and a list it reads must
// come out of a save and a new read the same.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "report/print/print_list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PrintOptionSet options;
    options.Rapport.Vald = true;
    options.Rapport.BalansR = 1;
    const std::string before = print_list::BuildText(options, "v", "d");
    if (!print_list::ReadText(options, text, -1))
    {
        if (print_list::BuildText(options, "v", "d") != before)
        {
            std::fprintf(stderr, "a refused list changed the options\n");
            std::abort();
        }
        return 0;
    }
    const std::string saved = print_list::BuildText(options, "v", "d");
    PrintOptionSet again;
    if (!print_list::ReadText(again, saved, -1) || print_list::BuildText(again, "v", "d") != saved)
    {
        std::fprintf(stderr, "a saved list reads back differently\n%s\n", saved.c_str());
        std::abort();
    }
    return 0;
}
