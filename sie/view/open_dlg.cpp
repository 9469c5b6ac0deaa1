/*
 * Two modal dialogs let the user pick a closing: COpenDlg among those of one known company,
 * CFOpenDlg by data folder, company and closing. In CFOpenDlg `m_current` is the company's index
 * in both scanned lists, or -1 for none, and the closings shown follow from it. Rescan resets this
 * state for a data folder; after that ChooseCompany and OnCtrlChanged move it. The Open button
 * follows the list's selection, and RunOpen stores the chosen folder before FinishSieDialog ends
 * the dialog.
 */
#include "sie/view/open_dlg.h"

#include <functional>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "closing/settings/app_settings.h"
#include "sie/view/sie_dialog_runner.h"
#include "sie/view/sie_file_choice.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"
#include "util/value/format.h"
#include "util/value/str_fields.h"
#include "util/file/path.h"

namespace
{
std::string WithSlash(std::string folder)
{
    AddTrailingSlash(folder);
    return folder;
}

// Builds the button column for both dialogs. Only the workflow button is bound here; Open, New and
// Help are bound by each dialog itself, as their actions differ.
wxSizer* MakeButtons(wxWindow* parent, const char* newLabel)
{
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* open = new wxButton(parent, kOpenIdOpen, SieW("&Öppna"));
    open->SetDefault();
    buttons->Add(open, 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(parent, kOpenIdNew, SieW(newLabel)), 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(parent, wxID_CANCEL, SieW("Avbryt")), 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(parent, kOpenIdWorkflow, SieW("&Arbetsgång")), 0, wxEXPAND | wxBOTTOM, 6);
    buttons->Add(new wxButton(parent, kOpenIdHelp, SieW("&Hjälp")), 0, wxEXPAND);
    // The workflow topic of the program's help; the dialog stays open.
    parent->Bind(wxEVT_BUTTON, [](wxCommandEvent&) { OpenHelpTopic(std::string(), "98591"); }, kOpenIdWorkflow);
    return buttons;
}
} // namespace

// ---- COpenDlg ---------------------------------------------------------------------------

COpenDlg::COpenDlg(std::string companyFolder, std::string companyName)
    : CBaseDialog(kTemplateId), m_companyFolder(std::move(companyFolder)), m_companyName(std::move(companyName))
{
    // The list of closings grows with the window.
    SetSizable(true);
}

void COpenDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, SieW("Larnex Tamrell - Öppna")));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, kOpenIdLabel, SieW(FormatArgs("&Tamrell tillhörande %s", m_companyName))), 0,
              wxBOTTOM, 4);
    m_list = new wxListBox(this, kOpenIdClosings, wxDefaultPosition, FromDIP(wxSize(320, 220)));
    for (const std::string& name : ListClosingFolders(m_companyFolder))
        m_list->Append(SieW(name));
    left->Add(m_list, 1, wxEXPAND);
    row->Add(left, 1, wxALL | wxEXPAND, 10);
    row->Add(MakeButtons(this, "Skapa &nytt ..."), 0, wxALL, 10);
    outer->Add(row, 1, wxEXPAND);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    // Nothing is selected in a freshly filled list, so Open starts disabled and the selection
    // handler below enables it.
    EnableCtrl(kOpenIdOpen, false);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { EnableCtrl(kOpenIdOpen, m_list->GetSelection() >= 0); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RunOpen(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOpen(); }, kOpenIdOpen);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FinishSieDialog(*this, kOpenIdNew); }, kOpenIdNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kOpenIdHelp);
}

void COpenDlg::RunOpen()
{
    // A double click calls this without the Open button, so the button's disabled state is no
    // guard and a missing selection (-1) is caught here.
    const int selected = m_list->GetSelection();
    if (selected < 0)
        return;
    // The member changes meaning here: it came in as the company's folder and goes out as the
    // chosen closing's. A second run would join a closing onto a closing.
    m_companyFolder = JoinClosingFolder(m_companyFolder, SieU(m_list->GetString(static_cast<unsigned>(selected))));
    FinishSieDialog(*this, wxID_OK);
}

// ---- CFOpenDlg ---------------------------------------------------------------------------

CFOpenDlg::CFOpenDlg(std::string dataFolder, std::string signature, std::string lastCompany, std::string lastClosing)
    : CBaseDialog(kTemplateId), m_dataFolder(WithSlash(std::move(dataFolder))), m_startSignature(std::move(signature)),
      m_lastCompany(std::move(lastCompany)), m_lastClosing(std::move(lastClosing))
{
    // The list of closings grows with the window.
    SetSizable(true);
    if (m_dataFolder.empty())
        m_dataFolder = WithSlash(CAppSettings::Get().GetCompanyFolder());
    // ValidateSignature calls this once the signature passes, so a folder that was merely browsed
    // to is not written to the settings.
    m_saver = [](const std::string& folder) { CAppSettings::Get().SetDataFilesFolder(folder); };
}

void CFOpenDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    // The caption; the modal container shows it as its own.
    outer->Add(new wxStaticText(this, CModalContainerDlg::kTitleTextId, SieW("Larnex Tamrell - Öppna")));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    // The label keeps its width when its text changes: the text is cut to it.
    auto* dataLabel = new wxStaticText(this, kOpenIdDataFolder, wxEmptyString, wxDefaultPosition,
                                       FromDIP(wxSize(300, -1)), wxST_NO_AUTORESIZE);
    folderRow->Add(dataLabel, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    folderRow->Add(new wxButton(this, kOpenIdBrowse, SieW("Blä&ddra...")), 0);
    left->Add(folderRow, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(new wxStaticText(this, 2893, SieW("&Signatur:")), 0);
    m_signature = new wxTextCtrl(this, kOpenIdSignature, SieW(m_startSignature), wxDefaultPosition,
                                 FromDIP(wxSize(120, -1)));
    // No length limit on the edit: padded blanks must fit, and the check on
    // Open refuses more than ten characters after trimming.
    left->Add(m_signature, 0, wxBOTTOM, 8);
    left->Add(new wxStaticText(this, 2894, SieW("&Välj företag")), 0);
    m_companyBox = new CPDialogCombo();
    m_companyBox->CreateCombo(this, kOpenIdCompany, wxDefaultPosition, FromDIP(wxSize(360, 24)), nullptr);
    left->Add(m_companyBox, 0, wxEXPAND | wxBOTTOM, 8);
    left->Add(new wxStaticText(this, kOpenIdLabel, SieW("&Tamrell ")), 0, wxBOTTOM, 4);
    m_list = new wxListBox(this, kOpenIdClosings, wxDefaultPosition, FromDIP(wxSize(360, 200)));
    left->Add(m_list, 1, wxEXPAND);
    row->Add(left, 1, wxALL | wxEXPAND, 10);
    row->Add(MakeButtons(this, "&Nytt tamrell/företag ..."), 0, wxALL, 10);
    outer->Add(row, 1, wxEXPAND);
    SetSizer(outer);
    SetMinSize(outer->GetMinSize());
    m_dataLabel.Attach(this);

    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateOpen(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { RunOpen(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunOpen(); }, kOpenIdOpen);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunNew(); }, kOpenIdNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunBrowse(); }, kOpenIdBrowse);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); }, kOpenIdHelp);
}

bool CFOpenDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    Rescan();
    return done;
}

std::string CFOpenDlg::GetSignature() const
{
    return SieU(m_signature->GetValue());
}

std::string CFOpenDlg::GetCurrentCompanyFolderName() const
{
    return m_current >= 0 ? GetDelimitedField(m_companies.folders, m_current) : std::string();
}

std::string CFOpenDlg::GetCurrentCompanyName() const
{
    if (m_current < 0)
        return {};
    const std::string name = GetDelimitedField(m_companies.names, m_current);
    // The scan keeps an empty name as the blank separator.
    return name == " " ? std::string() : name;
}

// Starts over for the current `m_dataFolder`: scans it, clears the choice, then tries to restore
// the company and closing the dialog was given. Runs when the dialog opens and after a folder is
// picked.
void CFOpenDlg::Rescan()
{
    m_dataLabel.SetText("Datakatalog:" + m_dataFolder);
    m_companies = ScanCompanyFolder(m_dataFolder, ' ');
    // Must be reset before ChooseCompany, which refills the closings only when the index differs.
    // If company 0 was chosen in the old folder and is chosen again in the new one, the old
    // folder's closings would otherwise stay listed.
    m_current = -1;
    m_companyBox->SetItemKey(std::string());
    m_companyBox->SetText(std::string());
    // The company is sought by its folder name. When it is not found, FillClosings runs with
    // `m_current` at -1 and just empties the list.
    const int last = m_lastCompany.empty() ? -1 : FindFieldIndex(m_companies.folders, m_lastCompany, '\t', true);
    if (last >= 0)
        ChooseCompany(last);
    else
        FillClosings();
    const int closing = m_list->FindString(SieW(m_lastClosing), true);
    if (!m_lastClosing.empty() && closing != wxNOT_FOUND)
        m_list->SetSelection(closing);
    // SetSelection sends no list event, so the button has to be brought in line by hand. With a
    // closing preselected the focus then goes straight to Open.
    UpdateOpen();
    if (m_list->GetSelection() >= 0)
        GotoCtrl(kOpenIdOpen);
}

int CFOpenDlg::ChosenCompany() const
{
    return CompanyIndexOfKey(m_companyBox->GetItemKey(), GetCompanyCount());
}

void CFOpenDlg::FillComboList(int comboId, CPComboDialogList* list, const std::string& filter, bool notTyping)
{
    if (comboId == kOpenIdCompany)
    {
        // While the user types, this call has already selected the first match, so `m_current`
        // must not override it below.
        FillFilteredCompanyList(list, filter, m_companies.folders, m_companies.names, notTyping);
        // Opened on the chosen company (not typed over): its row comes selected.
        if (notTyping && m_current >= 0)
            list->SelectByKey(m_current);
    }
    else
        IComboHooks::FillComboList(comboId, list, filter, notTyping);
}

std::string CFOpenDlg::GetComboColumnTitles(int comboId)
{
    return comboId == kOpenIdCompany ? std::string("Namn\tOrgnr") : std::string();
}

std::string CFOpenDlg::FormatComboItemText(int comboId, const std::string& itemText)
{
    return comboId == kOpenIdCompany ? CompanyChoiceText(itemText)
                                     : IComboHooks::FormatComboItemText(comboId, itemText);
}

void CFOpenDlg::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog::OnCtrlChanged(ctrlId, code);
    // A picked company refills the closings when it is another one.
    const int company = ctrlId == kOpenIdCompany ? ChosenCompany() : -1;
    // A key that names no company gives -1 and leaves the choice and its closings alone. Picking
    // the same company again is ignored too, which keeps the selected closing.
    if (company >= 0 && company != m_current)
    {
        // Set first, as FillClosings reads it. The refilled list has no selection, so UpdateOpen
        // then disables Open until a closing is picked.
        m_current = company;
        FillClosings();
        UpdateOpen();
    }
}

void CFOpenDlg::FillClosings()
{
    m_list->Clear();
    if (m_current < 0)
        return;
    // `true` joins the company's folder name to the data folder, so "acme" under "/data/" is
    // searched as "/data/acme/".
    for (const std::string& name : SearchClosingFolders(m_dataFolder, GetCurrentCompanyFolderName(), true))
        m_list->Append(SieW(name));
}

void CFOpenDlg::UpdateOpen()
{
    EnableCtrl(kOpenIdOpen, m_list->GetSelection() >= 0);
}

void CFOpenDlg::ChooseCompany(int index)
{
    if (index < 0 || index >= GetCompanyCount())
        return;
    m_companyBox->SetItemKey(index);
    m_companyBox->SetText(CompanyChoiceText(GetDelimitedField(m_companies.names, index) + '\t' +
                                            GetDelimitedField(m_companies.folders, index)));
    if (index != m_current)
    {
        m_current = index;
        FillClosings();
    }
    UpdateOpen();
}

bool CFOpenDlg::ValidateSignature()
{
    std::string signature = GetSignature();
    const std::string message = CheckSignature(signature);
    // The checked text goes back into the field, so the user sees what was judged. ChangeValue
    // sends no text event, as SetValue would.
    m_signature->ChangeValue(SieW(signature));
    if (!message.empty())
    {
        PMessageBoxWarning(message, std::string("OK"));
        m_signature->SetFocus();
        return false;
    }
    // The data folder is stored even if the dialog then stays open because no closing is selected.
    // An empty function would throw when called, hence the test.
    if (m_saver)
        m_saver(m_dataFolder);
    return true;
}

void CFOpenDlg::RunOpen()
{
    if (!ValidateSignature())
        return;
    const int selected = m_list->GetSelection();
    if (selected < 0 || m_current < 0)
        return;
    // Three results that build on each other: company "acme" and closing "2024.1" give the folder
    // name "acme", that folder under the data folder, and "2024.1" under that one.
    m_chosenFolderName = GetCurrentCompanyFolderName();
    m_companyFolder = JoinClosingFolder(m_dataFolder, m_chosenFolderName);
    m_closingFolder = JoinClosingFolder(m_companyFolder, SieU(m_list->GetString(static_cast<unsigned>(selected))));
    FinishSieDialog(*this, wxID_OK);
}

// Needs no chosen company or closing, so it also works in an empty data folder. The folder members
// that RunOpen sets are left untouched.
void CFOpenDlg::RunNew()
{
    if (ValidateSignature())
        FinishSieDialog(*this, kOpenIdNew);
}

void CFOpenDlg::RunBrowse()
{
    CMySelectFolderDialog picker("Välj företagsmapp", m_dataFolder);
    if (picker.DoModal() != wxID_OK)
        return;
    // The typed signature stays as it is, while the last company and closing are sought again in
    // the new folder. Cancelling the picker has returned before this and keeps the old folder and
    // lists.
    m_dataFolder = StepUpToDataFolder(picker.GetFolder());
    Rescan();
}
