#include "online/view/select_sign_items_dlg.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "util/file/message_box.h"

CSelectARSignItemsDlg::CSelectARSignItemsDlg(std::vector<std::string> names, std::vector<bool> selected,
                                             std::vector<bool>* chosen)
    : CBaseDialog2(kTemplateId), m_names(std::move(names)), m_selected(std::move(selected)), m_chosen(chosen)
{
    m_selected.resize(m_names.size(), false);
}

void CSelectARSignItemsDlg::CreateControls()
{
    SetTitle("Välj dokument för utskrift");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Dokument som ska ingå:")), 0,
               wxLEFT | wxRIGHT | wxTOP, 10);
    wxArrayString items;
    for (const std::string& name : m_names)
        items.Add(wxString::FromUTF8(name));
    m_list = new wxCheckListBox(this, kList, wxDefaultPosition, wxSize(380, 300), items);
    for (size_t i = 0; i < m_names.size(); ++i)
        m_list->Check(static_cast<unsigned>(i), m_selected[i]);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, kOk, wxString::FromUTF8("&OK"));
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    buttons->Add(ok, 0, wxALL, 4);
    auto* cancel = new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Avbryt"));
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    buttons->Add(cancel, 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

void CSelectARSignItemsDlg::OnOK()
{
    bool any = false;
    for (size_t i = 0; i < m_names.size(); ++i)
    {
        m_selected[i] = m_list && m_list->IsChecked(static_cast<unsigned>(i));
        any = any || m_selected[i];
    }
    if (!any)
    {
        ShowInfoBox("Ange vilka dokument som ska ingå.");
        return;
    }
    if (m_chosen)
        *m_chosen = m_selected;
    EndDialog(wxID_OK);
}

bool ChooseSigningDocuments(wxWindow* parent, const std::vector<std::string>& names, std::vector<bool>& selected)
{
    std::vector<bool> chosen;
    if (CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
            return new CSelectARSignItemsDlg(names, selected, &chosen);
        }) != wxID_OK)
        return false;
    selected = chosen;
    return true;
}
