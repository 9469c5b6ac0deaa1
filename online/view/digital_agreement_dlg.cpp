/*
 * Shows the agreement in a read-only dialog and turns the user's choice into a bool. The accept
 * button ends the dialog with wxID_OK, which ShowAgreementDialog compares with; cancelling passes
 * through a question first. Printing makes a job of the same text with today's date and leaves the
 * dialog open.
 */
#include "online/view/digital_agreement_dlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "online/view/agreement_printout.h"
#include "print/print_handler.h"
#include "print/view/modal_preview_dlg.h"
#include "util/file/message_box.h"
#include "util/value/date.h"

CDigitalAgreementTextDlg::CDigitalAgreementTextDlg(std::string text, bool forSubmission)
    : CBaseDialog2(kTemplateId), m_text(std::move(text)), m_forSubmission(forSubmission)
{
}

void CDigitalAgreementTextDlg::CreateControls()
{
    SetTitle("Avtalstext Bolagsverket");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxTextCtrl(this, kText, wxString::FromUTF8(m_text), wxDefaultPosition, wxSize(620, 380),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    sizer->Add(text, 1, wxEXPAND | wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* accept = new wxButton(this, kAccept, wxString::FromUTF8("&Godkänn"));
    accept->SetDefault();
    // kAccept is 1 and not wxID_OK, so the toolkit does not treat the button as an OK button: the
    // handler has to end the dialog itself.
    accept->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(wxID_OK); });
    buttons->Add(accept, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, wxString::FromUTF8("Avbryt")), 0, wxALL, 4);
    auto* print = new wxButton(this, kPrint, wxString::FromUTF8("&Skriv ut ..."));
    print->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (!PrintAgreement())
            ShowInfoBox("Avtalstexten kunde inte skrivas ut.");
    });
    buttons->Add(print, 0, wxALL, 4);
    sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizer(sizer);
}

void CDigitalAgreementTextDlg::OnCancel()
{
    const std::string question =
        m_forSubmission
            ? "För att lämna in filen till Bolagsverket måste avtalet godkännas.\r\n\r\nVill du avbryta inlämnande av "
              "årsredovisning?"
            : "För att kontrollera mot Bolagsverket måste avtalet godkännas.\r\n\r\nVill du avbryta kontrollen mot "
              "Bolagsverket?";
    // The base class closes the dialog only after the first answer, "Ja"; otherwise the user is
    // back at the text.
    if (PMessageBoxQuestion(question, std::string("Ja;Nej"), 1, 2) == 1)
        CBaseDialog2::OnCancel();
}

bool CDigitalAgreementTextDlg::PrintAgreement()
{
    CPDate today;
    today.SetToday();
    std::unique_ptr<CPrintHandler> job = MakeAgreementPrintJob(m_text, today.ToText());
    if (!job)
        return false;
    // The job is moved into whichever of the two shows it and must not be used after that. A set
    // hook also decides the return value.
    if (s_showPrintout)
        return s_showPrintout(this, std::move(job));
    CModalPreviewDlg::Run(this, std::move(job));
    return true;
}

bool ShowAgreementDialog(wxWindow* parent, const std::string& text, bool forSubmission)
{
    // Any result other than wxID_OK counts as not accepted.
    return CBaseDialog::RunModal(parent, [&]() -> CBaseDialog* {
               return new CDigitalAgreementTextDlg(text, forSubmission);
           }) == wxID_OK;
}
