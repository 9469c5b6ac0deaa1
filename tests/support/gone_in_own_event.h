#pragma once

// Watches a window the user clicks: whether it was deleted while the
// toolkit's mouse or button event on it was still being handled. A handler
// that returns into a deleted window reads freed memory (a crash, or a
// use-after-free under the address sanitizer); this says so in any build.
#include <wx/app.h>
#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace windowtest
{
class CGoneInOwnEvent : public wxEventFilter
{
public:
    explicit CGoneInOwnEvent(wxWindow& window) : m_window(&window), m_alive(&window)
    {
        window.Bind(wxEVT_DESTROY, &CGoneInOwnEvent::OnDestroy, this);
        wxEvtHandler::AddFilter(this);
    }
    // A window that outlives the watch no longer reports to it.
    ~CGoneInOwnEvent() override
    {
        wxEvtHandler::RemoveFilter(this);
        if (m_alive)
            m_alive->Unbind(wxEVT_DESTROY, &CGoneInOwnEvent::OnDestroy, this);
    }
    CGoneInOwnEvent(const CGoneInOwnEvent&) = delete;
    CGoneInOwnEvent& operator=(const CGoneInOwnEvent&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        // The program is idle again only once the event in hand is done.
        if (type == wxEVT_IDLE)
            m_inEvent = false;
        else if (!m_gone && event.GetEventObject() == m_window &&
                 (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_UP || type == wxEVT_LEFT_DCLICK ||
                  type == wxEVT_BUTTON || type == wxEVT_KEY_DOWN || type == wxEVT_CHAR))
            m_inEvent = true;
        return Event_Skip;
    }

    bool Gone() const { return m_gone; }
    // Deleted from inside its own event.
    bool GoneInItsOwnEvent() const { return m_goneInEvent; }

private:
    void OnDestroy(wxWindowDestroyEvent& event)
    {
        if (event.GetEventObject() == m_window)
        {
            m_gone = true;
            m_goneInEvent = m_goneInEvent || m_inEvent;
        }
        event.Skip();
    }

    wxWindow* m_window;
    wxWeakRef<wxWindow> m_alive;
    bool m_inEvent = false;
    bool m_gone = false;
    bool m_goneInEvent = false;
};
} // namespace windowtest
