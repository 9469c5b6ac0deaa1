#include "app/mainframe/kel_web_browser.h"

#include <wx/webview.h>

#include "util/file/shell.h"

namespace
{
class CWebViewBrowser : public IKelWebBrowser
{
public:
    explicit CWebViewBrowser(wxWindow* parent) : m_view(wxWebView::New(parent, wxID_ANY))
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
        m_view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [this](wxWebViewEvent& event) {
            const std::string url = event.GetURL().utf8_string();
            if (onBeforeNavigate && onBeforeNavigate(url))
                return;
            if (OpensOutside(url))
                OpenUrlInBrowser(url);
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

std::unique_ptr<IKelWebBrowser> CreateKelWebBrowser(wxWindow* parent)
{
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    auto browser = std::make_unique<CWebViewBrowser>(parent);
    if (!browser->GetWindow())
        return nullptr;
    return browser;
}

bool OpensOutside(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}
