#pragma once

// Reading and clicking the cells of a program grid in the round trips.
#include <chrono>
#include <map>
#include <string>

#include <wx/window.h>

#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/grid/grid_window.h"

namespace gridcells
{
// Every cell's text of the grid, by "row,column".
inline std::map<std::string, std::string> CellTexts(CPGrid& grid)
{
    std::map<std::string, std::string> texts;
    for (int r = 0; r < grid.GetNumberRows(); ++r)
        for (int c = 0; c < grid.GetNumberCols(); ++c)
            texts["cell " + std::to_string(r) + "," + std::to_string(c)] = grid.GetCellValue(r, c).utf8_string();
    return texts;
}

// The cell clicked, and the focus waited for in the grid, as the user's next
// key comes after the click took effect.
inline void ClickIntoCell(CPGrid& grid, int row, int col)
{
    gridtest::ClickCell(&grid, row, col);
    windowtest::WaitFor(
        [&] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == &grid || grid.IsDescendant(focus));
        },
        std::chrono::milliseconds(500));
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
}
} // namespace gridcells
