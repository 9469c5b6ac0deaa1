#pragma once

#include "ui/grid/grid_layout.h"

class CPGridData2;

// One arrow-key step of a CPGrid2 from (row, col). Up and down wrap column
// by column (past the last row of a column to the first row of the next),
// left and right row by row; read-only cells are skipped while the data asks
// for it. Leaving the grid answers FocusNext or FocusPrev with the cell that
// is made current first: the bottom right cell after Down at the very end,
// the top left cell otherwise.
CGridMove ComputeMove2(CPGridData2& data, int row, int col, int direction);
