/*
 * Connects the auto-hide rules to a pane of the wxAUI manager. Mouse moves, timer ticks and the
 * pane's caption buttons come in here; MakeInput takes a snapshot of the window state,
 * CNavigateAutoHide decides, and Apply shows or hides the pane. The pane is looked up by name each
 * time, and it must already be in the manager at construction for a visible bar to start pinned.
 * The docked width is noted before hiding and saving, so it outlasts a hidden bar.
 */
#include "ui/frame/navigate_bar_pane.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h> // after the manager, which it names
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/utils.h>

// Mouse moves go to the child window under the pointer and do not travel up to the frame, so they
// are picked up by an application-wide filter. It registers itself for exactly as long as it
// lives.
class CNavigateBarPane::CMouseFilter : public wxEventFilter
{
public:
    explicit CMouseFilter(CNavigateBarPane& pane) : m_pane(pane) { wxEvtHandler::AddFilter(this); }
    ~CMouseFilter() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override { return m_pane.FilterEvent(event); }

private:
    CNavigateBarPane& m_pane;
};

CNavigateBarPane::CNavigateBarPane(wxFrame* frame, wxAuiManager& aui, const std::string& paneName,
                                   std::function<bool()> workViewActive)
    : m_frame(frame), m_aui(aui), m_paneName(paneName), m_workViewActive(std::move(workViewActive)),
      m_showTimer(this, CNavigateAutoHide::kShowTimer), m_keepTimer(this, CNavigateAutoHide::kKeepTimer)
{
    // GetFromWindow gives -1 for a frame on no display; the max turns that into the first display.
    const wxRect screen = wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(frame)))).GetGeometry();
    m_sizes = SSizingBarState::ForScreen(screen.width, screen.height);
    Bind(wxEVT_TIMER, &CNavigateBarPane::OnTimer, this);
    // On the manager itself: it sits in front of the frame's handlers and
    // would float the pane on its pin and close it on its close button.
    m_aui.Bind(wxEVT_AUI_PANE_BUTTON, &CNavigateBarPane::OnPaneButton, this);
    m_frame->Bind(wxEVT_AUI_PANE_CLOSE, &CNavigateBarPane::OnPaneClose, this);
    m_filter = new CMouseFilter(*this);
    // A bar that is shown at start is pinned.
    if (IsPaneShown())
        m_autoHide.SetAutoHideFlag(CNavigateAutoHide::kPinned);
}

CNavigateBarPane::~CNavigateBarPane()
{
    // The filter goes first, so no mouse event reaches the pane while it is taken apart. The
    // manager and the frame are used below and must still exist here.
    delete m_filter;
    m_showTimer.Stop();
    m_keepTimer.Stop();
    m_aui.Unbind(wxEVT_AUI_PANE_BUTTON, &CNavigateBarPane::OnPaneButton, this);
    m_frame->Unbind(wxEVT_AUI_PANE_CLOSE, &CNavigateBarPane::OnPaneClose, this);
}

bool CNavigateBarPane::IsPaneShown() const
{
    // An unknown name yields a pane info that is not IsOk, which counts as not shown.
    const wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    return pane.IsOk() && pane.IsShown();
}

// Starting a running timer begins its 200 ms anew. Any id other than kShowTimer means the keep
// timer.
void CNavigateBarPane::StartTimer(int id)
{
    (id == CNavigateAutoHide::kShowTimer ? m_showTimer : m_keepTimer).Start(200);
}

void CNavigateBarPane::StopTimer(int id)
{
    (id == CNavigateAutoHide::kShowTimer ? m_showTimer : m_keepTimer).Stop();
}

// The caller must have checked pane.window. Without the caption in the rectangle, a pointer on its
// way to the pin would count as having left the bar.
wxRect CNavigateBarPane::PaneScreenRect(const wxAuiPaneInfo& pane) const
{
    // The bar with its caption (where its pin is) and its border, which the
    // docking manager draws around the bar's window.
    wxRect rect = pane.window->GetScreenRect();
    if (wxAuiDockArt* art = m_aui.GetArtProvider())
    {
        const int border = art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
        if (pane.HasCaption())
        {
            // A window at y 100, 400 high, with a caption of 20 and a border of 1 gives y 79 and a
            // height of 422.
            const int caption = art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
            rect.y -= caption;
            rect.height += caption;
        }
        rect.Inflate(border);
    }
    return rect;
}

SAutoHideInput CNavigateBarPane::MakeInput() const
{
    SAutoHideInput input;
    // Without a callback no work page counts as active, and the rules then keep the bar shown.
    input.workViewActive = m_workViewActive && m_workViewActive();
    input.barVisible = IsPaneShown();
    const wxMouseState mouse = wxGetMouseState();
    input.leftButtonDown = mouse.LeftIsDown();
    const wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    // The zone test works in client coordinates of the frame, while the bar's rectangle is
    // compared in screen coordinates.
    const wxPoint client = m_frame->ScreenToClient(mouse.GetPosition());
    const bool inside = pane.IsOk() && pane.window && pane.window->IsShownOnScreen() &&
                        PaneScreenRect(pane).Contains(mouse.GetPosition());
    EBarDock dock = EBarDock::kOther;
    // Floating is tested first, because a floating pane still carries a dock direction.
    if (pane.IsOk() && pane.IsFloating())
        dock = EBarDock::kFloating;
    else if (pane.IsOk() && pane.dock_direction == wxAUI_DOCK_LEFT)
        dock = EBarDock::kLeft;
    else if (pane.IsOk() && pane.dock_direction == wxAUI_DOCK_RIGHT)
        dock = EBarDock::kRight;
    const wxSize size = m_frame->GetClientSize();
    input.pointerOverBar = IsPointerInNavigateZone(client.x, client.y, size.x, size.y, input.barVisible, inside, dock);
    // Walks up from the focused window, so the focus in any control inside the bar counts.
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
        if (focus == pane.window)
            input.focusInBar = true;
    return input;
}

void CNavigateBarPane::NoteDockedWidth()
{
    // A hidden or floating pane has no docked width to read, so the last one noted stays.
    const wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    if (pane.IsOk() && pane.window && pane.IsShown() && !pane.IsFloating())
        m_sizes.vert.cx = std::max(pane.window->GetSize().x, SSizingBarState::kMinVert.cx);
}

void CNavigateBarPane::Apply(bool show)
{
    wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    // Timer ticks come here every 200 ms; leaving early when nothing changes spares a new layout
    // each time.
    if (!pane.IsOk() || pane.IsShown() == show)
        return;
    // A hidden bar keeps the width it had for the next run.
    if (!show)
        NoteDockedWidth();
    // Show only sets the pane's flag; Update carries out the layout. The width is noted before
    // this because NoteDockedWidth ignores a hidden pane.
    pane.Show(show);
    m_aui.Update();
}

void CNavigateBarPane::UpdateAutoHide()
{
    Apply(m_autoHide.UpdateAutoHide(MakeInput()));
}

void CNavigateBarPane::Pin()
{
    m_autoHide.SetAutoHideFlag(CNavigateAutoHide::kPinned);
    UpdateAutoHide();
}

void CNavigateBarPane::Unpin()
{
    // Unlike the pin button, this also ends the show poll, so the bar hides at once even under the
    // pointer, unless the focus poll is running or no work page is active.
    m_autoHide.ClearAutoHideFlag(CNavigateAutoHide::kPinned);
    m_autoHide.ClearAutoHideFlag(CNavigateAutoHide::kShowRunning);
    UpdateAutoHide();
}

void CNavigateBarPane::OnTimer(wxTimerEvent& event)
{
    const SAutoHideInput input = MakeInput();
    if (event.GetId() == CNavigateAutoHide::kShowTimer)
        Apply(m_autoHide.OnShowTimer(input));
    else
        Apply(m_autoHide.OnKeepTimer(input));
}

void CNavigateBarPane::OnPaneButton(wxAuiManagerEvent& event)
{
    wxAuiPaneInfo* pane = event.GetPane();
    // Buttons of other panes are skipped, so the manager handles them as usual.
    if (!pane || pane->name != wxString::FromUTF8(m_paneName))
    {
        event.Skip();
        return;
    }
    if (event.GetButton() == wxAUI_BUTTON_PIN)
    {
        // A handler that answers true has dealt with the press itself, and the pin state stays as
        // it was.
        if (m_pinPressHandler && m_pinPressHandler())
            return;
        // The state has already changed when the callback runs, but the pane is shown or hidden
        // only afterwards.
        const unsigned reported = m_autoHide.OnPinButton();
        if (m_onPinChanged)
            m_onPinChanged(reported);
        UpdateAutoHide();
        return;
    }
    if (event.GetButton() == wxAUI_BUTTON_CLOSE)
    {
        // The focus leaves the bar first. OnCloseButton does not end a running focus poll, so the
        // bar may stay until the next keep tick, which must find the focus elsewhere to let it
        // hide.
        m_frame->SetFocus();
        m_autoHide.OnCloseButton();
        UpdateAutoHide();
        event.Veto();
        return;
    }
    event.Skip();
}

void CNavigateBarPane::OnPaneClose(wxAuiManagerEvent& event)
{
    // The docked bar's close button never closes the pane (OnPaneButton);
    // this is the floating bar's window being closed.
    event.Skip();
    wxAuiPaneInfo* pane = event.GetPane();
    if (!pane || pane->name != wxString::FromUTF8(m_paneName) || !pane->IsFloating())
        return;
    // The focus must not stay in a window that goes; an unpinned bar then
    // comes back by the auto-hide rules like a docked one.
    m_frame->SetFocus();
    m_autoHide.OnFloatingClose();
    UpdateAutoHide();
}

void CNavigateBarPane::OnPointerMoved(const wxPoint& clientPoint)
{
    // A visible bar is followed by the timers; moves matter only for bringing a hidden one back.
    if (IsPaneShown())
        return;
    const wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    const bool floating = pane.IsOk() && pane.IsFloating();
    const EBarDock dock = floating                                           ? EBarDock::kFloating
                          : pane.IsOk() && pane.dock_direction == wxAUI_DOCK_RIGHT ? EBarDock::kRight
                          : pane.IsOk() && pane.dock_direction == wxAUI_DOCK_LEFT  ? EBarDock::kLeft
                                                                                   : EBarDock::kOther;
    const wxSize size = m_frame->GetClientSize();
    // A running timer is left alone: each move would start its 200 ms again, and no tick would
    // come while the pointer keeps moving.
    if (IsPointerInNavigateZone(clientPoint.x, clientPoint.y, size.x, size.y, false, false, dock) &&
        !m_showTimer.IsRunning())
        m_autoHide.OnPointerAtEdge(floating);
}

int CNavigateBarPane::FilterEvent(wxEvent& event)
{
    // The filter sees every event of the program, so the cheap type test comes first. Moves over
    // other top-level windows are ignored, and the position is read from the screen because the
    // event's own is relative to the child window.
    if (event.GetEventType() == wxEVT_MOTION)
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            window && wxGetTopLevelParent(window) == m_frame)
            OnPointerMoved(m_frame->ScreenToClient(wxGetMousePosition()));
    return wxEventFilter::Event_Skip;
}

void CNavigateBarPane::LoadBarState(const std::string& iniFile, const std::string& name, int barId)
{
    // The sizes are read even when the pane is missing, but they reach the layout only if it was
    // added to the manager before this call.
    m_sizes.Load(iniFile, name, barId);
    wxAuiPaneInfo& pane = m_aui.GetPane(wxString::FromUTF8(m_paneName));
    if (!pane.IsOk())
        return;
    pane.BestSize(m_sizes.vert.cx, m_sizes.vert.cy).FloatingSize(m_sizes.floating.cx, m_sizes.floating.cy);
    m_aui.Update();
}

bool CNavigateBarPane::SaveBarState(const std::string& iniFile, const std::string& name, int barId)
{
    // Picks up a width the user has dragged since the last hide; for a hidden bar the width noted
    // by Apply is saved.
    NoteDockedWidth();
    return m_sizes.Save(iniFile, name, barId);
}
