/*
 * Edits the print format of one template row by way of a form, a plain copy of the values and list
 * items. The form is made when the controls are created, OnInitDialog copies it into them, and
 * ReadForm builds a new form from what they hold. OK passes that form to the row's properties
 * object, which either takes it or refuses it and so keeps the dialog open.
 */
#include "report/editor/view/template_row_props_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "report/editor/view/ok_cancel_buttons.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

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

// These arrays run in parallel: index i gives the id and label here and the slot in m_combos or
// m_checks. OnInitDialog and ReadForm rely on the same order, so an entry moved here must be moved
// there too.
const int kComboIds[4] = {CEgenskapBrRrRad::kIdSize, CEgenskapBrRrRad::kIdBold, CEgenskapBrRrRad::kIdItalic,
                          CEgenskapBrRrRad::kIdRowHeight};
const int kComboLabels[4] = {28305, 28306, 28307, 28363};
const int kCheckIds[4] = {CEgenskapBrRrRad::kIdHeadingRow, CEgenskapBrRrRad::kIdPrintWithout,
                          CEgenskapBrRrRad::kIdHideAtZero, CEgenskapBrRrRad::kIdAmountsBold};
const int kCheckLabels[4] = {28364, 28365, 28366, 28367};
} // namespace

// Only a reference to props is kept, so the object must outlive the dialog.
CEgenskapBrRrRad::CEgenskapBrRrRad(const CTemplateRowProps& props) : CBaseDialog(kTemplateId), m_props(props) {}

void CEgenskapBrRrRad::CreateControls()
{
    m_form = m_props.MakeForm();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, Res(28304)), 0, wxALIGN_CENTER_VERTICAL);
    m_face = new wxTextCtrl(this, kIdFace, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(200, -1)), wxTE_READONLY);
    grid->Add(m_face, 1, wxEXPAND);
    for (int i = 0; i < 4; ++i)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, Res(kComboLabels[i])), 0, wxALIGN_CENTER_VERTICAL);
        // Size and row height may be typed; bold and italic are chosen.
        const bool typed = i == 0 || i == 3;
        m_combos[i] = new wxComboBox(this, kComboIds[i], wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                     typed ? 0 : wxCB_READONLY);
        grid->Add(m_combos[i], 1, wxEXPAND);
    }
    top->Add(grid, 0, wxEXPAND | wxALL, 10);
    for (int i = 0; i < 4; ++i)
    {
        m_checks[i] = new wxCheckBox(this, kCheckIds[i], Res(kCheckLabels[i]));
        top->Add(m_checks[i], 0, wxLEFT | wxRIGHT | wxTOP, 10);
    }
    AddOkCancelButtons(*this, *top, [this] { return Store(); });
    SetSizer(top);
    SetPageCaption(nullptr, false, m_props.Title());
}

bool CEgenskapBrRrRad::OnInitDialog()
{
    if (!CBaseDialog::OnInitDialog())
        return false;
    m_face->ChangeValue(Wx(m_form.face));
    // Same order as kComboIds: size, bold, italic, row height.
    const CPropCombo* combos[4] = {&m_form.size, &m_form.bold, &m_form.italic, &m_form.rowHeight};
    for (int i = 0; i < 4; ++i)
    {
        for (const std::string& item : combos[i]->items)
            m_combos[i]->Append(Wx(item));
        // A value of the list is its line, so that the list opens on it; a
        // typed size or height of its own is shown as text.
        const int line = m_combos[i]->FindString(Wx(combos[i]->value), true);
        // The search above is case-sensitive, so a value that differs from a list item only in
        // case also takes the text branch.
        if (line != wxNOT_FOUND)
            m_combos[i]->SetSelection(line);
        else
            m_combos[i]->SetValue(Wx(combos[i]->value));
    }
    const bool checks[4] = {m_form.headingRow, m_form.printWithoutAmounts, m_form.hideAtZero, m_form.amountsBold};
    for (int i = 0; i < 4; ++i)
        m_checks[i]->SetValue(checks[i]);
    return true;
}

// Null for an id that is not one of the four boxes, and also before CreateControls has run, as the
// slots are empty until then.
wxComboBox* CEgenskapBrRrRad::GetCombo(int id) const
{
    for (wxComboBox* combo : m_combos)
    {
        if (combo && combo->GetId() == id)
            return combo;
    }
    return nullptr;
}

wxCheckBox* CEgenskapBrRrRad::GetCheck(int id) const
{
    for (wxCheckBox* check : m_checks)
    {
        if (check && check->GetId() == id)
            return check;
    }
    return nullptr;
}

// Starts from a copy of m_form, so the typeface and the list items pass through unchanged and only
// the edited values are replaced. The controls must exist.
CTemplateRowPropsForm CEgenskapBrRrRad::ReadForm() const
{
    CTemplateRowPropsForm form = m_form;
    form.size.value = m_combos[0]->GetValue().utf8_string();
    form.bold.value = m_combos[1]->GetValue().utf8_string();
    form.italic.value = m_combos[2]->GetValue().utf8_string();
    form.rowHeight.value = m_combos[3]->GetValue().utf8_string();
    form.headingRow = m_checks[0]->GetValue();
    form.printWithoutAmounts = m_checks[1]->GetValue();
    form.hideAtZero = m_checks[2]->GetValue();
    form.amountsBold = m_checks[3]->GetValue();
    return form;
}

// A refusal without an error text keeps the dialog open silently; with one, the warning comes
// first and the focus then goes to the size box.
bool CEgenskapBrRrRad::Store()
{
    std::string error;
    if (m_props.Store(ReadForm(), error))
        return true;
    if (!error.empty())
    {
        ShowWarningBox(error);
        m_combos[0]->SetFocus();
    }
    return false;
}

// False also when the row yields no format; no dialog is opened then. The properties are a local
// that the dialog refers to, which holds because the modal run ends before this function returns.
bool RunTemplateRowPropsDialog(wxWindow* parent, CBrRrMallNodeInfo* row, bool balanceSheet,
                               const CBrRrTreeNodePtrList* list)
{
    RowTextFormat format;
    if (!GetRowTextFormat(&format, row, balanceSheet, false, list))
        return false;
    const CTemplateRowProps props(row, format, balanceSheet);
    return CBaseDialog::RunModal(parent, [&props]() -> CBaseDialog* { return new CEgenskapBrRrRad(props); }) ==
           wxID_OK;
}
