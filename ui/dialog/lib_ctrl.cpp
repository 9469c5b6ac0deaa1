#include "ui/dialog/lib_ctrl.h"

#include <wx/utils.h>
#include <wx/window.h>

#include "ui/dialog/subclass_wnd.h"

CPLibCtrl::~CPLibCtrl()
{
    if (GetFrameHook().GetHoverTarget() == this)
        GetFrameHook().SetHoverTarget(nullptr);
}

void CPLibCtrl::SetDialog(wxWindow* parent, int id)
{
    m_dialog = parent;
    m_ctrlId = id;
}

int CPLibCtrl::GetCtrlId() const
{
    if (m_ctrlId != -1)
        return m_ctrlId;
    wxWindow* window = const_cast<CPLibCtrl*>(this)->GetCtrlWnd();
    return window ? window->GetId() : -1;
}

IControlHost* CPLibCtrl::GetHost() const
{
    wxWindow* self = const_cast<CPLibCtrl*>(this)->GetCtrlWnd();
    for (wxWindow* window = self ? self->GetParent() : m_dialog; window != nullptr; window = window->GetParent())
    {
        if (IControlHost* host = dynamic_cast<IControlHost*>(window))
            return host;
        if (window->IsTopLevel())
            break;
    }
    return nullptr;
}

void CPLibCtrl::SetFocusToCtrl(bool onlyIfVisible)
{
    wxWindow* window = GetCtrlWnd();
    if (window != nullptr && window->IsEnabled() && (!onlyIfVisible || window->IsShown()))
        window->SetFocus();
}

void CPLibCtrl::TrackHover(int x, int y)
{
    if (!m_trackingLeave)
    {
        if (GetFrameHook().GetHoverTarget() == nullptr)
            GetFrameHook().SetHoverTarget(this);
        m_trackingLeave = true;
    }
    SetHoverState(IsPointInside(x, y) ? 1 : 0);
}

void CPLibCtrl::OnHoverLeave()
{
    m_trackingLeave = false;
    const int inside = IsCursorInside() ? 1 : 0;
    if (inside != m_hoverState)
    {
        if (GetFrameHook().GetHoverTarget() == this)
            GetFrameHook().SetHoverTarget(nullptr);
        SetHoverState(inside);
    }
}

bool CPLibCtrl::IsPointInside(int x, int y)
{
    wxWindow* window = GetCtrlWnd();
    if (window == nullptr)
        return false;
    const wxPoint screen = window->ClientToScreen(wxPoint(x, y));
    return window->GetScreenRect().Contains(screen);
}

bool CPLibCtrl::IsCursorInside()
{
    wxWindow* window = GetCtrlWnd();
    return window != nullptr && window->GetScreenRect().Contains(wxGetMousePosition());
}

void CPLibCtrl::SetHoverState(int inside)
{
    if (inside == m_hoverState)
        return;
    m_hoverState = inside;
    OnHoverChanged();
}

void CPLibCtrl::OnHoverChanged()
{
    if (wxWindow* window = GetCtrlWnd())
    {
        window->Refresh();
        window->Update();
    }
}
