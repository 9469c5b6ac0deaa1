#include "app/guide/send_closing_dlg.h"

#include "app/guide/model/guide_texts.h"
#include "util/value/res_string.h"

#include <wx/button.h>
#include <wx/choice.h>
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
    if (!m_dataFolder.empty() && m_dataFolder.back() != '/')
        m_dataFolder += '/';
}

std::string CSkickaTamrellDlg::Field(const std::string& list, int index)
{
    size_t start = 0;
    for (int i = 0; i < index; ++i)
    {
        start = list.find('\t', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = list.find('\t', start);
    std::string field = list.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty name or form is kept as the separator itself.
    return field == "\t" ? std::string() : field;
}

void CSkickaTamrellDlg::CreateControls()
{
    SetTitle(LoadResString(guide_texts::kSendCaption));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_toFile = new wxRadioButton(this, kToFile, T(guide_texts::kSendToFile), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_byEmail = new wxRadioButton(this, kByEmail, T(guide_texts::kSendByEmail));
    m_toFile->SetValue(true);
    sizer->Add(m_toFile, 0, wxALL, 4);
    sizer->Add(m_byEmail, 0, wxALL, 4);
    if (m_standAlone)
    {
        sizer->Add(new wxStaticText(this, wxID_ANY, T(guide_texts::kSendChooseCompany)), 0, wxLEFT | wxTOP, 6);
        m_company = new wxChoice(this, kCompanyCombo, wxDefaultPosition, wxSize(380, -1));
        m_companies = ScanCompanyFolder(m_dataFolder, '\t');
        for (int i = 0; i < m_companies.Count(); ++i)
        {
            const std::string name = Field(m_companies.names, i);
            const std::string folder = Field(m_companies.folders, i);
            m_company->Append(W(name.empty() ? folder : name + "  " + folder));
        }
        m_company->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { FillClosings(); });
        sizer->Add(m_company, 0, wxEXPAND | wxALL, 4);
    }
    sizer->Add(new wxStaticText(this, wxID_ANY, T(guide_texts::kSendClosingList)), 0, wxLEFT | wxTOP, 6);
    m_list = new wxListBox(this, kClosingList, wxDefaultPosition, wxSize(380, 160));
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); });
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, W("OK"));
    ok->SetDefault();
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, W("Avbryt")), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
    if (m_company && m_companies.Count() > 0)
        m_company->SetSelection(0);
    FillClosings();
}

void CSkickaTamrellDlg::FillClosings()
{
    if (m_standAlone)
    {
        const int company = m_company ? m_company->GetSelection() : wxNOT_FOUND;
        m_closings = company == wxNOT_FOUND
                         ? std::vector<std::string>{}
                         : SearchClosingFolders(m_dataFolder, Field(m_companies.folders, company), true);
    }
    else
    {
        m_closings = SearchClosingFolders(m_companyFolder, {}, false);
    }
    if (!m_list)
        return;
    m_list->Clear();
    for (const std::string& closing : m_closings)
        m_list->Append(W(closing));
    if (!m_closings.empty())
        m_list->SetSelection(0);
}

void CSkickaTamrellDlg::SelectCompany(int index)
{
    if (m_company && index >= 0 && index < static_cast<int>(m_company->GetCount()))
    {
        m_company->SetSelection(index);
        FillClosings();
    }
}

void CSkickaTamrellDlg::SelectClosing(int index)
{
    if (m_list && index >= 0 && index < static_cast<int>(m_list->GetCount()))
        m_list->SetSelection(index);
}

void CSkickaTamrellDlg::ChooseEmail(bool email)
{
    (email ? m_byEmail : m_toFile)->SetValue(true);
}

void CSkickaTamrellDlg::OnOK()
{
    const int closing = m_list ? m_list->GetSelection() : wxNOT_FOUND;
    if (closing == wxNOT_FOUND || closing >= static_cast<int>(m_closings.size()))
        return;
    m_choice = SSendChoice{};
    m_choice.closing = m_closings[static_cast<size_t>(closing)];
    m_choice.sendEmail = m_byEmail->GetValue();
    if (m_standAlone && m_company)
    {
        const int company = m_company->GetSelection();
        m_choice.orgNo = Field(m_companies.folders, company);
        m_choice.name = Field(m_companies.names, company);
        m_choice.companyType = Field(m_companies.forms, company);
    }
    if (m_answer)
        *m_answer = m_choice;
    EndDialog(wxID_OK);
}

bool RunSendClosingDialog(wxWindow* parent, bool standAlone, const std::string& dataFolder,
                          const std::string& companyFolder, SSendChoice& choice)
{
    SSendChoice answer;
    const int code = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        auto* dialog = new CSkickaTamrellDlg(standAlone, dataFolder, companyFolder);
        dialog->SetAnswerTarget(&answer);
        return dialog;
    });
    if (code != wxID_OK)
        return false;
    choice = answer;
    return true;
}
