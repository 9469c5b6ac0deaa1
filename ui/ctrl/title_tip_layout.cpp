/*
 * Computes where a title tip goes and whether it is needed, and turns the text into one line, all
 * without a window.
 */
#include "ui/ctrl/title_tip_layout.h"

#include <cstdlib>

STitleTipPlacement PlaceTitleTip(const SRect& cellOnScreen, int cellLeftInOwner, int textWidth, int offset,
                                 bool force)
{
    STitleTipPlacement placement;
    const bool leftAligned = offset >= 0;
    offset = std::abs(offset);
    placement.cellArea = {-1, 0, cellOnScreen.Width() + 1, cellOnScreen.Height() - 1};
    SRect tip = cellOnScreen;
    if (tip.left < 0)
        tip.Offset(-tip.left, 0);
    tip.right = tip.left + textWidth + offset + 3 + (offset == 0 ? 1 : 0);
    // Right-aligned text keeps the cell's right edge and grows to the left: a cell from 100 to 150
    // with text width 80 and offset -2 first gets right edge 185, so the tip moves by 35 to
    // 65..150 and cellArea moves 35 the other way.
    if (!leftAligned)
    {
        const int shift = tip.right - cellOnScreen.right;
        placement.cellArea.Offset(shift, 0);
        tip.Offset(-shift, 0);
    }
    placement.tipRect = tip;
    placement.textX = leftAligned && offset != 0 ? offset : 1;
    placement.show = force || cellOnScreen.Width() < textWidth + offset || cellLeftInOwner < -1;
    return placement;
}

std::string TitleTipText(const std::string& text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            result += ' ';
            ++i;
        }
        else
            result += text[i];
    }
    return result;
}
