#include "online/login/login.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "online/login/service_settings.h"
#include "platform/http_client.h"
#include "tests/support/tls_loopback_server.h"
#include "util/file/ini_file.h"
#include "util/file/log_file.h"

namespace
{
using nlohmann::json;
using namespace online;

constexpr const char* kIni = "login_test.ini";
constexpr const char* kSection = "Program";
constexpr const char* kUser = "anna@example.se";

// The loopback server answers every request with one body, so each scripted
// answer gets a server of its own: a request for "<call>" is sent, over TLS
// to 127.0.0.1 and trusting that server's certificate only, to the server of
// the next answer scripted for the call.
SWebRequest Request(const char* call)
{
    SWebRequest request;
    request.call = call;
    return request;
}

class CScriptedServices : public IHttpClient
{
public:
    // Answers are given in order; the last one stays for further calls
    // until a new one is scripted.
    void Script(const std::string& call, const json& answer)
    {
        auto& queue = m_script[call];
        if (m_lastUsed[call])
            queue.clear();
        m_lastUsed[call] = false;
        queue.push_back(answer.dump());
    }
    // The call's answers from now on: only this one.
    void Replace(const std::string& call, const json& answer)
    {
        m_script[call].clear();
        Script(call, answer);
    }
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override
    {
        const std::string call = request.url.substr(request.url.rfind('/') + 1);
        calls.push_back(call);
        bodies.push_back(json::parse(request.body, nullptr, false));
        auto& queue = m_script[call];
        if (queue.empty())
        {
            error = "nothing scripted for " + call;
            return false;
        }
        const std::string body = queue.front();
        if (queue.size() > 1)
            queue.pop_front();
        else
            m_lastUsed[call] = true;
        auto& server = m_servers[body];
        if (!server)
            server = std::make_unique<CTlsLoopbackServer>(body);
        if (!server->IsReady())
        {
            error = server->Error();
            return false;
        }
        // Only the address's host and port change: its scheme and path stay.
        SHttpRequest routed = request;
        const size_t path = request.url.find('/', 8);
        routed.url = "https://127.0.0.1:" + std::to_string(server->Port()) + request.url.substr(path);
        return CCurlHttpClient(5, trustServers ? server->CertificateFile() : std::string())
            .Send(routed, response, error);
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    bool trustServers = true;
    std::vector<std::string> calls;
    std::vector<json> bodies;

private:
    std::map<std::string, std::deque<std::string>> m_script;
    std::map<std::string, bool> m_lastUsed;
    std::map<std::string, std::unique_ptr<CTlsLoopbackServer>> m_servers;
};

class CScriptedUi : public ILoginUi
{
public:
    bool PromptPassword(const std::string& user, const std::string&, std::string& password, bool& remember) override
    {
        prompts.push_back(user);
        if (passwords.empty())
            return false; // cancelled
        password = passwords.front();
        passwords.pop_front();
        remember = rememberTyped;
        return true;
    }
    int SelectCompany(const std::vector<std::string>& rows, const std::string& prompt) override
    {
        companyRows = rows;
        companyPrompt = prompt;
        return chosenCompany;
    }
    bool AskYesNo(const std::string& question) override
    {
        questions.push_back(question);
        return answerYes;
    }
    void Warn(const std::string& message) override { warnings.push_back(message); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    std::deque<std::string> passwords;
    bool rememberTyped = true;
    int chosenCompany = -1;
    bool answerYes = false;
    std::vector<std::string> prompts, questions, warnings, opened, companyRows;
    std::string companyPrompt;
};

class LoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::remove(ResolveIniPath(kIni).c_str());
        std::remove(m_keyFile.c_str());
        IniWriteString(kSection, kServiceDirectoryKey, "https://directory.example.se/api", kIni);
        IniWriteString(kSection, kHomeAddressKey, "https://www.example.se", kIni);
        IniWriteString(kSection, kMinSidaAddressKey, "https://minsida.example.se/", kIni);
        m_http = std::make_shared<CScriptedServices>();
        m_http->Script("services", {{"code", 0},
                                    {"services", {{{"id", "Endpoint.LarnexConnect.ForgotPassword"},
                                                   {"uri", "https://www.example.se/glomt"}}}}});
        m_http->Script("GetPasswordExpiredDays", {{"code", 0}, {"days", 200}});
    }
    std::unique_ptr<CWebServices> Make()
    {
        SLoginSetup setup{kIni, kSection, kIni, "Inloggning", m_keyFile};
        auto services = std::make_unique<CWebServices>(setup, m_http, &m_ui);
        services->SetToday([this] { return m_today; });
        services->InitWebServiceClients();
        return services;
    }
    const std::string m_keyFile = ResolveIniPath("login_test.key");
    std::shared_ptr<CScriptedServices> m_http;
    CScriptedUi m_ui;
    std::string m_today = "2026-12-28";
};

TEST_F(LoginTest, AddressesAreTakenFromTheSettingsHttpsOnly)
{
    auto services = Make();
    EXPECT_EQ(services->Urls().serviceDirectory, "https://directory.example.se/api/");
    EXPECT_EQ(services->Urls().home, "https://www.example.se/");
    EXPECT_EQ(services->Urls().minSida, "https://minsida.example.se/");
    EXPECT_EQ(services->Urls().forgotPassword, "https://www.example.se/glomt");
    // Home and "Min sida" were set: only the forgot-password address is asked for.
    ASSERT_EQ(m_http->bodies.size(), 1u);
    EXPECT_EQ(m_http->bodies[0]["keys"], json({"Endpoint.LarnexConnect.ForgotPassword"}));

    // A directory without a scheme is taken as https; http addresses are refused.
    IniWriteString(kSection, kServiceDirectoryKey, "directory.example.se", kIni);
    IniWriteString(kSection, kHomeAddressKey, "http://www.example.se/", kIni);
    IniWriteString(kSection, kMinSidaAddressKey, "", kIni);
    m_http->Script("services", {{"code", 0},
                                {"services",
                                 {{{"id", "BaseUrl.LXO"}, {"uri", "https://hem.example.se"}},
                                  {{"id", "BaseUrl.Min-sida"}, {"uri", "http://minsida.example.se/"}},
                                  {{"id", "Annat"}, {"uri", "https://annat.example.se/"}}}}});
    services = Make();
    EXPECT_EQ(services->Urls().serviceDirectory, "https://directory.example.se/");
    EXPECT_EQ(m_http->bodies.back()["keys"], json({"BaseUrl.LXO", "BaseUrl.Min-sida",
                                                   "Endpoint.LarnexConnect.ForgotPassword"}));
    EXPECT_EQ(services->Urls().home, "https://hem.example.se/");
    EXPECT_EQ(services->Urls().minSida, ""); // the directory's http address is not taken either

    // Nothing set: nothing is asked of anyone.
    IniWriteString(kSection, kServiceDirectoryKey, "http://directory.example.se/", kIni);
    const size_t before = m_http->calls.size();
    services = Make();
    EXPECT_EQ(services->Urls().serviceDirectory, "");
    EXPECT_EQ(m_http->calls.size(), before);
    SWebRequest request = Request("GetRelatedCustomersOrgNo");
    int code = 0;
    EXPECT_FALSE(services->CheckLogin(false, kUser, request, code));
    EXPECT_EQ(code, kCodeNoAnswer);
    EXPECT_EQ(m_http->calls.size(), before);
}

TEST_F(LoginTest, RefusedLoginPromptsAgainAndKeepsTheTypedPassword)
{
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 979}});
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 979}});
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 0}, {"customers", json::array()}});
    m_ui.passwords = {"fel", "rätt"};
    auto services = Make();
    SWebRequest request = Request("GetRelatedCustomersOrgNo");
    int code = -5;
    EXPECT_TRUE(services->CheckLogin(true, kUser, request, code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(m_ui.prompts.size(), 2u);
    // The first refusal goes straight to the prompt; the second warns first.
    ASSERT_EQ(m_ui.warnings.size(), 1u);
    EXPECT_NE(m_ui.warnings[0].find("www.example.se"), std::string::npos);
    EXPECT_EQ(m_http->Count("GetRelatedCustomersOrgNo"), 3);
    EXPECT_EQ(m_http->bodies.back()["password"], "rätt");

    // "Spara lösenordet" was checked: the next run reads it, sealed, never in clear.
    const std::string stored = GetIniString("Inloggning", kUser, "", kIni);
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find("rätt"), std::string::npos);
    auto next = Make();
    EXPECT_EQ(next->LoadStoredLogin(kUser), "rätt");
    std::ifstream log(GetAppLogPath());
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_EQ(text.str().find("rätt"), std::string::npos);
    EXPECT_EQ(text.str().find("\"password\""), std::string::npos);
}

// "Spara lösenordet" unticked: the password the service took is the login of
// the run (the next call asks nothing) and is written nowhere; a refusal of
// it asks again, and the next run has nothing and asks.
TEST_F(LoginTest, APasswordNotKeptIsTheRunsLoginOnly)
{
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 979}});
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 0}, {"customers", json::array()}});
    m_ui.passwords = {"körning"};
    m_ui.rememberTyped = false;
    auto services = Make();
    SWebRequest request = Request("GetRelatedCustomersOrgNo");
    int code = -5;
    EXPECT_TRUE(services->CheckLogin(true, kUser, request, code));
    EXPECT_EQ(m_ui.prompts.size(), 1u);
    EXPECT_EQ(GetIniString("Inloggning", kUser, "", kIni), "");

    // The next call of the run: the same password, no question.
    SWebRequest link = Request("GetRelatedCustomersOrgNo");
    EXPECT_TRUE(services->CheckLogin(true, kUser, link, code));
    EXPECT_EQ(m_ui.prompts.size(), 1u);
    EXPECT_EQ(m_http->bodies.back()["password"], "körning");

    // Refused (changed on the site): asked again, the run's password given up.
    m_http->Replace("GetRelatedCustomersOrgNo", {{"code", 979}});
    SWebRequest refused = Request("GetRelatedCustomersOrgNo");
    EXPECT_FALSE(services->CheckLogin(true, kUser, refused, code));
    EXPECT_EQ(code, kCodeCancelled);
    EXPECT_EQ(m_ui.prompts.size(), 2u);
    SWebRequest quiet = Request("GetRelatedCustomersOrgNo");
    EXPECT_FALSE(services->CheckLogin(false, kUser, quiet, code));
    EXPECT_EQ(m_http->bodies.back()["password"], "");

    // The next run knows no password.
    EXPECT_EQ(Make()->LoadStoredLogin(kUser), "");
}

TEST_F(LoginTest, CancelledPromptKeepsTheStoredPassword)
{
    auto services = Make();
    ASSERT_TRUE(services->StorePassword(kUser, "gammalt", true));
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 979}});
    SWebRequest request = Request("GetRelatedCustomersOrgNo");
    int code = 0;
    EXPECT_FALSE(services->CheckLogin(true, kUser, request, code));
    EXPECT_EQ(code, kCodeCancelled);
    EXPECT_TRUE(m_ui.warnings.empty()); // first attempt: no warning
    EXPECT_EQ(m_http->bodies.back()["password"], "gammalt");
    EXPECT_EQ(services->LoadStoredLogin(kUser), "gammalt");

    // Not interactive: no prompt at all. No user: 999 and nothing sent.
    m_ui.prompts.clear();
    EXPECT_FALSE(services->CheckLogin(false, kUser, request, code));
    EXPECT_EQ(code, 979);
    EXPECT_TRUE(m_ui.prompts.empty());
    const size_t sent = m_http->calls.size();
    EXPECT_FALSE(services->CheckLogin(true, "", request, code));
    EXPECT_EQ(code, kCodeNoUser);
    EXPECT_EQ(m_http->calls.size(), sent);

    // The user's own request removes it.
    EXPECT_TRUE(services->RemoveStoredPassword(kUser));
    EXPECT_EQ(services->LoadStoredLogin(kUser), "");
}

TEST_F(LoginTest, AKeyFileOthersCanReadIsRefusedWithItsName)
{
    auto services = Make();
    ASSERT_TRUE(services->StorePassword(kUser, "lösen", true));
    ASSERT_EQ(chmod(m_keyFile.c_str(), 0644), 0);
    EXPECT_EQ(services->LoadStoredLogin(kUser), "");
    ASSERT_EQ(m_ui.warnings.size(), 1u);
    EXPECT_NE(m_ui.warnings[0].find(m_keyFile), std::string::npos) << m_ui.warnings[0];
    EXPECT_NE(m_ui.warnings[0].find("andra användare"), std::string::npos);
    EXPECT_FALSE(services->StorePassword(kUser, "nytt", true)) << "nothing is sealed under a refused key";

    // A damaged key file gives an empty password quietly (the prompt follows).
    std::remove(m_keyFile.c_str());
    std::ofstream(m_keyFile) << "kort";
    chmod(m_keyFile.c_str(), 0600);
    m_ui.warnings.clear();
    EXPECT_EQ(services->LoadStoredLogin(kUser), "");
    EXPECT_TRUE(m_ui.warnings.empty());
}

TEST_F(LoginTest, ExpiryQuestionAtThirtyDaysOncePerDay)
{
    const struct
    {
        int days;
        bool asked;
    } cases[] = {{30, true}, {31, false}, {0, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.days);
        m_ui.questions.clear();
        m_ui.opened.clear();
        m_http->Replace("GetPasswordExpiredDays", {{"code", 0}, {"days", c.days}});
        m_ui.answerYes = true;
        auto services = Make();
        ASSERT_TRUE(services->StorePassword(kUser, "lösen", true));
        EXPECT_EQ(services->LoadStoredLogin(kUser), "lösen");
        ASSERT_EQ(m_ui.questions.size(), c.asked ? 1u : 0u);
        if (c.asked)
        {
            EXPECT_NE(m_ui.questions[0].find("Om " + std::to_string(c.days) + " dagar"), std::string::npos);
            EXPECT_EQ(m_ui.opened, std::vector<std::string>{"https://www.example.se/glomt"});
        }
        // The same day asks no more, neither at the next load nor after a call.
        services->LoadStoredLogin(kUser);
        m_http->Script("GetSingleUseLink", {{"code", 0}, {"link", "https://minsida.example.se/x"}});
        EXPECT_EQ(services->GetSingleUseLink("guid", "https://minsida.example.se/", false, kUser),
                  "https://minsida.example.se/x");
        EXPECT_EQ(m_ui.questions.size(), c.asked ? 1u : 0u);
        // The next day asks again.
        m_today = "2026-12-29";
        services->LoadStoredLogin(kUser);
        EXPECT_EQ(m_ui.questions.size(), c.asked ? 2u : 0u);
        m_today = "2026-12-28";
    }
    // An expired password is asked about and the call fails.
    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 981}});
    m_ui.questions.clear();
    auto services = Make();
    SWebRequest request = Request("GetRelatedCustomersOrgNo");
    int code = 0;
    EXPECT_FALSE(services->CheckLogin(true, kUser, request, code));
    EXPECT_EQ(code, 981);
    ASSERT_EQ(m_ui.questions.size(), 1u);
    EXPECT_NE(m_ui.questions[0].find("har upphört att gälla"), std::string::npos);
}

TEST_F(LoginTest, RelatedCustomerOneIsTakenTwoAreAsked)
{
    auto services = Make();
    services->StorePassword(kUser, "lösen", true);
    m_http->Script("GetRelatedCustomersOrgNo",
                   {{"code", 0}, {"customers", {{{"guid", "G-1"}, {"orgNo", "556000-0001"}, {"name", "Ett AB"}}}}});
    EXPECT_EQ(services->SelectRelatedCustomer(kUser), "G-1");
    EXPECT_TRUE(m_ui.companyRows.empty());

    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 0},
                                                {"customers",
                                                 {{{"guid", "G-1"}, {"orgNo", "556000-0001"}, {"name", "Ett AB"}},
                                                  {{"guid", "G-2"}, {"orgNo", "556000-0002"}, {"name", "Två AB"}}}}});
    m_ui.chosenCompany = 1;
    EXPECT_EQ(services->SelectRelatedCustomer(kUser), "G-2");
    EXPECT_EQ(m_ui.companyRows, (std::vector<std::string>{"556000-0001\tEtt AB\t0", "556000-0002\tTvå AB\t1"}));
    EXPECT_EQ(m_ui.companyPrompt, "Välj vilket företag som anna@example.se ska knytas till för uppgifterna på Min sida:");
    m_ui.chosenCompany = -1;
    EXPECT_EQ(services->SelectRelatedCustomer(kUser), "");

    m_http->Script("GetRelatedCustomersOrgNo", {{"code", 0}, {"customers", json::array()}});
    EXPECT_EQ(services->SelectRelatedCustomer(kUser), "");
}

TEST_F(LoginTest, UntrustedCertificateAndBadAnswersFail)
{
    m_http->Script("GetOnlineVersionString", {{"code", 0}, {"version", "3.1"}});
    auto services = Make();
    std::atomic<bool> cancel{false};
    // The connection check's query, not cancelled.
    const auto version = [&services] {
        const std::atomic<bool> go{false};
        return services->VersionQuery()(go);
    };
    EXPECT_EQ(services->VersionQuery()(cancel), "3.1");
    cancel = true; // a cancelled query gives nothing
    EXPECT_EQ(services->VersionQuery()(cancel), "");

    m_http->trustServers = false; // the system's trust store does not know the test server
    EXPECT_EQ(version(), "");
    SWebRequest request = Request("GetOnlineVersionString");
    request.needsLogin = false;
    EXPECT_EQ(CWebServiceClient(*m_http, "https://directory.example.se/").Call(request), kCodeNoAnswer);

    m_http->trustServers = true;
    for (const json& bad : {json("text"), json({{"code", "0"}}), json::object()})
    {
        m_http->Script("GetOnlineVersionString", bad);
        EXPECT_EQ(version(), "") << bad.dump();
    }
    // A single-use link that is not https is not handed on.
    services->StorePassword(kUser, "lösen", true);
    m_http->Script("GetSingleUseLink", {{"code", 0}, {"link", "http://minsida.example.se/x"}});
    EXPECT_EQ(services->GetSingleUseLink("G-1", "https://minsida.example.se/", false, kUser), "");
}

TEST(ServiceSettingsTest, HttpsAddresses)
{
    const struct
    {
        const char* address;
        bool https;
    } cases[] = {{"https://www.example.se/", true}, {"HTTPS://Example.se", true},  {"http://www.example.se/", false},
                 {"https://", false},               {"https:///path", false},       {"ftp://example.se", false},
                 {"https://ex ample.se", false},     {"www.example.se", false},      {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsHttpsAddress(c.address), c.https) << c.address;
    EXPECT_EQ(CheckOnlineAddress("  ", "Adress"), "");
    EXPECT_EQ(CheckOnlineAddress("http://x.se", "Adress"), "Adress ska vara en adress som börjar med https://.");
    EXPECT_EQ(AddressHost("https://user@host.se:443/a?b"), "host.se:443");
}
} // namespace
