#pragma once

#include <vector>

class CPGridData;

// Column widths of a grid by its data's width mode. Headless, so the rules
// are testable without a window.
struct CColumnLayout
{
    int rowTitleWidth = -1;  // -1: the row-title column is hidden
    std::vector<int> widths; // data columns; empty when the grid fits to content
    bool fitToContent = false;
};

// The layout for a grid whose data area (titles included) is `gridWidth` wide.
CColumnLayout ComputeColumnLayout(CPGridData& data, int gridWidth);

// Widths of a grid whose columns fit their texts: each column its text's
// width (`wanted`), none wider than three fifths of `available` (a cut text
// shows its tip), and the fill column (the last when `fill` is out of
// range) widened to take what the others leave free. With a second fill
// column (`shared`, -1 none) the free width is shared out between the two.
std::vector<int> FitTextColumnWidths(const std::vector<int>& wanted, int available, int fill, int shared = -1);

// Where a key move from a cell leads.
struct CGridMove
{
    enum EKind
    {
        None,       // nothing happens
        Cell,       // (row, col) becomes current
        FocusNext,  // the focus goes to the next control of the dialog
        FocusPrev,  // ... to the previous one
    } kind = None;
    int row = -1;
    int col = -1;
};

// Directions of a one-step move.
enum EGridDirection
{
    GRIDDIR_UP = 1,
    GRIDDIR_LEFT = 2,
    GRIDDIR_DOWN = 3,
    GRIDDIR_RIGHT = 4,
};

// One step from (row, col) in a direction, wrapping at row ends, skipping
// read-only cells while the data asks for it and cells the data refuses.
CGridMove ComputeMove(CPGridData& data, int row, int col, int direction, int key);
