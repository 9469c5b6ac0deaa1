/*
 * Lets the user mark appendices in a multiple-selection list and writes the marks back to the
 * caller's list on OK. List line i stands for item i of m_items throughout, and the selection
 * travels between the two as a vector of bools. The quick buttons compute such a vector and apply
 * it through SetLines, while a click in the list also moves m_current, the starting point for
 * PickBranch. Each of these paths ends in UpdateCounters, which keeps the count and the buttons in
 * step.
 */
#include "transactions/view/pr_dekl_sel.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
}

// The list is held by reference and must outlive the dialog.
CPrDeklSel::CPrDeklSel(CBlkSel& list) : CBaseDialog(kTemplateId), m_items(list)
{
    SetSizable(true);
}

bool CPrDeklSel::Run(wxWindow* parent, CBlkSel& list)
{
    return CBaseDialog::RunModal(parent, [&list]() -> CBaseDialog* { return new CPrDeklSel(list); }) == wxID_OK;
}

void CPrDeklSel::CreateControls()
{
    CBlkSel& list = m_items;
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, U("Skriv ut utvalda bilagor"));
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, U("Bilag&or")), 0, wxBOTTOM, 4);
    wxArrayString lines;
    for (int i = 0; i < list.GetCount(); ++i)
    {
        // The tab stands as two blanks in the list line.
        std::string line = AppendixSelLine(list.GetItem(i));
        // Only the first tab of a line is replaced.
        if (const size_t tab = line.find('\t'); tab != std::string::npos)
            line.replace(tab, 1, "  ");
        lines.Add(U(line));
    }
    m_list = new wxListBox(this, kIdList, wxDefaultPosition, wxDefaultSize, lines, wxLB_MULTIPLE);
    left->Add(m_list, 1, wxEXPAND);
    auto* counts = new wxBoxSizer(wxHORIZONTAL);
    counts->Add(new wxStaticText(this, wxID_ANY, U("Antal:")), 0, wxRIGHT, 4);
    counts->Add(new wxStaticText(this, kIdCount, U(std::to_string(list.GetCount()))), 0, wxRIGHT, 16);
    counts->Add(new wxStaticText(this, wxID_ANY, U("Markerade:")), 0, wxRIGHT, 4);
    m_selected = new wxStaticText(this, kIdSelected, "0");
    counts->Add(m_selected, 0);
    left->Add(counts, 0, wxTOP, 6);
    outer->Add(left, 1, wxEXPAND | wxALL, 8);

    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* picks = new wxStaticBoxSizer(wxVERTICAL, this, U("Markera"));
    const struct
    {
        int id;
        const char* text;
    } buttons[] = {{kIdAll, "&Alla"},        {kIdUsed, "A&nvända"},      {kIdMain, "H&uvudbil."},
                   {kIdBalanceSheet, "&BR bil."}, {kIdIncomeStatement, "&RR bil."}, {kIdBranch, "&Gren"},
                   {kIdNone, "A&vm. alla"}};
    for (const auto& button : buttons)
        picks->Add(new wxButton(picks->GetStaticBox(), button.id, U(button.text)), 0, wxEXPAND | wxALL, 2);
    right->Add(picks, 0, wxEXPAND);
    right->AddStretchSpacer();
    right->Add(new wxButton(this, wxID_OK, U("&OK")), 0, wxEXPAND | wxTOP, 4);
    right->Add(new wxButton(this, wxID_CANCEL, U("Avbryt")), 0, wxEXPAND | wxTOP, 4);
    right->Add(new wxButton(this, wxID_HELP, U("&Hjälp")), 0, wxEXPAND | wxTOP, 4);
    outer->Add(right, 0, wxEXPAND | wxALL, 8);
    SetSizer(outer);
    SetInitialSize(wxSize(720, 480));

    // Marks already in the items are shown again, so a reopened dialog starts from the last
    // accepted choice.
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.GetItem(i).selected)
            m_list->SetSelection(i);
    const std::pair<int, EAppendixPick> pickButtons[] = {
        {kIdAll, EAppendixPick::All},   {kIdNone, EAppendixPick::None},
        {kIdUsed, EAppendixPick::Used}, {kIdMain, EAppendixPick::Main},
        {kIdBalanceSheet, EAppendixPick::BalanceSheet}, {kIdIncomeStatement, EAppendixPick::IncomeStatement}};
    for (const auto& [id, pick] : pickButtons)
        Bind(wxEVT_BUTTON, [this, pick = pick](wxCommandEvent&) { Pick(pick); }, id);
    // Bound apart from the other picks because it depends on the current line as well as on the
    // items.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PickBranch(); }, kIdBranch);
    // In a multiple-selection list the event names the line just clicked, even when the click
    // deselected it, so the current line need not be a selected one.
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
        m_current = event.GetSelection();
        UpdateCounters();
    });
    // Selecting lines from code sends no list event, so the counters are brought up to date by
    // hand.
    UpdateCounters();
}

std::vector<bool> CPrDeklSel::GetLines() const
{
    std::vector<bool> lines(m_list->GetCount(), false);
    for (unsigned i = 0; i < m_list->GetCount(); ++i)
        lines[i] = m_list->IsSelected(static_cast<int>(i));
    return lines;
}

int CPrDeklSel::GetSelectedCount() const
{
    int count = 0;
    for (bool on : GetLines())
        count += on ? 1 : 0;
    return count;
}

void CPrDeklSel::SetLines(const std::vector<bool>& lines)
{
    // Stops at the shorter of the two; list lines beyond the vector keep their state.
    for (size_t i = 0; i < lines.size() && i < m_list->GetCount(); ++i)
    {
        if (lines[i])
            m_list->SetSelection(static_cast<int>(i));
        else
            m_list->Deselect(static_cast<int>(i));
    }
    UpdateCounters();
}

void CPrDeklSel::Pick(EAppendixPick pick)
{
    // Starts from an empty vector: the lines selected before are not passed on to the pick.
    std::vector<bool> lines;
    PickAppendices(m_items, pick, lines);
    SetLines(lines);
}

void CPrDeklSel::PickBranch()
{
    // Unlike Pick, this hands over the present selection together with the current line. The :: is
    // needed because the member of the same name hides the free function.
    std::vector<bool> lines = GetLines();
    ::PickBranch(m_items, m_current, lines);
    SetLines(lines);
}

void CPrDeklSel::OnOK()
{
    // The marks are taken while the list box still exists, before the modal loop ends. Cancel does
    // not come this way, so the items keep their old marks.
    TakeSelection();
    EndModal(wxID_OK);
}

void CPrDeklSel::TakeSelection()
{
    const std::vector<bool> lines = GetLines();
    std::vector<CBlkSel::CItem>& items = m_items.Items();
    // Every item is written, also with false, so old marks do not linger. An item without a line
    // is cleared: with 5 items and 3 lines, items 3 and 4 become unselected.
    for (size_t i = 0; i < items.size(); ++i)
        items[i].selected = i < lines.size() && lines[i];
}

void CPrDeklSel::UpdateCounters()
{
    const int selected = GetSelectedCount();
    m_selected->SetLabel(std::to_string(selected));
    // OK needs at least one selected line, so an empty choice cannot be confirmed with the button.
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(selected > 0);
    // m_current is -1 until a line is clicked or set, which keeps the branch button off.
    if (wxWindow* branch = FindWindow(kIdBranch))
        branch->Enable(m_current >= 0 && m_current < static_cast<int>(m_list->GetCount()));
}

void CPrDeklSel::SetCurrentLine(int line)
{
    // Moves the starting point for PickBranch without selecting the line.
    m_current = line;
    UpdateCounters();
}
