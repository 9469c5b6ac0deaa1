/*
 * Lets the user pick a closing to send and whether it goes to a file or by e-mail. In stand-alone
 * mode the company combo's key decides which folder is searched for closings; otherwise it is the
 * company folder given at construction. FillClosings keeps the list box and m_closings in the same
 * order, so a row number is an index into both. OnOK packs the selection into a choice and copies
 * it to the caller's answer before the dialog ends.
 */
#include "app/guide/send_closing_dlg.h"

#include "app/guide/model/guide_texts.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "util/value/str_fields.h"
#include "util/value/res_string.h"
#include "util/file/path.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString W(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString T(int id)
{
    return W(LoadResString(id));
}

} // namespace

CSkickaTamrellDlg::CSkickaTamrellDlg(bool standAlone, std::string dataFolder, std::string companyFolder)
    : CBaseDialog2(standAlone ? 207 : 213), m_standAlone(standAlone), m_dataFolder(std::move(dataFolder)),
      m_companyFolder(std::move(companyFolder))
{
    // Only the data folder is completed with a slash; the company folder is used as it was given.
    AddTrailingSlash(m_dataFolder);
}

void CSkickaTamrellDlg::SetLastOpened(std::string company, std::string closing)
{
    m_lastCompany = std::move(company);
    m_lastClosing = std::move(closing);
}

std::string CSkickaTamrellDlg::Field(const std::string& list, int index)
{
    std::string field = GetDelimitedField(list, index);
    // The scan keeps an empty name or form as the blank separator.
    return field == " " ? std::string() : field;
}

void CSkickaTamrellDlg::CreateControls()
{
    SetTitle(LoadResString(guide_texts::kSendCaption));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // wxRB_GROUP on the first button starts the group that the second one joins, so setting one
    // clears the other. ChooseEmail relies on this.
    m_toFile = new wxRadioButton(this, kToFile, T(guide_texts::kSendToFile), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_byEmail = new wxRadioButton(this, kByEmail, T(guide_texts::kSendByEmail));
    m_toFile->SetValue(true);
    sizer->Add(m_toFile, 0, wxALL, 4);
    sizer->Add(m_byEmail, 0, wxALL, 4);
    if (m_standAlone)
    {
        sizer->Add(new wxStaticText(this, wxID_ANY, T(guide_texts::kSendChooseCompany)), 0, wxLEFT | wxTOP, 6);
        m_company = new CPDialogCombo();
        m_company->CreateCombo(this, kCompanyCombo, wxDefaultPosition, wxSize(380, 24), nullptr);
        // The separator must match the blank that Field tests for; with another one, empty names
        // would not be turned back into empty strings.
        m_companies = ScanCompanyFolder(m_dataFolder, ' ');
        sizer->Add(m_company, 0, wxEXPAND | wxALL, 4);
    }
    sizer->Add(new wxStaticText(this, wxID_ANY, T(guide_texts::kSendClosingList)), 0, wxLEFT | wxTOP, 6);
    m_list = new wxListBox(this, kClosingList, wxDefaultPosition, wxSize(380, 160));
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 4);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        UpdateSendButton();
        // Skip lets the event go on to further handlers after the button has been updated.
        event.Skip();
    });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_send = new wxButton(this, kSendButton, W(m_standAlone ? "S&kicka" : "Skicka"));
    m_send->SetDefault();
    m_send->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    buttons->Add(m_send, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    auto* help = new wxButton(this, kHelpButton, W("&Hjälp"));
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); });
    buttons->Add(help, 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
    // The company opened last, with its closing, when they are still there.
    const int last = m_company && !m_lastCompany.empty()
                         ? FindFieldIndex(m_companies.folders, m_lastCompany, '\t', true)
                         : -1;
    // Without a combo the index is -1, so client-manager mode takes the second branch.
    // SelectCompany fills the closings itself, so one search is enough on either path.
    if (last >= 0)
        SelectCompany(last);
    else
        FillClosings();
    // Runs after the fill, which selects row 0: the closing opened last replaces that default, and
    // when it is gone row 0 stays selected.
    for (size_t i = 0; i < m_closings.size(); ++i)
    {
        if (!m_lastClosing.empty() && m_closings[i] == m_lastClosing)
            SelectClosing(static_cast<int>(i));
    }
}

// Turns the combo's key into an index into the scanned company fields; without a combo the answer
// is -1.
int CSkickaTamrellDlg::ChosenCompany() const
{
    return m_company ? CompanyIndexOfKey(m_company->GetItemKey(), m_companies.Count()) : -1;
}

void CSkickaTamrellDlg::FillComboList(int comboId, CPComboDialogList* list, const std::string& filter,
                                      bool notTyping)
{
    if (comboId == kCompanyCombo)
        FillFilteredCompanyList(list, filter, m_companies.folders, m_companies.names, notTyping);
    else
        list->ResetContent();
}

std::string CSkickaTamrellDlg::GetComboColumnTitles(int comboId)
{
    return comboId == kCompanyCombo ? std::string("Namn\tOrgnr") : std::string();
}

std::string CSkickaTamrellDlg::FormatComboItemText(int comboId, const std::string& itemText)
{
    if (comboId != kCompanyCombo)
        return IComboHooks::FormatComboItemText(comboId, itemText);
    return CompanyChoiceText(itemText);
}

void CSkickaTamrellDlg::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog2::OnCtrlChanged(ctrlId, code);
    // Another company refills the closings; the same one again does not.
    const int company = ctrlId == kCompanyCombo ? ChosenCompany() : -1;
    // FillClosings stores the company it searched in m_current. A key that names no company gives
    // -1 and leaves the shown closings as they are.
    if (company >= 0 && company != m_current)
        FillClosings();
}

// Searches again and rebuilds the list. Stand-alone with no company chosen gives an empty list,
// which also disables the send button.
void CSkickaTamrellDlg::FillClosings()
{
    if (m_standAlone)
    {
        m_current = ChosenCompany();
        m_closings = m_current < 0 ? std::vector<std::string>{}
                                   : SearchClosingFolders(m_dataFolder, Field(m_companies.folders, m_current), true);
    }
    else
    {
        m_closings = SearchClosingFolders(m_companyFolder, {}, false);
    }
    // The list box is null until CreateControls has made it; m_closings is already up to date by
    // then.
    if (!m_list)
        return;
    m_list->Clear();
    // Appended in the order of m_closings, because OnOK uses the selected row as an index into
    // that vector.
    for (const std::string& closing : m_closings)
        m_list->Append(W(closing));
    if (!m_closings.empty())
        m_list->SetSelection(0);
    // SetSelection sends no event, so the button has to be updated by hand.
    UpdateSendButton();
}

void CSkickaTamrellDlg::UpdateSendButton()
{
    // Sending needs a chosen closing.
    if (m_send)
        m_send->Enable(m_list && m_list->GetSelection() != wxNOT_FOUND);
}

// Chooses a company from code; an index outside the scan is ignored. The key must be set before
// FillClosings, which reads it back through ChosenCompany.
void CSkickaTamrellDlg::SelectCompany(int index)
{
    if (m_company && index >= 0 && index < m_companies.Count())
    {
        m_company->SetItemKey(index);
        m_company->SetText(FormatComboItemText(kCompanyCombo, Field(m_companies.names, index) + '\t' +
                                                                  Field(m_companies.folders, index)));
        FillClosings();
    }
}

void CSkickaTamrellDlg::SelectClosing(int index)
{
    if (m_list && index >= 0 && index < static_cast<int>(m_list->GetCount()))
        m_list->SetSelection(index);
    UpdateSendButton();
}

void CSkickaTamrellDlg::ChooseEmail(bool email)
{
    (email ? m_byEmail : m_toFile)->SetValue(true);
}

void CSkickaTamrellDlg::OnOK()
{
    const int closing = m_list ? m_list->GetSelection() : wxNOT_FOUND;
    // The second test keeps the index inside m_closings; with nothing chosen the dialog simply
    // stays open.
    if (closing == wxNOT_FOUND || closing >= static_cast<int>(m_closings.size()))
        return;
    // Starts from a fresh choice, so in client-manager mode the company fields keep their
    // defaults.
    m_choice = SSendChoice{};
    m_choice.closing = m_closings[static_cast<size_t>(closing)];
    m_choice.sendEmail = m_byEmail->GetValue();
    if (m_standAlone && m_company && ChosenCompany() >= 0)
    {
        const int company = ChosenCompany();
        m_choice.orgNo = Field(m_companies.folders, company);
        m_choice.name = Field(m_companies.names, company);
        m_choice.companyType = Field(m_companies.forms, company);
    }
    if (m_answer)
        *m_answer = m_choice;
    EndDialog(wxID_OK);
}

// `choice` is written only when the dialog ended with OK; after a cancel the caller's old value is
// untouched. The lambda may capture by reference because the locals live until the modal run
// returns.
bool RunSendClosingDialog(wxWindow* parent, bool standAlone, const std::string& dataFolder,
                          const std::string& companyFolder, SSendChoice& choice, const std::string& lastCompany,
                          const std::string& lastClosing)
{
    SSendChoice answer;
    const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        auto* dialog = new CSkickaTamrellDlg(standAlone, dataFolder, companyFolder);
        dialog->SetAnswerTarget(&answer);
        dialog->SetLastOpened(lastCompany, lastClosing);
        return dialog;
    });
    if (code != wxID_OK)
        return false;
    choice = answer;
    return true;
}
