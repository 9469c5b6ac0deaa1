// The browser of the web engine module: a wxWebView (WebKitGTK).
#include <string>
#include <utility>

#include <wx/webview.h>

#include "app/mainframe/kel_web_browser.h"
#include "app/web_engine/web_engine_entry.h"

namespace
{
using ELoadError = IKelWebBrowser::ELoadError;

// Why the engine could not load an address, as the program tells the user.
ELoadError LoadErrorOf(int navigationError)
{
    switch (navigationError)
    {
    case wxWEBVIEW_NAV_ERR_CONNECTION:
        return ELoadError::connection;
    case wxWEBVIEW_NAV_ERR_NOT_FOUND:
        return ELoadError::notFound;
    case wxWEBVIEW_NAV_ERR_CERTIFICATE:
    case wxWEBVIEW_NAV_ERR_SECURITY:
        return ELoadError::security;
    case wxWEBVIEW_NAV_ERR_AUTH:
        return ELoadError::login;
    default:
        return ELoadError::other;
    }
}

class CWebViewBrowser : public IKelWebBrowser
{
public:
    CWebViewBrowser(wxWindow* parent, void (*openOutside)(const char* url))
        : m_view(wxWebView::New(parent, wxID_ANY))
    {
        if (!m_view)
            return;
        m_view->EnableContextMenu(true);
        m_view->Bind(wxEVT_WEBVIEW_NAVIGATING, [this](wxWebViewEvent& event) {
            if (onBeforeNavigate && onBeforeNavigate(event.GetURL().utf8_string()))
                event.Veto();
        });
        m_view->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
            if (onNavigateComplete)
                onNavigateComplete(event.GetURL().utf8_string(), true);
        });
        m_view->Bind(wxEVT_WEBVIEW_ERROR, [this](wxWebViewEvent& event) {
            const std::string url = event.GetURL().utf8_string();
            if (event.GetInt() != wxWEBVIEW_NAV_ERR_USER_CANCELLED)
                ShowLoadError(url, LoadErrorOf(event.GetInt()));
            if (onNavigateComplete)
                onNavigateComplete(url, false);
        });
        m_view->Bind(wxEVT_WEBVIEW_TITLE_CHANGED, [this](wxWebViewEvent& event) {
            if (onTitleChange)
                onTitleChange(event.GetString().utf8_string());
        });
        // A page's new window opens in the user's browser, never inside the program.
        m_view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [this, openOutside](wxWebViewEvent& event) {
            const std::string url = event.GetURL().utf8_string();
            if (onBeforeNavigate && onBeforeNavigate(url))
                return;
            if (openOutside)
                openOutside(url.c_str());
        });
    }
    wxWindow* GetWindow() override { return m_view; }
    bool Navigate(const std::string& url) override
    {
        if (!m_view)
            return false;
        m_failedUrl.clear();
        m_view->LoadURL(wxString::FromUTF8(url));
        return true;
    }
    bool NavigateToHtml(const std::string& html) override
    {
        if (!m_view)
            return false;
        m_failedUrl.clear();
        m_view->SetPage(wxString::FromUTF8(html), wxString());
        return true;
    }
    void Reload() override
    {
        if (!m_view)
            return;
        // In place of the error page the address that failed is tried again.
        if (!m_failedUrl.empty())
            m_view->LoadURL(wxString::FromUTF8(std::exchange(m_failedUrl, std::string())));
        else
            m_view->Reload();
    }
    void SetContextMenuEnabled(bool enabled) override
    {
        if (m_view)
            m_view->EnableContextMenu(enabled);
    }

private:
    // The engine's own error page is English: the program's page takes its
    // place once the engine has given up on the address. A failure of the
    // program's own page (an address without a server) shows nothing new.
    void ShowLoadError(const std::string& url, ELoadError why)
    {
        if (!loadErrorPage || url.empty() || url.rfind("about:", 0) == 0)
            return;
        const std::string page = loadErrorPage(url, why);
        if (page.empty())
            return;
        m_view->CallAfter([this, url, page] {
            m_view->SetPage(wxString::FromUTF8(page), wxString());
            m_failedUrl = url;
        });
    }

    wxWebView* m_view; // owned by the host's window
    // The address the error page stands for, which Reload tries again.
    std::string m_failedUrl;
};
} // namespace

extern "C" __attribute__((visibility("default"))) IKelWebBrowser*
TamrellCreateWebBrowser(wxWindow* parent, void (*openOutside)(const char* url))
{
    // Checks that the entry keeps the type the program calls it by.
    [[maybe_unused]] constexpr WebEngineEntry entry = &TamrellCreateWebBrowser;
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    auto* browser = new CWebViewBrowser(parent, openOutside);
    if (!browser->GetWindow())
    {
        delete browser;
        return nullptr;
    }
    return browser;
}
