#pragma once

#include <string>

#include <wx/dialog.h>
#include <wx/weakref.h>

#include "ui/dialog/base_dialog_model.h"
#include "ui/dialog/check_handler.h"
#include "ui/dialog/ctrl_protocol.h"
#include "ui/dialog/dialog_colors.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/dialog/resize_layout.h"

// The base of every dialog of the program: created from its template, it
// lays out its controls by a resize table, remembers its position, answers
// the control protocol (marks itself modified when a control reports a
// change), colours its controls by their colour kind, walks through its
// controls with Enter, and enables, shows and focuses controls by id so that
// the focus never stays on a control that goes away.
//
// Control ids are the template's control numbers; 1 is OK and 2 Cancel
// (the program's own dialogs use wxID_OK and wxID_CANCEL, taken the same way).
//
// The dialog is a panel, so that the same object can be a work page, a
// child page behind tabs or a modal dialog: alone, it runs inside a modal
// container (CModalContainerDlg), which takes its caption, style and size
// from the dialog; ending the dialog ends the container.
class CPDialog : public CContainerPage, public IControlHost, public ICheckWindow
{
public:
    CPDialog();
    explicit CPDialog(int templateId);
    ~CPDialog() override;
    bool Destroy() override;
    // A dialog in a container of its own shows and hides the container.
    bool Show(bool show = true) override;

    // Creates the window from template `templateId` inside a container of
    // its own (with the template's caption and style) whose parent is
    // `parent`; false when the template is missing. The initialisation runs
    // when the dialog is shown (or from InitDialog()).
    bool CreateFromTemplate(wxWindow* parent, int templateId);
    int GetTemplateId() const { return m_templateId; }
    // The dialog as a top-level window: its own container, else its
    // top-level parent.
    wxWindow* GetDialogWindow() const;
    int ShowModal();
    bool IsModal() const;
    void EndModal(int code) { EndDialog(code); }
    int GetReturnCode() const { return m_returnCode; }
    // Whether the user can size the dialog (its window has a sizing border).
    bool IsSizable() const;
    // Asks for a sizing border on the dialog's own container (before it is made).
    void SetSizable(bool sizable) { m_sizable = sizable; }
    bool WantsSizingBorder() const override { return m_sizable; }

    // ---- overridable operations -------------------------------------------------
    // The dialog's own initialisation; derived dialogs call the base first.
    virtual bool OnInitDialog();
    virtual void NextCtrl();
    virtual void OnEnterKey();
    // False only when the control answers "invalid"; ids without a control are valid.
    virtual bool IsCtrlValid(int id);
    virtual bool AreCtrlsValid();
    // Lets the control being edited store its input before a command runs or
    // the dialog is left: the focused control, or, when the focus has gone
    // outside the dialog already (a click in the navigation tree), the one
    // that had it last. Its focus-loss handling runs now, with the work it
    // leaves for later.
    virtual void CommitFocusedInput();
    virtual void SetModified() { m_modified.SetModified(); }
    virtual void SetModifiedFlags(int flags) { m_modified.SetModifiedFlags(flags); }
    virtual int GetModifiedFlags() const { return m_modified.GetModifiedFlags(); }
    virtual void AddContextMenuItems() {}
    virtual bool RepaintWhenEnabled(int /*id*/) { return false; }
    virtual int GetHelpId() const { return GetHelpIdForTemplate(m_templateId); }
    // OK: takes the values and ends a modal dialog with OK (hides a modeless one).
    virtual void AcceptDialog();
    // The OK command: with an OK button AcceptDialog, else the Enter key.
    virtual void OnOK();
    // Ends the dialog with Cancel.
    virtual void OnCancel() { EndDialog(wxID_CANCEL); }
    // The Cancel button and the container's close box; the base cancels.
    virtual void OnCancelCommand() { OnCancel(); }
    // Ends a modal dialog with the code; a modeless one is hidden.
    virtual void EndDialog(int code);
    void OnPageCancel() override { OnCancelCommand(); }
    virtual void OnListLayoutApplied() {}
    // The help for this dialog; the program installs the viewer. Its "Hjälp"
    // button (wxID_HELP, or the help command's id) and F1 come here.
    virtual void OnCommandHelp();
    // Whether F1 in the dialog asks its help: a dialog in a window of its
    // own does; a page of the main window leaves the key to the window's
    // help about the page.
    virtual bool TakesHelpKey() const;

    // ---- IControlHost ---------------------------------------------------------------
    bool OnCtrlMayInput(int ctrlId, int code) override;
    void OnCtrlRefused(int ctrlId) override;
    bool OnCtrlMayType(int ctrlId, char32_t ch) override;
    void OnCtrlChanged(int ctrlId, int code) override;
    void OnCtrlGotFocus(int ctrlId, int code) override;
    void OnCtrlLostFocus(int ctrlId, int code) override;
    void OnCtrlInputDone(int ctrlId, int code) override;
    int OnCtrlMarkKind(int ctrlId) override;
    bool OnCollectMenu() override;

    // ---- ICheckWindow ----------------------------------------------------------------
    ICheckMarkable* FindMarkable(int ctrlId) override;
    void GoToCtrl(int ctrlId) override { GotoCtrl(ctrlId); }

    // ---- controls by id -------------------------------------------------------------
    wxWindow* GetCtrl(int id) const;
    void EnableCtrl(int id, bool enable);
    void ShowCtrl(int id, bool show);
    // Each list ends with -1.
    void EnableCtrls(const int* ids);
    void ShowCtrls(const int* ids, bool show);
    void GotoCtrl(int id) { GotoCtrlIf(id, true); }
    void GotoCtrlIf(int id, bool needVisible);
    void GotoFirstTabStop();
    std::string GetCtrlText(int id) const;
    SRect GetCtrlRect(int id) const;

    // ---- layout -----------------------------------------------------------------------
    // Stores the table (ended by id -1) and captures the geometry; cx/cy
    // (not -1) stand for the client size to capture against.
    void SetResizeTable(const CtrlResizeEntry* table, int cx = -1, int cy = -1);
    void InitResizeLayout(bool force, int cx, int cy);
    void ApplyLayout();
    const CResizeLayout& GetResizeLayout() const { return m_layout; }
    bool GetResizeInfo(int id, int* distRight, int* distBottom, SRect* rect) const;
    bool SetResizeInfo(int id, int distRight, int distBottom, const SRect* rect, bool add);
    void SetWindowSizeInWorkArea(int cx, int cy);
    static void SetDefaultMaxSize(int cx, int cy);
    using wxWindow::SetMaxSize;
    void SetMaxSize(int cx, int cy);
    int PixelsToDialogUnitsX(int pixels);

    // ---- colours ----------------------------------------------------------------------
    ColorRef GetTextColor() const;
    ColorRef GetBkColor() const;
    // Returns the old background colour.
    ColorRef SetColors(ColorRef bk, ColorRef text);
    // Gives a control the colours its colour kind asks for.
    void ApplyCtrlColors(wxWindow* ctrl, int ctlType);

    // ---- saved position -----------------------------------------------------------------
    void SaveWindowPos();
    bool RestoreWindowPos();

    // ---- state -----------------------------------------------------------------------------
    bool IsCtrlChanged() const { return m_ctrlChanged; }
    int GetLastFocusId() const { return m_lastFocusId; }
    void SetLastFocusId(int id) { m_lastFocusId = id; }
    // While nonzero, SetModifiedFlags does nothing; returns the old lock.
    int SetModifiedLock(int lock) { return m_modified.SetLock(lock); }
    bool IsInitialised() const { return m_initDone; }

    bool drawSizeGrip = true;
    bool savePosition = false;
    unsigned placementFlags = 0;
    wxWindow* scrollWnd = nullptr; // not owned
    int maxWidth = -1;
    int maxHeight = -1;

    // Where the help id goes; the program installs its help viewer here.
    static inline void (*s_showHelp)(int helpId) = nullptr;

protected:
    // Makes the window as a child of `parent` (a dialog whose controls the
    // code builds); the wait cursor is saved as for a template.
    bool CreateWindow(wxWindow* parent);
    // Runs OnInitDialog once.
    bool RunInitDialog();
    // The dialog's key handling before the focused control sees the key;
    // true when the key was taken. The base takes Enter.
    virtual bool PreTranslateKey(wxKeyEvent& event);
    // The window the key came from while a key is handled, else the focus.
    wxWindow* KeyFocus() const;
    // The current scroll position of a dialog whose content scrolls.
    virtual wxPoint GetScrollOffset() const { return wxPoint(0, 0); }
    virtual void OnSizeChanged();
    bool TryBefore(wxEvent& event) override;

private:
    void OnInitDialogEvent(wxInitDialogEvent& event);
    void OnSizeEvent(wxSizeEvent& event);
    void OnPaintEvent(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnWindowGoing();
    void OnHelpEvent(wxHelpEvent& event);
    SRect ClientRect() const;

    int m_templateId = 0;
    ColorRef m_textColor = kColorNotSet;
    ColorRef m_bkColor = kColorNotSet;
    CResizeLayout m_layout;
    CModifiedState m_modified;
    bool m_ctrlChanged = false;
    int m_lastFocusId = -1;
    int m_savedBusyCount = 0;
    bool m_initDone = false;
    bool m_destroying = false;
    bool m_sizable = false;
    int m_returnCode = 0;
    wxWindow* m_keyFocus = nullptr;
    // Runs the events queued on this dialog now (CallAfter), in their order.
    void RunWaitingEvents();
    // The control of this dialog that had the focus last.
    wxWeakRef<wxWindow> m_lastFocusWindow;
    // The container made for a dialog created from its template.
    wxWeakRef<CModalContainerDlg> m_ownContainer;
};

// The dialog that holds the focus window, and its focused-input commit.
void CommitFocusedDialogInput();
// The first id from 20001 that the parent does not use; -1 when none is free.
int FindFreeCtrlId(wxWindow* parent);
// Moves a window (a progress dialog) into the main window: centred, at
// (height left) / divisor from the top.
void PlaceInMainWindow(wxWindow* window, int divisor);
// Whether the window is a push button.
bool IsPushButtonWnd(wxWindow* window);
// Sizes the control to the new text (the width changes by the difference of
// the two texts' widths) and sets the text.
void FitCtrlWidthToText(wxWindow* dialog, int id, const std::string& text);
// The work area of the display that shows the window (the primary one without window).
SRect GetWorkAreaOf(const wxWindow* window);
// The part of the work area a top-level window's size may take so that its
// title bar and border fit too: until the desktop has framed the window its
// size is only its client area, and room for the frame is kept.
SRect WorkAreaForFrame(const wxWindow* window, SRect workArea);

// Moves a window just outside the top-left corner of the screen while it
// lives, and puts it back afterwards.
class CHideDlgParent
{
public:
    explicit CHideDlgParent(wxWindow* window);
    virtual ~CHideDlgParent();
    CHideDlgParent(const CHideDlgParent&) = delete;
    CHideDlgParent& operator=(const CHideDlgParent&) = delete;

private:
    wxWindow* m_window;
    wxRect m_saved;
};
