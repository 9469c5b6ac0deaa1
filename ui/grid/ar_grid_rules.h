#pragma once

#include <vector>

// Small rules of the report grids, kept headless.

// One line of a corner mark, end points included.
struct CMarkLine
{
    int x1, y1, x2, y2;
    bool operator==(const CMarkLine&) const = default;
};

// The blue corner marks of a report cell: four short lines, 1 to 4 pixels
// long, in the top right corner (right mark) and, in the first column only,
// the top left corner (left mark).
std::vector<CMarkLine> CornerMarkLines(int left, int top, int right, bool rightMark, bool leftMark,
                                       bool firstColumn);

// Where rows from..to land when moved before row `destination`, the
// destination named in the numbering before the move: a move down first
// takes the moved block's size off.
int AdjustMoveDestination(int from, int to, int destination);

// One column of a column list that spreads the grid's spare width.
struct CSpreadColumn
{
    int width = 0;
    bool visible = true;
    bool share = false; // takes a part of the spare width
};

// Spreads the client width over the visible columns: without sharing
// columns the last visible one takes the difference; otherwise the sharing
// columns take equal parts of the spare width (one pixel less, so that no
// scroll bar appears), the first of them one pixel more for the remainder.
void SpreadColumnWidths(std::vector<CSpreadColumn>& columns, int clientWidth);
