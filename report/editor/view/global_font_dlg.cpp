#include "report/editor/view/global_font_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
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

const int kRowLabels[5] = {26060, 26061, 26062, 26063, 26064};
// Which face combo a row shows (headings share the first).
const int kRowFace[5] = {0, -1, -1, 1, 2};
} // namespace

CGlobalFontDlg::CGlobalFontDlg(ArFontSettings& settings) : CBaseDialog2(kTemplateId), m_settings(settings) {}

void CGlobalFontDlg::CreateControls()
{
    wxArrayString families = wxFontEnumerator::GetFacenames();
    families.Sort();
    auto* grid = new wxFlexGridSizer(5, FromDIP(wxSize(8, 6)));
    grid->AddGrowableCol(1);
    for (int id : {0, 26065, 26066, 26067, 26068})
        grid->Add(id ? new wxStaticText(this, wxID_ANY, Wx(LoadResString(id))) : new wxStaticText(this, wxID_ANY, ""));
    for (int row = 0; row < 5; ++row)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(kRowLabels[row]))), 0, wxALIGN_CENTER_VERTICAL);
        if (kRowFace[row] >= 0)
        {
            m_faces[kRowFace[row]] = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                    FromDIP(wxSize(200, -1)), families);
            grid->Add(m_faces[kRowFace[row]], 1, wxEXPAND);
        }
        else
        {
            grid->AddSpacer(1);
        }
        m_sizes[row] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(60, -1)));
        grid->Add(m_sizes[row]);
        m_bold[row] = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        grid->Add(m_bold[row], 0, wxALIGN_CENTER);
        m_italic[row] = new wxCheckBox(this, wxID_ANY, wxEmptyString);
        grid->Add(m_italic[row], 0, wxALIGN_CENTER);
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 10);
    auto* spacing = new wxBoxSizer(wxHORIZONTAL);
    spacing->Add(new wxStaticText(this, wxID_ANY, Wx(LoadResString(26069))), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    m_spacing = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(60, -1)));
    spacing->Add(m_spacing);
    top->Add(spacing, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    AddOkCancelButtons(*this, *top, [this] { return Store(); });
    SetSizer(top);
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
    m_spacing->ChangeValue(Wx(form.tableLineSpacing));
    return true;
}

CGlobalFontForm CGlobalFontDlg::ReadForm() const
{
    // The table-row styles are not on this page; they keep their values.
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
    return form;
}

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
    return CBaseDialog::RunModal(parent, []() -> CBaseDialog* {
               return new CGlobalFontDlg(GetReportFontSettings());
           }) == wxID_OK;
}
