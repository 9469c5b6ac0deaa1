#pragma once

#include <string>

#include "ui/grid/ar_grid_model.h"
#include "ui/grid/grid_window.h"

// The annual-report table grid: a grid window over a CArGridModel with the
// report grids' settings (no range selection, no row dragging, column widths
// draggable unless switched off, widths fitted to the contents).
class CArGrid : public CPGrid
{
public:
    CArGrid(wxWindow* dialog, wxWindowID id = 1164, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize);
    ~CArGrid() override;

    bool AttachToDialog(CArGridModel& model);
    void SetColumnResize(bool on) { m_columnResize = on; }
    CArGridModel* GetModel() const { return dynamic_cast<CArGridModel*>(GetData()); }

    // The current cell's text (what a text request of the cell answers);
    // false without a current cell.
    bool GetCurrentCellText(std::string& out);
    // The report cell's corner marks, drawn on every data row but the first
    // and the row to append to.
    void AdjustCellAttr(wxGridCellAttr& attr, int row, int col) override;
    // Leaving the grid with Left or Right at its ends makes the top left
    // cell current first, so that coming back starts there.
    void MoveByKey(int direction, int key) override;

private:
    bool m_columnResize = true;
    wxGridCellRenderer* m_cornerRenderer = nullptr;
};
