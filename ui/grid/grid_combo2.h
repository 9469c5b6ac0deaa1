#pragma once

#include "ui/grid/grid_cells.h"

// The combo cell whose closed list leaves the arrow keys to the grid: as
// CPGridCombo, but while its list is closed Up, Down, Page Up and Page Down
// store the cell and move the grid's current cell, and choosing an item
// reports the change and the end of the edit to the grid's owner. With the
// list dropped down the keys move within the list.
class CPGridCombo2 : public CPGridCombo
{
public:
    CPGridCombo2(CPGrid& grid, bool editable) : CPGridCombo(grid, editable), m_grid2(grid) {}
    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler) override;
    wxGridCellEditor* Clone() const override { return new CPGridCombo2(m_grid2, m_allowOthers); }
    bool IsListShown() const { return m_listShown; }

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnSelected(wxCommandEvent& event);

    CPGrid& m_grid2;
    bool m_listShown = false;
};
