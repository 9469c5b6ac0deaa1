#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/util/command_output.h"

// The bookmarks of a PDF file as a reader lists them, read with qpdf.
namespace testsupport
{
// Whether qpdf is installed (tests that need it skip without it).
inline bool HasQpdf()
{
    return !CommandOutput("command -v qpdf").empty();
}

// The bookmark tree in reading order, one line per bookmark: its title
// indented by two blanks per level ("Bilagor", "  1 Kassa"). Empty when
// qpdf cannot read the file or it has no bookmarks.
inline std::vector<std::string> PdfOutline(const std::string& path)
{
    const nlohmann::json read = nlohmann::json::parse(
        CommandOutput("qpdf --json --json-key=outlines '" + path + "' 2>/dev/null"), nullptr, false);
    std::vector<std::string> lines;
    if (!read.is_object() || !read.contains("outlines"))
        return lines;
    const auto add = [&lines](const auto& self, const nlohmann::json& items, int depth) -> void {
        for (const nlohmann::json& item : items)
        {
            lines.push_back(std::string(2 * depth, ' ') + item.value("title", std::string()));
            if (item.contains("kids"))
                self(self, item["kids"], depth + 1);
        }
    };
    add(add, read["outlines"], 0);
    return lines;
}
} // namespace testsupport
