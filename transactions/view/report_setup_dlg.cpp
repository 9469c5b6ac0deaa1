/*
 * Lets the user pick the report font's face and size and previews the choice in a sample line. Run
 * creates the dialog with the caller's two strings as starting values and also hands it their
 * addresses. CreateControls fills the controls from the private copies, and each change of face or
 * size goes through UpdateSample. The caller's strings are written in OnOK alone, so after a
 * cancel they still hold what they held before.
 */
#include "transactions/view/report_setup_dlg.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/fontenum.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "ui/ctrl/spin_ctrl.h"

namespace
{
wxString U(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CReportSetupDlg::CReportSetupDlg(std::string face, std::string size)
    : CBaseDialog(kTemplateId), m_initialFace(std::move(face)), m_initialSize(std::move(size))
{
}

bool CReportSetupDlg::Run(wxWindow* parent, std::string& face, std::string& size)
{
    // The lambda keeps the addresses of face and size, so both strings must live until the modal
    // run ends; they do, because the call blocks.
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
               auto* dialog = new CReportSetupDlg(face, size);
               dialog->m_faceOut = &face;
               dialog->m_sizeOut = &size;
               return dialog;
           }) == wxID_OK;
}

void CReportSetupDlg::OnOK()
{
    // The output pointers are set by Run alone. A dialog constructed directly has null here, and
    // its choice is read through GetFace and GetSize.
    if (m_faceOut)
        *m_faceOut = GetFace();
    if (m_sizeOut)
        *m_sizeOut = GetSize();
    CBaseDialog::OnOK();
}

void CReportSetupDlg::CreateControls()
{
    const std::string& face = m_initialFace;
    const std::string& size = m_initialSize;
    new wxStaticText(this, CModalContainerDlg::kTitleTextId, U("Rapportinställningar"));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Tecken");
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "&Teckensnitt:"), 0, wxALIGN_CENTER_VERTICAL);
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    m_face = new wxComboBox(box->GetStaticBox(), 2833, U(face), wxDefaultPosition, wxSize(260, -1), faces,
                            wxCB_DROPDOWN | wxCB_READONLY);
    grid->Add(m_face, 0, wxEXPAND);
    grid->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, "&Storlek:"), 0, wxALIGN_CENTER_VERTICAL);
    m_size = new CSpinCtrl(box->GetStaticBox(), 2834, U(size), wxDefaultPosition, wxSize(130, -1), wxSP_ARROW_KEYS, 1,
                            72, std::atoi(size.c_str()));
    grid->Add(m_size, 0);
    box->Add(grid, 0, wxEXPAND | wxALL, 6);
    // wxST_NO_AUTORESIZE keeps the label's box as laid out when UpdateSample sets a larger font;
    // without it the label would resize itself to the text.
    m_sample = new wxStaticText(box->GetStaticBox(), 2835, "Rapport", wxDefaultPosition, wxSize(-1, 80),
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    box->Add(m_sample, 0, wxEXPAND | wxALL, 6);
    sizer->Add(box, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Avbryt"), 0);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
    // A face that is not installed stays as the text the list shows.
    if (m_face->FindString(U(face)) == wxNOT_FOUND && !face.empty())
    {
        m_face->Append(U(face));
        m_face->SetStringSelection(U(face));
    }
    else
        m_face->SetStringSelection(U(face));
    m_face->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { UpdateSample(); });
    // Both events are needed: the arrows report through wxEVT_SPINCTRL, typed digits through
    // wxEVT_TEXT.
    m_size->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { UpdateSample(); });
    m_size->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateSample(); });
    // Selecting a string from code raises no combo box event, so the first sample has to be drawn
    // by hand.
    UpdateSample();
}

std::string CReportSetupDlg::GetFace() const
{
    return m_face->GetValue().utf8_string();
}

std::string CReportSetupDlg::GetSize() const
{
    return std::to_string(m_size->GetValue());
}

void CReportSetupDlg::SetFace(const std::string& face)
{
    // FindString ignores case by default, so "arial" matches a listed "Arial" and no second entry
    // is added.
    if (m_face->FindString(U(face)) == wxNOT_FOUND)
        m_face->Append(U(face));
    m_face->SetStringSelection(U(face));
    UpdateSample();
}

void CReportSetupDlg::SetSize(int size)
{
    m_size->SetValue(size);
    UpdateSample();
}

int CReportSetupDlg::GetSampleSize() const
{
    // The floor applies to the sample alone: with 2 in the field the sample is drawn at 4 points,
    // while GetSize still returns "2".
    return std::max(4, m_size->GetValue());
}

void CReportSetupDlg::UpdateSample()
{
    wxFont font(wxFontInfo(GetSampleSize()).FaceName(m_face->GetValue()));
    // When no usable font comes out of the chosen face, the sample keeps the font it had.
    if (font.IsOk())
    {
        m_sample->SetFont(font);
        m_sample->Refresh();
    }
}
