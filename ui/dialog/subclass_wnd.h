#pragma once

#include <wx/event.h>

class wxWindow;
class CPLibCtrl;

// Lets an object that is no window see the events of any window before the
// window does, and pass them on. Several hooks can sit on one window, the
// newest first (the window's event-handler stack). A hook comes off its
// window by HookWindow(nullptr), and all hooks come off when the window is
// destroyed.
class CSubclassWnd : public wxEvtHandler
{
public:
    CSubclassWnd() = default;
    ~CSubclassWnd() override;
    CSubclassWnd(const CSubclassWnd&) = delete;
    CSubclassWnd& operator=(const CSubclassWnd&) = delete;

    // With a window: hooks it. With null: comes off the window it is on.
    bool HookWindow(wxWindow* window);
    wxWindow* GetHookedWindow() const { return m_window; }

protected:
    // Sees every event of the window first; true consumes it, false passes it
    // on to the next hook and then to the window.
    virtual bool WindowProc(wxEvent& /*event*/) { return false; }

private:
    bool TryBefore(wxEvent& event) override;
    void OnWindowDestroy(wxWindowDestroyEvent& event);

    wxWindow* m_window = nullptr; // not owned
};

// The one hover target of the program: the library control that currently
// tracks the mouse. When it watches a frame window, the end of that window's
// menus is passed on to the target, so that it can drop its hover state when a
// menu closed over it.
class CFrameHook : public CSubclassWnd
{
public:
    void SetFrameWindow(wxWindow* frame);
    // A control that starts tracking the mouse makes itself the target; one
    // that is destroyed or released clears it.
    void SetHoverTarget(CPLibCtrl* target);
    CPLibCtrl* GetHoverTarget() const { return m_target; }

protected:
    bool WindowProc(wxEvent& event) override;

private:
    wxWindow* m_frame = nullptr;    // not owned
    CPLibCtrl* m_target = nullptr;  // not owned
};

CFrameHook& GetFrameHook();
