#pragma once

#include <wx/panel.h>

#include "ui/frame/base_dialog.h"

class wxAuiNotebookEvent;
class CMDIDialog;

// A window beside the work pages that shows one dialog (a CMDIDialog)
// filling it: a page of the main frame's notebook. The frame owns the
// dialog (a child window), asks it before the page closes, keeps the
// dialog at its own size and hands it the focus.
class CBaseMDI : public wxPanel
{
public:
    // The edit commands go on to the window that has the focus.
    static constexpr int kEditUndo = 57643;
    static constexpr int kEditCut = 57635;
    static constexpr int kEditCopy = 57634;
    static constexpr int kEditPaste = 57637;

    explicit CBaseMDI(wxWindow* parent);
    ~CBaseMDI() override;

    CMDIDialog* GetDialog() const { return m_dialog; }
    int GetHelpId() const { return m_helpId; }
    void SetHelpId(int helpId) { m_helpId = helpId; }
    // The help context of the window: the help id + 0x20000 (0 without one).
    unsigned long GetHelpContext() const;
    // Opens the program's help at the window's help context.
    void OnCommandHelp();

    // The close request (the page's close box, the frame's close command):
    // false when the dialog keeps the window open.
    bool MayClose();
    // Destroys the dialog, then takes the window from its notebook.
    virtual void CloseFrame();

protected:
    // Makes `dialog` the hosted dialog; its window is a child of this frame.
    void SetDialog(CMDIDialog* dialog);
    friend class CMDIDialog;

private:
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnEditCommand(wxCommandEvent& event);
    void OnNotebookPageClose(wxAuiNotebookEvent& event);
    void PlaceDialog();

    CMDIDialog* m_dialog = nullptr; // a child window
    bool m_firstFocus = true;
    int m_helpId = -1;
    wxWindow* m_notebook = nullptr; // the notebook this page was put in, while it is bound
};

// A dialog shown as a window beside the work pages, in a CBaseMDI. It
// closes through its frame, after its QueryClose; Escape does nothing.
class CMDIDialog : public CBaseDialog2
{
public:
    // The command that asks the dialog to close its window.
    static constexpr int kCmdRequestClose = 1602;
    // AskSave's answers: 7 no (close without saving), 2 cancel (stay).
    static constexpr int kAnswerNo = 7;
    static constexpr int kAnswerCancel = 2;

    explicit CMDIDialog(int templateId);

    // Creates the dialog's window in `frame`, which hosts and owns it from
    // then on; false when the window could not be made.
    virtual bool CreateInFrame(CBaseMDI& frame);
    CBaseMDI* GetFrame() const { return m_frame; }
    virtual int ReservedQuery() { return 0; }
    virtual int AskSave() { return kAnswerNo; }
    // Whether the window may close: 2 keeps it open.
    virtual int QueryClose() { return AskSave(); }
    // Closes the frame unless QueryClose keeps it open.
    virtual void RequestClose();
    // The focus goes to the initial-focus control when it exists and is
    // enabled, else to the dialog's first control.
    virtual void SetInitialFocus();
    void SetInitialFocusId(int id) { m_initialFocusId = id; }
    int GetInitialFocusId() const { return m_initialFocusId; }

    // Escape and the Cancel command do nothing: the window closes only by
    // its own close commands.
    void OnCancel() override {}
    // Its help (button and F1) is the help of its window beside the pages.
    void OnCommandHelp() override;
    bool TakesHelpKey() const override { return true; }

protected:
    bool OnInitDialog() override;
    void OnEscapeCommand() override { OnCancel(); }

private:
    CBaseMDI* m_frame = nullptr; // not owned: the frame owns this dialog
    int m_initialFocusId = -1;
};
