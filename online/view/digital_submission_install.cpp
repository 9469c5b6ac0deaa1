#include "online/view/digital_submission_install.h"

#include <wx/app.h>

#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "online/digital_submission_service.h"
#include "online/pdf/signing_pdf.h"
#include "online/view/digital_agreement_dlg.h"
#include "online/view/login_ui.h"
#include "online/web_services_login.h"

void InstallDigitalSubmissionService()
{
    // The calls log in with the program's login to the online services.
    CWebServicesSubmissionLogin::SSettings settings;
    settings.userName = [] { return CAppSettings::Get().GetKvittraEmail(); };
    settings.customerId = [] { return CAppSettings::Get().GetMyPageCompanyGuid(); };
    settings.saveCustomerId = [](const std::string& id) { CAppSettings::Get().SaveMyPageCompanyGuid(id); };
    SetSubmissionLogin(
        std::make_unique<CWebServicesSubmissionLogin>([] { return &ProgramWebServices(); }, std::move(settings)));

    SSubmissionProviders providers = DefaultSubmissionProviders();
    providers.agreement = [](const std::string& text, bool afterSubmission) {
        return ShowAgreementDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text, afterSubmission);
    };
    providers.signingPdf = [](ESigningDocument document) {
        CBokfData& closing = GetClosing();
        // The bin folder's "PdfLager", where the copies lie while they are read.
        const std::string folder = closing.Environment().closingFolder + "bin/PdfLager/";
        return CreateSigningPdf(document, folder, closing.m_eFiling.GetValue() == 1);
    };
    InstallDigitalSubmission(GetClosing(), std::move(providers));
}
