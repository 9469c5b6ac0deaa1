#include "ui/grid/ar_grid.h"

CArGrid::CArGrid(wxWindow* dialog, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CPGrid(dialog, id, pos, size)
{
}

bool CArGrid::AttachToDialog(CArGridModel& model)
{
    if (!AttachData(&model))
        return false;
    DisableDragRowSize();
    DisableDragColMove();
    DisableDragRowMove();
    if (!m_columnResize)
        DisableDragColSize();
    SetColMinimalAcceptableWidth(6);
    EnableEditing(true);
    ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_ALWAYS);
    return true;
}
