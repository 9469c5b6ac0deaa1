#pragma once

#include <optional>
#include <string>

#include "ui/grid/grid_types.h"

// The look and behaviour of one grid cell, as the grid data describes it.
// The window layer turns it into its toolkit's cell attributes; printing reads
// the border, wrap and vertical-alignment parts.
struct CGridCellStyle
{
    std::string value;
    int horzAlignment = 0; // 0 left, 1 centre, 2 right
    int vertAlignment = 0; // 0 top, 1 centre, 2 bottom
    bool readOnly = false;
    bool enabled = true;
    int control = GRIDCTRL_EDIT;
    std::optional<std::string> choiceList; // one choice per line
    bool bold = false;
    bool italic = false;
    GridColor interior = kGridWhite;
    GridColor textColor = 0;
    bool wrap = true;
    int maxLength = -1;
    // Border line styles (5 = none); unset leaves the grid's own lines.
    std::optional<int> borderTop, borderLeft, borderBottom, borderRight;
    bool allowEnter = false;
};
