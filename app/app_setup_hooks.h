#pragma once

#include <functional>
#include <string>

class wxWindow;

// The settings dialogs that the program settings dialog opens belong to
// other parts of the program; each of them registers its runner here. A
// button whose runner is missing stays disabled.
struct SReportSetupTexts
{
    std::string fontName; // the font list's text
    std::string bodySize; // the size edit's text
};

struct SAppSetupHooks
{
    // The annual report's general properties; stores its own results.
    std::function<void(wxWindow* parent)> runAnnualReportProperties;
    // The report settings: shows the texts, and on OK answers true with the
    // texts as the user left them.
    std::function<bool(wxWindow* parent, SReportSetupTexts& texts)> runReportSetup;
    // The rates dialog with a constants store of its own; stores its own results.
    std::function<void(wxWindow* parent)> runRates;
    // The annual-report page takes a changed hide-navigation choice (it
    // refreshes itself when it is the current page).
    std::function<void()> onHideNavigateChanged;
    // Opens a web address; the desktop's browser when empty.
    std::function<bool(const std::string& url)> openUrl;
};

// The program-wide registry.
SAppSetupHooks& GetAppSetupHooks();
