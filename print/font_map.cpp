#include "print/font_map.h"

#include <array>
#include <utility>

namespace print_fonts
{
namespace
{
const std::array<std::pair<const char*, const char*>, 8> kFaces = {{
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"MS Sans Serif", "DejaVu Sans"},
    {"Symbol", "DejaVu Sans"},
}};

std::string Lower(const char* text)
{
    std::string lower;
    for (; *text; ++text)
        lower += (*text >= 'A' && *text <= 'Z') ? char(*text - 'A' + 'a') : *text;
    return lower;
}
} // namespace

const std::vector<std::string>& MappedFontFaces()
{
    static const std::vector<std::string> faces = [] {
        std::vector<std::string> list;
        for (const auto& entry : kFaces)
            list.emplace_back(entry.first);
        return list;
    }();
    return faces;
}

std::string MapFontFace(const std::string& face)
{
    std::string lower;
    for (char c : face)
        lower += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    for (const auto& [from, to] : kFaces)
        if (lower == Lower(from))
            return to;
    return face.empty() ? std::string("Liberation Sans") : face;
}
}
