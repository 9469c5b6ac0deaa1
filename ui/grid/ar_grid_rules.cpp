/*
 * Does the plain arithmetic behind corner marks, row moves and column widths, without a window or
 * shared state.
 */
#include "ui/grid/ar_grid_rules.h"

#include <cstdlib>

std::vector<CMarkLine> CornerMarkLines(int left, int top, int right, bool rightMark, bool leftMark,
                                       bool firstColumn)
{
    std::vector<CMarkLine> lines;
    // With right 100 and top 0 the lines start at x 96, 97, 98 and 99 on rows 0 to 3 and all end
    // at 100.
    if (rightMark)
        for (int i = 0; i < 4; ++i)
            lines.push_back({right - 4 + i, top + i, right, top + i});
    if (leftMark && firstColumn)
        for (int i = 0; i < 4; ++i)
            lines.push_back({left + 4 - i, top + i, left, top + i});
    return lines;
}

int AdjustMoveDestination(int from, int to, int destination)
{
    // Rows 2 to 4 moved before row 7 land at 7 + 2 - 4 - 1 = 4, because the three moved rows no
    // longer stand above the target.
    if (destination > to)
        return destination + from - to - 1;
    return destination;
}

void SpreadColumnWidths(std::vector<CSpreadColumn>& columns, int clientWidth)
{
    int total = 0, sharing = 0, last = -1;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        if (!columns[i].visible)
            continue;
        total += columns[i].width;
        if (columns[i].share)
            ++sharing;
        last = static_cast<int>(i);
    }
    if (last < 0)
        return;
    if (sharing == 0)
    {
        columns[last].width += clientWidth - total;
        return;
    }
    // Three sharing columns of 60 in a client width of 300 leave 119: part 39, remainder 2, so
    // 100, 100 and 99. A width of 170 leaves -11 and shrinks them to 56, 56 and 57.
    const int spare = clientWidth - total - 1;
    const int sign = spare < 0 ? -1 : 1;
    const int part = std::abs(spare) / sharing;
    int remainder = std::abs(spare) % sharing;
    for (CSpreadColumn& column : columns)
    {
        if (!column.visible || !column.share)
            continue;
        column.width += sign * part;
        if (remainder > 0)
        {
            column.width += sign;
            --remainder;
        }
    }
}
