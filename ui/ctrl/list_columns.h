#pragma once

#include <string>
#include <vector>

class wxListCtrl;

// Column widths of a report list: every column fits its longest text (its
// heading included), a column no wider than `maxWidth` (a cut text shows
// its tip); the last column takes the width the others leave free. `wanted` holds each column's
// fitting width, `available` the list's client width.
std::vector<int> FitColumnWidths(const std::vector<int>& wanted, int available, int maxWidth);

// Whether a cell's text of `textWidth` is cut in a column of `columnWidth`.
bool IsCellTextCut(int textWidth, int columnWidth);

// Keeps a report list's columns fitted: FitListColumns after each fill, the
// last column again whenever the list is resized, and a cell whose text is
// cut shows the whole text as the list's tip while the pointer is over it.
void FitListColumns(wxListCtrl& list);
void KeepListColumnsFitted(wxListCtrl& list);

// The text of the cell at a point of the list's rows (the points HitTest
// takes); empty when the point is on no cell or the cell's text is not cut.
std::string CutCellTextAt(wxListCtrl& list, int x, int y);
