#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/login/web_service.h"

class IHttpClient;

// The login to the online services that every online feature uses: the
// service addresses of the run, the stored password (sealed, see
// platform/password_seal.h), a call with login handling that asks for the
// password again, the choice of the customer account for "Min sida", and
// the online-service version that the info line uses as its connection test.
namespace online
{
// What the login asks of the user; the program's own shows the login and
// company dialogs and message boxes, tests script it.
class ILoginUi
{
public:
    virtual ~ILoginUi() = default;
    // The password for `userName`; false when the user cancelled.
    virtual bool PromptPassword(const std::string& userName, const std::string& homeUrl, std::string& password,
                                bool& remember) = 0;
    // Rows "orgnr\tname\tindex"; the chosen row's position, or -1.
    virtual int SelectCompany(const std::vector<std::string>& rows, const std::string& prompt) = 0;
    virtual bool AskYesNo(const std::string& question) = 0;
    virtual void Warn(const std::string& message) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

struct SServiceUrls
{
    std::string home;             // the customer web site, ending with "/"
    std::string minSida;          // "Min sida"
    std::string serviceDirectory; // ending with "/"
    std::string forgotPassword;   // only the service directory gives it
};

// Where the login reads its settings and keeps its passwords.
struct SLoginSetup
{
    std::string iniFile;
    std::string iniSection;
    // The ini file and section of the sealed passwords (one key per login e-mail).
    std::string passwordFile;
    std::string passwordSection = "Inloggning";
    std::string keyFile; // the per-user key of the password seal
};

class CWebServices
{
public:
    CWebServices(SLoginSetup setup, std::shared_ptr<IHttpClient> http, ILoginUi* ui);
    ~CWebServices();

    void SetUi(ILoginUi* ui) { m_ui = ui; }
    // Today's date as "YYYY-MM-DD" (the day the expiry check is done for).
    void SetToday(std::function<std::string()> today) { m_today = std::move(today); }

    // Reads the addresses from the settings (https only). The service
    // directory is asked for those still empty at their first use, not here,
    // so that the start never waits for the network.
    void InitWebServiceClients();
    void ResolveServiceUrls();
    // The addresses, the service directory asked first when it was not yet.
    const SServiceUrls& Urls();
    std::string GetForgotPasswordUrl();
    // The https address the service directory gives for `key` ("" when it
    // has none or does not answer; the failure is logged).
    std::string ResolveServiceUri(const std::string& key);

    // The stored password of `userName` (empty when there is none or it
    // cannot be opened; only the fact is logged); a non-empty one gets the
    // day's expiry check.
    std::string LoadStoredLogin(const std::string& userName);
    // Sends `request` for `userName`. A refused login asks for the password
    // again while `interactive` (the warning from the second refusal on),
    // until it succeeds or the user cancels (`code` kCodeCancelled). A
    // password typed with "Spara lösenordet" off is the login of the rest of
    // the run (held in memory, never written), so it is asked for once a run.
    bool CheckLogin(bool interactive, const std::string& userName, SWebRequest& request, int& code);
    bool PromptLogin(const std::string& userName, std::string& password, bool& remember);
    // The customer id of the account "Min sida" is to use; empty when none.
    std::string SelectRelatedCustomer(const std::string& userName);
    // The online services' version query (empty when they do not answer) as
    // a function that holds copies of what it needs, for the connection
    // check's worker thread; the flag stops it. Empty while no service
    // directory is set (there is nothing to ask).
    std::function<std::string(const std::atomic<bool>& cancel)> VersionQuery() const;
    std::string GetSingleUseLink(const std::string& customerId, const std::string& finalUrl, bool throwOnLoginFailure,
                                 const std::string& userName);
    // Keeps (remember) or removes the sealed password of `userName`.
    bool StorePassword(const std::string& userName, const std::string& password, bool remember);
    bool RemoveStoredPassword(const std::string& userName);

    // The name of the customer web site in the messages: its host.
    std::string SiteName() const;

private:
    std::string ReadStoredPassword(const std::string& userName, bool tellRefusal);
    void CheckPasswordExpiry(const std::string& userName, const std::string& password);
    void AskExpiryQuestion(int days);
    void AskExpiredQuestion();
    bool IsLoginCheckedToday(const std::string& userName) const;
    void SetLoginCheckedToday(const std::string& userName);
    CWebServiceClient Client() const;
    void EnsureResolved();

    SLoginSetup m_setup;
    std::shared_ptr<IHttpClient> m_http;
    ILoginUi* m_ui;
    SServiceUrls m_urls;
    bool m_resolved = false;
    std::function<std::string()> m_today;
    std::map<std::string, std::string> m_checkedDay; // lower-case user name -> day
    // lower-case user name -> the password the service took in this run
    // while "Spara lösenordet" was off; held in memory only, never written.
    std::map<std::string, std::string> m_runPasswords;
};

// The program's web services (made by the program at start-up); null
// before. Not owned; it must outlive its use.
CWebServices* GetWebServices();
void SetWebServices(CWebServices* services);

// The same operations on the program's web services, for the online
// features (digital submission, signing): nothing happens, and the result
// is empty or false with kCodeNoAnswer, while there are none.
void ResolveServiceUrls();
std::string LoadStoredLogin(const std::string& userName);
bool CheckLogin(bool interactive, const std::string& userName, SWebRequest& request, int& code);
} // namespace online
