#include "online/view/select_company_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/frame/modal_container_dlg.h"
#include "util/file/message_box.h"
#include "util/value/char_case.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTextCaption = 28859;
constexpr int kTextNotChosen = 1847;
constexpr int kTextColumns = 1848;
constexpr int kTextAreYouSure = 1849;
constexpr int kTextOk = 28857;
constexpr int kTextCancel = 28858;

wxString Text(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}

std::string ItemText(const std::string& row)
{
    const auto [orgNo, name] = selectcompany::RowFields(row);
    return orgNo + "\t" + name;
}
} // namespace

namespace selectcompany
{
std::pair<std::string, std::string> RowFields(const std::string& row)
{
    const size_t first = row.find('\t');
    if (first == std::string::npos)
        return {row, std::string()};
    const size_t second = row.find('\t', first + 1);
    return {row.substr(0, first), row.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                                     : second - first - 1)};
}

std::string ShownText(const std::string& row)
{
    const auto [orgNo, name] = RowFields(row);
    return orgNo + " - " + name;
}

int FindTypedRow(const std::vector<std::string>& rows, const std::string& typed)
{
    if (typed.empty())
        return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (CPComboDialog::MatchesFilter(ItemText(rows[i]), typed) ||
            UpperText(ShownText(rows[i])) == UpperText(typed))
            return static_cast<int>(i);
    return -1;
}
} // namespace selectcompany

FelnetSelectCompanyDlg::FelnetSelectCompanyDlg(std::vector<std::string> rows, std::string prompt,
                                               std::string siteName)
    : CBaseDialog(kTemplateId), m_rows(std::move(rows)), m_prompt(std::move(prompt)), m_siteName(std::move(siteName))
{
}

void FelnetSelectCompanyDlg::CreateControls()
{
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, Text(kTextCaption));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* prompt = new wxStaticText(this, kIdPrompt, wxString::FromUTF8(m_prompt));
    prompt->Wrap(360);
    sizer->Add(prompt, 0, wxALL, 8);
    m_combo = new CPDialogCombo();
    m_combo->CreateCombo(this, kIdCompany, wxDefaultPosition, wxSize(360, 24), nullptr);
    sizer->Add(m_combo, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, kIdOk, Text(kTextOk));
    ok->SetDefault();
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(kTextCancel)));
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kIdOk);
}

bool FelnetSelectCompanyDlg::OnInitDialog()
{
    const bool done = CBaseDialog::OnInitDialog();
    m_combo->SetText(LoadResString(kTextNotChosen));
    UpdateOk();
    return done;
}

int FelnetSelectCompanyDlg::GetChosenRow() const
{
    if (!m_combo)
        return -1;
    const std::string key = m_combo->GetItemKey();
    if (key.empty())
        return -1;
    const int row = std::atoi(key.c_str());
    return row >= 0 && static_cast<size_t>(row) < m_rows.size() ? row : -1;
}

void FelnetSelectCompanyDlg::UpdateOk()
{
    if (wxWindow* ok = FindWindow(kIdOk))
        ok->Enable(GetChosenRow() >= 0);
}

void FelnetSelectCompanyDlg::OnCtrlChanged(int ctrlId, int code)
{
    CBaseDialog::OnCtrlChanged(ctrlId, code);
    if (ctrlId == kIdCompany)
        UpdateOk();
}

void FelnetSelectCompanyDlg::FillComboList(int comboId, CPComboDialogList* list, const std::string& filter,
                                           bool notTyping)
{
    list->ResetContent();
    if (comboId != kIdCompany)
        return;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const std::string item = ItemText(m_rows[i]);
        if (notTyping || filter.empty() || CPComboDialog::MatchesFilter(item, filter) ||
            UpperText(selectcompany::ShownText(m_rows[i])) == UpperText(filter))
            list->AddItem(item, static_cast<int>(i));
    }
    if (!notTyping && !filter.empty())
        if (const int row = selectcompany::FindTypedRow(m_rows, filter); row >= 0)
            list->SelectByKey(row);
}

std::string FelnetSelectCompanyDlg::GetComboColumnTitles(int comboId)
{
    return comboId == kIdCompany ? LoadResString(kTextColumns) : std::string();
}

std::string FelnetSelectCompanyDlg::FormatComboItemText(int, const std::string& itemText)
{
    return selectcompany::ShownText(itemText);
}

void FelnetSelectCompanyDlg::OnOK()
{
    if (GetChosenRow() < 0)
        return;
    // The choice is final: ask once more, No the default.
    const int answer = PMessageBoxQuestion(FormatResArgs(kTextAreYouSure, m_siteName), std::string("&Ja;&Nej"), 2, 2);
    if (answer != 1)
        return;
    if (m_rowTarget)
        *m_rowTarget = GetChosenRow();
    EndDialog(kIdOk);
}
