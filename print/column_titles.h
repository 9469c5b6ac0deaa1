#pragma once

#include <string>
#include <vector>

class CPrintData;

// One title over a column of a line printout: right-aligned at its column
// (the column's right edge, where its amounts end), or from it when
// `leftAligned`.
struct SColumnTitle
{
    int column = 0;
    std::string text;
    bool leftAligned = false;
};

// The titles over a printout's columns, each apart from its neighbours: a
// right-aligned title wider than its room (from just after the column
// before it to its own) is broken between words onto more lines. The lines
// of all titles end on one line, over the values; the print stays on that
// line. The number of lines printed.
int PrintColumnTitles(CPrintData& print, const std::vector<SColumnTitle>& titles);
