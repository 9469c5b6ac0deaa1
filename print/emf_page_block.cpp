/*
 * Splits page data into its pages without copying: the views handed back point into the input,
 * which must outlive them.
 */
#include "print/emf_page_block.h"

#include <cstdint>

namespace
{
// `at` must not be past the end, or the subtraction wraps.
bool Read32(std::string_view data, std::size_t& at, std::uint32_t& v)
{
    if (data.size() - at < 4)
        return false;
    v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    at += 4;
    return true;
}
}

bool ReadEmfPageBlocks(std::string_view data, std::vector<std::string_view>& pages)
{
    pages.clear();
    std::size_t at = 0;
    while (at < data.size())
    {
        std::uint32_t count = 0;
        if (!Read32(data, at, count))
            return false;
        if (count == 0xFFFFFFFFu && at == data.size())
            return true; // the page-data file's own end mark
        // Each page takes at least its 4-byte length, so a larger count cannot fit; dividing
        // avoids overflow.
        if (count > (data.size() - at) / 4)
            return false;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::uint32_t length = 0;
            if (!Read32(data, at, length) || length > data.size() - at)
                return false;
            // Pages found before a later failure stay in the list.
            pages.push_back(data.substr(at, length));
            at += length;
        }
        std::uint32_t end = 0;
        if (!Read32(data, at, end) || end != 0xFFFFFFFFu)
            return false;
    }
    return true;
}
