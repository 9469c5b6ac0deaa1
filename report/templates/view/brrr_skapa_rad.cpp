/*
 * Builds and runs the modal dialog that creates or changes one row of a balance-sheet or
 * income-statement template. RunRowDialog is the way in: it opens the dialog, and afterwards
 * records the change and brings the editor's lines up to date. Inside the dialog, the controls are
 * filled from the row edit object's initial values, and OK reads them back and hands them to that
 * object to apply. Refresh shows and enables controls by the chosen row type, so it has to run
 * after each change of type. Print properties take effect on the row at once, apart from OK, and
 * are reported to the caller through a separate flag.
 */
#include "report/templates/view/brrr_skapa_rad.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/view/template_row_props_dlg.h"
#include "report/templates/page/brrr_mall_editor.h"
#include "util/value/res_string.h"
#include "util/value/str_fields.h"

namespace
{
constexpr int kCaptionsId = 22789;
constexpr int kTypesId = 22790;
constexpr int kTextLabelId = 22791;
constexpr int kPlacementLabelId = 22792;
constexpr int kCreateSumTextId = 22793;
constexpr int kAssetSideTextId = 22794;
constexpr int kIntervalsLabelId = 22795;
constexpr int kCreateAccountTextId = 27400;
constexpr int kPrintPropertiesTextId = 29010;
constexpr int kRenameTextId = 29109;

// One handler shared by all row dialogs. As a function-local static it is constructed on first
// use, so it can be installed at any time.
CBrRrSkapaRad::CreateAccount& CreateAccountHandler()
{
    static CBrRrSkapaRad::CreateAccount create;
    return create;
}

// One resource string holds several texts separated by semicolons; `index` picks one, counted from
// 0.
wxString Field(int id, int index)
{
    return wxString::FromUTF8(GetDelimitedField(LoadResString(id), index, ';'));
}

// Each line break character becomes one blank, so "A\r\nB" gets two blanks between the letters. It
// works on a copy, and the row's own text keeps its breaks.
std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}
} // namespace

CBrRrSkapaRad::CBrRrSkapaRad(CBrRrMallEditor& editor, CBrRrMallNodeInfo* row)
    : CTamrellBaseDialog(kTemplateId, false), m_editor(editor), m_edit(editor, row)
{
}

void CBrRrSkapaRad::CreateControls()
{
    // Picks one of four captions: 0 and 1 are create and change for the balance sheet, 2 and 3 the
    // same for the income statement. Changing an income-statement row gives 2 * 1 + 1 = 3.
    const int caption = 2 * (m_editor.IsBalanceSheet() ? 0 : 1) + (m_edit.IsCreate() ? 0 : 1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, kHeaderTextId, Field(kCaptionsId, caption)), 0, wxALL, 6);
    auto* types = new wxBoxSizer(wxHORIZONTAL);
    for (int i = 0; i < 6; ++i)
    {
        // Only the first button carries wxRB_GROUP, which puts all six in one group where a single
        // choice holds.
        m_types[i] = new wxRadioButton(this, kTypeIds[i], Field(kTypesId, i), wxDefaultPosition, wxDefaultSize,
                                       i == 0 ? wxRB_GROUP : 0);
        // The type can be chosen only for a new row; an existing row keeps its type.
        m_types[i]->Enable(m_edit.IsCreate());
        m_types[i]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Refresh(); });
        types->Add(m_types[i], 0, wxALL, 4);
    }
    sizer->Add(types, 0, wxALL, 4);
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1, 1);
    grid->Add(new wxStaticText(this, wxID_ANY, Field(kTextLabelId, 0)), 0, wxALIGN_TOP);
    m_text = new wxTextCtrl(this, kTextId, wxString(), wxDefaultPosition, wxSize(380, 60), wxTE_MULTILINE);
    grid->Add(m_text, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, Field(kPlacementLabelId, 0)), 0, wxALIGN_CENTER_VERTICAL);
    m_placement = new wxChoice(this, kPlacementId);
    // The choice's entries are appended in the order of this vector, so a selection index is also
    // an index into it. SetInput and Input depend on that; sorting or filtering one without the
    // other would pick the wrong heading.
    m_placements = m_edit.PlacementRows();
    for (const CBrRrMallNodeInfo* row : m_placements)
        m_placement->Append(wxString::FromUTF8(Blanks(row->m_text)));
    grid->Add(m_placement, 1, wxEXPAND);
    m_intervalsLabel = new wxStaticText(this, wxID_ANY, Field(kIntervalsLabelId, 0));
    grid->Add(m_intervalsLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_intervals = new wxTextCtrl(this, kIntervalsId);
    grid->Add(m_intervals, 1, wxEXPAND);
    sizer->Add(grid, 0, wxEXPAND | wxALL, 6);
    m_createSum = new wxCheckBox(this, kCreateSumId, Field(kCreateSumTextId, 0));
    m_assetSide = new wxCheckBox(this, kAssetSideId, Field(kAssetSideTextId, 0));
    sizer->Add(m_createSum, 0, wxALL, 4);
    sizer->Add(m_assetSide, 0, wxALL, 4);
    // "Ändra även namn på tamrellsbilagan": a changed heading renames its
    // appendix too.
    auto* rename = new wxBoxSizer(wxHORIZONTAL);
    m_renameAppendix = new wxCheckBox(this, kRenameAppendixId, Field(kRenameTextId, 0));
    m_renameLabels[0] = new wxStaticText(this, 8045, Field(kRenameTextId, 1));
    m_renameLabels[1] = new wxStaticText(this, 8046, Field(kRenameTextId, 2));
    rename->Add(m_renameAppendix, 0, wxALIGN_CENTER_VERTICAL);
    rename->Add(m_renameLabels[0], 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    rename->Add(m_renameLabels[1], 0, wxALIGN_CENTER_VERTICAL);
    sizer->Add(rename, 0, wxALL, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    m_ok = ok;
    buttons->Add(ok, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0, wxALL, 4);
    // Without a handler, or when changing a row, the button isn't made and m_createAccount stays
    // null, which Refresh tests for.
    if (CreateAccountHandler() && m_edit.IsCreate())
    {
        auto* create = new wxButton(this, kCreateAccountId, Field(kCreateAccountTextId, 0));
        create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCreateAccount(); });
        m_createAccount = create;
        buttons->Add(create, 0, wxALL, 4);
    }
    auto* print = new wxButton(this, kPrintPropertiesId, Field(kPrintPropertiesTextId, 0));
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrintProperties(); });
    m_printProperties = print;
    buttons->Add(print, 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);

    const CBrRrMallNodeInfo* row = m_edit.Row();
    // Shown only for an existing top-level row of the balance sheet. Input reports false for the
    // box while it is hidden, whatever its value.
    m_assetSide->Show(m_editor.IsBalanceSheet() && row && row->m_level == 0);
    m_placement->Enable(!(row && row->m_level == 0));
    const bool renamable = row && !m_edit.IsCreate() && row->IsHeading();
    m_renameAppendix->Show(renamable);
    m_renameAppendix->Enable(renamable);
    for (wxWindow* label : m_renameLabels)
        label->Show(renamable);
    // Comes last because SetInput writes to the controls made above and ends in Refresh, which
    // also reads them.
    SetInput(m_edit.Initial());
}

void CBrRrSkapaRad::SetInput(const SRowEditInput& input)
{
    if (input.type >= 0 && input.type < 6)
        m_types[input.type]->SetValue(true);
    m_text->SetValue(wxString::FromUTF8(input.text));
    m_intervals->SetValue(wxString::FromUTF8(input.intervals));
    // Cleared first, so a placement that is null or not among the listed rows leaves nothing
    // selected; Input then returns a null placement.
    m_placement->SetSelection(wxNOT_FOUND);
    for (size_t i = 0; i < m_placements.size(); ++i)
        if (m_placements[i] == input.placement)
            m_placement->SetSelection(static_cast<int>(i));
    m_createSum->SetValue(input.createSum);
    m_assetSide->SetValue(input.assetSide);
    // Setting a radio button from code sends no event, so the dependent controls must be refreshed
    // here.
    Refresh();
}

SRowEditInput CBrRrSkapaRad::Input() const
{
    SRowEditInput input;
    for (int i = 0; i < 6; ++i)
        if (m_types[i]->GetValue())
            input.type = static_cast<ERowEditType>(i);
    input.text = m_text->GetValue().utf8_string();
    input.intervals = m_intervals->GetValue().utf8_string();
    const int selected = m_placement->GetSelection();
    input.placement = selected >= 0 ? m_placements[static_cast<size_t>(selected)] : nullptr;
    input.createSum = m_createSum->GetValue();
    input.assetSide = m_assetSide->IsShown() && m_assetSide->GetValue();
    input.renameAppendix = m_renameAppendix->IsShown() && m_renameAppendix->GetValue();
    return input;
}

// Takes the type from the controls themselves, so it serves both a click and values set by
// SetInput.
void CBrRrSkapaRad::Refresh()
{
    const ERowEditType type = Input().type;
    const bool heading = type == kRowHeading;
    const bool textual = heading || type == kRowSum;
    // By id, so that the focus moves on from a control that goes away.
    EnableCtrl(wxID_OK, type != kRowAccount);
    if (m_createAccount)
        EnableCtrl(kCreateAccountId, type == kRowAccount);
    ShowCtrl(kIntervalsId, heading);
    m_intervalsLabel->Show(heading);
    EnableCtrl(kTextId, textual);
    // Repeats the top-level test from CreateControls; otherwise a refresh would enable the
    // placement again for a top-level row.
    EnableCtrl(kPlacementId, type != kRowAccount && !(m_edit.Row() && m_edit.Row()->m_level == 0));
    EnableCtrl(kCreateSumId, heading && m_edit.IsCreate());
    ShowCtrl(kPrintPropertiesId, textual);
    // Overrides the states set above and must therefore stay after them. The text can then be
    // edited only when the intervals field holds something.
    if (BrRr().digitalFiling)
    {
        EnableCtrl(kPlacementId, false);
        EnableCtrl(kAssetSideId, false);
        EnableCtrl(kTextId, !m_intervals->GetValue().IsEmpty());
    }
    Layout();
}

// Replaces the handler for every row dialog. A dialog already built keeps the buttons it has,
// which is why OnCreateAccount tests the handler again.
void CBrRrSkapaRad::SetCreateAccount(CreateAccount create)
{
    CreateAccountHandler() = std::move(create);
}

void CBrRrSkapaRad::OnCreateAccount()
{
    const CreateAccount& create = CreateAccountHandler();
    // The order matters: the lock question comes before the account dialog, and a refusal or a
    // cancelled creation leaves this dialog open. Apply is not called on this path.
    if (create && IsChangeAllowed() && create(this))
        EndDialog(wxID_OK);
}

bool CBrRrSkapaRad::OnPrintProperties()
{
    // A new row has no node yet, so its print format is set on the prototype.
    CBrRrMallNodeInfo* row = m_edit.Row() ? m_edit.Row() : &m_edit.Prototype();
    if (!IsChangeAllowed() || !RunTemplateRowPropsDialog(this, row, m_editor.IsBalanceSheet(), &m_editor.List()))
        return false;
    m_printChanged = true;
    if (m_printChangeOut)
        *m_printChangeOut = true;
    return true;
}

void CBrRrSkapaRad::OnOK()
{
    // When Apply returns false the dialog stays open with the user's input intact.
    if (m_edit.Apply(Input()))
        EndDialog(wxID_OK);
}

bool RunRowDialog(wxWindow* parent, CBrRrMallEditor& editor, CBrRrMallNodeInfo* row)
{
    // No new rows can be created while the editor's digitalClosing is set; changing an existing
    // row is still allowed.
    if (!row && editor.digitalClosing)
        return false;
    // Kept outside the dialog, so that it can be read after RunModal returns.
    bool printChanged = false;
    const int result = CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
        auto* dialog = new CBrRrSkapaRad(editor, row);
        dialog->TellPrintChangeTo(&printChanged);
        return dialog;
    });
    if (result != wxID_OK)
    {
        // A changed row's print format stays even when the row dialog is
        // cancelled (a prototype's goes with it).
        if (printChanged && row)
            editor.RecordChange();
        editor.RefillLines();
        // After a cancel, true only if an existing row's print format was changed. A cancelled new
        // row gives false even if its prototype was changed.
        return printChanged && row;
    }
    // Also reached when an account was created, since that ends the dialog with wxID_OK too; the
    // rebuild then brings in the new account.
    editor.RecordChange();
    editor.RebuildAndRefill();
    return true;
}
