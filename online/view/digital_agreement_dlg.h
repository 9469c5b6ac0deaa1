#pragma once

#include <memory>
#include <string>

#include "ui/frame/base_dialog.h"

class CPrintHandler;
class wxWindow;

// "Avtalstext Bolagsverket" (89): the service's user agreement, read only;
// "&Godkänn" ends with wxID_OK. Cancelling asks first, since the
// validation or the submission stops without the agreement.
class CDigitalAgreementTextDlg : public CBaseDialog2
{
public:
    static constexpr int kTemplateId = 89;
    static constexpr int kText = 8176;
    static constexpr int kAccept = 1;
    static constexpr int kPrint = 1004;

    CDigitalAgreementTextDlg(std::string text, bool forSubmission);
    void OnCancel() override;
    // "&Skriv ut ...": the agreement in the modal print preview; false when
    // the printout could not be laid out.
    bool PrintAgreement();
    // Tests look at the prepared printout instead of the preview.
    static inline bool (*s_showPrintout)(wxWindow* parent, std::unique_ptr<CPrintHandler> job) = nullptr;

protected:
    void CreateControls() override;

private:
    std::string m_text;
    bool m_forSubmission;
};

// Shows the dialog modally; true when the user accepted the agreement.
bool ShowAgreementDialog(wxWindow* parent, const std::string& text, bool forSubmission);
