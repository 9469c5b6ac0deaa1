/*
 * Builds the web address of a page from settings and program data, and shows that page in an
 * embedded browser. The registered page maker records the visit and passes the finished address to
 * the dialog. The dialog first shows a page of its own, then checks the connection, and goes on to
 * either the offline page or the address, exchanged for a login link where one can be had. Three
 * replaceable hooks, kept in function statics, stand in for the browser maker, the connection
 * query and the login link. An empty hook means the program's own way is used, so a replacement
 * must be set before the step that reads it.
 */
#include "app/mainframe/min_sida_page.h"

#include <cstdio>

#include <wx/app.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "closing/settings/app_settings.h"
#include "online/login/connection_check.h"
#include "online/login/service_settings.h"
#include "online/view/login_ui.h"
#include "ui/frame/app_base_settings.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/work_registry.h"
#include "util/file/log_file.h"
#include "util/value/date.h"
#include "util/value/format.h"
#include "util/value/res_string.h"
#include "util/value/res_text.h"

namespace
{
constexpr int kTextNoBrowser = 28869;

KelWebBrowserFactory& BrowserFactory()
{
    static KelWebBrowserFactory factory;
    return factory;
}

std::function<MinSidaConnectionQuery()>& QuerySource()
{
    static std::function<MinSidaConnectionQuery()> source;
    return source;
}

MinSidaLoginLink& LoginLink()
{
    static MinSidaLoginLink link;
    return link;
}

MinSidaConnectionQuery ConnectionQuery()
{
    if (QuerySource())
        return QuerySource()();
    return ProgramWebServices().VersionQuery();
}

// The address of the setting, else the one the service directory gave.
std::string StoredAddress()
{
    // The setting wins over the directory, so the services are asked for their address only when
    // the trimmed setting is empty.
    const std::string stored = online::TrimmedAddress(CAppSettings::Get().GetSettingString(minsida::kAddressKey));
    if (!stored.empty())
        return stored;
    return ProgramWebServices().Urls().minSida;
}
} // namespace

namespace minsida
{
std::string MakeAddress(const std::string& address, const std::string& productCode, const std::string& fileVersion,
                        bool clientManager)
{
    // An empty result makes the page show a notice instead of a browser.
    if (!online::IsHttpsAddress(address))
        return std::string();
    // Only the part after the last blank is dropped: "7.2 118" is sent as "7.2", and "7.2" stays
    // whole.
    const size_t blank = fileVersion.find_last_of(' ');
    const std::string version = blank == std::string::npos ? fileVersion : fileVersion.substr(0, blank);
    // The program sorts its users into no customer category and sends no
    // flag codes: the page is told 0 for both. The page is Swedish only.
    std::string query = "prod=" + UrlEncode(productCode) + "&ver=" + UrlEncode(version);
    query += "&ccat=0&flag=0&coun=SE&lang=sv&bur=";
    query += clientManager ? "1" : "0";
    // An address that already has a query is continued: one ending in "?a=1" gets "&prod=...", one
    // without "?" gets "?prod=...".
    return address + (address.find('?') == std::string::npos ? "?" : "&") + query;
}

std::string VisitDateText(int year, int month, int day)
{
    char text[16];
    // Zero padding gives a fixed width for four-digit years: 2024, 3, 7 becomes "2024-03-07".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}
} // namespace minsida

void SetMinSidaBrowserFactory(KelWebBrowserFactory factory)
{
    BrowserFactory() = std::move(factory);
}

void SetMinSidaConnectionQuery(std::function<MinSidaConnectionQuery()> source)
{
    QuerySource() = std::move(source);
}

void SetMinSidaLoginLink(MinSidaLoginLink link)
{
    LoginLink() = std::move(link);
}

std::string MinSidaLinkFor(const std::string& address)
{
    // A hook that is set decides alone; neither the settings nor the services are read.
    if (LoginLink())
        return LoginLink()(address);
    CAppSettings& settings = CAppSettings::Get();
    const std::string email = settings.GetKvittraEmail();
    online::CWebServices& services = ProgramWebServices();
    // Without both an e-mail and a service directory no link can be asked for, so the plain
    // address is used. Later failures fall back the same way.
    if (email.empty() || services.Urls().serviceDirectory.empty())
        return address;
    std::string customer = settings.GetMyPageCompanyGuid();
    // The customer is looked up only when none is stored and the settings keep one. A found
    // customer is saved, while an empty answer is not, so the next call asks again.
    if (customer.empty() && settings.KeepsMyPageCompanyGuid())
    {
        customer = services.SelectRelatedCustomer(email);
        if (!customer.empty())
            settings.SaveMyPageCompanyGuid(customer);
    }
    if (customer.empty())
        return address;
    const std::string link = services.GetSingleUseLink(customer, address, true, email);
    return link.empty() ? address : link;
}

CMinSidaPage::CMinSidaPage(std::string address) : CBaseDialog2(0), m_address(std::move(address)) {}

CMinSidaPage::~CMinSidaPage() = default;

void CMinSidaPage::CreateControls()
{
    m_verbose = CAppSettings::Get().GetSettingInt(minsida::kVerboseLogKey, 0) != 0;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (!m_address.empty())
        m_browser = BrowserFactory() ? BrowserFactory()(this) : CreateKelWebBrowser(this);
    if (!m_browser || !m_browser->GetWindow())
    {
        // Without an address the services are not set; with one, the web engine is missing.
        const std::string notice = m_address.empty() ? online::NotConfiguredText() : LoadResString(kTextNoBrowser);
        // Dropping a browser that has no window leaves the pointer null, which is what ShowKvittra
        // and Reload test before they use it.
        m_browser.reset();
        auto* text = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(notice));
        sizer->Add(text, 0, wxALL, 24);
    }
    else
    {
        sizer->Add(m_browser->GetWindow(), 1, wxEXPAND);
        ShowOwnPage(minsida::kLoadingPage);
        // The check waits; the loading page is drawn first.
        CallAfter([this] { ShowKvittra(); });
    }
    SetSizer(sizer);
    // The browser fills the page whatever size the page is given.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        // Skip lets other handlers of the size event run as well.
        event.Skip();
    });
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Reload(); }, minsida::kCmdReload);
}

void CMinSidaPage::ShowOwnPage(const char* name)
{
    std::string page;
    LoadHtmlResource(CResName(name), page);
    // Holds the name of an own page or the plain address; Reload compares it to choose what to do.
    // The browser must exist here, as this method does not test for it.
    m_shown = name;
    m_browser->NavigateToHtml(page);
}

void CMinSidaPage::ShowKvittra()
{
    if (!m_browser)
        return;
    if (m_verbose)
        WriteAppLog("CMinSidaPage::ShowKvittra");
    // An empty query skips the check, and the address is opened at once.
    if (MinSidaConnectionQuery query = ConnectionQuery())
    {
        online::CConnectionCheck check(std::move(query));
        const int seconds = CAppSettings::Get().GetSettingInt(minsida::kTimeoutKey, 5);
        // A check that cannot start counts as not connected, just as one that times out.
        const bool connected =
            check.Start() && check.IsConnected(online::CConnectionCheck::TimeoutOfSetting(seconds), [] {
                // Only drawing while it waits: no input reaches the program.
                if (wxTheApp)
                    wxTheApp->SafeYieldFor(nullptr, wxEVT_CATEGORY_UI);
            });
        if (m_verbose)
            WriteAppLog(FormatArgs("CMinSidaPage::IsConnected: returns %s%s", connected ? "true" : "false",
                                   check.TimedOut() ? " (timed out)" : ""));
        if (!connected)
        {
            ShowOwnPage(minsida::kOfflinePage);
            return;
        }
    }
    if (m_verbose)
        WriteAppLog(FormatArgs("CMinSidaPage::CallBrowserNavigate: Navigate, strUrl='%s'", m_address));
    // Set before navigating, so a later Reload reloads the browser instead of running the
    // connection check again.
    m_shown = m_address;
    // The single-use link carries a login: it is never logged.
    m_browser->Navigate(MinSidaLinkFor(m_address));
}

void CMinSidaPage::RefreshPage()
{
    // The visit is recorded even when there is no browser to reload.
    RecordMinSidaVisit();
    Reload();
}

void CMinSidaPage::Reload()
{
    if (!m_browser)
        return;
    // After the offline page the services are asked again.
    if (m_shown == minsida::kOfflinePage)
        ShowKvittra();
    else
        m_browser->Reload();
}

void RecordMinSidaVisit()
{
    CAppSettings::Get().WriteSettingString(
        minsida::kVisitDateKey, minsida::VisitDateText(CPDate::TodayYear(), CPDate::TodayMonth(), CPDate::TodayDay()));
}

void RegisterMinSidaPage()
{
    // The address is put together each time a page is made, so changed settings take effect with
    // the next page. Without a main frame the version is sent empty.
    CWorkRegistry::Get().RegisterPage(minsida::kPageId, [](const SWorkContext&) -> CBaseDialog2* {
        RecordMinSidaVisit();
        CAppSettings& settings = CAppSettings::Get();
        CAppMainFrame* frame = GetAppMainFrame();
        return new CMinSidaPage(minsida::MakeAddress(StoredAddress(), minsida::kProductCode,
                                                     frame ? frame->GetProgramVersion() : std::string(),
                                                     settings.IsClientManagerStart()));
    });
}
