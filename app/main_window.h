#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ui/frame/app_main_frame.h"
#include "app/lifecycle/command_table.h"
#include "app/lifecycle/frame_settings.h"
#include "app/lifecycle/navigation_table.h"
#include "blocks/tree/appendix_tree.h"

class CAppSettings;
class CAutoSaveTimer;
class CBokfData;
class wxMenu;
class wxMenuBar;
class wxUpdateUIEvent;
namespace appsetup
{
struct SSetupValues;
}

// The program's main window: the application frame with the navigation tree
// of the open closing, its work pages and commands (each page and command
// comes from the work area that registered it), the title of the open
// closing and the close of the program.
// Makes the main window's title again from the open closing, when the main
// window exists (after an unlock, a changed company name or fiscal year).
void UpdateMainFrameTitle();
// When the control balance sheet is the current work page: its rows are
// read and computed again and the page repainted; otherwise nothing.
void RefreshControlBalanceSheetPage();

class CMainFrame : public CAppMainFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

    // Shows the open closing ("<company> <year>") in the status bar and the
    // title; empty when none is open.
    void ShowClosingCaption(const std::string& caption);
    std::string GetClosingCaption() const;

    // Builds the navigation tree again for the open closing (after an open,
    // a new closing or a close); the page shown stays selected while it is
    // still in the tree.
    void RefreshNavigation() override;
    // Around a new read of the open closing (the auto-save took a newer
    // set): its pages close first, then the tree, the title and the page
    // that was shown show what was read.
    void CloseBeforeReload();
    void RefreshAfterReload();
    const std::vector<SNavigationNode>& GetNavigationNodes() const { return m_nodes; }

    // Opens a closing folder of a company folder in place of the open
    // closing (which is closed first, see CloseClosing); the names of the
    // company and closing opened are remembered for the next start. False
    // when the open closing stays or the chosen one could not be opened.
    bool OpenClosing(const std::string& closingFolder, const std::string& companyFolder);
    // Closes the work windows, saves a changed closing and empties it. A
    // window that refuses or a save that fails keeps the closing open with
    // all its changes (false).
    bool CloseClosing() override;
    // The company and closing chosen last in the open or new-closing
    // dialogs; written to the settings when the program ends.
    void SetLastCompanyAndClosing(const std::string& company, const std::string& closing);
    // Started for automation: the last names and the signature stay unwritten.
    void SetAutomation(bool on) { m_automation = on; }
    // Writes the settings the frame keeps when the program ends.
    void WriteCloseSettings(CAppSettings& settings);
    // What those settings are made of.
    SFrameCloseFacts CloseFacts(const CAppSettings& settings) const;
    // Opens the closing of a folder, without closing the open one first and
    // without remembering its names (the start's closing of the command line).
    // The backup before a conversion goes where `settings` say.
    bool DoFileOpen(const std::string& closingFolder, const std::string& companyFolder, CAppSettings& settings);

    // The "Min sida" page's view while it is open (it stays when another
    // closing is opened or the open one closed), else null.
    CDialogView* GetMinSidaView() const;

    // Opens the About box modally.
    void ShowAbout();
    // The delete dialog for the open closing's company (closingsMode) or
    // for the companies of the data folder.
    void ShowDeleteDialog(bool closingsMode);

    // The settings command: the program settings dialog, and after OK its
    // values taken into the settings and the frame.
    void ShowSettingsDialog();
    void ApplySettingsDialog(const appsetup::SSetupValues& values);
    // Starts automatic saving by the setting "AutoSave" (at start-up).
    void StartAutoSave();
    CAutoSaveTimer& GetAutoSave() const { return *m_autoSave; }

    // Runs a command of the command table or of a work area: a page
    // command shows its page, a registered command runs, any other says
    // plainly that it is not there yet.
    void RunCommand(int commandId);
    // Whether the command's menu item and button run through RunCommand (the
    // frame's own commands, such as the window menu's, are bound apart).
    bool RunsThroughRegistry(int commandId) const
    {
        return std::find(m_boundCommands.begin(), m_boundCommands.end(), commandId) != m_boundCommands.end();
    }
    // The frame state the command rules read, from the open closing and the
    // active window.
    SFrameState GetFrameState() const;
    // Whether the command may run now, as its menu item would show it.
    bool IsCommandEnabledNow(int commandId);
    // The frame's letter keys the accelerator table cannot hold (Ctrl+Å,
    // Ctrl+Skift+Å, Ctrl+Ä): an enabled command runs and takes the key.
    bool OnFrameKey(const wxKeyEvent& key) override;

    // ---- CAppMainFrame ----
    // 220 pixels at 96 dots per inch, scaled to the screen.
    int GetNavigationBarWidth() const override;
    // After a change of closing data: the title and the closing's caption
    // are made again from the open closing (its name, year and locks).
    long OnUpdatePages() override;
    int GetNodeCommand(int pageId) const override;
    // The news and support links open pages on the web.
    bool NodeNeedsConnection(int pageId) const override;
    int ResolveChosenPage(int pageId) override;
    // The navigation lines of the appendices below "Bilagor" have ids from
    // kAppendixLineBase; choosing one opens its appendix.
    static constexpr int kAppendixLineBase = 1000000;
    static constexpr int kAppendixLineLimit = 20000;
    const std::vector<CAppendixNavItem>& GetAppendixLines() const { return m_appendixLines; }
    bool OpenAppendixLine(int lineId);
    bool SaveBeforeClose() override;
    // The program's close: every work window, the save of a changed closing
    // (asking whether to end anyway when it fails), the client-manager
    // question, the settings and the autosave timer. False keeps the
    // program open with nothing written.
    bool CloseProgram(bool skipClientManagerQuestion) override;
    // The appendix window being edited takes over the text of its cell (the
    // editor leaves the cell and enters it again); other windows: nothing.
    void CommitActiveAppendixEdit();
    // A changed closing is saved before one work window closes; a save that
    // is refused or fails keeps the window.
    bool SaveBeforeWindowClose() override;
    // The pop-up menu of a work page's kind at the cursor; kinds without a
    // menu of their own get the frame base's list of shortcut keys.
    void ShowContextMenu(int kind, wxWindow* window) override;
    // Menu items and tool-bar buttons show no prompt: the status bar keeps
    // the idle text "Tryck på F1 för hjälp".
    void DoGiveHelp(const wxString& text, bool show) override;

    static constexpr int kCustomerPane = 1;
    static constexpr int kVersionPane = 2;
    static constexpr int kClosingPane = 3;
    static constexpr int kCmdAbout = 57664;
    static constexpr int kCmdDeleteClosing = 33083;
    static constexpr int kCmdDeleteCompany = 33133;
    static constexpr int kCmdSettings = 33057;
    // Shows the lock page and the lock state in the title.
    static constexpr int kCmdLockPage = 33043;
    // The accounts menu's commands (the accounts area registers them).
    static constexpr int kCmdChartOfAccounts = 33301;
    static constexpr int kCmdMappingTable = 32853;
    static constexpr int kCmdShowResult = 32867;
    static constexpr int kCmdAccountSummary = 33113;

    // "Spara" (Ctrl+S): saves the open closing with the page being edited;
    // the status bar says whether anything was written. False when nothing
    // is open or the save did not go through (the save has said why).
    bool SaveOpenClosing();

private:
    void AddDeleteMenu();
    void AddSettingsMenu();
    void AddAccountsMenu();
    void AddCommandMenus();
    // Puts the "Arkiv" items in the menu's order, with its sub-menus.
    void ArrangeFileMenu(wxMenu& file);
    // Shows the shortcuts on letters outside ASCII beside their items.
    void ShowWideShortcuts(wxMenuBar& bar);
    void AddShortcutKeys();
    void RegisterWorkPages();
    void BindCommand(int commandId);
    void AddAppendixLines(std::vector<SNavigateEntry>& entries);
    void BindAppendixLines();
    // `commandId` as bound: a command numbered below the window-id range
    // keeps its number as its id, which CommandFromWxId cannot tell back.
    void OnUpdateCommand(wxUpdateUIEvent& event, int commandId);
    bool IsOwnCommand(int commandId) const;

    std::unique_ptr<CAutoSaveTimer> m_autoSave;
    int m_pageBeforeReload = 0;
    std::vector<SNavigationNode> m_nodes;
    CNavigationMemory m_memory;
    std::vector<int> m_boundCommands;
    // The command the frame is handing to the active page now: when the page
    // leaves it, it climbs back here and must not be run a second time.
    int m_commandForPage = 0;
    // The navigation lines of the open closing's appendices, by line id.
    std::vector<CAppendixNavItem> m_appendixLines;
    bool m_automation = false;
};
