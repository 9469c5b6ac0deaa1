/*
 * Shows the report-wide fonts as a grid of eight rows and takes the user's changes back into the
 * font settings. CreateControls builds the controls, OnInitDialog fills them from a
 * CGlobalFontForm made from the settings, and ReadForm gathers them into such a form again when
 * Store runs. RunGlobalFontDialog works on the object behind GetReportFontSettings, the same one
 * that the load and save functions at the end fill and write. The row number ties the label table,
 * the control arrays and the form fields together, so a row cannot be moved in one place alone.
 */
#include "report/editor/view/global_font_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ui/frame/modal_container_dlg.h"
#include "closing/settings/app_settings.h"
#include "report/editor/view/ok_cancel_buttons.h"
#include "report/editor/properties_model.h"
#include "util/file/message_box.h"
#include "util/value/res_string.h"

namespace
{
wxString Wx(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Resource ids of the row captions, indexed by the same row number as kRowFace and the control
// arrays.
const int kRowLabels[8] = {26060, 26061, 26062, 26063, 26064, 28368, 28369, 28370};
// Which face combo a row shows (headings share the first).
const int kRowFace[8] = {0, -1, -1, 1, 2, -1, -1, -1};
// Rows 0-4 have a size box and fill m_sizes; rows 5-7 have bold and italic alone, so m_sizes must
// not be indexed with them.
constexpr int kSizedRows = 5;
} // namespace

CGlobalFontDlg::CGlobalFontDlg(ArFontSettings& settings) : CBaseDialog2(kTemplateId), m_settings(settings) {}

void CGlobalFontDlg::CreateControls()
{
    wxArrayString families = wxFontEnumerator::GetFacenames();
    families.Sort();
    // Five columns: caption, face, size, bold, italic. The sizer places its items by order alone,
    // so each row has to add exactly five; the spacers below stand in for a missing face or size.
    auto* grid = new wxFlexGridSizer(5, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    // Id 0 stands for the empty corner above the captions.
    for (int id : {0, 26065, 26066, 26067, 26068})
        grid->Add(id ? new wxStaticText(this, wxID_ANY, Wx(LoadResString(id))) : new wxStaticText(this, wxID_ANY, ""));
    for (int row = 0; row < 8; ++row)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(kRowLabels[row]))), 0, wxALIGN_CENTER_VERTICAL);
        if (kRowFace[row] >= 0)
        {
            // Faces are stored by face number, not by row: row 3 fills m_faces[1] and row 4 fills
            // m_faces[2].
            m_faces[kRowFace[row]] = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                    FromDIP(wxSize(200, -1)), families);
            grid->Add(m_faces[kRowFace[row]], 1, wxEXPAND);
        }
        else
        {
            grid->AddSpacer(1);
        }
        if (row < kSizedRows)
        {
            // A size box with its spin button, one point a step.
            auto* sizeRow = new wxBoxSizer(wxHORIZONTAL);
            m_sizes[row] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(50, -1)));
            auto* spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
            // The box holds the value; the button stays mid-range so both arrows work.
            spin->SetRange(0, 100);
            spin->SetValue(50);
            sizeRow->Add(m_sizes[row], 0, wxALIGN_CENTER_VERTICAL);
            sizeRow->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
            grid->Add(sizeRow);
            wxTextCtrl* box = m_sizes[row];
            // Captures the two pointers by value, because the handlers run long after this pass of
            // the loop has ended.
            auto step = [box, spin](int by) {
                spin->SetValue(50);
                long value = 0;
                // Text that is not a whole number counts as 10, so an empty box goes to 11 on the
                // up arrow and to 9 on the down arrow.
                if (!box->GetValue().ToLong(&value))
                    value = 10;
                // Stops at the ends: 100 stays 100 on a step up and 1 stays 1 on a step down.
                // Typed text is not limited here; it is judged when Store applies the form.
                value = std::clamp(value + by, 1L, 100L);
                box->ChangeValue(wxString::Format("%ld", value));
            };
            spin->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent&) { step(1); });
            spin->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent&) { step(-1); });
        }
        else
        {
            grid->AddSpacer(1);
        }
        m_bold[row] = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        grid->Add(m_bold[row], 0, wxALIGN_CENTER);
        m_italic[row] = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        grid->Add(m_italic[row], 0, wxALIGN_CENTER);
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 10);
    auto* spacing = new wxBoxSizer(wxHORIZONTAL);
    spacing->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26069))), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    wxArrayString spacings;
    for (const std::string& item : element_props::LineSpacingItems())
        spacings.Add(Wx(item));
    m_spacing = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(80, -1)), spacings);
    spacing->Add(m_spacing);
    top->Add(spacing, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // Store is the action behind OK, and its result tells whether the form was accepted.
    AddOkCancelButtons(*this, *top, [this] { return Store(); });
    SetSizer(top);
    // The window title when the dialog runs on its own.
    auto* title = new wxStaticText(this, CModalContainerDlg::kTitleTextId, Wx(LoadResString(30374)));
    title->Hide();
}

bool CGlobalFontDlg::OnInitDialog()
{
    if (!CBaseDialog2::OnInitDialog())
        return false;
    const CGlobalFontForm form = MakeGlobalFontForm(m_settings);
    m_faces[0]->SetValue(Wx(form.headingFace));
    m_faces[1]->SetValue(Wx(form.bodyFace));
    m_faces[2]->SetValue(Wx(form.tableFace));
    for (int row = 0; row < 5; ++row)
    {
        m_sizes[row]->ChangeValue(Wx(form.sizes[row]));
        m_bold[row]->SetValue(form.bold[row] != 0);
        m_italic[row]->SetValue(form.italic[row] != 0);
    }
    // The order heading row, sub-sum, sum gives rows 5, 6 and 7, and ReadForm reads them back by
    // those same numbers.
    const int rowBold[3] = {form.tableHeadingRowBold, form.tableSubSumBold, form.tableSumBold};
    const int rowItalic[3] = {form.tableHeadingRowItalic, form.tableSubSumItalic, form.tableSumItalic};
    for (int i = 0; i < 3; ++i)
    {
        m_bold[kSizedRows + i]->SetValue(rowBold[i] != 0);
        m_italic[kSizedRows + i]->SetValue(rowItalic[i] != 0);
    }
    m_spacing->ChangeValue(Wx(form.tableLineSpacing));
    return true;
}

CGlobalFontForm CGlobalFontDlg::ReadForm() const
{
    // Starts from the current settings, so a field that no control below overwrites keeps its
    // value instead of being blanked.
    CGlobalFontForm form = MakeGlobalFontForm(m_settings);
    form.headingFace = m_faces[0]->GetValue().utf8_string();
    form.bodyFace = m_faces[1]->GetValue().utf8_string();
    form.tableFace = m_faces[2]->GetValue().utf8_string();
    for (int row = 0; row < 5; ++row)
    {
        form.sizes[row] = m_sizes[row]->GetValue().utf8_string();
        form.bold[row] = m_bold[row]->GetValue() ? 1 : 0;
        form.italic[row] = m_italic[row]->GetValue() ? 1 : 0;
    }
    form.tableLineSpacing = m_spacing->GetValue().utf8_string();
    form.tableHeadingRowBold = m_bold[5]->GetValue() ? 1 : 0;
    form.tableHeadingRowItalic = m_italic[5]->GetValue() ? 1 : 0;
    form.tableSubSumBold = m_bold[6]->GetValue() ? 1 : 0;
    form.tableSubSumItalic = m_italic[6]->GetValue() ? 1 : 0;
    form.tableSumBold = m_bold[7]->GetValue() ? 1 : 0;
    form.tableSumItalic = m_italic[7]->GetValue() ? 1 : 0;
    return form;
}

// Reads the controls afresh at each attempt, so after a refusal the user can correct the field and
// press OK again.
bool CGlobalFontDlg::Store()
{
    std::string error;
    if (ApplyGlobalFontForm(ReadForm(), m_settings, error))
        return true;
    ShowWarningBox(error);
    return false;
}

bool RunGlobalFontDialog(wxWindow* parent)
{
    // The dialog keeps a reference to the program's settings object, so an accepted form is
    // already in force when RunModal returns. Any result but wxID_OK leaves before the settings
    // file is written.
    if (CBaseDialog::RunModal(parent, []() -> CBaseDialog* { return new CGlobalFontDlg(GetReportFontSettings()); }) !=
        wxID_OK)
        return false;
    // Written at once: the dialog is the only place the fonts change.
    SaveProgramReportFonts();
    return true;
}

// Reads from the same section and file that SaveProgramReportFonts writes to; the two must stay in
// step, or saved fonts would not be found at the next start.
void LoadProgramReportFonts()
{
    const CAppSettings& settings = CAppSettings::Get();
    GetReportFontSettings().LoadFromIni(settings.GetSection(), settings.GetIniFile());
}

bool SaveProgramReportFonts()
{
    const CAppSettings& settings = CAppSettings::Get();
    return GetReportFontSettings().SaveToIni(settings.GetSection(), settings.GetIniFile());
}
