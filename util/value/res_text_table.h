#pragma once

#include <cstddef>

// The program's embedded resources (text and HTML pages). The definitions
// are generated at build time from resources/embedded/<type>/<name>
// (tools/gen_res_files.py).
namespace res_text_table {

struct Entry
{
    int typeId;           // non-zero for a numeric type
    const char* typeName; // for a named type
    int nameId;           // non-zero for a numeric name
    const char* name;     // for a named resource
    const unsigned char* data;
    std::size_t size;
};

extern const Entry kEntries[];
extern const std::size_t kEntryCount;

} // namespace res_text_table
