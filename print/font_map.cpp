#include "print/font_map.h"

#include <array>
#include <utility>

namespace print_fonts
{
std::string MapFontFace(const std::string& face)
{
    static const std::array<std::pair<const char*, const char*>, 8> kFaces = {{
        {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
        {"ms sans serif", "DejaVu Sans"},
        {"symbol", "DejaVu Sans"},
    }};
    std::string lower;
    for (char c : face)
        lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    for (const auto& [from, to] : kFaces)
        if (lower == from)
            return to;
    return face.empty() ? std::string("Liberation Sans") : face;
}
}
