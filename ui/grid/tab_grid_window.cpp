/*
 * Gives the data its columns and title colour first, then attaches it to the grid.
 */
#include "ui/grid/tab_grid_window.h"

bool SetColumnsAndBind(CPGrid& grid, CPTabGridData& data, const std::vector<CTabColumn>& columns,
                       CGridMarkList* marks, int templateId)
{
    data.SetColumns(columns);
    if (wxWindow* parent = grid.GetParent())
    {
        const wxColour c = parent->GetBackgroundColour();
        // Red goes in the low byte: (192, 128, 64) becomes 0x4080C0.
        data.SetTitleBackColor(static_cast<GridColor>(c.Red() | (c.Green() << 8) | (c.Blue() << 16)));
    }
    return grid.AttachData(&data, marks, templateId);
}
