/*
 * Finds the template row that holds a base account and lets the user add an unplaced account to a
 * row. FindPlacement only reads the two templates of BrRr(). AskPlacement picks one of them,
 * offers the rows of PlacementRows and has the account appended to the chosen row's interval text,
 * either by itself after m_chooser has answered or by the modal dialog, whose OnOK writes to the
 * same list. Rows are remembered as positions, so the list must not change between the offer and
 * the choice.
 */
#include "accounts/view/template_placement.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "accounts/accounts_texts.h"
#include "accounts/konto.h"
#include "closing/tree/node_info.h"
#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/file/message_box.h"
#include "util/file/sys_helpers.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"
#include "ui/dialog/edit_ctrl.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
wxString W(const std::string& s)
{
    return wxString::FromUTF8(s);
}

// Carriage returns, line feeds and tabs are left out of a row name.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t')
            out += c;
    return out;
}

// The digits the text starts with (the account number of "1930 Bank").
std::string GetLeadingDigitsText(const std::string& text, int fallback)
{
    // With "1930 Bank" the loop stops at the blank, n is 4 and "1930" comes back. A text that
    // starts with something else gives n = 0: a fallback of 0 or more is then written out instead,
    // while a negative one means there is none and the result is empty.
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    if (n == 0 && fallback >= 0)
        return std::to_string(fallback);
    return text.substr(0, n);
}

// The window the question goes over: the innermost modal dialog shown (the
// account dialog that asks), else the active window.
wxWindow* QuestionParent()
{
    // wxWidgets adds new top-level windows at the end of this list, so walking from the back meets
    // the dialog opened last before the ones under it.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsShown() && dialog->IsModal())
            return dialog;
    return wxGetActiveWindow();
}

const CBrRrMallNodeInfo* FindRowHolding(const CBrRrTreeNodePtrList& list, int base)
{
    for (int index : TemplateHeadingRows(list))
    {
        // Needs no null check: TemplateHeadingRows has already left out positions without a row.
        // The first row that holds the account wins.
        const CBrRrMallNodeInfo* row = list.Row(index);
        if (IntervalsContainAccount(row->m_intervals, base))
            return row;
    }
    return nullptr;
}
}

std::vector<int> TemplateHeadingRows(const CBrRrTreeNodePtrList& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.GetCount(); ++i)
        if (const CBrRrMallNodeInfo* row = list.Row(i); row && row->IsHeading())
            rows.push_back(i);
    return rows;
}

bool CTemplatePlacement::FindPlacement(int base, std::string& rowName, std::string& intervals) const
{
    CBrRrState& state = BrRr();
    // The balance sheet is searched first, so an account held by both templates is reported from
    // there. The intervals are given as stored, and both outputs stay untouched when the answer is
    // false.
    for (const CBrRrTreeNodePtrList* list : {&state.balanceSheet, &state.incomeStatement})
        if (const CBrRrMallNodeInfo* row = FindRowHolding(*list, base))
        {
            rowName = OneLine(row->m_text);
            intervals = row->m_intervals;
            return true;
        }
    return false;
}

std::vector<int> PlacementRows(const CBrRrTreeNodePtrList& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        const CBrRrMallNodeInfo* row = list.Row(i);
        if (!row)
            continue;
        // Headings after the end row are not offered, whereas TemplateHeadingRows, which
        // FindPlacement searches, goes through the whole list.
        if (row->m_kind == kNodeEnd)
            break;
        if (row->m_kind == kNodeRoot || row->m_kind == kNodeFolder)
            rows.push_back(i);
    }
    return rows;
}

std::string AppendPlacedAccount(const std::string& intervals, const std::string& account)
{
    return intervals.empty() ? account : intervals + ", " + account;
}

bool CTemplatePlacement::AskPlacement(int base, const std::string& baseText)
{
    CBrRrState& state = BrRr();
    // The first digit decides when there is a text: "1930 Bank" goes to the balance sheet, "3010
    // Varor" to the income statement. The number is used only when the text is empty.
    const bool balanceSheet = !baseText.empty() ? (baseText[0] == '1' || baseText[0] == '2')
                                                : GetMainAccountNumber(base) < 3000;
    CBrRrTreeNodePtrList& list = balanceSheet ? state.balanceSheet : state.incomeStatement;
    const std::vector<int> rows = PlacementRows(list);
    // A template without headings has no place to offer: nothing is asked.
    if (rows.empty())
        return true;
    if (m_chooser)
    {
        std::vector<std::string> items;
        for (int index : rows)
            items.push_back(ReplaceLineBreaksWithSpaces(list.Row(index)->m_text));
        const int choice = m_chooser(items, LoadResString(balanceSheet ? kStrPlaceCaptionBr : kStrPlaceCaptionRr));
        // A position outside the offer counts as cancelled, like -1: no row is changed and
        // m_afterPlacing does not run.
        if (choice < 0 || choice >= static_cast<int>(rows.size()))
            return false;
        CBrRrMallNodeInfo* row = list.Row(rows[static_cast<size_t>(choice)]);
        row->m_intervals = AppendPlacedAccount(row->m_intervals, GetLeadingDigitsText(baseText, base));
    }
    else
    {
        // The dialog tells the two templates apart by the text's first digit alone, so an empty
        // text is replaced by the number. Its OnOK appends the account, so nothing is added here.
        if (RunPlaceraBasKontoDlg(QuestionParent(), baseText.empty() ? std::to_string(base) : baseText, list) !=
            wxID_OK)
            return false;
    }
    if (m_afterPlacing)
        m_afterPlacing();
    return true;
}

CPlaceraBasKontoDlg::CPlaceraBasKontoDlg(const std::string& baseText, CBrRrTreeNodePtrList& list)
    : CPDialog(kTemplateId), m_list(list), m_baseText(baseText),
      m_balanceSheet(!baseText.empty() && (baseText[0] == '1' || baseText[0] == '2'))
{
}

bool CPlaceraBasKontoDlg::Create(wxWindow* host)
{
    // The window must exist before controls can be made in it, and RunInitDialog comes last
    // because OnInitDialog fills m_edit and m_combo.
    if (!CreateWindow(host))
        return false;
    host->SetLabel(W(LoadResString(m_balanceSheet ? kStrPlaceCaptionBr : kStrPlaceCaptionRr)));
    auto* grid = new wxFlexGridSizer(2, 8, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, W(LoadResString(kStrPlaceBaskontoLabel))), 0, wxALIGN_CENTER_VERTICAL);
    // A library edit of kind 2, shown only: the user cannot type in it nor tab to it.
    m_edit = new CPEdit();
    m_edit->CreateEdit(this, kIdBaseEdit, EDITSTYLE_READONLY | 2, wxDefaultPosition, wxSize(360, -1));
    m_edit->SetCanFocus(false);
    grid->Add(m_edit, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, kIdRowLabel, W(LoadResString(m_balanceSheet ? kStrPlaceRowBr : kStrPlaceRowRr))),
              0, wxALIGN_CENTER_VERTICAL);
    m_combo = new wxComboBox(this, kIdRowCombo, wxString(), wxDefaultPosition, wxSize(360, -1), wxArrayString(),
                             wxCB_DROPDOWN);
    grid->Add(m_combo, 1, wxEXPAND);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, W("&OK"));
    auto* cancel = new wxButton(this, wxID_CANCEL, W("Avbryt"));
    auto* help = new wxButton(this, wxID_HELP, W("&Hjälp"));
    buttons->Add(ok);
    buttons->AddSpacer(8);
    buttons->Add(cancel);
    buttons->AddSpacer(8);
    buttons->Add(help);
    ok->SetDefault();
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCommandHelp(); });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetSizerAndFit(sizer);
    SetMinSize(GetSize());
    return RunInitDialog();
}

bool CPlaceraBasKontoDlg::OnInitDialog()
{
    if (!CPDialog::OnInitDialog())
        return false;
    m_edit->SetText(m_baseText);
    m_rows = PlacementRows(m_list);
    m_combo->Clear();
    // Items are added in the order of m_rows and the drop-down is not sorted, so an item's
    // position is also the index into m_rows that OnOK uses.
    for (int index : m_rows)
        m_combo->Append(W(ReplaceLineBreaksWithSpaces(m_list.Row(index)->m_text)));
    return true;
}

void CPlaceraBasKontoDlg::OnOK()
{
    const std::string baseText = m_edit->GetText();
    // A typed text that is none of the items chooses no row.
    int choice = m_combo->GetSelection();
    // Without a selection the text in the field is looked up among the items, with upper and lower
    // case told apart; of equal names the first is taken.
    if (choice == wxNOT_FOUND)
        choice = m_combo->FindString(m_combo->GetValue(), true);
    if (choice == wxNOT_FOUND || choice >= static_cast<int>(m_rows.size()))
    {
        PMessageBoxWarning(FormatResPrintf(m_balanceSheet ? kStrPlaceBaskontoBr : kStrPlaceBaskontoRr, baseText.c_str()),
                           std::string("OK"));
        return;
    }
    CBrRrMallNodeInfo* row = m_list.Row(m_rows[static_cast<size_t>(choice)]);
    // The intervals "1910-1919" and the account "1930 Bank" give "1910-1919, 1930". The row
    // belongs to the template itself, so the change is made before the dialog ends.
    row->m_intervals = AppendPlacedAccount(row->m_intervals, GetLeadingDigitsText(baseText, -1));
    EndDialog(wxID_OK);
}

int RunPlaceraBasKontoDlg(wxWindow* parent, const std::string& baseText, CBrRrTreeNodePtrList& list)
{
    CPlaceraBasKontoDlg* dialog = nullptr;
    // The container and the dialog in it go on return, not at the next idle
    // time, so that they are gone when the caller goes on.
    const std::unique_ptr<CModalContainerDlg> container =
        CreatePageInModalContainer(parent, [&] { return new CPlaceraBasKontoDlg(baseText, list); }, dialog);
    return container ? dialog->ShowModal() : wxID_CANCEL;
}
