#include "ui/ctrl/flat_look.h"

#include <vector>

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/eventfilter.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/vlbox.h>

#include "ui/ctrl/date_control.h"
#include "ui/ctrl/dialog_combo.h"
#include "ui/ctrl/flat_native_frame.h"
#include "ui/ctrl/push_button.h"

wxDEFINE_EVENT(EVT_FLAT_MOUSELEFT, wxCommandEvent);

namespace
{
wxColour SysColour(EFlatColour colour)
{
    switch (colour)
    {
    case EFlatColour::BtnShadow:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    case EFlatColour::BtnHighlight:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    case EFlatColour::DkShadow:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW);
    case EFlatColour::Light3D:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    case EFlatColour::BtnFace:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    case EFlatColour::Window:
        return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    }
    return *wxBLACK;
}

void DrawRectLines(wxDC& dc, const wxRect& r, const wxColour& topLeft, const wxColour& bottomRight)
{
    const int l = r.x;
    const int t = r.y;
    const int rr = r.x + r.width - 1;
    const int b = r.y + r.height - 1;
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(l, b, l, t);
    dc.DrawLine(l, t, rr, t);
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(rr, t, rr, b);
    dc.DrawLine(rr, b, l - 1, b);
}

// Lets the parent paint itself first, then adds the frames of its managed children.
class CFlatPaintHandler : public wxEvtHandler
{
public:
    explicit CFlatPaintHandler(wxWindow* parent) : m_parent(parent)
    {
        Bind(wxEVT_PAINT, &CFlatPaintHandler::OnPaint, this);
    }

private:
    void OnPaint(wxPaintEvent& event)
    {
        if (wxEvtHandler* next = GetNextHandler())
            next->ProcessEvent(event);
        wxPaintDC dc(m_parent);
        CCoolControlsManager::Get().DrawFrames(m_parent, dc);
    }

    wxWindow* m_parent;
};

// Sees every dialog that is initialised and every window that is made.
class CFlatLookFilter : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_INIT_DIALOG)
            CCoolControlsManager::Get().AddDialog(dynamic_cast<wxWindow*>(event.GetEventObject()));
        else if (type == wxEVT_CREATE)
            CCoolControlsManager::Get().OnWindowCreated(dynamic_cast<wxWindow*>(event.GetEventObject()));
        return Event_Skip;
    }
};

// Windows whose children are dialog controls too; other composite
// controls (grids, lists, web views) keep their inner windows to themselves.
// The window whose paint draws the frame of `control`: its parent, or for
// a control in a group box the window below the box (the box is the
// theme's own drawing and paints nothing of ours; it has no background of
// its own, so lines drawn below it show).
wxWindow* PaintHostOf(wxWindow* control)
{
    wxWindow* host = control->GetParent();
    while (host && dynamic_cast<wxStaticBox*>(host) && host->GetParent())
        host = host->GetParent();
    return host;
}

// The control's rectangle in the client area of its paint host.
wxRect RectInHost(wxWindow* control, wxWindow* host)
{
    if (host == control->GetParent())
        return control->GetRect();
    return wxRect(host->ScreenToClient(control->GetScreenPosition()), control->GetSize());
}

bool HoldsDialogControls(wxWindow* window)
{
    if (dynamic_cast<wxGrid*>(window))
        return false; // a scrolled panel that draws its own cells
    return dynamic_cast<wxPanel*>(window) || dynamic_cast<wxBookCtrlBase*>(window) ||
           dynamic_cast<wxStaticBox*>(window);
}
} // namespace

void InstallFlatLook()
{
    static CFlatLookFilter* filter = nullptr; // lives as long as the program
    if (filter)
        return;
    filter = new CFlatLookFilter();
    wxEvtHandler::AddFilter(filter);
}

CFlatLookPause::CFlatLookPause() : m_wasEnabled(CCoolControlsManager::Get().IsFlatLookEnabled())
{
    CCoolControlsManager::Get().SetEnabled(false);
}

CFlatLookPause::~CFlatLookPause()
{
    CCoolControlsManager::Get().SetEnabled(m_wasEnabled);
}

void DrawFlatFrame(wxDC& dc, const wxRect& rect, const SFlatFrame& frame)
{
    DrawRectLines(dc, rect, SysColour(frame.outerTopLeft), SysColour(frame.outerBottomRight));
    DrawRectLines(dc, wxRect(rect).Deflate(1), SysColour(frame.innerTopLeft), SysColour(frame.innerBottomRight));
}

CCoolControlsManager& CCoolControlsManager::Get()
{
    static CCoolControlsManager* manager = new CCoolControlsManager(); // lives as long as the program
    return *manager;
}

CCoolControlsManager::CCoolControlsManager()
{
    m_timer.SetOwner(this);
    Bind(wxEVT_TIMER, &CCoolControlsManager::OnTimer, this);
}

EFlatWidget CCoolControlsManager::WidgetKindOf(wxWindow* w, SFlatWidgetInfo& info)
{
    info = {};
    const long border = w->GetWindowStyleFlag() & wxBORDER_MASK;
    info.hasBorder = border != wxBORDER_NONE;
    if (dynamic_cast<wxStaticBox*>(w))
        info.widget = EFlatWidget::GroupBox;
    else if (auto* button = dynamic_cast<CPButton*>(w))
    {
        info.widget = EFlatWidget::PushButton;
        info.flatStyle = button->flat || !button->GetCaption().framed;
    }
    else if (dynamic_cast<wxCheckBox*>(w))
        info.widget = EFlatWidget::CheckBox;
    else if (dynamic_cast<wxRadioButton*>(w))
        info.widget = EFlatWidget::RadioButton;
    else if (dynamic_cast<CPDialogCombo*>(w) || dynamic_cast<wxComboBox*>(w) || dynamic_cast<wxChoice*>(w))
        info.widget = EFlatWidget::ComboBox;
    else if (dynamic_cast<wxTextCtrl*>(w))
    {
        // An edit made without a border (an in-place editor) stays as it is.
        info.widget = EFlatWidget::Edit;
    }
    else if (dynamic_cast<wxListBox*>(w) || dynamic_cast<wxVListBox*>(w))
        info.widget = EFlatWidget::List;
    else if (dynamic_cast<wxTreeCtrl*>(w))
        info.widget = EFlatWidget::Tree;
    else if (dynamic_cast<CPDateControl*>(w))
        info.widget = EFlatWidget::Calendar;
    else if (dynamic_cast<wxSpinButton*>(w))
        info.widget = EFlatWidget::SpinButton;
    else if (dynamic_cast<wxScrollBar*>(w))
        info.widget = EFlatWidget::ScrollBar;
    return info.widget;
}

bool CCoolControlsManager::AddControl(wxWindow* control)
{
    if (!control || !m_enabled || IsManaged(control) || !control->GetParent())
        return false;
    SFlatWidgetInfo info;
    WidgetKindOf(control, info);
    const EFlatClass kind = ClassifyForFlatLook(info);
    const bool indicator = kind == EFlatClass::CheckBox || kind == EFlatClass::RadioButton;
    // Push buttons, scroll bars and spin buttons keep the theme's drawing
    // (it has a hover look of its own); so do the library's own check boxes.
    if (kind != EFlatClass::Edit && kind != EFlatClass::Control && kind != EFlatClass::ComboBox && !indicator)
        return false;
    const bool themeDrawn = TakeOverThemeFrame(control);
    if (indicator && !themeDrawn)
        return false;
    m_controls[control] = SManaged{kind, themeDrawn, std::nullopt};
    // Only a frame drawn around the control needs its host's paint.
    if (!themeDrawn)
        HookParent(PaintHostOf(control));
    control->Bind(wxEVT_DESTROY, [this, control](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == control)
            RemoveControl(control);
    });
    auto focusChanged = [this, control](wxFocusEvent& event) {
        event.Skip();
        RefreshFrame(control);
    };
    control->Bind(wxEVT_SET_FOCUS, focusChanged);
    control->Bind(wxEVT_KILL_FOCUS, focusChanged);
    if (!m_timer.IsRunning())
        m_timer.Start(100);
    RefreshFrame(control);
    return true;
}

bool CCoolControlsManager::RemoveControl(wxWindow* control)
{
    const auto it = m_controls.find(control);
    if (it == m_controls.end())
        return false;
    m_controls.erase(it);
    if (m_hot == control)
        m_hot = nullptr;
    if (m_controls.empty())
        m_timer.Stop();
    return true;
}

void CCoolControlsManager::AddDialog(wxWindow* dialog)
{
    if (!dialog || !m_enabled || IsManagedDialog(dialog))
        return;
    m_dialogs.insert(dialog);
    dialog->Bind(wxEVT_DESTROY, [this, dialog](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == dialog)
            m_dialogs.erase(dialog);
    });
    AddChildren(dialog);
}

void CCoolControlsManager::AddChildren(wxWindow* container)
{
    for (wxWindow* child : container->GetChildren())
    {
        // Nested dialogs are initialised on their own.
        if (child->IsTopLevel() || IsManaged(child))
            continue;
        if (!AddControl(child) && HoldsDialogControls(child))
            AddChildren(child);
    }
}

void CCoolControlsManager::OnWindowCreated(wxWindow* window)
{
    if (!window || window->IsTopLevel() || !m_enabled || IsManaged(window))
        return;
    // A control made after its dialog's start, on the dialog or on one of
    // the panels inside it.
    for (wxWindow* parent = window->GetParent(); parent; parent = parent->GetParent())
    {
        if (IsManagedDialog(parent))
        {
            AddControl(window);
            return;
        }
        if (parent->IsTopLevel() || !HoldsDialogControls(parent))
            return;
    }
}

void CCoolControlsManager::RemoveDialog(wxWindow* dialog)
{
    for (auto it = m_controls.begin(); it != m_controls.end();)
    {
        if (it->first->GetParent() == dialog || PaintHostOf(it->first) == dialog)
        {
            if (m_hot == it->first)
                m_hot = nullptr;
            it = m_controls.erase(it);
        }
        else
            ++it;
    }
    UnhookParent(dialog);
}

void CCoolControlsManager::HookParent(wxWindow* parent)
{
    if (m_parents.count(parent))
        return;
    auto* handler = new CFlatPaintHandler(parent);
    parent->PushEventHandler(handler);
    m_parents[parent] = handler;
    parent->Bind(wxEVT_DESTROY, [this, parent](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == parent)
            RemoveDialog(parent);
    });
}

void CCoolControlsManager::UnhookParent(wxWindow* parent)
{
    const auto it = m_parents.find(parent);
    if (it == m_parents.end())
        return;
    parent->RemoveEventHandler(it->second);
    // This may run inside an event that is passing through the handler.
    wxTheApp->ScheduleForDestruction(it->second);
    m_parents.erase(it);
}

void CCoolControlsManager::RefreshFrame(wxWindow* control)
{
    if (!control || !control->GetParent())
        return;
    if (const auto it = m_controls.find(control); it != m_controls.end() && it->second.themeDrawn)
    {
        const SFlatState state = StateOf(control, it->second.kind);
        if (!it->second.drawn || *it->second.drawn != state)
            SetThemeFrame(control, state);
        it->second.drawn = state;
        return;
    }
    wxWindow* host = PaintHostOf(control);
    host->RefreshRect(RectInHost(control, host).Inflate(3), false);
}

wxWindow* CCoolControlsManager::ManagedControlAt(const wxPoint& screen) const
{
    wxWindow* under = wxFindWindowAtPoint(screen);
    // A disabled control never becomes hot.
    for (wxWindow* w = under; w; w = w->GetParent())
    {
        if (IsManaged(w))
            return w->IsEnabled() ? w : nullptr;
        if (w->IsTopLevel())
            break;
    }
    return nullptr;
}

void CCoolControlsManager::CheckHover()
{
    if (m_controls.empty())
        return;
    const SHoverStep<wxWindow*> step =
        StepHover(m_hot, ManagedControlAt(wxGetMousePosition()), wxWindow::GetCapture() != nullptr);
    m_hot = step.hot;
    if (step.left)
    {
        RefreshFrame(step.left);
        wxCommandEvent left(EVT_FLAT_MOUSELEFT, step.left->GetId());
        left.SetEventObject(step.left);
        step.left->GetEventHandler()->ProcessEvent(left);
    }
    if (step.hot && step.left != step.hot)
        RefreshFrame(step.hot);
}

void CCoolControlsManager::OnTimer(wxTimerEvent&)
{
    CheckHover();
    // The theme-drawn frames follow what no event tells: a control that
    // was enabled, disabled or made read-only, or a combo's entry part
    // that took the focus. A frame is set again only when it changed.
    std::vector<wxWindow*> shown;
    for (const auto& [control, managed] : m_controls)
        if (managed.themeDrawn && control->IsShownOnScreen())
            shown.push_back(control);
    for (wxWindow* control : shown)
        RefreshFrame(control);
}

SFlatState CCoolControlsManager::StateOf(wxWindow* control, EFlatClass kind) const
{
    SFlatState state;
    // Check boxes and radio buttons are hot only under the mouse.
    wxWindow* focus = kind == EFlatClass::CheckBox || kind == EFlatClass::RadioButton ? nullptr : wxWindow::FindFocus();
    const bool focused = focus && (focus == control || control->IsDescendant(focus));
    state.hot = m_enabled && (control == m_hot || focused);
    state.enabled = control->IsEnabled();
    if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        state.readOnly = !text->IsEditable();
    if (auto* check = dynamic_cast<wxCheckBox*>(control))
        state.indeterminate = check->Is3State() && check->Get3StateValue() == wxCHK_UNDETERMINED;
    state.small = control->GetSize().y < 30;
    return state;
}

void CCoolControlsManager::DrawFrames(wxWindow* parent, wxDC& dc) const
{
    if (!m_enabled)
        return;
    for (const auto& [control, managed] : m_controls)
    {
        if (managed.themeDrawn || PaintHostOf(control) != parent || !control->IsShownOnScreen())
            continue;
        const SFlatState state = StateOf(control, managed.kind);
        DrawFlatFrame(dc, RectInHost(control, parent).Inflate(2),
                      FlatControlFrame(state.hot, state.enabled, state.readOnly, state.small));
    }
}
