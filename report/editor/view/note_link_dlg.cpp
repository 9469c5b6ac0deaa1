/*
 * Links a note to the rows of the balance sheet and income statement that it explains.
 * ClosingNoteLinkRows builds the list of rows, and the dialog keeps them in m_rows, index for
 * index with the check list, so the two must be changed together. Ticks stay in m_rows while the
 * user works; Confirm is what writes the numbered flag and the links to the note, through the
 * heading manager when there is one.
 */
#include "report/editor/view/note_link_dlg.h"

#include <map>
#include <string>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "closing/bokf_data.h"
#include "report/ctrl/ar_rub_man.h"
#include "report/model/report_rub.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "report/values/funk_data.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
wxString Res(int id)
{
    return wxString::FromUTF8(LoadResString(id));
}
} // namespace

CKopplaNot2BrRr::CKopplaNot2BrRr(CReportRub& note, bool digitalFiling, bool linkable, bool openNumbered)
    : CTamrellBaseDialog(kTemplateId, true), m_note(note), m_digitalFiling(digitalFiling), m_linkable(linkable),
      m_openNumbered(openNumbered)
{
}

CKopplaNot2BrRr::CKopplaNot2BrRr(CArRubMan& manager, bool digitalFiling, bool linkable, bool openNumbered)
    : CKopplaNot2BrRr(manager.GetWorkingHeading(), digitalFiling, linkable, openNumbered)
{
    // With a manager set, Confirm puts the flag and the links through it; without one they go
    // straight to the note.
    m_manager = &manager;
}

std::vector<CNoteLinkRow> ClosingNoteLinkRows(bool listAll)
{
    const int form = GetClosing().m_incomeStatementForm.GetValue();
    std::vector<std::pair<int, std::string>> functionRows;
    // The rows of the statement by function come from a source of their own and are gathered only
    // when that form is in use; otherwise functionRows is passed on empty.
    if (form == kIncomeStatementByFunction)
    {
        CRRFunkData statement;
        for (int i = 0; i < statement.GetRowCount(); ++i)
        {
            const CCellContent* row = statement.GetRow(i);
            // A missing row or one without content gives an empty text and is left out below,
            // which is also why row can be read there without another null test.
            std::string text = row && row->HasContent() ? statement.GetRowText(i, 0, false, false) : std::string();
            if (!text.empty())
                functionRows.emplace_back(row->m_id, std::move(text));
        }
    }
    return NoteLinkRows(BrRr().balanceSheet, BrRr().incomeStatement, listAll, form, functionRows);
}

void CKopplaNot2BrRr::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_numbered = new wxCheckBox(this, 9713, Res(27204));
    top->Add(m_numbered, 0, wxALL, 8);
    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    choice->Add(new wxStaticText(this, wxID_ANY, Res(27205)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_all = new wxRadioButton(this, 2002, Res(27206), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_used = new wxRadioButton(this, 2003, Res(27207));
    choice->Add(m_all, 0, wxRIGHT, 8);
    choice->Add(m_used);
    top->Add(choice, 0, wxLEFT | wxRIGHT, 8);
    top->Add(new wxStaticText(this, wxID_ANY, Res(27208)), 0, wxALL, 8);
    m_list = new wxCheckListBox(this, 9714);
    m_list->SetMinSize(FromDIP(wxSize(420, 320)));
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Has no wxID_OK, so the click goes through the handler below and ends the dialog only when
    // Confirm agrees.
    auto* ok = new wxButton(this, wxID_ANY, "OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8(LoadResString(26053))));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(27203));

    m_numbered->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // Only ticking can be refused, so putting the box back always means clearing it.
        if (!SetNumbered(m_numbered->GetValue()))
            m_numbered->SetValue(false);
    });
    m_all->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ListAll(true); });
    m_used->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ListAll(false); });
    m_list->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
        CheckRow(event.GetInt(), m_list->IsChecked(event.GetInt()));
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (Confirm())
            EndDialog(wxID_OK);
    });
}

bool CKopplaNot2BrRr::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    m_used->SetValue(true);
    // Without linkable rows the controls are locked and the list stays empty; Confirm then accepts
    // at once and changes nothing.
    if (!m_linkable)
    {
        m_numbered->Disable();
        m_list->Disable();
        return true;
    }
    m_numbered->SetValue(m_note.GetNoteFlag() != 0 || m_openNumbered);
    FillRows();
    // FillRows marks the links only for a note that already has its flag. A note opened as
    // numbered without the flag gets them here, or its existing links would look unticked.
    if (m_openNumbered && !m_note.GetNoteFlag())
        ShowLinks();
    m_list->Enable(m_numbered->GetValue());
    return true;
}

void CKopplaNot2BrRr::FillRows()
{
    if (!m_linkable)
        return;
    // The marks the user set are the note's until OK: the rows listed again
    // (every row, or the used ones) keep them.
    std::map<std::pair<int, std::string>, bool> marked;
    // Keyed by id and text together, so two rows that share an id but differ in text keep separate
    // marks.
    for (const CNoteLinkRow& row : m_rows)
        marked[{row.id, row.text}] = row.checked;
    // The first filling has no user marks to restore and stops after showing the note's own links.
    const bool refilled = !m_rows.empty();
    m_rows = ClosingNoteLinkRows(m_listAll);
    m_list->Clear();
    for (const CNoteLinkRow& row : m_rows)
        m_list->Append(wxString::FromUTF8(row.text));
    if (m_note.GetNoteFlag())
        ShowLinks();
    if (!refilled)
        return;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        if (const auto mark = marked.find({m_rows[i].id, m_rows[i].text}); mark != marked.end())
        {
            // Must come after ShowLinks, which ticks rows from the stored note. If the user has
            // unticked a linked row and then lists all rows, ShowLinks ticks it again and this
            // line clears it. A row that is not enabled stays unticked whatever its old mark.
            m_rows[i].checked = mark->second && m_rows[i].enabled;
            m_list->Check(i, m_rows[i].checked);
        }
}

void CKopplaNot2BrRr::ShowLinks()
{
    // Sets the marks in m_rows and gives the index of the first linked row, negative when there is
    // none. If that is row 7, row 6 is scrolled to the top; if it is row 0, row 0 is.
    const int first = ShowNoteLinks(m_rows, m_note);
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
        m_list->Check(i, m_rows[i].checked);
    // The row before the first linked one comes to the top.
    if (first >= 0)
        m_list->SetFirstItem(first > 0 ? first - 1 : 0);
}

// Making the note numbered can be refused, and then nothing changes here; making it unnumbered
// always goes through. The list can be used only while the box is ticked.
bool CKopplaNot2BrRr::SetNumbered(bool numbered)
{
    if (numbered && !MayMakeNumberedNote(m_note, m_digitalFiling))
        return false;
    m_numbered->SetValue(numbered);
    m_list->Enable(numbered);
    return true;
}

void CKopplaNot2BrRr::ListAll(bool all)
{
    m_listAll = all;
    (all ? m_all : m_used)->SetValue(true);
    FillRows();
}

void CKopplaNot2BrRr::CheckRow(int index, bool checked)
{
    if (index < 0 || index >= static_cast<int>(m_rows.size()))
        return;
    // A row that is not enabled cannot be ticked: the click has already set the mark in the list,
    // and the Check call below takes it away again.
    if (!m_rows[index].enabled)
        checked = false;
    m_rows[index].checked = checked;
    m_list->Check(index, checked);
}

bool CKopplaNot2BrRr::Confirm()
{
    if (!m_linkable)
        return true;
    const bool numbered = m_numbered->GetValue();
    if (numbered)
    {
        bool any = false;
        for (const CNoteLinkRow& row : m_rows)
            any = any || row.checked;
        // A numbered note without a single ticked row needs the user's consent. Any answer but 1
        // returns to the dialog before the note has been touched.
        if (!any && PMessageBoxQuestion(LoadResString(27209), LoadResString(27266), 2, 2) != 1)
            return false;
    }
    if (m_manager)
        m_manager->SetNoteFlag(numbered ? 1 : 0);
    else
        m_note.m_noteFlag = numbered ? 1 : 0;
    m_note.SetModified();
    // A note made unnumbered keeps its references.
    if (numbered && m_manager)
        ApplyNoteLinks(m_rows, *m_manager);
    else if (numbered)
        ApplyNoteLinks(m_rows, m_note);
    return true;
}

// The manager is held by reference and must outlive the run. By the time true is returned, Confirm
// has already written the links to it.
bool RunNoteLinkDialog(wxWindow* parent, CArRubMan& manager, bool digitalFiling, bool linkable, bool openNumbered)
{
    return CBaseDialog::RunModal(parent, [&manager, digitalFiling, linkable, openNumbered]() -> CBaseDialog* {
               return new CKopplaNot2BrRr(manager, digitalFiling, linkable, openNumbered);
           }) == wxID_OK;
}
