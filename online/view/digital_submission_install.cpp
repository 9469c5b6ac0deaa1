#include "online/view/digital_submission_install.h"

#include <wx/app.h>

#include "closing/bokf_data.h"
#include "online/digital_submission_service.h"
#include "online/view/digital_agreement_dlg.h"

void InstallDigitalSubmissionService()
{
    SSubmissionProviders providers = DefaultSubmissionProviders();
    providers.agreement = [](const std::string& text, bool afterSubmission) {
        return ShowAgreementDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text, afterSubmission);
    };
    InstallDigitalSubmission(GetClosing(), std::move(providers));
}
