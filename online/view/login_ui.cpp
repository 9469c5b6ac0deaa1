#include "online/view/login_ui.h"

#include "online/login/service_settings.h"
#include "online/view/login_dlg.h"
#include "online/view/select_company_dlg.h"
#include "util/file/message_box.h"
#include "platform/http_client.h"
#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"
#include "util/file/shell.h"

namespace
{
std::string SiteName(const std::string& homeUrl)
{
    const std::string host = online::AddressHost(homeUrl);
    return host.empty() ? std::string("Min sida") : host;
}

std::string CurrentSiteName()
{
    online::CWebServices* services = online::GetWebServices();
    return services ? services->SiteName() : std::string("Min sida");
}
} // namespace

bool CDialogLoginUi::PromptPassword(const std::string& userName, const std::string& homeUrl, std::string& password,
                                    bool& remember)
{
    std::string typed;
    bool keep = true;
    const int code = CBaseDialog::RunModal(m_parent, [&]() -> CBaseDialog* {
        auto* dialog = new CLarnexTrvxLoginDlg(userName, homeUrl, SiteName(homeUrl));
        dialog->SetResultTarget(&typed, &keep);
        return dialog;
    });
    if (code != CLarnexTrvxLoginDlg::kIdOk)
        return false;
    password = typed;
    remember = keep;
    return true;
}

int CDialogLoginUi::SelectCompany(const std::vector<std::string>& rows, const std::string& prompt)
{
    int row = -1;
    const int code = CBaseDialog::RunModal(m_parent, [&]() -> CBaseDialog* {
        auto* dialog = new FelnetSelectCompanyDlg(rows, prompt, CurrentSiteName());
        dialog->SetResultTarget(&row);
        return dialog;
    });
    return code == FelnetSelectCompanyDlg::kIdOk ? row : -1;
}

bool CDialogLoginUi::AskYesNo(const std::string& question)
{
    return PMessageBoxQuestion(question, std::string("&Ja;&Nej")) == 1;
}

void CDialogLoginUi::Warn(const std::string& message)
{
    PMessageBoxWarning(message);
}

void CDialogLoginUi::OpenUrl(const std::string& url)
{
    if (!url.empty())
        OpenUrlInBrowser(url);
}

namespace
{
std::unique_ptr<online::CWebServices>& ProgramServicesSlot()
{
    static std::unique_ptr<online::CWebServices> services;
    return services;
}

std::shared_ptr<IHttpClient>& ProgramHttpSlot()
{
    static std::shared_ptr<IHttpClient> http;
    return http;
}

// One call's client over the shared one: the call owns its client, the
// shared one lives on.
class CSharedHttpClient : public IHttpClient
{
public:
    explicit CSharedHttpClient(std::shared_ptr<IHttpClient> shared) : m_shared(std::move(shared)) {}
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override
    {
        return m_shared->Send(request, response, error);
    }

private:
    std::shared_ptr<IHttpClient> m_shared;
};

CDialogLoginUi& ProgramLoginUi()
{
    static CDialogLoginUi ui;
    return ui;
}
} // namespace

online::CWebServices& ProgramWebServices()
{
    std::unique_ptr<online::CWebServices>& slot = ProgramServicesSlot();
    if (!slot)
    {
        online::SLoginSetup setup;
        setup.iniFile = kAppIniFile;
        setup.iniSection = kAppIniSection;
        setup.passwordFile = kAppIniFile;
        setup.keyFile = ResolveIniPath("login.key");
        std::shared_ptr<IHttpClient> http = ProgramHttpSlot();
        if (!http)
            http = std::make_shared<CCurlHttpClient>(20);
        slot = std::make_unique<online::CWebServices>(setup, std::move(http), &ProgramLoginUi());
        online::SetWebServices(slot.get());
        slot->InitWebServiceClients();
    }
    return *slot;
}

void ResetProgramWebServices()
{
    std::unique_ptr<online::CWebServices>& slot = ProgramServicesSlot();
    if (online::GetWebServices() == slot.get())
        online::SetWebServices(nullptr);
    slot.reset();
}

void SetProgramWebServicesHttp(std::shared_ptr<IHttpClient> http)
{
    ResetProgramWebServices();
    ProgramHttpSlot() = std::move(http);
}

std::unique_ptr<IHttpClient> ProgramServiceCallHttp(long timeoutSeconds)
{
    if (std::shared_ptr<IHttpClient> shared = ProgramHttpSlot())
        return std::make_unique<CSharedHttpClient>(std::move(shared));
    return std::make_unique<CCurlHttpClient>(timeoutSeconds);
}
