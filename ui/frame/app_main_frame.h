#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/frame.h>

#include "ui/frame/app_base_settings.h"
#include "ui/frame/help_request.h"
#include "ui/frame/navigate_bar.h"
#include "ui/frame/page_path.h"
#include "ui/frame/page_table.h"

class CBaseDialog2;
class CDataDialogView;
class CDialogView;
class CNavigateBarPane;
class CNavigateContainerDlg;
class CWorkNotebook;
class wxAuiNotebook;
class wxSearchCtrl;
class wxUpdateUIEvent;
class wxToolBar;

// The program's main window: a tool bar with the search box, the navigation
// bar as a docked pane, and the work pages as pages of a notebook. It is the
// page table's frame: pages open, come forward and close through it.
// The docking layout and the window placement are kept in the settings file.
class CAppMainFrame : public wxFrame, public IPageFrameHost, private INavigateHost, public IHelpAddresses
{
public:
    explicit CAppMainFrame(const std::string& title, const char* iniFile = kAppIniFile,
                           const char* iniSection = kAppIniSection);
    ~CAppMainFrame() override;

    // Registers a page kind in the page table; the frame owns the template.
    void RegisterPage(unsigned viewNumber, std::function<CDialogView*(wxWindow* parent)> factory);
    // Fills the navigation tree and marks the bar ready. An entry's page
    // number is the view of its page id.
    void SetNavigateEntries(const std::vector<SNavigateEntry>& entries);
    // Shows the page with the navigation id: leave check of the current page,
    // then the page table's activation. The print-centre id runs its command.
    bool ShowPage(int pageId);
    // Closes every work page but the one showing `keep` (may be null); false
    // when a page refused to close, or when a closing loop already runs.
    bool CloseAllChildrenExcept(CDialogView* keep);
    // Builds the navigation tree again from the open closing (the program's
    // frame knows its entries; this frame keeps the ones it was given).
    virtual void RefreshNavigation() {}
    // The navigation pane's width when no remembered layout gives one.
    virtual int GetNavigationBarWidth() const { return 230; }
    // Gives the pane that width unless a remembered layout was restored
    // (the derived frame calls it once it is made).
    void ApplyNavigationBarWidth();
    // The status bar's panes: four text panes, then caps lock and num lock.
    static constexpr int kStatusPaneCount = 6;
    static constexpr int kCapsLockPane = 4;
    static constexpr int kNumLockPane = 5;
    // Shows the state of the two lock keys in their panes.
    void UpdateLockIndicators();
    // Closes the work windows, saves a changed closing and empties it; false
    // when a window or the save refused (the closing stays open).
    virtual bool CloseClosing() { return true; }
    // Places the window by the start rule of the settings.
    void ApplyStartPlacement(const SStartPlacement& placement);
    // Reads the settings: tool bar and status bar shown or not, and the
    // start placement against the visible display area.
    void ApplySettings(bool startMinimised = false);
    const CAppBaseSettings& GetSettings() const { return m_settings; }
    // A window nobody sees (the automation server's) writes nothing back
    // when it closes: its placement, bars and colours are not the user's.
    void KeepUserSettings() { m_keepUserSettings = true; }

    CNavigateBar* GetNavigateBar() const { return m_navigateBar; }
    // The navigation pane's window; it shows the navigation tree as its group.
    CNavigateContainerDlg* GetNavigateContainer() const { return m_navigateContainer; }
    // The navigation bar's pinned or auto-hidden docking pane.
    CNavigateBarPane* GetNavigatePane() const { return m_navigatePane.get(); }
    wxAuiNotebook* GetNotebook() const;
    // The notebook's own calls: the empty area's hint and the tabs' tool tips.
    CWorkNotebook* GetWorkNotebook() const { return m_notebook; }
    wxAuiManager& GetAuiManager() { return m_aui; }
    wxSearchCtrl* GetSearchBox() const { return m_searchBox; }
    CDialogView* GetActiveView() const;
    // The active page stores what its control being edited holds, as the
    // control's focus loss would (before a save, say).
    void CommitActivePageInput();
    int GetCurrentPageId() const { return m_currentPageId; }

    // ---- hooks for the program's own frame ----
    // Saves changed data before windows close; false cancels.
    virtual bool SaveBeforeClose() { return true; }
    // Saves changed data before the active work window alone closes; false
    // keeps it open. The other windows stay as they are.
    virtual bool SaveBeforeWindowClose() { return true; }
    // The frame's close routine when the window is asked to close (the
    // layout is saved before it runs); false keeps the program open. The
    // base saves through SaveBeforeClose.
    virtual bool CloseProgram(bool /*skipClientManagerQuestion*/) { return SaveBeforeClose(); }
    // A key pressed in a window of this frame, before the window itself gets
    // it (the application's key filter asks); true takes the key. The base
    // takes none.
    virtual bool OnFrameKey(const wxKeyEvent& /*key*/) { return false; }
    // Adds keys to the frame's accelerator table (command ids as the menus
    // take them).
    void AddAccelerators(const std::vector<wxAcceleratorEntry>& entries);
    // The update site and the version file's folder below it.
    virtual std::string GetUpdateAddress() const;
    virtual std::string GetHomePageAddress() const;
    // The running program's version, compared with the update site's.
    virtual std::string GetProgramVersion() const;
    // The help search for the search box's text (empty when it shows its cue);
    // the base opens the online search in the browser.
    virtual void OnHelpSearch(const std::string& text);
    // Help by id and command: online pages with a connection, the program's
    // own HTML help without one; a repeated request within the repeat window is dropped.
    void ShowHelp(unsigned long helpId, unsigned command, const std::string& searchText = std::string());
    // A web address or local help page in the help's browser; the user is
    // told when no browser could be started.
    void OpenInBrowser(const std::string& address);
    // Where the help's pages open and whether the online help can be
    // reached; the program's own is the desktop's browser and IsConnected.
    class IHelpBrowser
    {
    public:
        virtual ~IHelpBrowser() = default;
        virtual bool IsConnected() = 0;
        // A web address or a "file://" page of the local help.
        virtual void Open(const std::string& address) = 0;
    };
    // Null: the program's own again. The frame does not own it.
    void SetHelpBrowser(IHelpBrowser* browser) { m_helpBrowser = browser; }
    // Whether the online pages can be reached (waits at most 5 seconds).
    virtual bool IsConnected();
    // The same through the help's browser when one is set.
    bool IsHelpConnected();
    // The list of the shortcut keys that suit a context: `kind` is the
    // template id of the dialog or the help id of the window that asked
    // (-1 none), `window` that dialog or window. The base shows the menu
    // commands that have shortcut keys as a pop-up menu at the window;
    // choosing one runs it.
    virtual void ShowContextMenu(int kind, wxWindow* window);

    // ---- IHelpAddresses (settings with the maker's addresses as defaults) ----
    std::string GetF1HelpUrl(unsigned long helpId) override;
    std::string GetSearchUrl(const std::string& text) override;
    std::string GetSupportUrl() override;
    bool MapHelpTopic(unsigned long helpId, std::string& topic) override;
    // Called by the page table when the last page went.
    virtual void OnLastPageClosedHook();
    // The command a navigation node runs instead of showing a page (0: it
    // shows its page); the base runs the print centre for its node.
    virtual int GetNodeCommand(int pageId) const { return pageId == kPageIdPrintCentre ? kCmdPrintCentre : 0; }
    // Whether the command of a navigation node opens a page on the web: without
    // a connection the node says so in its text instead. The base has none.
    virtual bool NodeNeedsConnection(int /*pageId*/) const { return false; }
    // The page that choosing `pageId` shows (a group shows one of its pages);
    // the base shows the node itself.
    virtual int ResolveChosenPage(int pageId) { return pageId; }

    // ---- IPageFrameHost ----
    bool HasActiveChild() const override;
    bool IsActiveChildMaximised() const override { return true; }
    void MaximiseActiveChild() override {}
    bool IsViewAlive(const IPageView* view) const override;
    long OnUpdatePages() override;
    void OnLastPageClosed() override { OnLastPageClosedHook(); }

    // The nodes of the navigation tree, with their paths.
    const CPTreeRepr& GetNavigateTree() const { return m_navigateBar->GetRepr(); }
    // The page shown takes the focus (Enter in the tree).
    void FocusActivePage();
    // After a page was chosen in the navigation tree: a mouse choice gives
    // the page the focus, a key choice keeps it in the tree.
    void PlaceFocusAfterChoice(bool byMouse, bool treeHadFocus);
    // The page an arrow key that reached `pageId` in the tree shows.
    int KeyStepTarget(int pageId);

    // The frame's command rules answer its menus and tool bar only (see
    // IsCommandPlaceUpdate): a page control's update that climbs here is
    // taken without a state, so the control keeps the one its page gives.
    bool TryBefore(wxEvent& event) override;

    // Update rules bound to many commands.
    void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);
    void OnUpdateNeedsActiveChild(wxUpdateUIEvent& event);
    void OnUpdateNeedsBrowser(wxUpdateUIEvent& event);

    // The title before the active page's name.
    void SetBaseTitle(const std::string& title);
    // Shows the active view's document title after the base title again.
    void RefreshFrameTitle() { RefreshTitle(); }

    // The window menu's arrangements: kCascade and kArrangeIcons put every
    // work window back as a tab of one strip, kTileSideBySide and
    // kTileAboveEachOther show them side by side or one below the other.
    // Nothing happens with fewer than two windows.
    void ArrangeWindows(int command);

    // Set while CloseAllChildrenExcept runs; pages skip their own questions then.
    static bool IsClosingWindows() { return s_closingWindows; }

private:
    // ---- INavigateHost ----
    IPathView* GetPageViewForPage(int pageNumber) override;
    bool SwitchGroup(int groupId, bool activate, int pageNumber) override;
    bool SelectNode(CPTreeNodeBase* node) override;
    bool OnPageSelected(CPTreeNodeBase* node, const NavigatePagePath& path) override;

    void CreateMenus();
    void CreateTools();
    void BindCommands();
    void RefreshTitle();
    void SavePlacement();

    // The record commands belong to the active record page; the frame hands
    // them on and keeps them disabled while no record page is in front.
    CDataDialogView* GetActiveRecordView() const;
    // The active page's dialog when it takes the record command and has a rule for it.
    CBaseDialog2* GetActiveRecordDialog(int command) const;
    void OnRecordCommand(wxCommandEvent& event);
    void OnUpdateRecordCommand(wxUpdateUIEvent& event);

    void OnCalculator(wxCommandEvent& event);
    void OnCloseWindow(wxCommandEvent& event);
    void OnCloseAllWindows(wxCommandEvent& event);
    void OnNextWindow(wxCommandEvent& event);
    void OnPreviousWindow(wxCommandEvent& event);
    void OnHomePage(wxCommandEvent& event);
    void OnUpdateViaInternet(wxCommandEvent& event);
    void OnUpdateFromCd(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnSearchHelp(wxCommandEvent& event);
    void OnShowShortcuts(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    void OnPageChanging(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    // The next page change comes from a tab or the window keys, not from the
    // navigation: the tree follows it.
    void FollowNotebookSwitch();

    std::string m_iniFile;
    std::string m_iniSection;
    std::string m_baseTitle;
    wxAuiManager m_aui;
    CWorkNotebook* m_notebook = nullptr;
    bool m_layoutRestored = false;
    CNavigateContainerDlg* m_navigateContainer = nullptr;
    CNavigateBar* m_navigateBar = nullptr; // a child of m_navigateContainer
    std::unique_ptr<CNavigateBarPane> m_navigatePane;
    wxSearchCtrl* m_searchBox = nullptr;
    std::vector<wxAcceleratorEntry> m_accelerators;
    std::vector<std::unique_ptr<IPageTemplate>> m_templates;
    std::unique_ptr<CPageNavigator> m_navigator; // over the bar's tree
    bool m_inRoad = false; // a switch by page id is on its way
    bool m_followNotebook = false; // see FollowNotebookSwitch
    int m_chosenFrom = 0; // the node marked before the tree's selection changed
    CHelpRequestFilter m_helpFilter;
    IHelpBrowser* m_helpBrowser = nullptr;
    CAppBaseSettings m_settings;
    bool m_startAtLastPosition = false;
    bool m_settingsLoaded = false;
    bool m_keepUserSettings = false;
    std::optional<SWinRect> m_normalRect;
    int m_currentPageId = 0;
    static inline bool s_closingWindows = false;
    static inline bool s_closeAllGuard = false;
};

// The main frame of the running program (null before it exists and after it is gone).
CAppMainFrame* GetAppMainFrame();
