#include "util/value/res_string.h"

#include <algorithm>
#include <cstring>

#include "util/value/res_string_table.h"

namespace {

const res_string_table::Entry* FindEntry(int id)
{
    const res_string_table::Entry* begin = res_string_table::kEntries;
    const res_string_table::Entry* end = begin + res_string_table::kEntryCount;
    const auto* it = std::lower_bound(begin, end, id,
                                      [](const res_string_table::Entry& e, int key) { return e.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

} // namespace

std::string LoadResString(int id)
{
    const auto* entry = FindEntry(id);
    return entry ? std::string(entry->text, entry->length) : std::string();
}

bool HasResString(int id)
{
    return FindEntry(id) != nullptr;
}

char* LoadResStringToBuffer(char* buffer, int id, int size)
{
    if (buffer == nullptr || size <= 0)
        return buffer;
    buffer[0] = '\0';
    const auto* entry = FindEntry(id);
    if (entry && entry->length < static_cast<std::size_t>(size))
        std::memcpy(buffer, entry->text, entry->length + 1);
    return buffer;
}
