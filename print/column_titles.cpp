/*
 * Prints column titles in two passes: the first wraps each right-aligned title to its room and
 * finds the greatest number of lines, the second prints line by line across the columns.
 */
#include "print/column_titles.h"

#include <algorithm>

#include "print/label_lines.h"
#include "print/print_data.h"

int PrintColumnTitles(CPrintData& print, const std::vector<SColumnTitle>& titles)
{
    std::vector<std::vector<std::string>> lines;
    size_t count = 1;
    for (size_t i = 0; i < titles.size(); ++i)
    {
        const SColumnTitle& title = titles[i];
        if (title.leftAligned)
            lines.push_back({title.text});
        else
        {
            // One column unit is left free after the column before.
            const int left = i == 0 ? 0 : std::min(title.column, titles[i - 1].column + 1);
            // FitText hands back the line unchanged when it fits. With right-aligned titles at 30
            // and 45, the second has the room from 31 to 45.
            const auto fits = [&](const std::string& line) {
                return print.FitText(line, left, title.column, 0) == line;
            };
            lines.push_back(WrapLabel(title.text, fits));
        }
        count = std::max(count, lines.back().size());
    }
    for (size_t line = 0; line < count; ++line)
    {
        if (line > 0)
            print.NewLine(100);
        for (size_t i = 0; i < titles.size(); ++i)
        {
            // Titles of fewer lines start lower: their last lines share the last line.
            const size_t first = count - lines[i].size();
            if (line < first)
                continue;
            const std::string& text = lines[i][line - first];
            if (titles[i].leftAligned)
                print.PrintAt(titles[i].column, text, 0);
            else
                print.PrintRight(titles[i].column, text, 0);
        }
    }
    return static_cast<int>(count);
}
