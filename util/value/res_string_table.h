#pragma once

#include <cstddef>

// The compiled string table. The definitions are generated at build time from
// resources/strings/*.tsv (tools/gen_res_strings.py); entries are sorted by id.
namespace res_string_table {

struct Entry
{
    int id;
    const char* text; // UTF-8, zero-terminated
    std::size_t length;
};

extern const Entry kEntries[];
extern const std::size_t kEntryCount;

} // namespace res_string_table
