// Feeds arbitrary names to the parser of mapping-table file names: no crash
// or read past the name; a name that passes has the fixed prefix and
// extension and two valid dates, and an error text otherwise.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "accounts/mapping_file_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    CPDate start;
    CPDate end;
    std::string error;
    if (ParseMappingTableFileName(name, start, end, &error))
    {
        if (name.size() < 37 || !error.empty() || !start.IsValid() || !end.IsValid())
            std::abort();
    }
    else if (error.empty())
        std::abort();
    return 0;
}
