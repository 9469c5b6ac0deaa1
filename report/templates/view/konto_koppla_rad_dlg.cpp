/*
 * Offers the rows of one statement as a list and moves the selected account row's base account to
 * the row picked. RunRowLinkDialog finds the base account and runs the dialog, which writes the
 * chosen id to a local variable; the editor then makes the link. Headings share the list with the
 * real rows, so both Refresh and OnOK test checkable.
 */
#include "report/templates/view/konto_koppla_rad_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/konto_hanterare.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "util/value/res_string.h"

namespace
{
constexpr int kTitleId = 22798;
constexpr int kLabelId = 22799;
} // namespace

CKontoKopplaRadDlg::CKontoKopplaRadDlg(bool balanceSheet, int baseAccount, int* out)
    : CTamrellBaseDialog(kTemplateId, false), m_items(RowLinkItems(balanceSheet, baseAccount)), m_out(out)
{
    // Set at once, so that a cancelled dialog leaves -1 and not whatever the caller's variable
    // held.
    if (m_out)
        *m_out = -1;
}

void CKontoKopplaRadDlg::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, wxString::FromUTF8(LoadResString(kTitleId))), 0, wxALL, 6);
    sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(LoadResString(kLabelId))), 0, wxALL, 6);
    m_list = new wxListBox(this, kListId, wxDefaultPosition, wxSize(420, 320));
    int checked = wxNOT_FOUND;
    // Every item is appended in order, so a list position is also an index into m_items. Refresh
    // and OnOK rely on this; sorting the list or leaving out items would pick the wrong row.
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        // Top headings are shown but cannot be chosen.
        m_list->Append(wxString::FromUTF8(m_items[i].checkable ? "    " + m_items[i].text : m_items[i].text));
        // The first checked item wins: with items 3 and 7 checked, 3 is selected.
        if (m_items[i].checked && checked == wxNOT_FOUND)
            checked = static_cast<int>(i);
    }
    if (checked != wxNOT_FOUND)
        m_list->SetSelection(checked);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { Refresh(); });
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 6);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "&OK");
    m_ok = ok;
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Refresh();
}

void CKontoKopplaRadDlg::Refresh()
{
    const int selected = m_list->GetSelection();
    // The wxNOT_FOUND test must come first, since -1 cast to size_t would index far outside
    // m_items.
    m_ok->Enable(selected != wxNOT_FOUND && m_items[static_cast<size_t>(selected)].checkable);
}

void CKontoKopplaRadDlg::OnOK()
{
    const int selected = m_list->GetSelection();
    if (selected == wxNOT_FOUND || !m_items[static_cast<size_t>(selected)].checkable)
        return;
    if (m_out)
        *m_out = m_items[static_cast<size_t>(selected)].id;
    EndDialog(wxID_OK);
}

bool RunRowLinkDialog(wxWindow* parent, CBrRrMallEditor& editor)
{
    const CBrRrMallNodeInfo* row = editor.Selected();
    const CKontoHanterare* accounts = BrRr().accounts;
    // Only an account row can be linked, and the register is needed to find its base account; a
    // base account of 0 below also ends the call before any dialog opens.
    if (!row || row->m_kind != kNodeDocument || !accounts)
        return false;
    const int base = accounts->GetBaskontoOfItem(row->m_text, row->m_signCondition);
    if (base == 0)
        return false;
    int chosen = -1;
    const int result = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        return new CKontoKopplaRadDlg(editor.IsBalanceSheet(), base, &chosen);
    });
    // The link is made only after OK with a positive id, and the result is then the editor's own
    // answer, so false can also mean that the link failed.
    return result == wxID_OK && chosen > 0 && editor.LinkSelectedAccountToRow(chosen);
}
