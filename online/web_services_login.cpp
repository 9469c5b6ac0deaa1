#include "online/web_services_login.h"

#include "online/login/login.h"
#include "online/login/service_settings.h"
#include "util/file/log_file.h"

namespace
{
constexpr const char* kNoUserText =
    "Ange e-postadressen som du loggar in med under Programinställningar för att använda onlinetjänsterna.";
constexpr const char* kNoCustomerText = "Inget kundkonto hittades för inloggningen. Ingenting har skickats.";
constexpr const char* kNoClientManagerLoginText =
    "Du måste vara inloggad på Larnex Online för att kunna använda Digital inlämning av årsredovisning.\n\n"
    "Aktivera 'Använder Larnexs internettjänster' under Arkiv - Byråunderhåll - Byråinställningar i Larnex Gelvik "
    "för att komma direkt in på Larnex Online vid inloggning.";
constexpr const char* kNoAddressText = "Tjänstens adress kunde inte hämtas från tjänstekatalogen. Ingenting har skickats.";
} // namespace

CWebServicesSubmissionLogin::CWebServicesSubmissionLogin(std::function<online::CWebServices*()> services,
                                                         SSettings settings)
    : m_services(std::move(services)), m_settings(std::move(settings))
{
}

const char* CWebServicesSubmissionLogin::ServiceKey(EOnlineService service)
{
    return service == EOnlineService::Signing ? "BaseUrl.DigitalSignature.Api.V1" : "BaseUrl.Diar.Api.V1";
}

SServiceLogin CWebServicesSubmissionLogin::Prepare(EOnlineService service, bool silent)
{
    SServiceLogin login;
    online::CWebServices* services = m_services ? m_services() : nullptr;
    const std::string directory = services ? services->Urls().serviceDirectory : std::string();
    if (!services || directory.empty())
    {
        login.message = online::NotConfiguredText();
        return login;
    }
    // The address is asked once per run; a failed lookup is tried again next time.
    const std::string cacheKey = std::string(ServiceKey(service)) + "\t" + directory;
    std::string& baseUrl = m_baseUrls[cacheKey];
    if (baseUrl.empty())
        baseUrl = services->ResolveServiceUri(ServiceKey(service));
    if (baseUrl.empty())
    {
        login.message = kNoAddressText;
        return login;
    }
    login.baseUrl = baseUrl;

    login.user = m_settings.userName ? m_settings.userName() : std::string();
    if (login.user.empty())
    {
        login.message = kNoUserText;
        return login;
    }
    login.customerId = m_settings.customerId ? m_settings.customerId() : std::string();
    const bool userChooses = !m_settings.customerChosenByUser || m_settings.customerChosenByUser();
    if (login.customerId.empty() && !userChooses)
    {
        login.message = kNoClientManagerLoginText;
        return login;
    }
    if (login.customerId.empty() && !silent)
    {
        login.customerId = services->SelectRelatedCustomer(login.user);
        if (!login.customerId.empty() && m_settings.saveCustomerId)
            m_settings.saveCustomerId(login.customerId);
    }
    if (login.customerId.empty())
    {
        login.message = kNoCustomerText;
        return login;
    }

    login.password = services->LoadStoredLogin(login.user);
    if (login.password.empty())
    {
        // A silent call shows no prompt; a cancelled prompt ends the call without a message.
        if (silent || !PromptAgain(login.user, login.password))
        {
            login.password.clear();
            return login;
        }
    }
    login.ok = true;
    return login;
}

bool CWebServicesSubmissionLogin::PromptAgain(const std::string& user, std::string& password)
{
    online::CWebServices* services = m_services ? m_services() : nullptr;
    bool remember = true;
    std::string typed;
    if (!services || !services->PromptLogin(user, typed, remember))
        return false;
    password = typed;
    m_typedUser = user;
    m_typedPassword = typed;
    m_typedRemember = remember;
    return true;
}

void CWebServicesSubmissionLogin::Accepted(const std::string& user, const std::string& password)
{
    // Only a password the service has taken is stored (or, unchecked, removed).
    if (m_typedPassword.empty() || user != m_typedUser || password != m_typedPassword)
        return;
    if (online::CWebServices* services = m_services ? m_services() : nullptr)
        services->StorePassword(user, password, m_typedRemember);
    m_typedPassword.clear();
}
