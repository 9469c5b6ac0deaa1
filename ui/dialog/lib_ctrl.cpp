/*
 * Links a library control to its dialog, its value connector and its host, and tracks whether the
 * mouse is over it. Enabling, showing and focusing go through the library dialog by control id
 * when there is one, and otherwise act on the control's window directly. Value calls are forwarded
 * to the connector and fall back to defaults without one. Hovering combines a state per control
 * with a single hover target in the shared frame hook, which a control gives up only while it
 * holds it itself.
 */
#include "ui/dialog/lib_ctrl.h"

#include <wx/utils.h>
#include <wx/window.h>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/subclass_wnd.h"

namespace
{
// Returns a reference to one static pointer, so the setter and the getter share the same field for
// the whole process.
wxWindow*& MenuField()
{
    static wxWindow* field = nullptr;
    return field;
}
} // namespace

void CPLibCtrl::SetMenuOpenOn(wxWindow* field)
{
    MenuField() = field;
}

wxWindow* CPLibCtrl::MenuOpenOn()
{
    return MenuField();
}

CPLibCtrl::~CPLibCtrl()
{
    // The frame hook holds a plain pointer to the control; it must be cleared here or it would
    // point to a destroyed object.
    if (GetFrameHook().GetHoverTarget() == this)
        GetFrameHook().SetHoverTarget(nullptr);
}

CPLibCtrl* GetLibCtrlOf(wxWindow* window)
{
    // A cast across to the second base class, which works because the window's real type is
    // checked at run time; a null window gives null.
    return dynamic_cast<CPLibCtrl*>(window);
}

void CPLibCtrl::SetDialog(wxWindow* parent, int id)
{
    m_dialog = parent;
    m_ctrlId = id;
    // The type is checked once here, and GetPDialog relies on it for its static_cast, so the flag
    // and m_dialog must change together.
    m_dialogIsPDialog = dynamic_cast<CPDialog*>(parent) != nullptr;
}

int CPLibCtrl::GetCtrlId() const
{
    // An id of -1 means none was given; the window's own id is then used, and -1 is returned when
    // there is no window either.
    if (m_ctrlId != -1)
        return m_ctrlId;
    wxWindow* window = const_cast<CPLibCtrl*>(this)->GetCtrlWnd();
    return window ? window->GetId() : -1;
}

CPDialog* CPLibCtrl::GetPDialog() const
{
    // Once a dialog window was set it alone decides: if it is not a library dialog the answer is
    // null, and the control's parent is not tried.
    if (m_dialog != nullptr)
        return m_dialogIsPDialog ? static_cast<CPDialog*>(m_dialog) : nullptr;
    // Created by a template as the control's class: the window it sits in.
    wxWindow* self = const_cast<CPLibCtrl*>(this)->GetCtrlWnd();
    return self ? dynamic_cast<CPDialog*>(self->GetParent()) : nullptr;
}

IControlHost* CPLibCtrl::GetHost() const
{
    wxWindow* self = const_cast<CPLibCtrl*>(this)->GetCtrlWnd();
    // Without a window of its own the control starts the search at m_dialog itself, not at that
    // window's parent.
    for (wxWindow* window = self ? self->GetParent() : m_dialog; window != nullptr; window = window->GetParent())
    {
        if (IControlHost* host = dynamic_cast<IControlHost*>(window))
            return host;
        // Tested after the cast, so a top-level window can still be the host, but the search does
        // not go on into the window that owns it.
        if (window->IsTopLevel())
            break;
    }
    return nullptr;
}

void CPLibCtrl::SetFocusToCtrl(bool onlyIfVisible)
{
    if (CPDialog* dialog = GetPDialog())
    {
        dialog->GotoCtrlIf(GetCtrlId(), onlyIfVisible);
        return;
    }
    wxWindow* window = GetCtrlWnd();
    // Repeats for the plain window the conditions that matter here: a disabled control is refused
    // in any case, a hidden one only when onlyIfVisible is set.
    if (window != nullptr && window->IsEnabled() && (!onlyIfVisible || window->IsShown()))
        window->SetFocus();
}

void CPLibCtrl::SetConnector(CPCtrlConnector* connector)
{
    // The link is made from the connector's side, which is handed this control; null means
    // disconnecting whatever is bound now.
    if (connector != nullptr)
        connector->Connect(this);
    else
        DisconnectConnector();
}

void CPLibCtrl::DisconnectConnector()
{
    if (CPCtrlConnector* connector = GetConnector())
        connector->Disconnect();
}

std::string CPLibCtrl::GetValueText() const
{
    return GetConnector() ? GetConnector()->GetText(true) : std::string();
}

int CPLibCtrl::GetValueInt() const
{
    return GetConnector() ? GetConnector()->GetInt() : -1;
}

void CPLibCtrl::SetValueText(const std::string& text)
{
    if (GetConnector())
        GetConnector()->SetText(text);
}

void CPLibCtrl::SetValueInt(int value)
{
    if (GetConnector())
        GetConnector()->SetInt(value);
}

bool CPLibCtrl::IsValueValid() const
{
    // A control without a connector counts as not valid.
    return GetConnector() != nullptr && GetConnector()->IsValid();
}

void CPLibCtrl::EnableCtrl(bool enable)
{
    if (CPDialog* dialog = GetPDialog())
        dialog->EnableCtrl(GetCtrlId(), enable);
    else if (wxWindow* window = GetCtrlWnd())
        window->Enable(enable);
}

bool CPLibCtrl::IsCtrlEnabled()
{
    wxWindow* window = GetCtrlWnd();
    return window != nullptr && window->IsEnabled();
}

void CPLibCtrl::ShowCtrl(bool show)
{
    if (CPDialog* dialog = GetPDialog())
        dialog->ShowCtrl(GetCtrlId(), show);
    else if (wxWindow* window = GetCtrlWnd())
        window->Show(show);
}

bool CPLibCtrl::IsCtrlVisible()
{
    wxWindow* window = GetCtrlWnd();
    // IsShown tells the window's own state; it can be true while a parent is hidden.
    return window != nullptr && window->IsShown();
}

SRect CPLibCtrl::GetCtrlRect()
{
    wxWindow* window = GetCtrlWnd();
    if (window == nullptr)
        return {};
    const wxRect r = window->GetRect();
    return SRect::FromSize(r.x, r.y, r.width, r.height);
}

void CPLibCtrl::PlaceAfter(wxWindow* after)
{
    if (wxWindow* window = GetCtrlWnd(); window != nullptr && after != nullptr)
        window->MoveAfterInTabOrder(after);
}

bool CPLibCtrl::AskCtrlToolTip(std::string& text)
{
    IControlHost* host = GetHost();
    return host != nullptr && host->GetCtrlToolTip(GetCtrlId(), text);
}

void CPLibCtrl::TrackHover(int x, int y)
{
    // The flag lets only the first movement after a leave try to claim the hover target, and a
    // target already held by another control is left alone.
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
    // The real cursor position is asked because a leave event can come while the pointer is still
    // within the window's rectangle. In that case a state of 1 stays, and the hover target is
    // kept.
    const int inside = IsCursorInside() ? 1 : 0;
    if (inside != m_hoverState)
    {
        if (GetFrameHook().GetHoverTarget() == this)
            GetFrameHook().SetHoverTarget(nullptr);
        SetHoverState(inside);
    }
}

void CPLibCtrl::RefreshHover(int x, int y)
{
    // Gives up a target still held although no tracking is running, before the state is worked out
    // anew.
    if (!m_trackingLeave && GetFrameHook().GetHoverTarget() == this)
        GetFrameHook().SetHoverTarget(nullptr);
    SetHoverState(IsPointInside(x, y) ? 1 : 0);
}

bool CPLibCtrl::IsPointInside(int x, int y)
{
    wxWindow* window = GetCtrlWnd();
    if (window == nullptr)
        return false;
    // The point is compared in screen coordinates with the whole window, borders included, so a
    // point on the border with negative client coordinates still counts as inside.
    const wxPoint screen = window->ClientToScreen(wxPoint(x, y));
    return window->GetScreenRect().Contains(screen);
}

bool CPLibCtrl::IsCursorInside()
{
    wxWindow* window = GetCtrlWnd();
    return window != nullptr && window->GetScreenRect().Contains(wxGetMousePosition());
}

void CPLibCtrl::EndHoverIfInside(int x, int y)
{
    // Releases the target only; the hover state stays as it is and nothing is repainted.
    if (IsPointInside(x, y) && GetFrameHook().GetHoverTarget() == this)
        GetFrameHook().SetHoverTarget(nullptr);
}

void CPLibCtrl::SetHoverState(int inside)
{
    if (inside == m_hoverState)
        return;
    // Stored before the call so that an override reading GetHoverState gets the new value. The
    // state starts at -1, so the first 0 or 1 also counts as a change.
    m_hoverState = inside;
    OnHoverChanged();
}

void CPLibCtrl::OnHoverChanged()
{
    if (wxWindow* window = GetCtrlWnd())
    {
        window->Refresh();
        // Refresh only marks the window for painting; Update paints it now instead of waiting for
        // the event loop.
        window->Update();
    }
}
