#pragma once

#include <functional>
#include <string>

// The cell id typed in the value help: an optional sign and the leading
// digits, 0 when there are none (pasted text after the digits is ignored).
int CellIdFromText(const std::string& text);

// What the value help asks of the appendix shown in the active work window;
// both empty when no appendix is shown.
struct SCellLookup
{
    // The cell's value text, whole; false when the block has no such cell.
    std::function<bool(int cellId, std::string& value)> cellValue;
    // Puts the focus on the cell.
    std::function<void(int cellId)> focusCell;
};
// The value text for a typed id: empty for 0, for no appendix and for an id
// that is no cell.
std::string LookUpCellValue(const SCellLookup& lookup, const std::string& idText);
