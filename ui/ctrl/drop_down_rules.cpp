/*
 * Decides which items a typed filter leaves in a drop-down list and where the list opens, from
 * plain values alone.
 */
#include "ui/ctrl/drop_down_rules.h"

#include "util/value/wildcard.h"

bool MatchesFilter(const std::string& itemText, const std::string& filter)
{
    if (filter.empty())
        return true;
    if (itemText.empty())
        return false;
    const std::string compiled = CompileWildcard(filter);
    size_t start = 0;
    while (true)
    {
        const size_t tab = itemText.find('\t', start);
        const std::string_view column =
            std::string_view(itemText).substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        int last = -1;
        // An empty column is never tried, so "a\t\tb" is tested as "a" and "b" only.
        if (!column.empty() && MatchWildcardAt(column, compiled, false, last, false))
            return true;
        if (tab == std::string::npos)
            return false;
        start = tab + 1;
    }
}

SRect PlaceDropDown(const SRect& combo, int width, int height, const SRect& workArea)
{
    int left = combo.left;
    if (left + width > workArea.right)
        left = workArea.right - width;
    // Comes after the right-edge shift, so a list that is too wide keeps its left side visible.
    if (left < 0)
        left = 0;
    int top = combo.bottom;
    // With the combo at 900 to 920, a work area ending at 1000 and a height of 200, only 80
    // remain, so top becomes 700.
    if (workArea.bottom - combo.bottom < height)
        top = combo.top - height;
    return SRect::FromSize(left, top, width, height);
}
