// The browser of the web engine module: a wxWebView (WebKitGTK).
#include <wx/webview.h>

#include "app/mainframe/kel_web_browser.h"
#include "app/web_engine/web_engine_entry.h"

namespace
{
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
            if (onNavigateComplete)
                onNavigateComplete(event.GetURL().utf8_string(), false);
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
        m_view->LoadURL(wxString::FromUTF8(url));
        return true;
    }
    bool NavigateToHtml(const std::string& html) override
    {
        if (!m_view)
            return false;
        m_view->SetPage(wxString::FromUTF8(html), wxString());
        return true;
    }
    void Reload() override
    {
        if (m_view)
            m_view->Reload();
    }
    void SetContextMenuEnabled(bool enabled) override
    {
        if (m_view)
            m_view->EnableContextMenu(enabled);
    }

private:
    wxWebView* m_view; // owned by the host's window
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
