#pragma once

#include <string>
#include <vector>

class CPTreeList;

// Where the pieces of one line of a tree list go: tree lines, the expand
// box, the icon and the text, on screen (pixels) or for printing (twelve
// times the scale). The window layer draws what this computes.
struct CTreeLineLayout
{
    struct Segment
    {
        int x1, y1, x2, y2;
    };
    bool empty = true;               // nothing to draw on this line
    std::vector<Segment> treeLines;  // grey on screen, black when printing
    bool box = false;                // the expand box
    int boxCx = 0;
    int boxCy = 0;
    int boxHalf = 4;
    bool boxPlus = false;            // closed: a plus, open: a minus
    int iconX = -1;                  // -1: no icon
    int iconY = 0;
    int textLeft = 0;
    int textTop = 0;
    std::string text;                // line breaks replaced
    bool fillHighlight = false;      // a selected rule, empty row or page break
    bool pageBreakWord = false;      // "SIDBRYT" from textLeft
};

// The layout of `line` in the rectangle (left, top, right, bottom); hasIcon
// tells whether the node has an icon (the window layer knows its icons).
CTreeLineLayout LayoutTreeLine(const CPTreeList& list, int line, int left, int top, int right, int bottom,
                               bool forPrinting, bool hasIcon, bool smallIcons, bool selected);
