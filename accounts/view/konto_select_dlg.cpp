/*
 * Keeps a number field, a name field and an account list in step through one selection model. Each
 * edit or list click goes to the model first, and ShowModel then writes the model's state back
 * into the controls and enables the confirm button. Confirming ends the dialog and copies the
 * number out; creating an account opens a nested dialog, after which the model is filled again
 * from the store.
 */
#include "accounts/view/konto_select_dlg.h"

#include <cstdlib>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/konto_hanterare.h"
#include "ui/dialog/modal_container_dlg.h"
#include "accounts/view/konto_skapa_dlg.h"

namespace
{
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}
}

CKontoSelectDlg::CKontoSelectDlg(CKontoHanterare& store, bool canCreate, bool readOnly, int companyType)
    : CBaseDialog(canCreate ? kCreateTemplateId : kChooseTemplateId), m_store(store), m_companyType(companyType),
      m_canCreate(canCreate), m_readOnly(readOnly)
{
    m_model.SetReadOnly(readOnly);
    m_model.FillFromStore(store);
    SetSizable(true);
}

void CKontoSelectDlg::CreateControls()
{
    const bool canCreate = m_canCreate;
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, W("Välj konto")), 0, wxLEFT | wxTOP, 8);
    auto* fields = new wxFlexGridSizer(2, 6, 8);
    fields->AddGrowableCol(1);
    m_number = new wxTextCtrl(this, kIdNumber);
    m_name = new wxTextCtrl(this, kIdName);
    fields->Add(new wxStaticText(this, wxID_ANY, W("&Konto")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_number, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, W("&Benämning")), 0, wxALIGN_CENTER_VERTICAL);
    fields->Add(m_name, 1, wxEXPAND);
    outer->Add(fields, 0, wxEXPAND | wxALL, 8);
    m_list = new wxListBox(this, kIdList);
    outer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (canCreate)
        buttons->Add(new wxButton(this, kIdCreate, W("&Skapa ...")), 0);
    buttons->AddStretchSpacer();
    m_confirm = new wxButton(this, kIdConfirm, W(canCreate ? "&Överför" : "&OK"));
    buttons->Add(m_confirm, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    outer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
    SetMinSize(wxSize(460, 480));

    // The preset passes through the model as if typed, and ShowModel then puts it in the field.
    // This comes after the confirm button is made, since ShowModel touches every control.
    m_model.TypeNumber(m_preset);
    ShowModel();
    m_number->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_model.TypeNumber(m_number->GetValue().utf8_string());
        ShowModel();
    });
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        m_model.TypeName(m_name->GetValue().utf8_string());
        ShowModel();
    });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        m_model.ChooseLine(m_list->GetSelection());
        ShowModel();
    });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdConfirm);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CreateAccount(); }, kIdCreate);
}

void CKontoSelectDlg::OnOK()
{
    // A double click gets here without the confirm button, so its enabled state is no protection
    // and the conditions are tested again.
    if (!m_readOnly && m_model.CanConfirm() && IsModal())
        EndDialog(wxID_OK);
}

void CKontoSelectDlg::EndDialog(int code)
{
    // The number is written before the base class ends the dialog; any other end code leaves the
    // caller's variable untouched.
    if (code == wxID_OK && m_chosen)
        *m_chosen = GetSelectedNumber();
    CBaseDialog::EndDialog(code);
}

void CKontoSelectDlg::ShowModel()
{
    // Only the number of lines is compared, so code that may change the lines but not their count
    // must clear the list first, as CreateAccount does.
    if (m_list->GetCount() != m_model.GetLines().size())
    {
        m_list->Clear();
        for (const std::string& line : m_model.GetLines())
            m_list->Append(W(line));
    }
    if (m_model.GetSelected() >= 0)
        m_list->SetSelection(m_model.GetSelected());
    else if (m_list->GetSelection() != wxNOT_FOUND)
        m_list->Deselect(m_list->GetSelection());
    // ChangeValue sends no text event, so the handlers do not call back into here; skipping equal
    // text leaves the caret where the user is typing.
    if (m_number->GetValue().utf8_string() != m_model.GetNumberText())
        m_number->ChangeValue(W(m_model.GetNumberText()));
    if (m_name->GetValue().utf8_string() != m_model.GetNameText())
        m_name->ChangeValue(W(m_model.GetNameText()));
    m_confirm->Enable(m_model.CanConfirm());
}

int CKontoSelectDlg::GetSelectedNumber() const
{
    return static_cast<int>(std::strtol(m_model.GetNumberText().c_str(), nullptr, 10));
}

void CKontoSelectDlg::CreateAccount()
{
    if (m_readOnly)
        return;
    // A typed number is passed on only when no line is selected: 1935 without a selected line
    // presets 1935, with one it presets nothing.
    const int preset = m_model.GetSelected() < 0 ? GetSelectedNumber() : 0;
    CKontoSkapaRun shown(this, m_store, nullptr, preset, m_companyType);
    CKontoSkapaDlg* dialog = shown.Get();
    if (!dialog)
        return ;
    if (preset != 0)
        dialog->SetChanged();
    if (shown.ShowModal() != wxID_OK || dialog->GetSavedNumber() == 0)
        return;
    // The store now holds the new account, so the model is refilled before its number is typed in.
    m_model.FillFromStore(m_store);
    m_list->Clear();
    m_model.TypeNumber(std::to_string(dialog->GetSavedNumber()));
    ShowModel();
}
