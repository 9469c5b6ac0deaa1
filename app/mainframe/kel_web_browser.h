#pragma once

#include <functional>
#include <memory>
#include <string>

class wxWindow;

// The embedded browser as its hosts see it, so that a host does not depend
// on the browser engine. The program's own is a wxWebView (WebKitGTK) in
// the web engine module, loaded at the first browser made;
// pages that ask for a new window get the user's default browser instead.
class IKelWebBrowser
{
public:
    virtual ~IKelWebBrowser() = default;
    // The browser's window, a child of the host (the host's window owns it).
    virtual wxWindow* GetWindow() = 0;
    // False when the engine refused the address.
    virtual bool Navigate(const std::string& url) = 0;
    // Shows a page of the program's own (an embedded HTML text).
    virtual bool NavigateToHtml(const std::string& html) = 0;
    // Loads the current page again.
    virtual void Reload() = 0;
    virtual void SetContextMenuEnabled(bool enabled) = 0;

    // Why an address could not be shown.
    enum class ELoadError
    {
        connection, // no answer from the server, or its name is unknown
        notFound,
        security, // the certificate or the secure connection was refused
        login,
        other
    };
    // The page shown in place of an address that could not be loaded (a
    // load the user or a newer load cancelled shows none); the program
    // sets its own, in Swedish.
    std::function<std::string(const std::string& url, ELoadError why)> loadErrorPage;

    // Called before each navigation and new window; true cancels it.
    std::function<bool(const std::string& url)> onBeforeNavigate;
    std::function<void(const std::string& url, bool success)> onNavigateComplete;
    std::function<void(const std::string& title)> onTitleChange;
};

// The program's browser on `parent`, with the program's page for an address
// that cannot be loaded; null when the platform has no web engine.
std::unique_ptr<IKelWebBrowser> CreateKelWebBrowser(wxWindow* parent);
// True for the addresses a page may hand to the default browser.
bool OpensOutside(const std::string& url);
// The program's page for an address that could not be loaded: what failed,
// the address (its scheme and server: a link may carry a login) and what to do.
std::string LoadErrorPageFor(const std::string& url, IKelWebBrowser::ELoadError why);
