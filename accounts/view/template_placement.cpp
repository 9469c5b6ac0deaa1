#include "accounts/view/template_placement.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "accounts/accounts_texts.h"
#include "accounts/konto.h"
#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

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

const CBrRrMallNodeInfo* FindRowHolding(const CBrRrTreeNodePtrList& list, int base)
{
    for (int index : TemplateHeadingRows(list))
    {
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
    for (const CBrRrTreeNodePtrList* list : {&state.balanceSheet, &state.incomeStatement})
        if (const CBrRrMallNodeInfo* row = FindRowHolding(*list, base))
        {
            rowName = OneLine(row->m_text);
            intervals = row->m_intervals;
            return true;
        }
    return false;
}

bool CTemplatePlacement::AskPlacement(int base, const std::string& baseText)
{
    CBrRrState& state = BrRr();
    const bool balanceSheet = GetMainAccountNumber(base) < 3000;
    CBrRrTreeNodePtrList& list = balanceSheet ? state.balanceSheet : state.incomeStatement;
    const std::vector<int> rows = TemplateHeadingRows(list);
    std::vector<std::string> headings;
    for (int index : rows)
        headings.push_back(std::string(list.Row(index)->m_level > 0 ? "    " : "") + OneLine(list.Row(index)->m_text));
    // A template without headings has no place to offer: nothing is asked.
    if (rows.empty())
        return true;
    const std::string caption = FormatResPrintf(balanceSheet ? kStrPlaceBaskontoBr : kStrPlaceBaskontoRr, baseText.c_str());
    int choice = -1;
    if (m_chooser)
        choice = m_chooser(headings, caption);
    else
    {
        CPlaceraBasKontoDlg dialog(nullptr, caption, headings);
        if (dialog.ShowModal() == wxID_OK)
            choice = dialog.GetChoice();
    }
    if (choice < 0 || choice >= static_cast<int>(rows.size()))
        return false;
    CBrRrMallNodeInfo* row = list.Row(rows[static_cast<size_t>(choice)]);
    row->m_intervals = AddIntervalAccount(row->m_intervals, base);
    if (m_afterPlacing)
        m_afterPlacing();
    return true;
}

CPlaceraBasKontoDlg::CPlaceraBasKontoDlg(wxWindow* parent, const std::string& caption,
                                         const std::vector<std::string>& headings)
    : wxDialog(parent, wxID_ANY, W("Placera baskonto"), wxDefaultPosition, wxSize(520, 480),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(this, wxID_ANY, W(caption));
    text->Wrap(480);
    sizer->Add(text, 0, wxALL, 8);
    wxArrayString lines;
    for (const std::string& heading : headings)
        lines.Add(W(heading));
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, lines);
    if (!lines.empty())
        m_list->SetSelection(0);
    sizer->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizer(sizer);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
}

int CPlaceraBasKontoDlg::GetChoice() const
{
    return m_list->GetSelection();
}
