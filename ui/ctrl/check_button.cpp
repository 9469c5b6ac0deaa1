#include "ui/ctrl/check_button.h"

#include <wx/sizer.h>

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

CPCheckButton* CPCheckButton::TakeOver(wxWindow* dialog, int id)
{
    auto* old = dialog ? dynamic_cast<wxCheckBox*>(dialog->FindWindow(id)) : nullptr;
    if (old == nullptr)
        return nullptr;
    auto* box = dynamic_cast<CPCheckButton*>(old);
    if (box == nullptr)
    {
        // The new box measures its own text: a box taken over before its
        // window was laid out has no size yet, and one of 0 x 0 would be
        // kept by the layout as the new box's smallest.
        box = new CPCheckButton(old->GetParent(), id, old->GetLabel(), old->Is3State());
        box->SetMinSize(old->GetMinSize());
        if (old->GetSize().x > 0 && old->GetSize().y > 0)
            box->SetSize(old->GetRect());
        if (old->GetFont().IsOk())
            box->SetFont(old->GetFont());
        if (const wxString tip = old->GetToolTipText(); !tip.empty())
            box->SetToolTip(tip);
        box->Enable(old->IsThisEnabled());
        box->Show(old->IsShown());
        box->MoveAfterInTabOrder(old);
        if (wxSizer* sizer = old->GetContainingSizer())
            sizer->Replace(old, box, true);
        old->Destroy();
    }
    box->SetHost(dynamic_cast<IControlHost*>(dialog), id);
    return box;
}

void CPCheckButton::OnCheckBox(wxCommandEvent& event)
{
    // The native box has already stepped: the model takes that state, or
    // shows its own again when the click is refused.
    const int shown = CPCheckModel::Is3State() ? static_cast<int>(Get3StateValue()) : (GetValue() ? 1 : 0);
    if (OnClick(shown))
        event.Skip();
}

CPRadio::~CPRadio()
{
    Release();
}

bool CPRadio::SubclassGroup(wxWindow* dialog, const int* ids, const int* values)
{
    Release();
    m_dialog = dialog;
    SetHost(dynamic_cast<IControlHost*>(dialog));
    for (int i = 0; ids && ids[i] != -1; ++i)
    {
        m_ids.push_back(ids[i]);
        if (wxWindow* button = dialog->FindWindow(ids[i]))
            button->Bind(wxEVT_RADIOBUTTON, &CPRadio::OnRadio, this);
    }
    return CPRadioGroupModel::SubclassGroup(ids, values);
}

void CPRadio::Release()
{
    if (m_dialog)
        for (int id : m_ids)
            if (wxWindow* button = m_dialog->FindWindow(id))
                button->Unbind(wxEVT_RADIOBUTTON, &CPRadio::OnRadio, this);
    m_ids.clear();
}

CPRadio* CPRadio::CreateOwned(wxWindow* dialog, const std::vector<int>& ids, const std::vector<int>& values)
{
    if (dialog == nullptr || ids.empty() || values.size() != ids.size())
        return nullptr;
    for (int id : ids)
        if (dynamic_cast<wxRadioButton*>(dialog->FindWindow(id)) == nullptr)
            return nullptr;
    std::vector<int> idList = ids;
    idList.push_back(-1);
    auto* group = new CPRadio;
    group->SubclassGroup(dialog, idList.data(), values.data());
    // The group goes with its buttons, as the head button's own object would.
    wxWindow* head = dialog->FindWindow(ids.front());
    head->Bind(wxEVT_DESTROY, [group, head](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == head)
            delete group;
    });
    return group;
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
