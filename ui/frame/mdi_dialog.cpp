/*
 * Puts one dialog inside a notebook page and keeps the two in step. CreateInFrame makes the
 * dialog's window as a child of the frame and registers it through SetDialog; from then on the
 * frame's size, focus and edit events are passed down to it. Closing runs the other way: the
 * dialog's QueryClose answers first, then CloseFrame destroys the dialog and the page.
 */
#include "ui/frame/mdi_dialog.h"

#include <vector>

#include <wx/aui/auibook.h>

#include "ui/ctrl/toolkit_id.h"
#include "ui/frame/app_main_frame.h"
#include "ui/frame/help_request.h"
#include "util/file/sys_helpers.h"

namespace
{
// The first control of the dialog that takes the focus from the keyboard.
wxWindow* FirstTabStop(wxWindow* window)
{
    // Depth first in child order. A container is searched rather than returned, so a focusable
    // panel with controls inside yields its first inner control; null when nothing fits.
    for (wxWindow* child : window->GetChildren())
    {
        if (!child->IsShown() || !child->IsEnabled() || child->IsTopLevel())
            continue;
        if (child->AcceptsFocusFromKeyboard() && child->GetChildren().empty())
            return child;
        if (wxWindow* inner = FirstTabStop(child))
            return inner;
    }
    return nullptr;
}
} // namespace

// ---- CBaseMDI ----

CBaseMDI::CBaseMDI(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    Bind(wxEVT_SIZE, &CBaseMDI::OnSize, this);
    Bind(wxEVT_SET_FOCUS, &CBaseMDI::OnSetFocus, this);
    for (const int command : {kEditUndo, kEditCut, kEditCopy, kEditPaste})
        Bind(wxEVT_MENU, &CBaseMDI::OnEditCommand, this, WxCommandId(command));
}

CBaseMDI::~CBaseMDI() = default;

unsigned long CBaseMDI::GetHelpContext() const
{
    // The default -1 gives 0, but help id 0 is a real topic: 0 becomes 0x20000 and 5 becomes
    // 0x20005.
    return m_helpId < 0 ? 0 : static_cast<unsigned long>(m_helpId) + 0x20000;
}

void CBaseMDI::OnCommandHelp()
{
    // A topic goes the program's help route, as a dialog's help does; only
    // a frame without a help id opens the contents.
    const unsigned long context = GetHelpContext();
    if (context != 0)
    {
        ShowHelpContext(static_cast<int>(context));
        return;
    }
    if (CAppMainFrame* frame = GetAppMainFrame())
        frame->ShowHelp(0, kHelpContents);
}

void CBaseMDI::SetDialog(CMDIDialog* dialog)
{
    m_dialog = dialog;
    PlaceDialog();
}

bool CBaseMDI::MayClose()
{
    return !m_dialog || m_dialog->QueryClose() != CMDIDialog::kAnswerCancel;
}

void CBaseMDI::CloseFrame()
{
    if (m_dialog)
    {
        // m_dialog is cleared before Destroy, so a size or focus event that arrives during the
        // destruction finds no dialog to touch.
        CMDIDialog* dialog = m_dialog;
        m_dialog = nullptr;
        dialog->Destroy();
    }
    if (auto* notebook = dynamic_cast<wxAuiNotebook*>(GetParent()))
    {
        const int index = notebook->GetPageIndex(this);
        if (index != wxNOT_FOUND)
        {
            // DeletePage destroys this window too, so nothing may use the object after it and the
            // Destroy below must not run.
            notebook->DeletePage(static_cast<size_t>(index));
            return;
        }
    }
    Destroy();
}

void CBaseMDI::PlaceDialog()
{
    if (m_dialog && m_dialog->GetHandle())
    {
        const wxSize size = GetClientSize();
        m_dialog->SetSize(0, 0, size.x, size.y);
    }
}

void CBaseMDI::OnSize(wxSizeEvent& event)
{
    event.Skip();
    PlaceDialog();
}

void CBaseMDI::OnSetFocus(wxFocusEvent& event)
{
    // The first focus is handed on even to a dialog that is not shown yet; after that a hidden
    // dialog leaves the focus to the panel.
    if (m_dialog && m_dialog->GetHandle() && (m_dialog->IsShown() || m_firstFocus))
    {
        m_firstFocus = false;
        m_dialog->SetInitialFocus();
        return;
    }
    event.Skip();
}

void CBaseMDI::OnEditCommand(wxCommandEvent& event)
{
    // The focused control does the edit; a command that comes back up from
    // it (it has no edit of its own) ends here.
    static bool s_forwarding = false;
    wxWindow* focus = wxWindow::FindFocus();
    if (s_forwarding || !focus || focus == this)
        return;
    s_forwarding = true;
    // The copy keeps the command id, so the control sees the same command. Menu events travel up
    // through the parents, which is how an unhandled one gets back here.
    wxCommandEvent forwarded(wxEVT_MENU, event.GetId());
    forwarded.SetEventObject(focus);
    focus->GetEventHandler()->ProcessEvent(forwarded);
    s_forwarding = false;
}

// ---- CMDIDialog ----

CMDIDialog::CMDIDialog(int templateId) : CBaseDialog2(templateId)
{
}

bool CMDIDialog::CreateInFrame(CBaseMDI& frame)
{
    // Set before Create, so whatever runs during the creation can already reach the frame. The
    // frame learns of the dialog only on success.
    m_frame = &frame;
    if (!Create(&frame))
        return false;
    frame.SetDialog(this);
    return true;
}

bool CMDIDialog::OnInitDialog()
{
    const bool done = CBaseDialog2::OnInitDialog();
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { RequestClose(); }, WxCommandId(kCmdRequestClose));
    return done;
}

void CMDIDialog::OnCommandHelp()
{
    if (m_frame)
        m_frame->OnCommandHelp();
    else
        CBaseDialog2::OnCommandHelp();
}

void CMDIDialog::RequestClose()
{
    // The queued call belongs to the frame and captures only the frame, so it does not depend on
    // the dialog still being there when it runs.
    if (QueryClose() == kAnswerCancel || !m_frame)
        return;
    // The window goes after the handler that asked for it has returned.
    m_frame->CallAfter([frame = m_frame] { frame->CloseFrame(); });
}

void CMDIDialog::SetInitialFocus()
{
    wxWindow* initial = m_initialFocusId != -1 ? FindWindow(m_initialFocusId) : nullptr;
    if (initial && initial->IsEnabled())
    {
        initial->SetFocus();
        return;
    }
    if (wxWindow* first = FirstTabStop(this))
        first->SetFocus();
    else
        SetFocus();
}
