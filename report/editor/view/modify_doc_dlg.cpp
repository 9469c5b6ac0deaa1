/*
 * Edits one document of the annual report through a CModifyDocModel, and asks which kind of
 * document to create. OnInitDialog loads a CModifyDocForm into the controls, and Confirm reads
 * them back with ReadForm and lets the model accept or refuse the result. In between, changes to
 * the guarded controls and the column grid go through MayChange, which asks the model and then the
 * base class; a refused change is dropped or put back. The columns live in m_columns, which the
 * grid edits directly, while the count box and the table check box are kept in step with it.
 */
#include "report/editor/view/modify_doc_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "report/ctrl/report_ctrl.h"
#include "report/editor/view/ar_def_alt_grid.h"
#include "report/editor/view/note_link_dlg.h"
#include "report/model/report_closing.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/drop_down_rules.h"
#include "ui/ctrl/spin_ctrl.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"
#include "util/value/str_util.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString Res(int id)
{
    return Wx(LoadResString(id));
}
} // namespace

CModifyDocDlg::CModifyDocDlg(CModifyDocModel& model, bool digitalFiling)
    : CTamrellBaseDialog(kTemplateId, true), m_model(model), m_digitalFiling(digitalFiling)
{
}

// Finds a box by its control id and gives nullptr for an id that addCheck did not register. The
// callers in this class use the result without a test, so a new id has to be added in
// CreateControls before it is used elsewhere.
wxCheckBox* CModifyDocDlg::GetCheck(int id) const
{
    for (const auto& [checkId, box] : m_checks)
    {
        if (checkId == id)
            return box;
    }
    return nullptr;
}

void CModifyDocDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* tree = new wxStaticBoxSizer(wxVERTICAL, this, Res(29921));
    auto* fields = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    fields->AddGrowableCol(1);
    fields->Add(new wxStaticText(this, wxID_ANY, Res(27219)), 0, wxALIGN_CENTER_VERTICAL);
    m_text = new wxTextCtrl(this, CModifyDocModel::kIdHeadingText, wxEmptyString, wxDefaultPosition,
                            FromDIP(wxSize(320, -1)));
    fields->Add(m_text, 1, wxEXPAND);
    fields->Add(new wxStaticText(this, wxID_ANY, Res(27220)), 0, wxALIGN_CENTER_VERTICAL);
    m_place = new wxChoice(this, CModifyDocModel::kIdPlace);
    fields->Add(m_place, 1, wxEXPAND);
    tree->Add(fields, 0, wxEXPAND | wxALL, 5);
    // The rows the note is linked to, and the button that changes them.
    auto* link = new wxStaticBoxSizer(wxHORIZONTAL, this, Res(30330));
    // Read-only, because the text is derived from the note's links; ShowNoteLinks rewrites it and
    // ReadForm does not read it.
    m_noteLinks = new wxTextCtrl(this, kIdNoteLinks, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    link->Add(m_noteLinks, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* noteLink = new wxButton(this, 1005, Res(27267));
    link->Add(noteLink, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    noteLink->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenNoteLinks(); });
    tree->Add(link, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    top->Add(tree, 0, wxEXPAND | wxALL, 8);

    // Creates a check box, records it for GetCheck and routes its clicks through OnCheck. A box
    // made without this helper would be neither found by id nor asked about before it changes.
    auto addCheck = [this](wxSizer* sizer, int id, int caption) {
        auto* box = new wxCheckBox(this, id, Res(caption));
        sizer->Add(box, 0, wxALL, 3);
        m_checks.emplace_back(id, box);
        box->Bind(wxEVT_CHECKBOX, [this, box, id](wxCommandEvent&) { OnCheck(box, id); });
        return box;
    };

    auto* parts = new wxStaticBoxSizer(wxVERTICAL, this, Res(29922));
    auto* partRow = new wxBoxSizer(wxHORIZONTAL);
    addCheck(partRow, kIdTextBefore, 27227);
    addCheck(partRow, kIdTable, 27228);
    addCheck(partRow, kIdTextAfter, 27229);
    parts->Add(partRow, 0, wxALL, 3);
    auto* countRow = new wxBoxSizer(wxHORIZONTAL);
    countRow->Add(new wxStaticText(this, wxID_ANY, Res(27226)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    // The box takes 0-99, wider than a table's column count, because 0 is what a document without
    // a table shows. SetColumnCount narrows what the user enters.
    m_count = new CSpinCtrl(this, kIdColumnCount, "0", wxDefaultPosition, FromDIP(wxSize(70, -1)), wxSP_ARROW_KEYS,
                             0, 99, 0);
    countRow->Add(m_count, 0, wxRIGHT, 12);
    addCheck(countRow, kIdHeadingLine, 27225);
    parts->Add(countRow, 0, wxALL, 3);
    // The rows come with the form in OnInitDialog.
    m_columns = std::make_unique<CArDefAltGridModel>(std::vector<CArDefAltRad>{}, 0, false, m_digitalFiling, false);
    // The grid is tied to this model object from here on, so the model has to exist before the
    // grid does and its contents are later replaced in place.
    m_grid = new CArDefAltGrid(this, *m_columns, CModifyDocModel::kIdColumns);
    m_grid->SetMinSize(FromDIP(wxSize(-1, 140)));
    // Rows added or removed in the grid itself come back this way, so the count box follows them.
    m_grid->m_countChanged = [this](int count) { m_count->SetValue(count); };
    parts->Add(m_grid, 1, wxEXPAND | wxALL, 3);
    top->Add(parts, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* print = new wxStaticBoxSizer(wxVERTICAL, this, Res(29923));
    auto* printGrid = new wxGridSizer(2);
    addCheck(printGrid, kIdPageHeader, 27221);
    addCheck(printGrid, CModifyDocModel::kIdNewPage, 27222);
    addCheck(printGrid, kIdPageNumber, 27223);
    addCheck(printGrid, kIdNewNumbering, 27224);
    print->Add(printGrid, 0, wxALL, 3);
    top->Add(print, 0, wxEXPAND | wxALL, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "&OK");
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, Wx(LoadResString(26053))));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);

    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Where changes are not allowed at all, OK ends the dialog as a cancel: nothing is read or
        // stored, and the caller sees false.
        if (!IsChangeAllowed())
            EndDialog(wxID_CANCEL);
        else if (Confirm())
            EndDialog(wxID_OK);
    });
    m_text->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        // A key that is not skipped does not reach the text box, so a refusal stops the character
        // before it is typed.
        if (MayChange(CModifyDocModel::kIdHeadingText))
            event.Skip();
    });
    m_place->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // The event arrives after the selection has moved, so a refusal has to restore the old
        // one. m_lastPlace follows accepted choices alone; after moving from entry 2 to 5 and
        // being refused, the box goes back to 2.
        if (MayChange(CModifyDocModel::kIdPlace))
            m_lastPlace = m_place->GetSelection();
        else
            m_place->SetSelection(m_lastPlace);
    });
    m_count->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) {
        // The number has already changed here too; on refusal it goes back to the count the column
        // model shows.
        if (MayChange(kIdColumnCount))
            SetColumnCount(m_count->GetValue());
        else
            m_count->SetValue(m_columns->GetShownCount());
    });
    // Every change in the column grid (an edit, a row command) asks here first.
    Bind(EVT_GRID_NOTIFY, [this](CGridNotifyEvent& event) {
        // The answer is handed back in the event: 1 lets the grid go on, 0 stops it. Other
        // notifications are skipped so that their own handlers still get them.
        if (event.GetId() == CModifyDocModel::kIdColumns && event.message == UM_CTRLMAYINPUT)
            event.answer = MayChangeColumns() ? 1 : 0;
        else
            event.Skip();
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        // The hook sees the key before the focused control does, so an open cell editor cannot
        // take Ctrl+Ins or Ctrl+Del for itself. The modifiers must be exactly Ctrl; Ctrl+Shift+Ins
        // passes on untouched.
        if (event.GetModifiers() == wxMOD_CONTROL && (key == WXK_INSERT || key == WXK_DELETE))
            RunGridCommand(key == WXK_INSERT ? defalt::kCmdInsertRow : defalt::kCmdDeleteRow);
        else
            event.Skip();
    });
    // An open drop-down of a heading cell closes on a click elsewhere in the dialog.
    Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent& event) {
        CPDialogComboEdit::CancelOpenDropDown();
        event.Skip();
    });
}

void CModifyDocDlg::OnCancel()
{
    // While a cell is being edited, the first cancel ends that edit and a second one closes the
    // dialog.
    if (m_grid && m_grid->IsCellEditControlEnabled())
    {
        if (wxGridCellEditor* editor = m_grid->GetCellEditor(m_grid->GetGridCursorRow(), m_grid->GetGridCursorCol()))
        {
            // Reset comes before the edit control is disabled, since disabling it saves what the
            // editor holds; without it the abandoned text would end up in the cell.
            editor->Reset();
            // GetCellEditor hands out a counted reference, which the caller must release.
            editor->DecRef();
        }
        m_grid->DisableCellEditControl();
        return;
    }
    CTamrellBaseDialog::OnCancel();
}

bool CModifyDocDlg::RunGridCommand(int command)
{
    return m_grid->RunCommand(command);
}

void CModifyDocDlg::FillComboList(int, CPComboDialogList* list, const std::string& filter, bool notTyping)
{
    // Cleared first, so that without a report control the list is left empty rather than showing
    // old entries.
    list->ResetContent();
    CReportCtrl* report = m_model.GetCtrl().GetReportCtrl();
    if (!report)
        return;
    for (const std::string& entry : HeadingPickEntries(report->RefreshFieldManager()))
    {
        // The filter counts only while the user is typing; a list opened in another way shows all
        // entries.
        if (notTyping || MatchesFilter(entry, filter))
            list->AddItem(entry, std::string());
    }
}

std::string CModifyDocDlg::GetComboColumnTitles(int)
{
    return HeadingPickTitles();
}

bool CModifyDocDlg::OnInitDialog()
{
    if (!CTamrellBaseDialog::OnInitDialog())
        return false;
    const CModifyDocForm form = m_model.Load();
    SetPageCaption(nullptr, false, LoadResString(m_model.IsCreate() ? 27218 : 27217));
    m_text->ChangeValue(Wx(form.headingText));
    for (const CArPlaceEntry& entry : m_model.GetPlaces())
        m_place->Append(Wx(entry.text));
    // The places have to be appended first, as the selection is an index into them. m_lastPlace
    // starts at the same entry, so that a refused first choice has something to return to.
    m_place->SetSelection(form.placeEntry);
    m_lastPlace = form.placeEntry;
    GetCheck(kIdTextBefore)->SetValue(form.textBefore);
    GetCheck(kIdTable)->SetValue(form.table);
    GetCheck(kIdTextAfter)->SetValue(form.textAfter);
    GetCheck(kIdHeadingLine)->SetValue(form.headingLine);
    GetCheck(CModifyDocModel::kIdNewPage)->SetValue(form.newPage);
    GetCheck(kIdPageHeader)->SetValue(form.pageHeader);
    GetCheck(kIdPageNumber)->SetValue(form.pageNumber);
    GetCheck(kIdNewNumbering)->SetValue(form.newNumbering);
    std::vector<CArDefAltRad> rows;
    // The form's type and width become plain ints for the grid; ReadForm converts them back.
    for (const CArPartColumn& column : form.columns)
        rows.push_back({column.heading, column.period, static_cast<int>(column.type), static_cast<int>(column.width)});
    ArTemplateVersion& version = GetReportClosing().TemplateVersion();
    const int regime = version.GetRegime();
    *m_columns = CArDefAltGridModel(std::move(rows), regime, version.IsDigital() && regime != 0, m_digitalFiling,
                                    m_model.IsSignatureDocument());
    CReportCtrl* report = m_model.GetCtrl().GetReportCtrl();
    m_grid->Init(report ? &report->RefreshFieldManager() : nullptr);
    // Without a table the box shows 0, whatever rows the column model holds.
    m_count->SetValue(form.table ? m_columns->GetShownCount() : 0);
    // An empty grid has no cell to put the cursor on.
    if (m_grid->GetNumberRows() > 0)
        m_grid->SetGridCursor(0, 0);

    // When the report's root is edited, the heading text, the place and the new-page box are
    // locked. The three other print settings also depend on PrintSettingsApply, so they can be
    // locked for an ordinary document as well.
    const bool root = m_model.IsRootEdit();
    m_text->Enable(!root);
    m_place->Enable(!root);
    GetCheck(CModifyDocModel::kIdNewPage)->Enable(!root);
    for (int id : {kIdPageHeader, kIdPageNumber, kIdNewNumbering})
        GetCheck(id)->Enable(!root && m_model.PrintSettingsApply());
    ShowNoteLinks();
    return true;
}

void CModifyDocDlg::ShowNoteLinks()
{
    // Blank for the root, which has no note links. Otherwise the texts are looked up in the full
    // row list, not just the used rows, so a link to an unused row can be shown too.
    const std::string text =
        m_model.IsRootEdit()
            ? std::string()
            : NoteLinkRowTexts(m_model.GetWorkingHeading().GetNoteDefinition(), ClosingNoteLinkRows(true));
    m_noteLinks->ChangeValue(Wx(text));
}

// Asks in two steps. A refusal from the model is shown as a warning and ends the matter; a notice
// is only information, and the base class's OnCtrlMayInput then has the last word.
bool CModifyDocDlg::MayChange(int ctrlId)
{
    std::string notice;
    const std::string refusal = m_model.ChangeRefusal(ctrlId, m_digitalFiling, notice);
    if (!refusal.empty())
    {
        ShowWarningBox(refusal);
        return false;
    }
    if (!notice.empty())
        ShowInfoBox(notice);
    return OnCtrlMayInput(ctrlId, 0);
}

// Puts the same question to the model as MayChange but shows nothing and drops the notice, so it
// can be called at any time, as ReadForm does.
bool CModifyDocDlg::ColumnsRefused() const
{
    std::string notice;
    return !m_model.ChangeRefusal(CModifyDocModel::kIdColumns, m_digitalFiling, notice).empty();
}

bool CModifyDocDlg::MayChangeColumns()
{
    // The grid asks again at every key typed into a refused cell; the user
    // hears why once for the cell.
    const wxGridCellCoords cell(m_grid->GetGridCursorRow(), m_grid->GetGridCursorCol());
    // With the columns refused, the first key in cell (2, 0) stores the cell and shows the
    // warning, the next key there is refused silently, and a key in cell (3, 0) warns again. Once
    // the columns may change the stored cell is cleared, so a later refusal is told anew.
    const bool refused = ColumnsRefused();
    if (refused && cell == m_refusedCell)
        return false;
    m_refusedCell = refused ? cell : wxGridNoCellCoords;
    return MayChange(CModifyDocModel::kIdColumns);
}

void CModifyDocDlg::OnCheck(wxCheckBox* box, int id)
{
    // The box has already toggled when the click arrives, so refusing means toggling it back.
    // Setting the value from code raises no check box event, so this does not call itself again.
    if (!MayChange(id))
        box->SetValue(!box->GetValue());
}

// A typed 25 is brought down to 10 before the grid is asked, and the box then shows the count the
// grid returns, not the one requested. The table box is ticked directly, without passing through
// OnCheck.
void CModifyDocDlg::SetColumnCount(int count)
{
    count = CModifyDocModel::ClampColumnCount(count);
    m_count->SetValue(m_grid->SetColumnCount(count));
    GetCheck(kIdTable)->SetValue(true);
}

// Collects the controls as they stand. Text still open in a cell editor is not in m_columns yet,
// so Confirm commits the cell before calling this.
CModifyDocForm CModifyDocDlg::ReadForm() const
{
    CModifyDocForm form;
    form.headingText = m_text->GetValue().utf8_string();
    form.placeEntry = m_place->GetSelection();
    form.textBefore = GetCheck(kIdTextBefore)->GetValue();
    form.table = GetCheck(kIdTable)->GetValue();
    form.textAfter = GetCheck(kIdTextAfter)->GetValue();
    form.headingLine = GetCheck(kIdHeadingLine)->GetValue();
    form.newPage = GetCheck(CModifyDocModel::kIdNewPage)->GetValue();
    form.pageHeader = GetCheck(kIdPageHeader)->GetValue();
    form.pageNumber = GetCheck(kIdPageNumber)->GetValue();
    form.newNumbering = GetCheck(kIdNewNumbering)->GetValue();
    // Where the columns may not change, the grid's evened-out widths are
    // only shown: the document keeps its own.
    if (ColumnsRefused())
    {
        form.columns = m_model.LoadedColumns();
        return form;
    }
    // Negative values become 0 before the cast: a type of -1 would otherwise turn into a huge
    // unsigned number.
    for (const CArDefAltRad& row : m_columns->Rows().Result())
        form.columns.push_back({row.heading, row.period, static_cast<unsigned>(std::max(row.type, 0)),
                                static_cast<unsigned>(std::max(row.width, 0))});
    return form;
}

bool CModifyDocDlg::Confirm()
{
    // An edit that cannot be committed keeps the dialog open, before the model has seen the form.
    if (!m_grid->CommitCurrentCell())
        return false;
    int focus = 0;
    const std::string refusal = m_model.Confirm(ReadForm(), focus);
    if (refusal.empty())
        return true;
    ShowWarningBox(refusal);
    // The model names the control at fault by its id. Focus moves there only if the control
    // exists, is visible and is enabled, which a locked field is not.
    if (wxWindow* control = FindWindow(focus); control && control->IsShownOnScreen() && control->IsEnabled())
        control->SetFocus();
    return false;
}

void CARNewDokumentDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Res(27234)), 0, wxALL, 8);
    // wxRB_GROUP starts the group and the two later buttons join it, so the three exclude each
    // other although static text stands between them.
    m_radios[0] = new wxRadioButton(this, kIdFromTemplate, Res(27231), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    top->Add(m_radios[0], 0, wxLEFT | wxBOTTOM, 16);
    top->Add(new wxStaticText(this, wxID_ANY, Res(27235)), 0, wxALL, 8);
    m_radios[1] = new wxRadioButton(this, kIdOwnNote, Res(27232));
    top->Add(m_radios[1], 0, wxLEFT | wxBOTTOM, 16);
    m_radios[2] = new wxRadioButton(this, kIdOwnDocument, Res(27233));
    top->Add(m_radios[2], 0, wxLEFT | wxBOTTOM, 16);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, Wx(LoadResString(26053))));
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(27230));
}

// The answer is the control id of the chosen button, one of the kId constants, or 0 when none is
// chosen. The null test covers a call made before CreateControls.
int CARNewDokumentDlg::GetChoice() const
{
    for (wxRadioButton* radio : m_radios)
    {
        if (radio && radio->GetValue())
            return radio->GetId();
    }
    return 0;
}

int RunNewDocumentDialog(wxWindow* parent)
{
    int choice = 0;
    const int code = CBaseDialog::RunModal(parent, [&choice]() -> CBaseDialog* {
        auto* dialog = new CARNewDokumentDlg();
        // The choice is taken at the click on OK, while the dialog and its buttons still exist;
        // RunModal returns just a code. Capturing the local by reference works because this
        // function does not return until the modal run is over. Skip lets the normal button
        // handling close the dialog.
        dialog->Bind(wxEVT_BUTTON, [dialog, &choice](wxCommandEvent& event) {
            if (event.GetId() == wxID_OK)
                choice = dialog->GetChoice();
            event.Skip();
        });
        return dialog;
    });
    return code == wxID_OK ? choice : 0;
}

// The dialog refers to the model without owning it, so the caller has to keep it alive during the
// run and finds the accepted changes in it afterwards.
bool RunModifyDocumentDialog(wxWindow* parent, CModifyDocModel& model, bool digitalFiling)
{
    return CBaseDialog::RunModal(parent, [&model, digitalFiling]() -> CBaseDialog* {
               return new CModifyDocDlg(model, digitalFiling);
           }) == wxID_OK;
}

bool CModifyDocDlg::OpenNoteLinks()
{
    if (!OnCtrlMayInput(1005, 0))
        return false;
    // This note is a long-term receivable: a link to a short-term row cannot be filed.
    if (m_digitalFiling &&
        TrimWhite(m_text->GetValue().utf8_string()) == "Not Fordringar hos övriga företag som det finns ett ägarintresse i")
        ShowInfoBox(LoadResString(30331));
    // The report itself has no rows to link.
    if (!RunNoteLinkDialog(this, m_model.GetHeadingManager(), m_digitalFiling, !m_model.IsRootEdit(),
                           m_model.IsNote()))
        return false;
    // The link dialog has worked on the heading itself, so the shown rows are read again. After a
    // cancel the old text stays.
    ShowNoteLinks();
    return true;
}
