#pragma once

#include <string>

#include "ui/dialog/lib_rect.h"

// Where a title tip goes over a cut-off cell text, without windows.

struct STitleTipPlacement
{
    bool show = false;
    SRect tipRect;  // screen coordinates
    SRect cellArea; // in the tip's client coordinates: moves inside keep the tip
    int textX = 1;
};

// cellOnScreen: the cell in screen coordinates; cellLeftInOwner: its left
// in the owner's client coordinates; offset >= 0 for left-aligned text,
// negative (its size from the right edge) for right-aligned text.
STitleTipPlacement PlaceTitleTip(const SRect& cellOnScreen, int cellLeftInOwner, int textWidth, int offset,
                                 bool force);

// Line breaks become blanks: the tip shows one line.
std::string TitleTipText(const std::string& text);
