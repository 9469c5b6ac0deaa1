#include "export/view/export_progress.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

CExportProgress::CExportProgress(bool show)
{
    if (!show || !wxTheApp)
        return;
    m_dialog = new wxDialog(wxTheApp->GetTopWindow(), 107, wxString::FromUTF8("Larnex Tamrell"), wxDefaultPosition,
                            wxSize(320, 110), wxCAPTION);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_status = new wxStaticText(m_dialog, 1487, wxString::FromUTF8("Vänta ..."), wxDefaultPosition, wxDefaultSize,
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    sizer->AddStretchSpacer();
    sizer->Add(m_status, 0, wxEXPAND | wxALL, 16);
    sizer->AddStretchSpacer();
    m_dialog->SetSizer(sizer);
    m_dialog->CentreOnParent();
    m_disabler = std::make_unique<wxWindowDisabler>(m_dialog);
    m_dialog->Show();
    SetStatus("Förbereder export ...");
}

CExportProgress::~CExportProgress()
{
    m_disabler.reset();
    if (m_dialog)
        m_dialog->Destroy();
}

void CExportProgress::SetStatus(const std::string& text)
{
    if (!m_status)
        return;
    m_status->SetLabel(wxString::FromUTF8(text.c_str()));
    m_dialog->Update();
}
