#pragma once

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

    bool AttachToDialog(CArGridModel& model);
    void SetColumnResize(bool on) { m_columnResize = on; }

private:
    bool m_columnResize = true;
};
