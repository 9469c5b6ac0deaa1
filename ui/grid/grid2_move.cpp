/*
 * Works out where an arrow key leads in a grid without moving anything itself: it steps a row and
 * column pair, wraps at the edges and passes over read-only cells when the data asks for that. The
 * caller gets back either a cell or a focus direction and carries out the move.
 */
#include "ui/grid/grid2_move.h"

#include "ui/grid/grid_data2.h"

namespace
{
CGridMove Leave(CGridMove::EKind kind, int row, int col)
{
    CGridMove move;
    move.kind = kind;
    move.row = row;
    move.col = col;
    return move;
}
} // namespace

CGridMove ComputeMove2(CPGridData2& data, int row, int col, int direction)
{
    const int rows = data.GetRowCount(), cols = data.GetColCount();
    // An empty grid has no cell to make current, so row and column are -1 and the caller only
    // moves the focus.
    if (rows <= 0 || cols <= 0)
        return Leave(direction == GRIDDIR_UP || direction == GRIDDIR_LEFT ? CGridMove::FocusPrev
                                                                           : CGridMove::FocusNext,
                     -1, -1);
    int r = row, c = col;
    // Every cell is visited at most once before the search gives up.
    for (long guard = static_cast<long>(rows) * cols + 2; guard > 0; --guard)
    {
        switch (direction)
        {
        case GRIDDIR_UP:
            if (--r < 0)
            {
                if (c <= 0)
                    return Leave(CGridMove::FocusPrev, 0, 0);
                --c;
                r = rows - 1;
            }
            break;
        case GRIDDIR_DOWN:
            // With 3 rows and 2 columns, Down from (2, 0) makes r 3, which wraps to (0, 1); Down
            // from (2, 1) leaves the grid.
            if (++r >= rows)
            {
                if (c >= cols - 1)
                    return Leave(CGridMove::FocusNext, rows - 1, cols - 1);
                ++c;
                r = 0;
            }
            break;
        case GRIDDIR_LEFT:
            if (--c < 0)
            {
                if (r <= 0)
                    return Leave(CGridMove::FocusPrev, 0, 0);
                --r;
                c = cols - 1;
            }
            break;
        case GRIDDIR_RIGHT:
            if (++c >= cols)
            {
                if (r >= rows - 1)
                    return Leave(CGridMove::FocusNext, 0, 0);
                ++r;
                c = 0;
            }
            break;
        default:
            return {};
        }
        // r and c keep the skipped position, so the next pass steps on from there.
        if (data.SkipReadOnlyCells() && data.IsCellReadOnly(r, c))
            continue;
        CGridMove move;
        move.kind = CGridMove::Cell;
        move.row = r;
        move.col = c;
        return move;
    }
    return {};
}
