/*
 * Lets the user pick the companies of a backup, holding the selection both in the model's flags
 * and in the list box's highlighting. The buttons change the model and then copy it to the list,
 * while a click in the list is copied back into the model; both ways end by updating the OK
 * button. Accept turns the model's selection into the key text, which ChooseBackupCompanies hands
 * to its caller. InstallBackupCompanyDialog registers that function as the chooser for backup
 * environments.
 */
#include "app/backup/backup_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/backup/app_backup_texts.h"
#include "app/backup/backup_environment.h"
#include "app/backup/backup_paths.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

using namespace app_backup_texts;

namespace
{
wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
}

// keysOut is kept as a bare pointer and written in Accept, so its target must live until the
// dialog has closed.
CBackupDlg::CBackupDlg(std::string dataFolder, std::string promptFolder, std::string* keysOut)
    : CBaseDialog(kTemplateId), m_dataFolder(std::move(dataFolder)), m_promptFolder(std::move(promptFolder)),
      m_keysOut(keysOut)
{
}

void CBackupDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, Text(kDialogCaption));
    auto* top = new wxBoxSizer(wxVERTICAL);
    const std::string prompt = FormatResPrintf(kDialogPrompt, m_promptFolder.c_str());
    top->Add(new wxStaticText(this, kIdPrompt, wxString::FromUTF8(prompt)), 0, wxALL | wxEXPAND, 10);

    auto* group = new wxStaticBoxSizer(new wxStaticBox(this, kIdGroup, Text(kGroupCaption)), wxVERTICAL);
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, Text(kListLabel)), 0, wxALL, 4);
    m_list = new wxListBox(group->GetStaticBox(), kIdList, wxDefaultPosition, wxSize(300, 230), 0, nullptr,
                           wxLB_MULTIPLE | wxLB_ALWAYS_SB);
    group->Add(m_list, 1, wxALL | wxEXPAND, 4);
    auto* mark = new wxStaticBoxSizer(new wxStaticBox(group->GetStaticBox(), wxID_ANY, Text(kMarkGroup)),
                                      wxHORIZONTAL);
    auto* all = new wxButton(mark->GetStaticBox(), kIdSelectAll, Text(kSelectAll));
    auto* none = new wxButton(mark->GetStaticBox(), kIdSelectNone, Text(kSelectNone));
    auto* current = new wxButton(mark->GetStaticBox(), kIdCurrent, Text(kCurrentCompany));
    mark->Add(all, 0, wxALL, 4);
    mark->Add(none, 0, wxALL, 4);
    mark->Add(current, 0, wxALL, 4);
    // The current company is chosen at the start; the button itself is not offered.
    current->Hide();
    current->Disable();
    group->Add(mark, 0, wxALL | wxEXPAND, 4);
    top->Add(group, 1, wxLEFT | wxRIGHT | wxEXPAND, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_ok = new wxButton(this, kIdOk, Text(kOk));
    buttons->Add(m_ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(kCancel)), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_HELP, Text(kHelp)), 0, wxALL, 4);
    top->Add(buttons, 0, wxALL | wxEXPAND, 6);
    SetSizerAndFit(top);
    m_ok->SetDefault();

    // Button events travel up the parent windows, so binding by id on the dialog also catches the
    // buttons nested in the two static boxes.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(); }, kIdSelectAll);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectNone(); }, kIdSelectNone);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectCurrentCompany(); }, kIdCurrent);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); }, kIdOk);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        TakeListSelection();
        UpdateOkState();
    });

    // A list row is used directly as a model row, so the rows are appended in the model's sorted
    // order and the list box must not sort by itself.
    m_model.Fill(m_dataFolder);
    for (const CBackupDlgModel::CEntry& entry : m_model.Entries())
        m_list->Append(wxString::FromUTF8(entry.name));
    // This needs the filled list and the OK button, so it comes last. If the last opened company
    // is not listed, no row is selected and OK starts disabled.
    SelectCurrentCompany();
}

void CBackupDlg::SelectAll()
{
    m_model.SelectAll();
    ShowModelSelection();
}

void CBackupDlg::SelectNone()
{
    m_model.SelectNone();
    ShowModelSelection();
}

void CBackupDlg::SelectCurrentCompany()
{
    std::string company;
    std::string closing;
    GetLastOpenedCompanyAndClosing(company, closing);
    m_model.SelectCompany(company);
    ShowModelSelection();
}

void CBackupDlg::Accept()
{
    TakeListSelection();
    // Accept is public and can run without the button, so the check is repeated here. With no row
    // selected, MakeSelectedKeys would give the empty text, which stands for every company.
    if (!m_model.IsOkEnabled())
        return;
    m_model.selectedKeys = m_model.MakeSelectedKeys();
    if (m_keysOut)
        *m_keysOut = m_model.selectedKeys;
    EndModal(wxID_OK);
}

void CBackupDlg::ShowModelSelection()
{
    // In a multiple-selection list SetSelection adds a row and leaves the others highlighted, so
    // unselected rows are cleared one by one. Neither call sends a selection event, so this does
    // not run back into TakeListSelection.
    for (unsigned row = 0; row < m_list->GetCount(); ++row)
    {
        if (m_model.IsSelected(row))
            m_list->SetSelection(static_cast<int>(row));
        else
            m_list->Deselect(static_cast<int>(row));
    }
    UpdateOkState();
}

void CBackupDlg::TakeListSelection()
{
    for (unsigned row = 0; row < m_list->GetCount(); ++row)
        m_model.SetSelected(row, m_list->IsSelected(static_cast<int>(row)));
}

void CBackupDlg::UpdateOkState()
{
    m_ok->Enable(m_model.IsOkEnabled());
}

bool ChooseBackupCompanies(wxWindow* parent, const std::string& dataFolder, const std::string& promptFolder,
                           std::string& keys)
{
    // The answer lands in a local first, so a cancelled dialog leaves the caller's keys as they
    // were.
    std::string chosen;
    if (CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* { return new CBackupDlg(dataFolder, promptFolder, &chosen); }) !=
        wxID_OK)
        return false;
    keys = chosen;
    return true;
}

void InstallBackupCompanyDialog()
{
    SetBackupCompanyChooser([](const std::string& dataFolder, std::string& keys) {
        return ChooseBackupCompanies(nullptr, dataFolder, dataFolder, keys);
    });
}
