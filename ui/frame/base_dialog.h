#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "ui/frame/dialog_keys.h"
#include "ui/frame/leave_check.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/page_tab_control.h"
#include "ui/dialog/check_handler.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/window_check_target.h"
#include "ui/text/dialog_texts.h"

class CDialogView;

// The base of the program's dialogs.
//
// A dialog here is a panel, not a top-level window: the same object must be
// able to sit as a page in the main frame's notebook, as one child page of
// another dialog behind a strip of page tabs, and alone in a modal window.
// A top-level dialog cannot be a notebook page, so the modal form is the
// modal container (CModalContainerDlg) holding the panel; RunModal builds
// it. The dialog is the library's extended dialog (CPDialog2 on CPDialog,
// with the template texts converted at initialisation), so every dialog and
// page has its resize table, its controls by id, the control protocol and
// the fitting to the work area; this class adds the pages, the program's
// key rules and its OK, Cancel and Escape.
//
// The page flags (dialog_keys.h) say where the dialog lives; the key rules
// of dialog_keys decide Return, Escape, Alt+mnemonic and the edit keys, and
// this class carries the decisions out.
//
// Windows are made in two steps: the object first, then Create(parent),
// which runs CreateControls and OnInitDialog. A child page is created when
// it is first shown. As with every window, the parent window owns it.
class CBaseDialog : public CPTextDialog, public IPageTabOwner
{
public:
    static constexpr int kTabAnchorId = 1935;
    // Asks the main frame for the shortcut list of this dialog (its template id).
    static constexpr int kShowShortcutsCommand = 32810;

    explicit CBaseDialog(int templateId);
    ~CBaseDialog() override;

    // Makes the window as a child of `parent`; false when that failed.
    bool Create(wxWindow* parent);
    // Runs a dialog made by `make` in the modal container; the container
    // owns it. Answers the end code (wxID_CANCEL when it could not be made).
    static int RunModal(wxWindow* parent, const std::function<CBaseDialog*()>& make);

    unsigned GetPageFlags() const { return m_pageFlags; }
    void SetPageFlags(unsigned flags) { m_pageFlags = flags; }
    bool IsChildPage() const { return (m_pageFlags & kPageIsChildPage) != 0; }
    bool IsEmbedded() const { return (m_pageFlags & kPageEmbedded) != 0; }
    // The modal container makes the dialog its page: it is inside another window.
    void OnPlacedInContainer() override { m_pageFlags |= kPageInContainer; }

    // ---- child pages ----
    // Makes the area that the tab strip and the pages take; CreateControls
    // places GetTabAnchor() in its layout. False when it exists already.
    bool UseTabAnchor();
    wxWindow* GetTabAnchor() const { return m_anchor; }
    // Appends a page behind a tab; the page is created on first use.
    void AddPageTab(CBaseDialog* page);
    // The caption of this dialog's tab: `caption`, or its field `field` of
    // the text split at ";"; Alt+the letter after "&" selects the page.
    void SetPageCaption(const char* bitmapName, bool bitmapLeft, const std::string& caption, int field = -1);
    const std::string& GetCaption() const { return m_caption; }
    char32_t GetMnemonic() const { return m_mnemonic; }
    bool SelectPage(int index, bool focus);
    bool ShowPage(int index, bool focus);
    // Throws std::out_of_range for an index outside the pages.
    CBaseDialog* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetCurrentPage() const { return m_currentPage; }
    CBaseDialog* GetParentDialog() const { return m_parentDialog; }
    CPageTabControl* GetTabControl() const { return m_tabs; }
    // Before the window exists: whether the tab strip shows.
    bool ShowTabStrip(bool show);
    void SetMultiRowTabs(bool multiRow) { m_multiRowTabs = multiRow; }

    virtual bool EnsureCreated();
    virtual bool OnKillActive() { return TransferDataFromWindow(); }

    // ---- OK, Cancel, Escape ----
    void OnOK() override;
    void OnCancel() override;
    // The Cancel button is the Escape command.
    void OnCancelCommand() override { OnEscapeCommand(); }
    // Enter moves on through the dialog's own Tab order.
    void NextCtrl() override { MoveFocusFrom(KeyFocus(), true); }
    // Ends the dialog; a child page never ends itself.
    void EndDialog(int code) override;
    void OnPageCancel() override { OnCancel(); }
    // The id that help opens for this dialog.
    int GetHelpId() const override;
    // The modified mark (the dialog's modified flags); set when a control
    // reports a change.
    bool IsModified() const { return (GetModifiedFlags() & 2) != 0; }
    using CPDialog2::SetModified;
    void SetModified(bool modified);

    // ---- IPageTabOwner ----
    bool OnPageChanging(int tab) override;
    void OnPageChanged(int tab, bool focus) override;

    // ---- IControlHost ----
    void OnCtrlChanged(int ctrlId, int code) override;
    void OnCtrlGotFocus(int ctrlId, int code) override;

protected:
    // Builds the dialog's controls and its layout.
    virtual void CreateControls() {}
    bool OnInitDialog() override;
    // Key handling; true when the key was taken.
    bool PreTranslateKey(wxKeyEvent& event) override;
    // The Escape command; the base cancels.
    virtual void OnEscapeCommand() { OnCancel(); }
    // The page's keys as the rules see them.
    SDialogKeyContext MakeKeyContext(wxWindow* focus) const;
    void MoveFocus(bool forward);
    void MoveFocusFrom(wxWindow* from, bool forward);

private:
    void OnPaintAnchor(wxPaintEvent& event);
    void PlacePages();

    unsigned m_pageFlags = 0;
    int m_currentPage = -1;
    bool m_multiRowTabs = true;
    bool m_tabsShown = true;
    std::vector<CBaseDialog*> m_pages; // not owned: windows of the anchor
    wxWindow* m_anchor = nullptr;
    CPageTabControl* m_tabs = nullptr;
    wxWindow* m_pageArea = nullptr;
    CBaseDialog* m_parentDialog = nullptr;
    // The dialog that got the record keys before this one was made; it gets
    // them back when this one goes.
    wxWeakRef<wxWindow> m_previousCurrentDialog;
    std::string m_bitmapName;
    bool m_bitmapLeft = true;
    std::string m_caption;
    char32_t m_mnemonic = 0;
};

// A dialog that can also be the page of a work view, and the problem
// checks a work view runs before the page is left. The page's checks go to
// the problem list of the view that hosts it; a dialog standing alone keeps
// them in its own.
class CBaseDialog2 : public CBaseDialog, public ILeavePage, public CErrorWarningHandler
{
public:
    static constexpr int kHeaderTextId = 1411;
    static constexpr int kPageHelpCommand = 1414;
    // The command the hosting view sends its page when the view comes
    // forward again; a page that wants it and has no handler of its own
    // gets RefreshPage.
    static constexpr int kCmdRefreshPage = 33132;

    explicit CBaseDialog2(int templateId);

    // The problem list the page's checks go to: the host's, else its own.
    CErrorWarningHandler& GetCheckHandler();
    // The page's controls as the problem list marks and reaches them.
    ICheckWindow* GetCheckWindow() { return &m_checkTarget; }

    // The view that shows this dialog as its page; the page and its child
    // pages are embedded from now on.
    void SetHost(CDialogView* view);
    CDialogView* GetHost() const { return m_host; }
    const std::string& GetHeaderText() const { return m_headerText; }
    bool IsChanged() const { return m_changed; }
    // The text of the page's window: a dialog in the container names the container.
    // Given before the window is made, it is kept and given when the window is.
    void SetTitle(const std::string& title);
    // Ends the dialog by the rules of where it lives; 0 when nothing ended.
    int CloseDialog(int code);
    void SetFocusParentOnClose(bool on) { m_focusParentOnClose = on; }

    // ---- the page's part (the base is a plain page) ----
    virtual void OnInitEmbedded() {}
    virtual bool IsReady() { return true; }
    void DisableCancelQuestion() { m_askBeforeCancel = false; }
    void EnableCancelQuestion() { m_askBeforeCancel = true; }
    // True routes the command to the dialog.
    virtual bool WantsCommand(int /*id*/) { return false; }
    // Whether a command the page takes can run now; none: the page has no
    // rule of its own for it.
    virtual std::optional<bool> IsCommandEnabled(int /*id*/) { return std::nullopt; }
    virtual bool UsesControlHelp() const { return false; }
    virtual void OnEditStateChanged(int /*oldState*/, int /*newState*/) {}
    // The first (false) or last (true) control of the page's own Tab cycle.
    virtual wxWindow* GetTabCycleControl(bool /*last*/) { return nullptr; }
    // The page is chosen again while it is shown, or its view comes forward
    // and the page wants kCmdRefreshPage: a page that shows computed results
    // computes them again. The base shows nothing computed.
    virtual void RefreshPage() {}
    // The page help (the dialog base's OnCommandHelp) asks the program's
    // help route for this id.
    int GetHelpId() const override;

    // ---- ILeavePage ----
    int GetLeaveVerdict() override { return 0; }
    void CommitInput() override { CommitFocusedInput(); }
    void CommitEdit() override {}
    int CheckPage() override { return 0; }
    // The collected problems in one box: "Fortsätt ändå" leaves, "Avbryt"
    // stays and leads to the first problem.
    bool AskLeaveAnyway() override { return GetCheckHandler().ShowChecks(false, false); }

    void OnCancel() override;
    void EndDialog(int code) override;
    void OnCtrlChanged(int ctrlId, int code) override;
    bool OnCtrlMayInput(int ctrlId, int code) override;

protected:
    bool OnInitDialog() override;
    void OnEscapeCommand() override;

private:
    // Selects the child page that holds `ctrl`.
    void RevealCtrl(wxWindow* ctrl);

    CWindowCheckTarget m_checkTarget;
    std::string m_headerText;
    // A title given before the window was made.
    std::string m_titleBeforeCreate;
    CDialogView* m_host = nullptr;
    bool m_changed = false;
    bool m_focusParentOnClose = false;
    bool m_askBeforeCancel = false;
};

// Decides whether a change of the closing may go ahead; the closing object
// asks the user to unlock a locked closing or annual report.
class IChangeLock
{
public:
    virtual ~IChangeLock() = default;
    virtual bool IsLocked() const = 0;
    virtual bool WasUnlocked(bool annualReport) const = 0;
    virtual bool ConfirmUnlockForChange(bool annualReport) = 0;
};

// The base of the dialogs that change the closing: before a control takes
// input, a locked closing or annual report must be unlocked.
class CTamrellBaseDialog : public CBaseDialog2
{
public:
    CTamrellBaseDialog(int templateId, bool isAnnualReport)
        : CBaseDialog2(templateId), m_isAnnualReport(isAnnualReport)
    {
    }

    // The lock the program's closing uses (null: nothing is ever locked).
    static void SetChangeLock(IChangeLock* lock) { s_lock = lock; }
    static IChangeLock* GetChangeLock() { return s_lock; }
    bool IsChangeAllowed() const;
    bool OnCtrlMayInput(int ctrlId, int code) override;
    virtual int GetPaneHeight() const { return 100; }

private:
    bool m_isAnnualReport;
    static inline IChangeLock* s_lock = nullptr;
};

// The problem list of the page that holds `window`: the nearest page
// dialog's (its host's when it is hosted), else the nearest work view's;
// null when the window is on neither.
CErrorWarningHandler* FindContainingCheckHandler(wxWindow* window);

// Walks up to the work page that holds `window` and closes it (after its
// leave check); false when the window is on no work page.
bool CloseContainingWorkPage(wxWindow* window);
