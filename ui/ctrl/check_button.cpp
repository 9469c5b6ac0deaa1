#include "ui/ctrl/check_button.h"

CPCheckButton::CPCheckButton(wxWindow* parent, wxWindowID id, const wxString& label, bool threeState,
                             const wxPoint& pos, const wxSize& size)
    : wxCheckBox(parent, id, label, pos, size, threeState ? wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER : 0)
{
    SetThreeState(threeState);
    SetHost(dynamic_cast<IControlHost*>(parent), id);
    Bind(wxEVT_CHECKBOX, &CPCheckButton::OnCheckBox, this);
}

void CPCheckButton::ShowCheck(int state)
{
    if (CPCheckModel::Is3State())
        Set3StateValue(state == 2 ? wxCHK_UNDETERMINED : state == 1 ? wxCHK_CHECKED : wxCHK_UNCHECKED);
    else
        SetValue(state != 0);
}

void CPCheckButton::OnCheckBox(wxCommandEvent& event)
{
    // The native box has already stepped; the model decides and shows the state.
    if (OnClick())
        event.Skip();
}

bool CPRadio::SubclassGroup(wxWindow* dialog, const int* ids, const int* values)
{
    m_dialog = dialog;
    SetHost(dynamic_cast<IControlHost*>(dialog));
    for (int i = 0; ids && ids[i] != -1; ++i)
        if (wxWindow* button = dialog->FindWindow(ids[i]))
            button->Bind(wxEVT_RADIOBUTTON, &CPRadio::OnRadio, this);
    return CPRadioGroupModel::SubclassGroup(ids, values);
}

void CPRadio::ShowChecked(int id, bool checked)
{
    if (!m_dialog)
        return;
    if (auto* button = dynamic_cast<wxRadioButton*>(m_dialog->FindWindow(id)))
        button->SetValue(checked);
}

void CPRadio::OnRadio(wxCommandEvent& event)
{
    if (!OnClick(event.GetId()))
    {
        // Refused or unchanged: the checked button stays the model's.
        for (int i = 0; i < GetCount(); ++i)
            ShowChecked(GetIdAt(i), GetIdAt(i) == GetCheckedId());
        return;
    }
    event.Skip();
}
