#pragma once

#include <vector>

#include "ui/grid/grid_window.h"
#include "ui/grid/tab_grid_data.h"

// Gives table grid data its columns and binds it to a grid window, with the
// titles in the background colour of the window the grid sits in.
bool SetColumnsAndBind(CPGrid& grid, CPTabGridData& data, const std::vector<CTabColumn>& columns,
                       CGridMarkList* marks = nullptr, int templateId = 0);
