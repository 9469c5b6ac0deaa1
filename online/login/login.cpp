#include "online/login/login.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "online/login/service_settings.h"
#include "platform/http_client.h"
#include "platform/password_seal.h"
#include "util/file/ini_file.h"
#include "util/file/log_file.h"
#include "util/value/format.h"
#include "util/value/res_string.h"

namespace online
{
namespace
{
constexpr int kTextExpiresIn = 28842;
constexpr int kTextExpired = 28843;
constexpr int kTextLoginRefused = 28844;
constexpr int kTextSelectCompany = 28845;
constexpr int kTextKeyFileRefused = 28846;
// The expiry question is asked from this many days before.
constexpr int kExpiryWarningDays = 30;

constexpr const char* kKeyHome = "BaseUrl.LXO";
constexpr const char* kKeyMinSida = "BaseUrl.Min-sida";
constexpr const char* kKeyForgotPassword = "Endpoint.LarnexConnect.ForgotPassword";

CWebServices* g_services = nullptr;

std::string Lower(const std::string& text)
{
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string TodayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// A text member of an answer; empty when it is missing or not a text.
std::string AnswerText(const nlohmann::json& answer, const char* key)
{
    const auto it = answer.find(key);
    return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string QueryOnlineVersion(IHttpClient& http, const std::string& base, const std::atomic<bool>* cancel = nullptr)
{
    SWebRequest request;
    request.call = "GetOnlineVersionString";
    request.needsLogin = false;
    request.cancel = cancel;
    const int code = CWebServiceClient(http, base).Call(request);
    if (code != kCodeOk)
    {
        WriteAppLog(FormatArgs("GetOnlineVersionString returned: %d", code));
        return std::string();
    }
    return AnswerText(request.answer, "version");
}
} // namespace

CWebServices* GetWebServices()
{
    return g_services;
}

void SetWebServices(CWebServices* services)
{
    g_services = services;
}

void ResolveServiceUrls()
{
    if (g_services)
        g_services->ResolveServiceUrls();
}

std::string LoadStoredLogin(const std::string& userName)
{
    return g_services ? g_services->LoadStoredLogin(userName) : std::string();
}

bool CheckLogin(bool interactive, const std::string& userName, SWebRequest& request, int& code)
{
    if (!g_services)
    {
        code = kCodeNoAnswer;
        return false;
    }
    return g_services->CheckLogin(interactive, userName, request, code);
}

CWebServices::CWebServices(SLoginSetup setup, std::shared_ptr<IHttpClient> http, ILoginUi* ui)
    : m_setup(std::move(setup)), m_http(std::move(http)), m_ui(ui), m_today(TodayText)
{
}

CWebServices::~CWebServices() = default;

CWebServiceClient CWebServices::Client() const
{
    return CWebServiceClient(*m_http, m_urls.serviceDirectory);
}

void CWebServices::InitWebServiceClients()
{
    const char* file = m_setup.iniFile.c_str();
    const char* section = m_setup.iniSection.c_str();
    m_urls = SServiceUrls();
    m_urls.home = WithTrailingSlash(ReadOnlineAddress(kHomeAddressKey, file, section));
    m_urls.minSida = ReadOnlineAddress(kMinSidaAddressKey, file, section);
    // A directory address typed without a scheme is taken as https.
    std::string directory = TrimmedAddress(GetIniString(section, kServiceDirectoryKey, "", file));
    if (!directory.empty() && directory.find(':') == std::string::npos)
        directory = "https://" + directory;
    m_urls.serviceDirectory = IsHttpsAddress(directory) ? WithTrailingSlash(directory) : std::string();
    m_resolved = false;
}

void CWebServices::EnsureResolved()
{
    if (m_resolved)
        return;
    m_resolved = true;
    ResolveServiceUrls();
}

const SServiceUrls& CWebServices::Urls()
{
    EnsureResolved();
    return m_urls;
}

void CWebServices::ResolveServiceUrls()
{
    if (m_urls.serviceDirectory.empty())
        return;
    std::vector<std::string> keys;
    if (m_urls.home.empty())
        keys.push_back(kKeyHome);
    if (m_urls.minSida.empty())
        keys.push_back(kKeyMinSida);
    keys.push_back(kKeyForgotPassword);
    std::vector<std::pair<std::string, std::string>> services;
    int code = 0;
    if (!Client().GetServices(keys, services, code))
        return;
    for (const auto& [id, uri] : services)
    {
        // The directory's answers obey the same rule as the settings.
        if (!IsHttpsAddress(uri))
            continue;
        if (StartsWith(id, kKeyMinSida))
            m_urls.minSida = uri;
        else if (StartsWith(id, kKeyHome))
            m_urls.home = WithTrailingSlash(uri);
        else if (StartsWith(id, kKeyForgotPassword))
            m_urls.forgotPassword = uri;
    }
}

std::string CWebServices::GetForgotPasswordUrl()
{
    EnsureResolved();
    if (m_urls.forgotPassword.empty())
        ResolveServiceUrls();
    return m_urls.forgotPassword;
}

std::string CWebServices::ResolveServiceUri(const std::string& key)
{
    std::vector<std::pair<std::string, std::string>> services;
    int code = 0;
    if (!Client().GetServices({key}, services, code))
        return std::string();
    for (const auto& [id, uri] : services)
        if (id == key && IsHttpsAddress(uri))
            return uri;
    return std::string();
}

std::string CWebServices::SiteName() const
{
    // The home address as far as it is known; asking the directory here
    // would mean a network call for a message text.
    const std::string host = AddressHost(m_urls.home);
    return host.empty() ? std::string("Min sida") : host;
}

std::string CWebServices::ReadStoredPassword(const std::string& userName, bool tellRefusal)
{
    if (userName.empty())
        return std::string();
    const std::string sealed =
        GetIniString(m_setup.passwordSection.c_str(), userName.c_str(), "", m_setup.passwordFile.c_str());
    if (sealed.empty())
        return std::string();
    CPasswordSeal seal(m_setup.keyFile);
    const CPasswordSeal::EKeyState state = seal.LoadKey(false);
    if (!seal.HasKey())
    {
        WriteAppLog(FormatArgs("Stored login: the key file cannot be used (state %d)", static_cast<int>(state)));
        if (tellRefusal && IsRefusedKeyFile(state) && m_ui)
            m_ui->Warn(FormatResArgs(kTextKeyFileRefused, m_setup.keyFile));
        return std::string();
    }
    std::optional<std::string> password = seal.Unseal(userName, sealed);
    if (!password)
    {
        WriteAppLog("Stored login: the stored password could not be opened");
        return std::string();
    }
    return *password;
}

std::string CWebServices::LoadStoredLogin(const std::string& userName)
{
    std::string password = ReadStoredPassword(userName, true);
    if (!password.empty())
        CheckPasswordExpiry(userName, password);
    return password;
}

bool CWebServices::IsLoginCheckedToday(const std::string& userName) const
{
    const auto it = m_checkedDay.find(Lower(userName));
    return it != m_checkedDay.end() && it->second == m_today();
}

void CWebServices::SetLoginCheckedToday(const std::string& userName)
{
    m_checkedDay[Lower(userName)] = m_today();
}

void CWebServices::AskExpiryQuestion(int days)
{
    if (m_ui && m_ui->AskYesNo(FormatResArgs(kTextExpiresIn, days, SiteName())))
        m_ui->OpenUrl(GetForgotPasswordUrl());
}

void CWebServices::AskExpiredQuestion()
{
    if (m_ui && m_ui->AskYesNo(FormatResArgs(kTextExpired, SiteName())))
        m_ui->OpenUrl(GetForgotPasswordUrl());
}

void CWebServices::CheckPasswordExpiry(const std::string& userName, const std::string& password)
{
    if (IsLoginCheckedToday(userName))
        return;
    SWebRequest request;
    request.call = "GetPasswordExpiredDays";
    request.userName = userName;
    request.password = password;
    const int code = Client().Call(request);
    if (code == kCodeOk)
    {
        const auto days = request.answer.find("days");
        if (days != request.answer.end() && days->is_number_integer() && days->get<long long>() <= kExpiryWarningDays)
            AskExpiryQuestion(static_cast<int>(std::max<long long>(days->get<long long>(), 0)));
        SetLoginCheckedToday(userName);
    }
    else if (IsPasswordExpired(code))
    {
        AskExpiredQuestion();
        SetLoginCheckedToday(userName);
    }
    // Any other result leaves the day unmarked: the check runs at the next login.
}

bool CWebServices::CheckLogin(bool interactive, const std::string& userName, SWebRequest& request, int& code)
{
    code = kCodeOk;
    if (userName.empty())
    {
        code = kCodeNoUser;
        return false;
    }
    EnsureResolved();
    request.userName = userName;
    if (request.password.empty())
        request.password = ReadStoredPassword(userName, interactive);
    // A password the user chose not to keep is still the login of this run:
    // the next call does not ask for it again.
    if (request.password.empty())
        if (const auto held = m_runPasswords.find(Lower(userName)); held != m_runPasswords.end())
            request.password = held->second;
    bool prompted = false;
    for (bool first = true;; first = false)
    {
        code = Client().Call(request);
        if (code == kCodeOk)
        {
            if (prompted)
            {
                StorePassword(userName, request.password, request.remember);
                if (request.remember)
                    m_runPasswords.erase(Lower(userName));
                else
                    m_runPasswords[Lower(userName)] = request.password;
            }
            if (!IsLoginCheckedToday(userName))
                CheckPasswordExpiry(userName, request.password);
            SetLoginCheckedToday(userName);
            return true;
        }
        if (IsLoginRefused(code))
        {
            // A refused password is no login of this run any more.
            m_runPasswords.erase(Lower(userName));
            if (!interactive)
                return false;
            if (!first && m_ui)
                m_ui->Warn(FormatResArgs(kTextLoginRefused, SiteName(), SiteName()));
            std::string password;
            bool remember = true;
            if (!PromptLogin(userName, password, remember))
            {
                // Cancelling keeps what is stored: it is removed only on the user's own request.
                code = kCodeCancelled;
                return false;
            }
            request.password = password;
            request.remember = remember;
            prompted = true;
            continue;
        }
        if (IsPasswordExpired(code))
            AskExpiredQuestion();
        return false;
    }
}

bool CWebServices::PromptLogin(const std::string& userName, std::string& password, bool& remember)
{
    password.clear();
    remember = true;
    if (!m_ui || !m_ui->PromptPassword(userName, m_urls.home, password, remember))
        return false;
    return true;
}

std::string CWebServices::SelectRelatedCustomer(const std::string& userName)
{
    SWebRequest request;
    request.call = "GetRelatedCustomersOrgNo";
    request.arguments["orgNo"] = "";
    int code = 0;
    if (!CheckLogin(true, userName, request, code))
    {
        if (code != kCodeCancelled)
            WriteAppLog(FormatArgs("GetRelatedCustomersOrgNo failed with error code %d: %s", code, ErrorText(code)));
        return std::string();
    }
    struct SCustomer
    {
        std::string guid, orgNo, name;
    };
    std::vector<SCustomer> customers;
    if (const auto list = request.answer.find("customers"); list != request.answer.end() && list->is_array())
        for (const nlohmann::json& item : *list)
            if (item.is_object())
                customers.push_back({AnswerText(item, "guid"), AnswerText(item, "orgNo"), AnswerText(item, "name")});
    if (customers.empty())
        return std::string();
    if (customers.size() == 1)
        return customers.front().guid;
    std::vector<std::string> rows;
    for (size_t i = 0; i < customers.size(); ++i)
        rows.push_back(FormatArgs("%s\t%s\t%d", customers[i].orgNo, customers[i].name, static_cast<int>(i)));
    if (!m_ui)
        return std::string();
    const int chosen = m_ui->SelectCompany(rows, FormatResArgs(kTextSelectCompany, userName));
    if (chosen < 0 || static_cast<size_t>(chosen) >= rows.size())
        return std::string();
    // The row's third field is the customer's index.
    const std::string& row = rows[static_cast<size_t>(chosen)];
    const int index = std::atoi(row.substr(row.rfind('\t') + 1).c_str());
    return index >= 0 && static_cast<size_t>(index) < customers.size() ? customers[static_cast<size_t>(index)].guid
                                                                         : std::string();
}

std::function<std::string(const std::atomic<bool>&)> CWebServices::VersionQuery() const
{
    if (m_urls.serviceDirectory.empty())
        return nullptr;
    std::shared_ptr<IHttpClient> http = m_http;
    std::string base = m_urls.serviceDirectory;
    return [http, base](const std::atomic<bool>& cancel) { return QueryOnlineVersion(*http, base, &cancel); };
}

std::string CWebServices::GetSingleUseLink(const std::string& customerId, const std::string& finalUrl,
                                           bool throwOnLoginFailure, const std::string& userName)
{
    SWebRequest request;
    request.call = "GetSingleUseLink";
    request.arguments = {{"customerId", customerId}, {"finalUrl", finalUrl}, {"throwOnLoginFailure", throwOnLoginFailure}};
    int code = 0;
    if (!CheckLogin(throwOnLoginFailure, userName, request, code))
    {
        if (code != kCodeCancelled)
            WriteAppLog(FormatArgs("GetSingleUseLink failed with error code %d: %s", code, ErrorText(code)));
        return std::string();
    }
    const std::string link = AnswerText(request.answer, "link");
    return IsHttpsAddress(link) ? link : std::string();
}

bool CWebServices::StorePassword(const std::string& userName, const std::string& password, bool remember)
{
    if (!remember || password.empty())
        return RemoveStoredPassword(userName);
    CPasswordSeal seal(m_setup.keyFile);
    const CPasswordSeal::EKeyState state = seal.LoadKey(true);
    if (!seal.HasKey())
    {
        WriteAppLog(FormatArgs("Stored login: the key file cannot be used (state %d)", static_cast<int>(state)));
        if (IsRefusedKeyFile(state) && m_ui)
            m_ui->Warn(FormatResArgs(kTextKeyFileRefused, m_setup.keyFile));
        return false;
    }
    const std::string sealed = seal.Seal(userName, password);
    return !sealed.empty() && IniWriteString(m_setup.passwordSection.c_str(), userName.c_str(), sealed.c_str(),
                                             m_setup.passwordFile.c_str());
}

bool CWebServices::RemoveStoredPassword(const std::string& userName)
{
    if (userName.empty())
        return false;
    m_runPasswords.erase(Lower(userName));
    IniDeleteKey(m_setup.passwordSection.c_str(), userName.c_str(), m_setup.passwordFile.c_str());
    return true;
}
} // namespace online
