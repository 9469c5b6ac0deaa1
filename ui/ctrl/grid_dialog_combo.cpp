/*
 * Runs the drop-down combo a grid uses as the editor of its current cell. The base combo's
 * questions about items, columns and titles go first to the host with the current cell, then to
 * the window holding the grid, under the grid's id. A cell's life runs through InitForCell,
 * PlaceOverCell, StoreCell and HideCell, with m_active and m_modified carrying its state between
 * them. The host may be null; the answers then come from the dialog or from defaults.
 */
#include "ui/ctrl/grid_dialog_combo.h"

#include "ui/dialog/extended_dialog.h"

CGridDialogCombo::CGridDialogCombo(wxWindow* grid, IGridComboHost* host, int ctrlId, CPDateControlData* calendar)
    : m_host(host)
{
    // Set before the window is created, so layout done during creation already sees the narrower
    // button.
    buttonWidth = kCellButtonWidth;
    // One pixel is only a placeholder; PlaceOverCell gives the real size.
    CreateWindowAndEdit(grid, ctrlId, wxRect(0, 0, 1, 1), nullptr, calendar);
    Hide();
}

int CGridDialogCombo::GridId() const
{
    return GetParent() ? GetParent()->GetId() : -1;
}

// The dialog is the grid's parent, two levels above the combo. Null when that window does not
// implement the hooks, and callers then go on to their next source.
IComboHooks* CGridDialogCombo::DialogHooks() const
{
    wxWindow* grid = GetParent();
    return grid ? dynamic_cast<IComboHooks*>(grid->GetParent()) : nullptr;
}

void CGridDialogCombo::InitForCell(const std::string& value, int textLimit, CPDateControlData* cellCalendar,
                                   bool takeFocus)
{
    // Stays false unless the focus is taken below.
    m_active = false;
    // Drops the item key of the cell edited before.
    SetItemKey(std::string());
    SetText(value);
    if (CPDialogComboEdit* edit = GetEditPart())
    {
        // A limit of 0 means no limit to the text control, so -1 becomes 0.
        edit->SetMaxLength(textLimit < 0 ? 0 : static_cast<unsigned long>(textLimit));
        if (edit->dateMode && cellCalendar)
        {
            // The calendar must be tied to this combo before the typed date is applied.
            cellCalendar->SetCombo(this);
            edit->ApplyTypedDate();
        }
        if (takeFocus)
        {
            // Set ahead of SetFocus, so code reacting to the focus finds the cell active.
            m_active = true;
            edit->SetFocus();
        }
    }
    // Cleared last, so a new cell starts unmodified whatever the calls above did.
    m_modified = false;
}

// Writes nothing itself: the caller stores GetText() on true. The modified flag stays set
// afterwards until InitForCell or SetModifiedFlag changes it.
bool CGridDialogCombo::StoreCell(const std::string& value)
{
    if (m_host && m_host->IsComboCellReadOnly())
    {
        InitForCell(value, -1, nullptr, false);
        m_modified = false;
        return false;
    }
    m_active = false;
    return m_modified;
}

void CGridDialogCombo::PlaceOverCell(const wxRect& cell)
{
    SetSize(cell);
    if (!IsShown())
        Show();
    // Takes the focus over only from the grid itself; focus in another window stays there.
    if (GetParent() && wxWindow::FindFocus() == GetParent() && GetEditPart())
        GetEditPart()->SetFocus();
    Refresh();
}

void CGridDialogCombo::HideCell()
{
    if (IsShown())
    {
        SetSize(wxRect(0, 0, 1, 1));
        Hide();
    }
}

wxRect CGridDialogCombo::EditRect() const
{
    const wxSize client = GetClientSize();
    // A client area of 100 by 20 with a 15 pixel button gives an edit 84 wide and 18 high. The
    // lower bound of 1 matters for the 1 by 1 combo, where the width would come out as -15.
    return wxRect(3, 1, std::max(1, client.x - buttonWidth + 2 - 3), std::max(1, client.y - 2));
}

int CGridDialogCombo::GetTextColumn(int ctrlId)
{
    int column = 0;
    if (m_host && m_host->GetCellComboTextColumn(m_host->GetComboCell(), column))
        return column;
    if (IComboHooks* hooks = DialogHooks())
        return hooks->GetComboTextColumn(GridId());
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent() ? GetParent()->GetParent() : nullptr))
        return dialog->GetComboTextColumn(GridId());
    (void)ctrlId;
    return 0;
}

std::string CGridDialogCombo::FormatItemText(int, const std::string& itemText)
{
    std::string out;
    if (m_host && m_host->FormatCellComboItemText(m_host->GetComboCell(), itemText, out))
        return out;
    if (IComboHooks* hooks = DialogHooks())
        return hooks->FormatComboItemText(GridId(), itemText);
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent() ? GetParent()->GetParent() : nullptr))
        return dialog->FormatComboItemText(GridId(), itemText);
    return {};
}

void CGridDialogCombo::FillList(int, CPComboDialogList* list, const std::string& filter, bool notTyping)
{
    if (m_host && m_host->FillCellComboList(m_host->GetComboCell(), list, filter, notTyping))
        return;
    // With no host answer and no hooks the list is left as it came.
    if (IComboHooks* hooks = DialogHooks())
        hooks->FillComboList(GridId(), list, filter, notTyping);
}

std::string CGridDialogCombo::GetColumnTitles()
{
    std::string titles;
    if (m_host && m_host->GetCellComboColumnTitles(m_host->GetComboCell(), titles))
        return titles;
    if (IComboHooks* hooks = DialogHooks())
        return hooks->GetComboColumnTitles(GridId());
    if (auto* dialog = dynamic_cast<CPDialog2*>(GetParent() ? GetParent()->GetParent() : nullptr))
        return dialog->GetComboColumnTitles(GridId());
    return {};
}

const CPColumnDef* CGridDialogCombo::GetColumns()
{
    if (m_host)
        if (const CPColumnDef* columns = m_host->GetCellComboColumns(m_host->GetComboCell()))
            return columns;
    // A null from the hooks falls through to the base class, unlike the title and text questions,
    // where the dialog's answer is final.
    if (IComboHooks* hooks = DialogHooks())
        if (const CPColumnDef* columns = hooks->GetComboColumns(GridId()))
            return columns;
    return CPDialogCombo::GetColumns();
}

void CGridDialogCombo::OnNewButton()
{
    if (m_host && m_host->OnCellComboNewButton(m_host->GetComboCell()))
        return;
    // The combo's parent is the grid, which has no new-item hook of its own.
}

bool CGridDialogCombo::HasNewButton()
{
    return m_host && m_host->CellComboHasNewButton(m_host->GetComboCell());
}

std::string CGridDialogCombo::GetNewButtonText()
{
    std::string text;
    if (m_host)
        m_host->GetCellComboNewButtonText(m_host->GetComboCell(), text);
    return text;
}

bool CGridDialogCombo::HasAutoDropDownSetting()
{
    if (!m_host || !m_host->CellComboHasAutoDropDown(m_host->GetComboCell()))
        return false;
    // The base gets the pointer to the host's flag before it hears that the setting exists.
    SetAutoDropDownSetting(m_host->GetCellComboAutoDropDownFlag(m_host->GetComboCell()));
    return true;
}

void CGridDialogCombo::SetModifiedFlag(bool modified)
{
    // Text the program sets never marks the cell modified.
    if (GetEditPart() && GetEditPart()->changingText)
        return;
    m_modified = modified;
}

void CGridDialogCombo::OnDropDownClosed(int how)
{
    if (!m_host)
        return;
    // The chosen value reaches the cell as soon as the drop-down closes.
    m_host->StoreComboCell();
    // Told after the store, so the host's handler finds the new value in the grid.
    m_host->OnCellComboClosed(m_host->GetComboCell(), how);
}

bool CGridDialogCombo::OnEditKey(int key, bool shift)
{
    // Down is not in the list, so it is never offered to the grid.
    switch (key)
    {
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
        return m_host && m_host->ProcessComboKey(key, shift);
    default:
        return false;
    }
}

void CGridDialogCombo::AdjustDropRect(SRect& rect)
{
    if (m_host)
        m_host->GetCellComboDropRect(m_host->GetComboCell(), rect);
}

void CGridDialogCombo::OnCtrlChanged(int ctrlId, int code)
{
    if (code == CTRLCODE_EDIT_CHANGE && GetEditPart() && !GetEditPart()->changingText && m_host &&
        !m_host->IsComboCellReadOnly())
    {
        // Marked before the host is told, so a host asking GetModifiedFlag at once gets 1.
        SetModifiedFlag(true);
        m_host->OnComboCellModified();
    }
    CPDialogCombo::OnCtrlChanged(ctrlId, code);
}
