/*
 * Builds the property form of one report element and writes the user's changes back.
 * CreateControls asks the model for a form and creates only the controls that the element's kind
 * or the form calls for. OnInitDialog fills them from m_form, ReadForm puts their values into a
 * copy of it, and Store hands that copy to the model. Controls that were not created stay null or
 * absent from m_checks, which the filling and reading steps allow for. The dialog holds the
 * CElementProps by reference, so that object must outlive it.
 */
#include "report/editor/view/element_props_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "report/editor/view/ok_cancel_buttons.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
// Strings are UTF-8 on the model's side; FromUTF8 returns an empty string when the bytes are not
// valid UTF-8.
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString Res(int id)
{
    return Wx(LoadResString(id));
}

using EKind = CElementProps::EKind;

int TemplateOf(EKind kind)
{
    switch (kind)
    {
    case EKind::Row:
        return CElementPropsDlg::kTemplateRow;
    case EKind::Text:
        return CElementPropsDlg::kTemplateText;
    // Headings and column headings have no template of their own and share the cell's.
    default:
        return CElementPropsDlg::kTemplateCell;
    }
}

int CaptionOf(EKind kind)
{
    switch (kind)
    {
    case EKind::Row:
        return 28300;
    case EKind::Heading:
        return 28302;
    case EKind::Text:
        return 28303;
    default:
        return 28301;
    }
}

void Fill(wxComboBox* combo, const CPropCombo& values)
{
    if (!combo)
        return;
    combo->Clear();
    for (const std::string& item : values.items)
        combo->Append(Wx(item));
    // A value the list offers is chosen in it (an editable combo's text
    // alone leaves the list without its line); any other is its text.
    const int line = combo->FindString(Wx(values.value), true);
    // If the items lack "10.5", say, that value goes into the edit field alone. wxWidgets ignores
    // such a SetValue on a wxCB_READONLY combo, so fixed lists must contain their value.
    if (line != wxNOT_FOUND)
        combo->SetSelection(line);
    else
        combo->SetValue(Wx(values.value));
}

std::string Text(const wxComboBox* combo)
{
    return combo ? combo->GetValue().utf8_string() : std::string();
}
} // namespace

CElementPropsDlg::CElementPropsDlg(const CElementProps& props, bool readOnly)
    : CBaseDialog2(TemplateOf(props.Kind())), m_props(props), m_readOnly(readOnly)
{
}

wxComboBox* CElementPropsDlg::AddCombo(wxFlexGridSizer* grid, int label, int id, bool editable)
{
    grid->Add(new wxStaticText(this, wxID_ANY, Res(label)), 0, wxALIGN_CENTER_VERTICAL);
    // Without wxCB_READONLY the user may type a value outside the list, as for face, size and line
    // spacing.
    auto* combo = new wxComboBox(this, id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(220, -1)), 0, nullptr,
                                 editable ? 0 : wxCB_READONLY);
    grid->Add(combo, 1, wxEXPAND);
    return combo;
}

wxCheckBox* CElementPropsDlg::AddCheck(wxSizer* sizer, int label, int id)
{
    auto* check = new wxCheckBox(this, id, Res(label));
    sizer->Add(check, 0, wxTOP, FromDIP(4));
    // GetCheck and the read-only pass in OnInitDialog find boxes only through this list.
    m_checks.push_back(check);
    return check;
}

void CElementPropsDlg::CreateControls()
{
    const EKind kind = m_props.Kind();
    std::vector<std::string> faces;
    wxArrayString families = wxFontEnumerator::GetFacenames();
    families.Sort();
    for (const wxString& family : families)
        faces.push_back(family.utf8_string());
    // Must come before the combos: its shown flags decide below whether placement and line spacing
    // get one.
    m_form = m_props.MakeForm(faces);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    m_face = AddCombo(grid, 28304, kIdFace, true);
    m_size = AddCombo(grid, 28305, kIdSize, true);
    m_bold = AddCombo(grid, 28306, kIdBold, false);
    m_italic = AddCombo(grid, 28307, kIdItalic, false);
    if (m_form.alignment.shown)
        m_placement = AddCombo(grid, 28308, kIdPlacement, false);
    if (m_form.lineSpacing.shown)
        m_spacing = AddCombo(grid, 28320, kIdLineSpacing, true);
    if (kind == EKind::Cell)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, Res(28327)), 0, wxALIGN_CENTER_VERTICAL);
        wxArrayString types;
        for (const std::string& item : element_props::CellTypeItems())
            types.Add(Wx(item));
        m_type = new wxChoice(this, kIdType, wxDefaultPosition, wxDefaultSize, types);
        grid->Add(m_type, 1, wxEXPAND);
    }
    top->Add(grid, 0, wxEXPAND | wxALL, 10);

    auto* checks = new wxBoxSizer(wxVERTICAL);
    if (kind == EKind::Row)
    {
        AddCheck(checks, 28321, kIdNewSum);
        AddCheck(checks, 28322, kIdNotInSum);
        AddCheck(checks, 28323, kIdPrintWithout);
    }
    else
    {
        // One id serves both captions, so filling and reading need not tell the kinds apart.
        AddCheck(checks, kind == EKind::Text ? 28325 : 28324, kIdUnderline);
    }
    if (kind == EKind::Cell || kind == EKind::ColumnHeading)
    {
        AddCheck(checks, 28326, kIdRounding);
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, Res(28328));
        group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, Res(28329)));
        // These two are children of the static box, not of the dialog as AddCheck would make them,
        // so they are added to m_checks by hand.
        auto* current = new wxCheckBox(group->GetStaticBox(), kIdReconcileCurrent, Res(28330));
        auto* previous = new wxCheckBox(group->GetStaticBox(), kIdReconcilePrevious, Res(28331));
        group->Add(current, 0, wxTOP, FromDIP(4));
        group->Add(previous, 0, wxTOP, FromDIP(4));
        m_checks.push_back(current);
        m_checks.push_back(previous);
        checks->Add(group, 0, wxEXPAND | wxTOP, FromDIP(8));
    }
    top->Add(checks, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    AddOkCancelButtons(*this, *top, [this] { return Store(); });
    SetSizer(top);
    SetPageCaption(nullptr, false, LoadResString(CaptionOf(kind)));
}

bool CElementPropsDlg::OnInitDialog()
{
    if (!CBaseDialog2::OnInitDialog())
        return false;
    Fill(m_face, m_form.face);
    Fill(m_size, m_form.size);
    Fill(m_bold, m_form.bold);
    Fill(m_italic, m_form.italic);
    Fill(m_placement, m_form.alignment);
    Fill(m_spacing, m_form.lineSpacing);
    if (m_type)
        m_type->SetSelection(m_form.cellType);
    // Lists the flags of every kind; GetCheck returns null for boxes this kind lacks, and those
    // are skipped.
    const std::pair<int, bool> checks[] = {{kIdNewSum, m_form.newSum},
                                           {kIdNotInSum, m_form.notInSum},
                                           {kIdPrintWithout, m_form.printWithoutAmounts},
                                           {kIdUnderline, m_form.underline},
                                           {kIdRounding, m_form.roundingCell},
                                           {kIdReconcileCurrent, m_form.reconcileCurrent},
                                           {kIdReconcilePrevious, m_form.reconcilePrevious}};
    for (const auto& [id, value] : checks)
    {
        if (wxCheckBox* check = GetCheck(id))
            check->SetValue(value);
    }
    // A column heading has no reconciliation of its own.
    if (m_props.Kind() == EKind::ColumnHeading)
    {
        // No null test is needed, as CreateControls adds all three for a column heading. A
        // disabled box keeps its value, so ReadForm still returns what was filled in.
        for (int id : {kIdReconcileCurrent, kIdReconcilePrevious, kIdRounding})
            GetCheck(id)->Disable();
    }
    if (m_readOnly)
    {
        // The explicit element type is needed because the combos and the wxChoice have different
        // pointer types. Placement, spacing and type may be null.
        for (wxWindow* window : std::initializer_list<wxWindow*>{m_face, m_size, m_bold, m_italic, m_placement,
                                                                 m_spacing, m_type})
        {
            if (window)
                window->Disable();
        }
        for (wxCheckBox* check : m_checks)
            check->Disable();
    }
    return true;
}

wxComboBox* CElementPropsDlg::GetCombo(int id) const
{
    for (wxComboBox* combo : {m_face, m_size, m_bold, m_italic, m_placement, m_spacing})
    {
        if (combo && combo->GetId() == id)
            return combo;
    }
    return nullptr;
}

wxCheckBox* CElementPropsDlg::GetCheck(int id) const
{
    for (wxCheckBox* check : m_checks)
    {
        if (check->GetId() == id)
            return check;
    }
    return nullptr;
}

CElementPropsForm CElementPropsDlg::ReadForm() const
{
    // Starting from m_form keeps the item lists, the shown flags and the value of each check box
    // or type choice that does not exist here. A combo that was not created gives an empty value
    // instead.
    CElementPropsForm form = m_form;
    form.face.value = Text(m_face);
    form.size.value = Text(m_size);
    form.bold.value = Text(m_bold);
    form.italic.value = Text(m_italic);
    form.alignment.value = Text(m_placement);
    form.lineSpacing.value = Text(m_spacing);
    // wxNOT_FOUND is -1, so a choice without a selection is read as the first type, index 0.
    if (m_type)
        form.cellType = m_type->GetSelection() == wxNOT_FOUND ? 0 : m_type->GetSelection();
    auto checked = [this](int id, bool& target) {
        if (wxCheckBox* check = GetCheck(id))
            target = check->GetValue();
    };
    checked(kIdNewSum, form.newSum);
    checked(kIdNotInSum, form.notInSum);
    checked(kIdPrintWithout, form.printWithoutAmounts);
    checked(kIdUnderline, form.underline);
    checked(kIdRounding, form.roundingCell);
    checked(kIdReconcileCurrent, form.reconcileCurrent);
    checked(kIdReconcilePrevious, form.reconcilePrevious);
    return form;
}

bool CElementPropsDlg::Store()
{
    std::string error;
    // The model decides whether the form is accepted and supplies the text of the warning; a false
    // return leaves the dialog's controls as the user set them.
    if (m_props.Store(ReadForm(), error))
        return true;
    ShowWarningBox(error);
    m_size->SetFocus();
    return false;
}

bool RunElementPropsDialog(wxWindow* parent, const CElementProps& props, bool readOnly)
{
    // The factory captures props by reference and the dialog keeps that reference, which works
    // because RunModal returns only when the dialog has ended. Any result other than wxID_OK is
    // reported as false.
    return CBaseDialog::RunModal(parent, [&props, readOnly]() -> CBaseDialog* {
               return new CElementPropsDlg(props, readOnly);
           }) == wxID_OK;
}
