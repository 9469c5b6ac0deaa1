/*
 * Computes column widths and key moves as plain values that the caller applies. The widths come
 * either from measured texts or from the data's width mode, with percentages, explicit widths and
 * limits read from CPGridData. ComputeMove steps through the cells and asks the data which ones
 * may become current.
 */
#include "ui/grid/grid_layout.h"

#include <algorithm>

#include "ui/grid/grid_data.h"

namespace
{
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is 64-bit so that it cannot overflow. For a positive c, halves round away from
    // zero: 333 * 50 / 100 gives 167.
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>((p + (p >= 0 ? c / 2 : -c / 2)) / c);
}

int Clamp(CPGridData& data, int c, int w)
{
    w = std::max(w, data.GetColumnMinWidth(c));
    // The maximum is applied last, so it wins if the two limits conflict.
    return std::min(w, data.GetColumnMaxWidth(c));
}
} // namespace

std::vector<int> FitTextColumnWidths(const std::vector<int>& wanted, int available, int fill, int shared)
{
    std::vector<int> widths;
    // The cap limits the wanted widths just before filling; the fill column may grow past it. With
    // 500 available the cap is 300, so wanted 400, 50, 80 become 300, 50, 80, and the last column
    // takes the free 70 to reach 150.
    const int cap = std::max(available * 3 / 5, 40);
    for (int width : wanted)
        widths.push_back(std::clamp(width, 1, cap));
    if (widths.empty())
        return widths;
    const std::size_t f = fill >= 0 && fill < static_cast<int>(widths.size()) ? static_cast<std::size_t>(fill)
                                                                               : widths.size() - 1;
    int total = 0;
    for (int width : widths)
        total += width;
    const int free = available - total;
    if (free <= 0)
        return widths;
    if (shared >= 0 && shared < static_cast<int>(widths.size()) && static_cast<std::size_t>(shared) != f)
    {
        widths[static_cast<std::size_t>(shared)] += free / 2;
        // Takes the odd pixel: of 71 free, 35 go to the shared column and 36 here.
        widths[f] += free - free / 2;
    }
    else
        widths[f] += free;
    return widths;
}

CColumnLayout ComputeColumnLayout(CPGridData& data, int gridWidth)
{
    CColumnLayout layout;
    const int n = data.GetColCount();
    int W = gridWidth;
    if (data.HasRowTitles())
    {
        layout.rowTitleWidth = data.GetRowTitleWidth();
        W -= layout.rowTitleWidth;
    }
    if (n <= 0)
        return layout;
    const int mode = data.GetColumnWidthMode();
    const int F = data.GetFillColumn();

    if (mode == 0)
    {
        int P = 0;
        for (int i = 0; i < n; ++i)
            if (i != F)
                P += data.GetColumnPercent(i);
        // Without usable percentages (a sum of 0 or above 100) the caller must fit the columns to
        // their content, unless the data's own flag rules that out.
        if (!(data.IsWidthModeNot0() || (P > 0 && P <= 100)))
        {
            layout.fitToContent = true;
            return layout;
        }
        layout.widths.assign(n, 0);
        int sum = 0;
        for (int i = 0; i < n; ++i)
            if (i != F)
            {
                layout.widths[i] = Clamp(data, i, MulDiv(W, data.GetColumnPercent(i), 100));
                sum += layout.widths[i];
            }
        // The fill column takes the rest less one pixel: 500 wide with others of 150 and 100
        // leaves 249. Its minimum still applies, but not its maximum.
        if (F >= 0 && F < n)
            layout.widths[F] = std::max(W - sum - 1, data.GetColumnMinWidth(F));
        return layout;
    }

    // A column's width before limits: an explicit width wins (-1 means none), then the stored
    // share in mode 2, then the percentage.
    auto proportional = [&](int i) {
        const int explicitWidth = data.GetColumnWidth(i);
        if (explicitWidth != -1)
            return explicitWidth;
        const int p = (mode == 2 && data.HasStoredWidths()) ? data.GetStoredShare(i) : data.GetColumnPercent(i);
        return MulDiv(W, p, 100);
    };
    layout.widths.assign(n, 0);
    int total = 0;
    for (int i = 0; i < n; ++i)
    {
        int w = proportional(i);
        if (i == F && data.GetColumnWidth(F) == -1)
        {
            int others = 0;
            for (int j = 0; j < n; ++j)
                if (j != F)
                    others += proportional(j);
            w = std::max(W - others, 3);
        }
        w = Clamp(data, i, w);
        if (i == n - 1 && (mode == 2 || mode == 4))
        {
            const int S = total + w;
            // Pulls the last column in so that the sum ends one pixel short of W. At W = 500 with
            // 350 used, a width of 150 becomes 149. Mode 4 does this for an overshoot of at most
            // 2, so a sum of 510 stays as it is.
            if (S >= W && (mode == 2 || S <= W + 2))
                w = W - (S - w) - 1;
        }
        layout.widths[i] = w;
        total += w;
    }
    return layout;
}

CGridMove ComputeMove(CPGridData& data, int row, int col, int direction, int key)
{
    CGridMove move;
    const int rows = data.GetRowCount(), cols = data.GetColCount();
    if (rows <= 0 || cols <= 0)
    {
        move.kind = (direction == GRIDDIR_UP || direction == GRIDDIR_LEFT) ? CGridMove::FocusPrev
                                                                            : CGridMove::FocusNext;
        return move;
    }
    const int startRow = row, startCol = col;
    int r = row, c = col;
    // Every cell is visited at most once before the search gives up.
    for (long guard = static_cast<long>(rows) * cols + rows + 2; guard > 0; --guard)
    {
        switch (direction)
        {
        case GRIDDIR_UP: --r; break;
        case GRIDDIR_DOWN: ++r; break;
        case GRIDDIR_LEFT: --c; break;
        case GRIDDIR_RIGHT: ++c; break;
        default: return move;
        }
        if (c < 0)
        {
            // Left from the first column continues at the end of the row above, so (1, 0) leads to
            // (0, cols - 1); in the top row the focus leaves the grid.
            if (r <= 0)
            {
                move.kind = CGridMove::FocusPrev;
                return move;
            }
            --r;
            c = cols - 1;
        }
        else if (c >= cols)
        {
            if (r >= rows - 1)
            {
                move.kind = CGridMove::FocusNext;
                return move;
            }
            ++r;
            c = 0;
        }
        if (r < 0 || r >= rows)
            return move; // up and down stop at the edges
        if (data.SkipReadOnlyCells() && data.IsCellReadOnly(r, c))
            continue;
        // The data is given the cell where the move began, not the last one skipped.
        if (!data.CanMoveOnKey(key, startRow, startCol, r, c))
            continue;
        move.kind = CGridMove::Cell;
        move.row = r;
        move.col = c;
        return move;
    }
    return move;
}
