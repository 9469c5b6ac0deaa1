/*
 * Edits the labels and intervals of the abridged income statement and previews the rows they
 * touch. CreateControls fills the fields from m_settings, FillAffectedRows asks the same object
 * for the preview, and OnTranslate changes a label's Swedish and English texts in it. OnOK hands
 * the field texts to Apply, which decides whether the dialog may close. The print format takes
 * another way: OnPrintProperties works directly on the definition in BrRr().
 */
#include "report/templates/view/forkortad_rr_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/view/template_row_props_dlg.h"
#include "report/editor/view/translate_dlg.h"
#include "report/templates/abridged_rows.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/report_conditions.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTitleId = 23603;
constexpr int kProfitLabelId = 23604;
constexpr int kLossLabelId = 23605;
constexpr int kIntervalsLabelId = 23606;
constexpr int kRowsLabelId = 23607;
constexpr int kShowAccountsId = 23608;
constexpr int kPrintPropertiesTextId = 29011;
constexpr int kTranslateProfitId = 29107;
constexpr int kTranslateLossId = 29108;
constexpr int kGrossResultBoxId = 29920;

wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

// The dialog owns the settings object built here, so a reference taken from Settings() is valid
// only while the dialog lives.
CForkortadRRDlg::CForkortadRRDlg()
    : CTamrellBaseDialog(kTemplateId, false), m_settings(std::make_unique<CAbridgedSettings>(BrRr().abridged))
{
}

void CForkortadRRDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, Res(kTitleId)), 0, wxALL, 6);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1, 1);
    grid->Add(new wxStaticText(this, 1958, Res(kProfitLabelId)), 0, wxALIGN_CENTER_VERTICAL);
    m_profit = new wxTextCtrl(this, 2869, wxString::FromUTF8(m_settings->Label(true, false)));
    m_translateProfit = new wxButton(this, 2860, Res(kTranslateProfitId));
    auto* profitLine = new wxBoxSizer(wxHORIZONTAL);
    profitLine->Add(m_profit, 1, wxEXPAND);
    profitLine->Add(m_translateProfit, 0, wxLEFT, 6);
    grid->Add(profitLine, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kLossLabelId)), 0, wxALIGN_CENTER_VERTICAL);
    m_loss = new wxTextCtrl(this, 1488, wxString::FromUTF8(m_settings->Label(false, false)));
    m_translateLoss = new wxButton(this, 2866, Res(kTranslateLossId));
    auto* lossLine = new wxBoxSizer(wxHORIZONTAL);
    lossLine->Add(m_loss, 1, wxEXPAND);
    lossLine->Add(m_translateLoss, 0, wxLEFT, 6);
    grid->Add(lossLine, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(kIntervalsLabelId)), 0, wxALIGN_CENTER_VERTICAL);
    m_intervals = new wxTextCtrl(this, 2867, wxString::FromUTF8(m_settings->Intervals()));
    grid->Add(m_intervals, 1, wxEXPAND);
    // The labels, the intervals and the row format of the gross result share one group box.
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, Res(kGrossResultBoxId)), wxVERTICAL);
    box->Add(grid, 0, wxEXPAND | wxALL, 6);
    auto* print = new wxButton(this, 2859, Res(kPrintPropertiesTextId));
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintProperties(); });
    box->Add(print, 0, wxLEFT | wxBOTTOM, 6);
    sizer->Add(box, 0, wxEXPAND | wxALL, 6);
    // Read-only stops typing but not ChangeValue, so OnTranslate can still put a new Swedish text
    // into a locked field.
    m_profit->SetEditable(m_settings->LabelsEditable());
    m_loss->SetEditable(m_settings->LabelsEditable());
    sizer->Add(new wxStaticText(this, wxID_ANY, Res(kRowsLabelId)), 0, wxLEFT | wxTOP, 6);
    m_rows = new wxListBox(this, 9714, wxDefaultPosition, wxSize(460, 240));
    sizer->Add(m_rows, 1, wxEXPAND | wxALL, 6);
    m_showAccounts = new wxCheckBox(this, 2868, Res(kShowAccountsId));
    // Set before the FillAffectedRows call at the end, which reads this box; the first preview
    // therefore includes the accounts.
    m_showAccounts->SetValue(true);
    sizer->Add(m_showAccounts, 0, wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    m_showAccounts->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { FillAffectedRows(); });
    // The preview follows the intervals when the field loses focus, not at each keystroke, so
    // half-typed intervals are not evaluated. Skip passes the event on to the control's own focus
    // handling, which it needs to work normally.
    m_intervals->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        FillAffectedRows();
        event.Skip();
    });
    // The labels have English twins only where the report may be in English.
    const bool english = IsEnglishTranslationAvailable();
    for (wxButton* button : {m_translateProfit, m_translateLoss})
    {
        // Hiding alone would not be enough: OnTranslate tests IsEnabled, so the disabled state is
        // what also stops a direct call when no English is available.
        button->Show(english);
        button->Enable(english);
    }
    m_translateProfit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTranslate(true); });
    m_translateLoss->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTranslate(false); });
    FillAffectedRows();
}

void CForkortadRRDlg::OnTranslate(bool profit)
{
    if (!GetTranslateButton(profit)->IsEnabled())
        return;
    CTranslateItem item;
    item.m_swedish = m_settings->Label(profit, false);
    item.m_english = m_settings->Label(profit, true);
    // A function given to SetTranslator replaces the dialog. Either way the item is edited in
    // place, and a false result leaves both the field and the settings as they were.
    const bool changed = m_translator ? m_translator(item) : RunTranslateDialog(&item, this, true);
    if (!changed)
        return;
    // The field must get its new text before the two edits are joined into m_text below, or the
    // joined text would hold the old label. With profit "A" changed to "B" and loss "C", the join
    // receives "B" and "C". ChangeValue sends no text event.
    GetLabelEdit(profit)->ChangeValue(wxString::FromUTF8(item.m_swedish));
    m_settings->SetTranslation(profit, item.m_swedish, item.m_english);
    // The Swedish pair is what the two edits hold now.
    m_settings->Working().m_text =
        JoinGrossResultTexts(m_profit->GetValue().utf8_string(), m_loss->GetValue().utf8_string());
}

void CForkortadRRDlg::FillAffectedRows()
{
    // The list is rebuilt from the text now in the intervals field, which need not have been
    // applied yet; without the Clear, each call would append to the previous rows.
    m_rows->Clear();
    for (const std::string& line :
         m_settings->AffectedRows(m_intervals->GetValue().utf8_string(), m_showAccounts->GetValue()))
        m_rows->Append(wxString::FromUTF8(line));
}

bool CForkortadRRDlg::OnPrintProperties()
{
    // The definition in BrRr() is passed, not m_settings, so a change made here remains when this
    // dialog is later cancelled.
    if (!RunTemplateRowPropsDialog(this, &BrRr().abridged, false, &BrRr().incomeStatement))
        return false;
    // The flag is only raised, never cleared: the caller sets it to false beforehand and keeps it
    // alive as long as the dialog can be used.
    if (m_printChangeOut)
        *m_printChangeOut = true;
    return true;
}

void CForkortadRRDlg::OnOK()
{
    // When Apply returns false the dialog stays open with the fields as typed, so the user can
    // correct them or cancel.
    if (m_settings->Apply(m_intervals->GetValue().utf8_string(), m_profit->GetValue().utf8_string(),
                          m_loss->GetValue().utf8_string()))
        EndDialog(wxID_OK);
}
