#pragma once

#include <vector>

#include "ui/frame/page_tab_layout.h"

// The three-line 3-D frame around the child pages of a dialog, drawn in the
// margin around the page area: light along the top and the left, shadow
// just outside the bottom and right edges, dark one pixel further out.
struct SPageFrameLine
{
    enum EPen
    {
        kHighlight,
        kShadow,
        kText,
    };
    EPen pen;
    // From (x1, y1) to (x2, y2), the end point not drawn (as a device context draws lines).
    int x1, y1, x2, y2;
};

// The lines around `pageArea` (right and bottom exclusive); none for an empty area.
std::vector<SPageFrameLine> GetPageFrameLines(const STabRect& pageArea);
