#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "app/mainframe/kel_web_browser.h"
#include "ui/frame/base_dialog.h"

class wxWindow;

// "Min sida" (page 46000), the info line: the web page for the user, the
// customer and the program, shown in the embedded browser from the address
// of the setting "MinSidaAddress" (else the one the service directory
// gives); only https addresses are taken. While there is none the page says
// that the online services are not set and loads nothing. Otherwise it
// shows "loading.htm", checks on the worker thread that the online services
// answer (up to "ConnectionTimeOut" seconds), and then shows the web page,
// or "offline.htm" when they did not answer. Each showing records the day
// of the visit ("LastKvittraDate").
namespace minsida
{
inline constexpr int kPageId = 46000;
inline constexpr int kCmdReload = 516;
inline constexpr const char* kAddressKey = "MinSidaAddress";
inline constexpr const char* kVisitDateKey = "LastKvittraDate";
inline constexpr const char* kTimeoutKey = "ConnectionTimeOut";
inline constexpr const char* kVerboseLogKey = "KvittraVerboseLog";
// The program's code towards the web service.
inline constexpr const char* kProductCode = "TMRL";
// The program's own pages (embedded HTML resources).
inline constexpr const char* kLoadingPage = "loading.htm";
inline constexpr const char* kOfflinePage = "offline.htm";

// The page's address: the setting's address with the query
// "prod=<code>&ver=<version>&ccat=0&flag=0&coun=SE&lang=sv&bur=<0|1>"
// (code and version URL-encoded, the version up to its last blank; bur 1
// when the program runs under the client-manager program), after "?" or
// "&". Only https addresses are used; any other gives "".
std::string MakeAddress(const std::string& address, const std::string& productCode, const std::string& fileVersion,
                        bool clientManager);
// The visit day as the setting keeps it: "YYYY-MM-DD".
std::string VisitDateText(int year, int month, int day);
} // namespace minsida

using KelWebBrowserFactory = std::function<std::unique_ptr<IKelWebBrowser>(wxWindow* parent)>;
// Makes the pages' browsers from now on; empty: the program's own.
void SetMinSidaBrowserFactory(KelWebBrowserFactory factory);
// The connection check's query (the online services' version); empty: no
// check, the page is asked for at once.
using MinSidaConnectionQuery = std::function<std::string(const std::atomic<bool>& cancel)>;
// The query the pages use from now on; not set: the program's web services'.
void SetMinSidaConnectionQuery(std::function<MinSidaConnectionQuery()> source);

// The address the page finally loads once the services answered: with a
// login e-mail set, the customer account "Min sida" uses (asked once, with
// the login and company dialogs, and kept) and a single-use login link to
// the page; the page's own address when there is none of that.
using MinSidaLoginLink = std::function<std::string(const std::string& address)>;
void SetMinSidaLoginLink(MinSidaLoginLink link);
std::string MinSidaLinkFor(const std::string& address);

class CMinSidaPage : public CBaseDialog2
{
public:
    // `address`: the whole address to load; empty shows the notice.
    explicit CMinSidaPage(std::string address);
    ~CMinSidaPage() override;

    const std::string& GetAddress() const { return m_address; }
    // Null while the page shows its notice.
    IKelWebBrowser* GetBrowser() const { return m_browser.get(); }
    // Command 516: loads the page again.
    void Reload();
    // The page shown once more: the visit is recorded and the page loaded again.
    void RefreshPage() override;
    // The check, then the web page or the offline page (run once the
    // loading page is up).
    void ShowKvittra();
    // What the page showed last: the web page, or one of its own.
    const std::string& GetShownPage() const { return m_shown; }

protected:
    void CreateControls() override;

private:
    void ShowOwnPage(const char* name);

    std::string m_address;
    std::unique_ptr<IKelWebBrowser> m_browser;
    std::string m_shown;
    bool m_verbose = false;
};

// Writes today as the day of the last visit ("LastKvittraDate").
void RecordMinSidaVisit();

// Registers page 46000: each showing makes a new page and writes the visit day.
void RegisterMinSidaPage();
