#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/frame/work_registry.h"
#include "report/editor/ar_view_rules.h"

class CArDlg;
class CNavigateAutoHide;
class CDialogPageView;
class wxCommandEvent;
class wxObject;
class wxSizeEvent;
class wxUpdateUIEvent;
class wxWindow;
class wxAuiNotebookEvent;

namespace arview
{
// The two associations' web pages, opened in the browser.
constexpr int kPageFarSite = 13004;
constexpr int kPageSrfSite = 13005;
constexpr const char* kHideNavigateKey = "ARHideNavigateBar";
constexpr int kStrReportTitle = 30040;
constexpr int kStrStepReportStart = 30041;
constexpr int kStrStepReportActions = 30042;

// Opens the web page of 13004 or 13005 (the addresses are the settings the
// start page's links read); an address not set is named to the user. True
// when the browser was asked to open it.
bool OpenAssociationPage(int pageId, const std::function<std::string(const char* key)>& setting,
                         const std::function<bool(const std::string& url)>& openUrl);

// The navigation bar is kept collapsed while the report is edited: when the
// view becomes active (or its page changes, or the hide setting changes
// while it is active) and when it stops being active.
struct SNavigateHideInput
{
    bool activate = false;
    bool suppressed = false; // an operation of the program holds the bar as it is
    bool reportHosted = false;
    bool hasDataDocument = false;
    bool settingOn = false; // "ARHideNavigateBar"
    bool barCanHide = false; // docked, not floating
};
enum class ENavigateHide
{
    kNothing,  // left as it is
    kCollapse, // held hidden
    kRestore,  // not held hidden: shown as its pin says
    kRelease,  // not held hidden, no hide timer running
};
ENavigateHide NavigateHideAction(const SNavigateHideInput& input);
// Puts the action to the bar's auto-hide state; after every action but
// kNothing the pending show is dropped (its timer stopped).
void ApplyNavigateHide(CNavigateAutoHide& bar, ENavigateHide action);
// The names the page-step buttons give the neighbours of a page of the
// view (empty: no step that way); unknown for a page of another view.
struct SPageStepNames
{
    bool known = false;
    std::string previous;
    std::string next;
};
SPageStepNames PageStepNames(int pageId);

// The view's document title for the hosted page's title.
std::string DocumentTitle(const std::string& pageTitle);
} // namespace arview

// The annual-report work view (view 4: the start page 13001, the report
// 13002 and the action list 13003). The frame's work view hosts the pages;
// this part gives it the header buttons, shows, hides and enables them for
// the hosted page, hands their commands (and the editing commands of the
// menu) to the page, and runs the Swedish/English switch.
class CARDialogView : public IWorkViewExtension
{
public:
    static constexpr unsigned kViewNumber = 4;

    // What the view reads of the open closing; the program's by default.
    struct CSetup
    {
        std::function<bool()> hasDataDocument;
        std::function<bool()> mayChangeReport; // the closing is editable and its report not locked
        std::function<bool()> unlockReport;    // the lock question
        std::function<bool()> englishAvailable;
        std::function<bool()> k2;
        // The navigation bar and what its hiding depends on.
        std::function<bool()> viewActive;        // the view is the frame's active page
        std::function<bool()> suppressed;        // the frame is closing its windows
        std::function<bool()> hideSetting;       // "ARHideNavigateBar"
        std::function<CNavigateAutoHide*()> bar; // null: no bar
        std::function<bool()> barCanHide;
        std::function<void()> applyBar;          // the bar shows or hides as its state says
        std::function<void()> refreshNavigation; // the tree is drawn anew
        std::function<void(const std::string&)> setDocumentTitle;
        // Opens a web address (pages 13004 and 13005).
        std::function<std::string(const char* key)> setting;
        std::function<bool(const std::string& url)> openUrl;
    };

    explicit CARDialogView(CDialogPageView& view, CSetup setup = CSetup());
    ~CARDialogView() override;

    int ResolvePage(int pageId) override;
    void OnPageShown(int pageId) override;

    // Shows, hides, captions and places the header buttons for the page.
    void UpdateButtonBar();
    arview::SViewState GetViewState() const;
    // A header button's command, or a command the frame hands on: run on
    // the hosted page; false when the page does not take it now.
    bool RunCommand(int command);
    bool IsCommandEnabled(int command) const;
    // The header button of a command.
    wxWindow* GetButton(int command) const;
    bool IsSwedishChecked() const { return m_swedish; }
    int GetShownPageId() const { return m_pageId; }
    CArDlg* GetReportPage() const;
    // Collapses or restores the navigation bar for an activation or a
    // deactivation of the view.
    void UpdateNavigateHiding(bool activate);
    std::string GetDocumentTitle() const { return m_documentTitle; }

    // The program's hide setting changed: the active report view takes it
    // as an activation.
    static void OnHideSettingChanged();
    // Where the view reads the hide setting (the program's report settings);
    // without one it reads the settings file.
    static void SetHideSettingSource(std::function<bool()> source);

    // Installs the view's part for view 4 in the work registry.
    static void Register();

private:
    void SwitchLanguage(bool swedish);
    void SendToPage(int command);
    void PlaceButtons();
    void OnButton(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    bool IsOwnButton(const wxObject* object) const;

    CDialogPageView& m_view;
    CSetup m_setup;
    std::vector<std::pair<int, wxWindow*>> m_buttons; // children of the view, left to right
    int m_pageId = -1;
    bool m_swedish = true;
    bool m_active = false;    // the view is the frame's active page
    bool m_collapsed = false; // this view holds the bar hidden
    std::string m_documentTitle;
    wxWindow* m_notebook = nullptr;
};
