/*
 * Joins the native combo box to the combo model in both directions. Native text and selection
 * events go to OnEditChange and OnSelChange, while the model's overrides push text, selection and
 * items back into the window. m_updating is set during most of those pushes, so that events they
 * raise are not taken for user input.
 */
#include "ui/ctrl/combo.h"

CPCombo::CPCombo(wxWindow* parent, wxWindowID id, bool editable, const wxPoint& pos, const wxSize& size)
    : wxComboBox(parent, id, wxEmptyString, pos, size, 0, nullptr, editable ? 0 : wxCB_READONLY),
      CPComboModel(editable)
{
    // A parent that is no IControlHost leaves the model without a host.
    SetHost(dynamic_cast<IControlHost*>(parent), id);
    Bind(wxEVT_TEXT, &CPCombo::OnText, this);
    Bind(wxEVT_COMBOBOX, &CPCombo::OnSelect, this);
    Bind(wxEVT_KILL_FOCUS, &CPCombo::OnKillFocus, this);
}

void CPCombo::ShowText(const std::string& text)
{
    if (!HasEditPart())
        return;
    m_updating = true;
    ChangeValue(wxString::FromUTF8(text));
    m_updating = false;
}

void CPCombo::ShowSelection(int index)
{
    m_updating = true;
    wxComboBox::SetSelection(index);
    // Selecting puts the item's own text into the edit; the library's text
    // (typed letters kept as typed) is what shows.
    if (HasEditPart())
        ChangeValue(wxString::FromUTF8(GetCurText()));
    m_updating = false;
}

// A `to` of -1 means the end of the text: from 3 in a five-letter text selects the last two
// letters.
void CPCombo::SelectEditText(int from, int to)
{
    wxComboBox::SetSelection(from, to == -1 ? static_cast<long>(wxComboBox::GetLastPosition()) : to);
}

void CPCombo::OnItemsChanged()
{
    // The list is rebuilt in model order, because OnSelect passes the native index on as the
    // model's index.
    m_updating = true;
    wxComboBox::Clear();
    for (int i = 0; i < CPComboModel::GetCount(); ++i)
        wxComboBox::Append(wxString::FromUTF8(GetItemText(i)));
    if (GetCurSel() >= 0)
        wxComboBox::SetSelection(GetCurSel());
    m_updating = false;
}

void CPCombo::OnText(wxCommandEvent& event)
{
    if (m_updating || !HasEditPart())
        return;
    OnEditChange(GetValue().utf8_string());
    event.Skip();
}

void CPCombo::OnSelect(wxCommandEvent& event)
{
    if (m_updating)
        return;
    OnSelChange(event.GetSelection());
    event.Skip();
}

void CPCombo::OnKillFocus(wxFocusEvent& event)
{
    // Leaving the combo ends one input step.
    if (auto* host = dynamic_cast<IControlHost*>(GetParent()))
    {
        host->OnCtrlLostFocus(GetId(), 4);
        host->OnCtrlInputDone(GetId(), 4);
    }
    // The native control needs the focus event too.
    event.Skip();
}
