#include "ui/dialog/subclass_wnd.h"

#include <wx/window.h>

#include "ui/dialog/lib_ctrl.h"

CSubclassWnd::~CSubclassWnd()
{
    HookWindow(nullptr);
}

bool CSubclassWnd::HookWindow(wxWindow* window)
{
    if (m_window != nullptr)
    {
        m_window->Unbind(wxEVT_DESTROY, &CSubclassWnd::OnWindowDestroy, this);
        m_window->RemoveEventHandler(this);
        m_window = nullptr;
    }
    if (window != nullptr)
    {
        window->PushEventHandler(this);
        // Bound on the window itself: the destroy event reaches it after all
        // hooks, so taking the hooks off there leaves the walk intact.
        window->Bind(wxEVT_DESTROY, &CSubclassWnd::OnWindowDestroy, this);
        m_window = window;
    }
    return true;
}

bool CSubclassWnd::TryBefore(wxEvent& event)
{
    if (m_window != nullptr && WindowProc(event))
        return true;
    return wxEvtHandler::TryBefore(event);
}

void CSubclassWnd::OnWindowDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_window)
        HookWindow(nullptr);
}

void CFrameHook::SetFrameWindow(wxWindow* frame)
{
    m_frame = frame;
    HookWindow(m_target != nullptr ? m_frame : nullptr);
}

void CFrameHook::SetHoverTarget(CPLibCtrl* target)
{
    m_target = target;
    HookWindow(m_target != nullptr ? m_frame : nullptr);
}

bool CFrameHook::WindowProc(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_MENU_CLOSE || m_target == nullptr)
        return false;
    if (wxWindow* window = m_target->GetCtrlWnd())
    {
        wxMenuEvent copy(static_cast<wxMenuEvent&>(event));
        copy.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(copy);
    }
    return false;
}

CFrameHook& GetFrameHook()
{
    static CFrameHook hook;
    return hook;
}
