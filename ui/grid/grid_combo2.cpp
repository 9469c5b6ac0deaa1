/*
 * Lets a combo editor share its Up and Down keys with the grid. Events of the control keep track
 * of whether its list is dropped down, and the key handler uses that state to choose between the
 * control and a move of the grid.
 */
#include "ui/grid/grid_combo2.h"

#include <wx/combobox.h>

#include "ui/grid/grid_window.h"

void CPGridCombo2::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* handler)
{
    CPGridCombo::Create(parent, id, handler);
    wxComboBox* combo = Combo();
    combo->Bind(wxEVT_KEY_DOWN, &CPGridCombo2::OnKeyDown, this);
    combo->Bind(wxEVT_COMBOBOX, &CPGridCombo2::OnSelected, this);
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
        m_listShown = true;
        event.Skip();
    });
    combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
        m_listShown = false;
        event.Skip();
    });
}

void CPGridCombo2::OnKeyDown(wxKeyEvent& event)
{
    int direction = 0;
    switch (event.GetKeyCode())
    {
    case WXK_UP:
    case WXK_PAGEUP:
        direction = GRIDDIR_UP;
        break;
    case WXK_DOWN:
    case WXK_PAGEDOWN:
        direction = GRIDDIR_DOWN;
        break;
    default:
        break;
    }
    if (direction == 0 || m_listShown || event.HasAnyModifiers())
    {
        event.Skip();
        return;
    }
    // The list is closed: the key moves the grid's current cell.
    CPGrid& grid = m_grid2;
    // When the cell cannot be committed the grid stays where it is, and the key ends here.
    if (!grid.CommitCurrentCell())
        return;
    grid.MoveByKey(direction, 0);
}

void CPGridCombo2::OnSelected(wxCommandEvent& event)
{
    event.Skip();
    // Cleared before the reports, so the owner already finds the list closed.
    m_listShown = false;
    m_grid2.SendToOwner(UM_CTRLCHANGED, m_grid2.GetId(), 0);
    m_grid2.SendToOwner(UM_CTRLKILLFOCUS, m_grid2.GetId(), 0);
}
