/*
 * Checks how the submission login collects password, customer account and service address, with
 * the network and the user's dialogs replaced by scripted fakes. The fixture writes the settings
 * and scripts the answers before it sets up the web services, since those read both. Login() then
 * wraps these services in a fresh login whose callbacks read the fixture's members, so a test
 * steers a call by changing a member or the stored password first. What happened is judged from
 * the returned login, the log of HTTP calls and the number of prompts.
 */
#include "online/web_services_login.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "online/login/login.h"
#include "online/login/service_settings.h"
#include "online/rest_client.h"
#include "online/service_call.h"
#include "platform/http_client.h"
#include "util/file/ini_file.h"

namespace
{
using nlohmann::json;

// Given to SLoginSetup for both of its ini files, so SetUp has just this file and the key file to
// delete.
constexpr const char* kIni = "web_services_login_test.ini";
constexpr const char* kSection = "Program";
constexpr const char* kUser = "anna@example.se";
// Doubles as a prefix: the fake HTTP client takes a request whose address starts with it as one
// for the submission service. The tests also expect it back unchanged as the base address.
constexpr const char* kDiar = "https://diar.example.se/api/";

// The service directory and the login's web service in memory: each call
// ("services", "GetRelatedCustomersOrgNo", ...) answers its scripted JSON;
// the submission service answers 401 to any password but "ratt".
class CFakeServices : public IHttpClient
{
public:
    // Logs the call before it decides on an answer, so refused and unscripted calls are counted
    // too.
    bool Send(const SHttpRequest& request, SHttpResponse& response, std::string& error) override
    {
        const std::string call = request.url.substr(request.url.rfind('/') + 1);
        calls.push_back(call);
        if (request.url.rfind(kDiar, 0) == 0)
        {
            // The password is searched for as plain text in the headers. Neither "fel" nor "ocksa
            // fel" contains "ratt", so both are refused.
            bool right = false;
            for (const std::string& header : request.headers)
                right = right || header.find("ratt") != std::string::npos;
            response.status = right ? 200 : 401;
            response.body = R"({"error": 0})";
            if (!right)
                error = "401";
            // A refusal shows in three places: status 401, the error text and the false returned
            // here.
            return right;
        }
        // Any other service answers by the name of the call alone, whatever its host. An
        // unscripted name fails without a status, so a request the test did not foresee cannot
        // pass for a success.
        const auto it = answers.find(call);
        if (it == answers.end())
        {
            error = "nothing scripted for " + call;
            return false;
        }
        response.status = 200;
        response.body = it->second.dump();
        return true;
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::map<std::string, json> answers;
    std::vector<std::string> calls;
};

// Plays the user: passwords come from a queue, and the other questions are declined.
class CFakeUi : public online::ILoginUi
{
public:
    // The prompt is counted even when it is cancelled, and an empty queue means cancel. A typed
    // password always comes with remember set, which lets an accepted one be stored.
    bool PromptPassword(const std::string&, const std::string&, std::string& password, bool& remember) override
    {
        ++prompts;
        if (typed.empty())
            return false;
        password = typed.front();
        typed.pop_front();
        remember = true;
        return true;
    }
    int SelectCompany(const std::vector<std::string>&, const std::string&) override { return -1; }
    bool AskYesNo(const std::string&) override { return false; }
    void Warn(const std::string&) override {}
    void OpenUrl(const std::string&) override {}

    std::deque<std::string> typed;
    int prompts = 0;
};

class WebServicesLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A password or account left by an earlier test would change the outcome, so both files go
        // before anything reads them.
        std::remove(ResolveIniPath(kIni).c_str());
        std::remove(m_keyFile.c_str());
        IniWriteString(kSection, online::kServiceDirectoryKey, "https://directory.example.se/", kIni);
        m_http = std::make_shared<CFakeServices>();
        // The innermost pairs form one object and the brace around them makes an array of it, so
        // "services" is a list with a single entry.
        m_http->answers["services"] = {{"code", 0},
                                       {"services", {{{"id", "BaseUrl.Diar.Api.V1"}, {"uri", kDiar}}}}};
        m_http->answers["GetPasswordExpiredDays"] = {{"code", 0}, {"days", 200}};
        // One account only, so that a lookup has nothing to choose between.
        m_http->answers["GetRelatedCustomersOrgNo"] = {
            {"code", 0}, {"customers", {{{"guid", "{kund-1}"}, {"orgNo", "5566778899"}, {"name", "AB"}}}}};
        online::SLoginSetup setup{kIni, kSection, kIni, "Inloggning", m_keyFile};
        m_services = std::make_unique<online::CWebServices>(setup, m_http, &m_ui);
        // Comes last, as the directory address and the scripted answers must be in place by then.
        m_services->InitWebServiceClients();
    }
    // The callbacks capture the fixture and read its members when called, so a later change to
    // m_user or m_customer is seen by a login already made. The login must not outlive the
    // fixture.
    std::unique_ptr<CWebServicesSubmissionLogin> Login()
    {
        CWebServicesSubmissionLogin::SSettings settings;
        settings.userName = [this] { return m_user; };
        settings.customerId = [this] { return m_customer; };
        settings.saveCustomerId = [this](const std::string& id) { m_customer = id; };
        settings.customerChosenByUser = [this] { return m_userChooses; };
        return std::make_unique<CWebServicesSubmissionLogin>([this] { return m_services.get(); }, settings);
    }

    const std::string m_keyFile = ResolveIniPath("web_services_login_test.key");
    std::shared_ptr<CFakeServices> m_http;
    CFakeUi m_ui;
    // Declared after m_ui, which it holds a pointer to, so it is destroyed first.
    std::unique_ptr<online::CWebServices> m_services;
    std::string m_user = kUser;
    std::string m_customer = "{kund-1}";
    bool m_userChooses = true;
};

// Replaces the address from SetUp with an empty one and sets up again. The call log is never
// cleared, so its being empty also shows that the setup in SetUp sent nothing.
TEST_F(WebServicesLoginTest, WithoutAServiceDirectoryTheServicesAreNotSetUp)
{
    IniWriteString(kSection, online::kServiceDirectoryKey, "", kIni);
    m_services->InitWebServiceClients();
    const SServiceLogin login = Login()->Prepare(EOnlineService::Submission, false);
    EXPECT_FALSE(login.ok);
    EXPECT_EQ(login.message, "Onlinetjänsterna är inte inställda. Ange adressen under Programinställningar.");
    EXPECT_TRUE(m_http->calls.empty());
}

TEST_F(WebServicesLoginTest, StoredLoginAndTheDirectorysAddressAreUsedTheAddressAskedOnce)
{
    ASSERT_TRUE(m_services->StorePassword(kUser, "ratt", true));
    auto login = Login();
    // Holds the count after the first pass, so the test does not depend on how many directory
    // calls that pass needs, only on the second adding none.
    int directoryCalls = -1;
    for (int i = 0; i < 2; ++i)
    {
        const SServiceLogin prepared = login->Prepare(EOnlineService::Submission, true);
        ASSERT_TRUE(prepared.ok) << prepared.message;
        EXPECT_EQ(prepared.baseUrl, kDiar);
        EXPECT_EQ(prepared.user, kUser);
        EXPECT_EQ(prepared.password, "ratt");
        EXPECT_EQ(prepared.customerId, "{kund-1}");
        // The second call asks the directory nothing more.
        if (i == 0)
            directoryCalls = m_http->Count("services");
    }
    EXPECT_EQ(m_http->Count("services"), directoryCalls);
    EXPECT_EQ(m_ui.prompts, 0);
    // The signing service has no address in this directory.
    const SServiceLogin signing = login->Prepare(EOnlineService::Signing, true);
    // A missing address is an error with a message to show, unlike a cancelled prompt, which
    // leaves the message empty.
    EXPECT_FALSE(signing.ok);
    EXPECT_FALSE(signing.message.empty());
}

// No password is stored and nothing is queued in the fake, so the one prompt that the second call
// makes is answered with cancel.
TEST_F(WebServicesLoginTest, MissingPasswordIsPromptedOnlyWhenNotSilentAndCancelEndsQuietly)
{
    auto login = Login();
    const SServiceLogin silent = login->Prepare(EOnlineService::Submission, true);
    EXPECT_FALSE(silent.ok);
    // The address is known all the same: calls without login may go.
    EXPECT_EQ(silent.baseUrl, kDiar);
    EXPECT_EQ(m_ui.prompts, 0);
    const SServiceLogin cancelled = login->Prepare(EOnlineService::Submission, false);
    EXPECT_FALSE(cancelled.ok);
    EXPECT_TRUE(cancelled.message.empty());
    EXPECT_EQ(m_ui.prompts, 1);
}

TEST_F(WebServicesLoginTest, AnEmptyLoginEmailOrCustomerAccountStopsTheCall)
{
    ASSERT_TRUE(m_services->StorePassword(kUser, "ratt", true));
    m_user.clear();
    EXPECT_FALSE(Login()->Prepare(EOnlineService::Submission, false).ok);
    m_user = kUser;
    // Without a stored account a silent call asks nothing; a shown one takes the only account and keeps it.
    m_customer.clear();
    EXPECT_FALSE(Login()->Prepare(EOnlineService::Submission, true).ok);
    // Covers both calls so far: neither the empty e-mail nor the silent call got as far as looking
    // up accounts.
    EXPECT_EQ(m_http->Count("GetRelatedCustomersOrgNo"), 0);
    EXPECT_TRUE(Login()->Prepare(EOnlineService::Submission, false).ok);
    // The account found was handed to saveCustomerId, which writes it to m_customer.
    EXPECT_EQ(m_customer, "{kund-1}");
}

// When the account is not the user's to choose, an empty one is not asked
// (the choice could not be kept): the call stops and says where the login
// is set. A named account is used as it is.
TEST_F(WebServicesLoginTest, AnAccountNotTheUsersToChooseIsNeverAsked)
{
    ASSERT_TRUE(m_services->StorePassword(kUser, "ratt", true));
    m_userChooses = false;
    m_customer.clear();
    // Both modes are tried because a call that is not silent would otherwise look the account up.
    for (const bool silent : {false, true})
    {
        const SServiceLogin login = Login()->Prepare(EOnlineService::Submission, silent);
        EXPECT_FALSE(login.ok);
        // A search from position 0 that must answer 0 tests the start of the message only; the
        // text after it is free.
        EXPECT_EQ(login.message.rfind("Du måste vara inloggad på Larnex Online för att kunna använda Digital "
                                      "inlämning av årsredovisning.",
                                      0),
                  0u)
            << login.message;
    }
    EXPECT_EQ(m_http->Count("GetRelatedCustomersOrgNo"), 0);
    EXPECT_EQ(m_customer, "");
    // This account is not in the scripted customer list, so its acceptance shows that a named
    // account is not looked up.
    m_customer = "{byra}";
    const SServiceLogin named = Login()->Prepare(EOnlineService::Submission, false);
    ASSERT_TRUE(named.ok) << named.message;
    EXPECT_EQ(named.customerId, "{byra}");
    EXPECT_EQ(m_http->Count("GetRelatedCustomersOrgNo"), 0);
}

// Traced: the stored "fel" gets 401, the first prompt gives "ocksa fel" and another 401, the
// second gives "ratt" and 200. That makes three calls to validate and two prompts.
TEST_F(WebServicesLoginTest, RefusedPasswordIsAskedAgainAndTheAcceptedOneIsKept)
{
    ASSERT_TRUE(m_services->StorePassword(kUser, "fel", true));
    m_ui.typed = {"ocksa fel", "ratt"};
    auto login = Login();
    // Sends through the same fake as the login services, so one log holds the calls of both.
    CRestClient rest(*m_http);
    CServiceCaller caller(rest, *login);
    const SRestAnswer answer = caller.Call(EOnlineService::Submission, "CreateValidate", "/validate", "{}", false);
    EXPECT_EQ(answer.code, rest_code::kOk);
    EXPECT_EQ(m_ui.prompts, 2);
    EXPECT_EQ(m_http->Count("validate"), 3) << testing::PrintToString(m_http->calls);
    // The password the service took is the stored one now.
    EXPECT_EQ(m_services->LoadStoredLogin(kUser), "ratt");
}
} // namespace
