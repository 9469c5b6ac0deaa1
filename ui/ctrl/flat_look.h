#pragma once

#include <map>
#include <optional>
#include <set>

#include <wx/event.h>
#include <wx/timer.h>

#include "ui/ctrl/flat_look_model.h"

class wxWindow;
class wxDC;

// Sent to a control that loses the hot state (the mouse left it).
wxDECLARE_EVENT(EVT_FLAT_MOUSELEFT, wxCommandEvent);

// Gives every dialog shown from now on the flat look (once per program):
// a dialog that is initialised hands its controls to the manager, and a
// control made later in a managed dialog follows. The program's own
// dialog panels hand themselves over when they are made.
void InstallFlatLook();

// Keeps the flat look off while it lives (the print dialogs).
class CFlatLookPause
{
public:
    CFlatLookPause();
    ~CFlatLookPause();
    CFlatLookPause(const CFlatLookPause&) = delete;
    CFlatLookPause& operator=(const CFlatLookPause&) = delete;

private:
    bool m_wasEnabled;
};

// The flat look of the dialogs: edits, lists, trees, calendars and combos
// get a thin two-level frame, drawn darker (hot) while the mouse is over the
// control or it has the focus. The frame is painted by the control's parent
// around the control, so the controls look flat when they are created
// without a border of their own. One timer follows the mouse for all
// managed controls. Buttons, check boxes, radio buttons, scroll bars and
// spin buttons keep the drawing of the desktop theme, which has its own
// hover look; the library's owner-drawn buttons have a flat style.
class CCoolControlsManager : public wxEvtHandler
{
public:
    static CCoolControlsManager& Get();

    // Takes over every child of the dialog that gets the look (not nested
    // dialogs); nothing when the dialog is managed already.
    void AddDialog(wxWindow* dialog);
    bool IsManagedDialog(wxWindow* dialog) const { return m_dialogs.count(dialog) != 0; }
    // A window made in a managed dialog after its start.
    void OnWindowCreated(wxWindow* window);
    void RemoveDialog(wxWindow* dialog);
    // True when the control was taken over.
    bool AddControl(wxWindow* control);
    bool RemoveControl(wxWindow* control);
    int ManagedControlCount() const { return static_cast<int>(m_controls.size()); }
    bool IsManaged(wxWindow* control) const { return m_controls.count(control) != 0; }

    // The print dialogs switch the look off while they run.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsFlatLookEnabled() const { return m_enabled; }

    wxWindow* GetHotWindow() const { return m_hot; }
    // One tick of the hover check (the timer runs it every 100 ms).
    void CheckHover();
    // The window the hover check would see under the screen point.
    wxWindow* ManagedControlAt(const wxPoint& screen) const;

    // Draws the frames of the managed children of `parent`.
    void DrawFrames(wxWindow* parent, wxDC& dc) const;

    static EFlatWidget WidgetKindOf(wxWindow* window, SFlatWidgetInfo& info);

private:
    CCoolControlsManager();
    void AddChildren(wxWindow* container);
    void HookParent(wxWindow* parent);
    void UnhookParent(wxWindow* parent);
    void RefreshFrame(wxWindow* control);
    void OnTimer(wxTimerEvent& event);

    struct SManaged
    {
        EFlatClass kind = EFlatClass::None;
        bool themeDrawn = false; // the theme draws the frame inside the control
        std::optional<SFlatState> drawn;
    };
    SFlatState StateOf(wxWindow* control, EFlatClass kind) const;
    std::map<wxWindow*, SManaged> m_controls;
    std::map<wxWindow*, wxEvtHandler*> m_parents; // parent -> its pushed paint handler
    std::set<wxWindow*> m_dialogs;
    wxWindow* m_hot = nullptr;
    bool m_enabled = true;
    wxTimer m_timer;
};

// Draws two nested one-pixel frames of `rect` in the given colours.
void DrawFlatFrame(wxDC& dc, const wxRect& rect, const SFlatFrame& frame);
