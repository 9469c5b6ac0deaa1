/*
 * Lets the user tick standard documents in a searchable list and marks the chosen ones in the
 * report's structure tree. The ticks that count are those in m_lines; the list box only mirrors
 * them, line for line, and ShowChecks copies them over after each change. Clicks and double clicks
 * both go through ToggleLine, which may refuse. A create callback has to be set before the dialog
 * is initialised, since OnInitDialog runs it before it builds the lines. The tree is marked only
 * in ConfirmCreate, so cancelling leaves the ticks unused.
 */
#include "report/editor/view/ar_s_dlg.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/ar_ctrl.h"
#include "report/editor/standard_doc_list.h"
#include "report/model/report_closing.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CArSDlg::CArSDlg(CArCtrl& ctrl, const CStandardDocContext& context, bool buildTree)
    : CTamrellBaseDialog(kTemplateId, true), m_ctrl(ctrl), m_context(context), m_buildTree(buildTree)
{
}

void CArSDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* search = new wxBoxSizer(wxHORIZONTAL);
    search->Add(new wxStaticText(this, wxID_ANY, Res(27263)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_search = new wxTextCtrl(this, kIdSearch);
    search->Add(m_search, 1, wxRIGHT, 6);
    auto* next = new wxButton(this, wxID_ANY, Res(27264));
    search->Add(next);
    top->Add(search, 0, wxEXPAND | wxALL, 8);
    m_list = new wxCheckListBox(this, kIdList);
    m_list->SetMinSize(FromDIP(wxSize(420, 360)));
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* create = new wxButton(this, wxID_ANY, Res(27265));
    m_create = create;
    buttons->Add(create, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8(LoadResString(26053))));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(27262));

    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
        const int index = event.GetInt();
        // The box has already flipped its own tick when this event arrives, so IsChecked tells the
        // state the user wants; ToggleLine puts the tick back if the change is refused.
        ToggleLine(index, m_list->IsChecked(index));
    });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& event) {
        const int index = event.GetInt();
        if (index >= 0 && index < static_cast<int>(m_lines.size()))
            ToggleLine(index, !m_lines[index].checked);
    });
    // Typing searches from the selected line itself, so a match that still fits the longer text
    // can stay selected.
    m_search->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { SearchNext(false); });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SearchNext(true); });
    create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (ConfirmCreate())
            EndDialog(wxID_OK);
    });
}

bool CArSDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    // Digital submission counts only with a regime.
    if (m_context.regime == 0)
        m_context.digital = false;
    // The callback gets the dialog's own copy of the context and may change it, so it has to run
    // before the lines are filtered by that context. If it returns false, the initialisation
    // fails.
    if (m_createReport && !m_createReport(m_context))
        return false;
    CArSTree& tree = m_buildTree ? m_ctrl.BuildStructureTree() : m_ctrl.GetStructureTree();
    m_lines = FilterStandardDocLines(StandardDocLinesOfTree(tree, GetReportClosing()), m_context);
    // Documents are preselected only in create mode; otherwise the ticks stay as the tree's lines
    // gave them.
    if (m_createReport)
        PreselectStandardDocs(m_lines, m_context);
    for (const CStandardDocLine& line : m_lines)
        m_list->Append(wxString::FromUTF8(StandardDocLineText(line)));
    ShowChecks();
    m_create->Enable(IsChangeAllowed());
    return true;
}

void CArSDlg::ShowChecks()
{
    for (int i = 0; i < static_cast<int>(m_lines.size()); ++i)
        m_list->Check(i, m_lines[i].checked);
}

bool CArSDlg::ToggleLine(int index, bool checked)
{
    std::string refusal;
    bool changed = false;
    if (!IsChangeAllowed())
        refusal = LoadResString(27260);
    else
        changed = ChangeStandardDocCheck(m_lines, index, checked, m_context, refusal);
    // Redrawn after a refusal too, because the list box may already show a tick that m_lines did
    // not accept.
    ShowChecks();
    if (!refusal.empty())
        PMessageBoxInfo(refusal, std::string("OK"));
    return changed;
}

bool CArSDlg::SearchNext(bool fromNextLine)
{
    const std::string text = m_search->GetValue().utf8_string();
    const int selected = m_list->GetSelection();
    // A search after an empty one starts at the top.
    const int start = selected == wxNOT_FOUND || m_previousSearchEmpty ? 0 : selected + (fromNextLine ? 1 : 0);
    // Set only after the start is worked out, which needs to know about the search before this
    // one.
    m_previousSearchEmpty = text.empty();
    const int found = FindStandardDocLine(m_lines, text, start);
    if (found < 0)
        return false;
    m_list->SetSelection(found);
    return true;
}

bool CArSDlg::ConfirmCreate()
{
    if (const std::string refusal = StandardDocCreateRefusal(m_lines, m_context); !refusal.empty())
    {
        PMessageBoxInfo(refusal, std::string("OK"));
        return false;
    }
    // Reached only when nothing was refused, so a refusal leaves the tree unmarked and the dialog
    // open for corrections.
    MarkChosenStandardDocs(m_lines, m_ctrl.GetStructureTree());
    return true;
}

bool RunStandardDocumentsDialog(wxWindow* parent, CArCtrl& ctrl, const CStandardDocContext& context,
                                std::function<bool(CStandardDocContext&)> createReport)
{
    return CBaseDialog::RunModal(parent, [&ctrl, &context, &createReport]() -> CBaseDialog* {
               auto* dialog = new CArSDlg(ctrl, context);
               if (createReport)
                   dialog->SetCreateMode(createReport);
               return dialog;
           }) == wxID_OK;
}
