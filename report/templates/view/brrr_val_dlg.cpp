/*
 * Lets the user tick one or both statement templates and hands the choice back through two bool
 * pointers. ChooseTemplates runs the dialog modally with two local flags as targets.
 * CreateControls fills the boxes from the start values, a click on either box updates the OK
 * button through Refresh, and OnOK writes the flags before it ends the dialog.
 */
#include "report/templates/view/brrr_val_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "util/value/res_string.h"

namespace
{
constexpr int kCaptionId = 29100;
constexpr int kExportPromptId = 29101;
constexpr int kImportPromptId = 29102;
constexpr int kBalanceSheetTextId = 29103;
constexpr int kIncomeStatementTextId = 29104;

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CBrRrValDlg::CBrRrValDlg(bool exporting, bool balanceSheet, bool incomeStatement, bool* outBalanceSheet,
                         bool* outIncomeStatement)
    : CTamrellBaseDialog(kTemplateId, false), m_exporting(exporting), m_balanceSheet(balanceSheet),
      m_incomeStatement(incomeStatement), m_outBalanceSheet(outBalanceSheet), m_outIncomeStatement(outIncomeStatement)
{
}

void CBrRrValDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, Res(kCaptionId)), 0, wxALL, 6);
    auto* prompt = new wxStaticText(this, kPromptId, Res(m_exporting ? kExportPromptId : kImportPromptId));
    m_prompt = prompt;
    sizer->Add(prompt, 0, wxALL, 6);
    m_brBox = new wxCheckBox(this, kBalanceSheetId, Res(kBalanceSheetTextId));
    m_brBox->SetValue(m_balanceSheet);
    sizer->Add(m_brBox, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    m_rrBox = new wxCheckBox(this, kIncomeStatementId, Res(kIncomeStatementTextId));
    m_rrBox->SetValue(m_incomeStatement);
    sizer->Add(m_rrBox, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    m_ok = ok;
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    for (wxCheckBox* box : {m_brBox, m_rrBox})
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Refresh(); });
    // SetValue sends no checkbox event, so the OK button gets its first state here, once both
    // boxes and m_ok exist.
    Refresh();
}

void CBrRrValDlg::Refresh()
{
    m_ok->Enable(m_brBox->GetValue() || m_rrBox->GetValue());
}

void CBrRrValDlg::OnOK()
{
    // Same condition as in Refresh, repeated because OnOK is public and can be called without the
    // button; the dialog then stays open and the flags untouched.
    if (!m_brBox->GetValue() && !m_rrBox->GetValue())
        return;
    m_balanceSheet = m_brBox->GetValue();
    m_incomeStatement = m_rrBox->GetValue();
    if (m_outBalanceSheet)
        *m_outBalanceSheet = m_balanceSheet;
    if (m_outIncomeStatement)
        *m_outIncomeStatement = m_incomeStatement;
    EndDialog(wxID_OK);
}

bool ChooseTemplates(wxWindow* parent, bool exporting, bool& balanceSheet, bool& incomeStatement)
{
    // The caller's variables are only read as start values while the dialog runs, so a cancel
    // leaves them as they came in. Starting from true and true, unticking the second box and
    // pressing OK gives br = true and rr = false, which are then copied out.
    bool br = false, rr = false;
    const int result = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        return new CBrRrValDlg(exporting, balanceSheet, incomeStatement, &br, &rr);
    });
    if (result != wxID_OK || (!br && !rr))
        return false;
    balanceSheet = br;
    incomeStatement = rr;
    return true;
}
