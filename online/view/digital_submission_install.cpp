#include "online/view/digital_submission_install.h"

#include <memory>

#include <wx/app.h>

#include "closing/bokf_data.h"
#include "closing/closing_folder.h"
#include "closing/settings/app_settings.h"
#include "company/company_parts.h"
#include "online/digital_submission_service.h"
#include "online/pdf/printed_columns.h"
#include "online/pdf/signing_pdf.h"
#include "online/template_version_check.h"
#include "online/view/digital_agreement_dlg.h"
#include "online/view/select_sign_items_dlg.h"
#include "online/local_ixbrl_preview.h"
#include "online/login/service_settings.h"
#include "online/view/login_ui.h"
#include "online/web_services_login.h"
#include "platform/http_client.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/message_box.h"
#include "util/file/path.h"
#include "util/file/sys_helpers.h"
#include "xbrl/shipped_names.h"

std::function<std::string(const std::string&)> ProgramIxbrlPreview(const std::string& programFolder)
{
    // The names tables are read at the first preview and kept.
    auto names = std::make_shared<xbrl::CTaxonomyNames>();
    auto loaded = std::make_shared<int>(0); // 0 not yet, 1 read, -1 failed
    auto loadError = std::make_shared<std::string>();
    return [programFolder, names, loaded, loadError](const std::string& json) {
        if (*loaded == 0)
            *loaded = xbrl::LoadShippedNames(xbrl::FindShippedNamesFolder(programFolder), *names, *loadError) ? 1 : -1;
        std::string error = *loadError;
        const std::string text = *loaded == 1 ? WriteLocalIxbrlPreview(json, *names, error) : std::string();
        if (text.empty())
            ShowInfoBox("Förhandsgranskningen kunde inte skapas.\r\n\r\n" + error);
        return text;
    };
}

std::string SigningWebHostSetting()
{
    // The address typed under "Digital signering" of the program's settings.
    return online::ReadOnlineAddress(online::kESignAddressKey, kAppIniFile, kAppIniSection);
}

void InstallDigitalSubmissionService()
{
    // The calls log in with the program's login to the online services.
    CWebServicesSubmissionLogin::SSettings settings;
    settings.userName = [] { return CAppSettings::Get().GetKvittraEmail(); };
    settings.customerId = [] { return CAppSettings::Get().GetMyPageCompanyGuid(); };
    settings.saveCustomerId = [](const std::string& id) { CAppSettings::Get().SaveMyPageCompanyGuid(id); };
    settings.customerChosenByUser = [] { return CAppSettings::Get().KeepsMyPageCompanyGuid(); };
    SetSubmissionLogin(
        std::make_unique<CWebServicesSubmissionLogin>([] { return &ProgramWebServices(); }, std::move(settings)));

    SSubmissionProviders providers = DefaultSubmissionProviders();
    // The calls trust the certificates the login's own calls trust.
    providers.http = [] { return ProgramServiceCallHttp(60); };
    providers.agreement = [](const std::string& text, bool afterSubmission) {
        return ShowAgreementDialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text, afterSubmission);
    };
    providers.ixbrlPreview = ProgramIxbrlPreview(GetFolderPart(GetModuleFileNameText()));
    providers.signingPdf = [](ESigningDocument document) {
        CBokfData& closing = GetClosing();
        // The bin folder's "PdfLager", where the copies lie while they are read.
        const std::string folder = CStandardGetBin(closing.Environment().closingFolder).GetBinFilePath("PdfLager/");
        return CreateSigningPdf(document, folder, closing.IsDigitalFilingChosen(),
                                [](const std::vector<std::string>& names, std::vector<bool>& selected) {
                                    return ChooseSigningDocuments(wxTheApp ? wxTheApp->GetTopWindow() : nullptr,
                                                                  names, selected);
                                });
    };
    providers.signingWebHost = SigningWebHostSetting;
    InstallDigitalSubmission(GetClosing(), std::move(providers));
    // The submission and the closing check collect the columns the printed
    // report shows.
    SetTableColumnRule(PrintedColumnsOf);

    // Digital filing may be chosen unless the service refuses the template
    // version; a check that could not be made leaves it to the user, and
    // without a service nothing refuses it (the program's own preview shows
    // the digital file).
    GetCompanyParts().digitalTemplateCheck = [](int version, bool tellNotSetUp) {
        return DigitalFilingMayBeChosen(version, tellNotSetUp);
    };
}
