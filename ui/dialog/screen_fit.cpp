#include "ui/dialog/screen_fit.h"

#include <iterator>
#include <map>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/toplevel.h>
#include <wx/time.h>
#include <wx/weakref.h>

#include "ui/dialog/base_dialog.h"
#include "ui/dialog/extended_layout.h"

namespace
{
// How long after it is shown a window's moves and size changes still come
// from its opening (the manager placing and framing it) rather than the user.
constexpr long kOpeningMs = 2000;

void FitOnScreen(wxTopLevelWindow* window)
{
    if (!window || !window->IsShown() || window->IsMaximized() || window->IsFullScreen() || window->IsIconized())
        return;
    // The frame as the manager has drawn it so far (none without a manager):
    // a frame drawn later moves or sizes the window, which is fitted again.
    const SRect area = GetWorkAreaOf(window);
    const wxRect now = window->GetRect();
    // A window put wholly off the screen on purpose (a parent hidden behind
    // its dialog) stays there.
    if (!now.Intersects(wxRect(area.left, area.top, area.Width(), area.Height())))
        return;
    SRect fitted = SRect::FromSize(now.x, now.y, now.width, now.height);
    bool vBar = false;
    bool hBar = false;
    fitted = FitRectIntoWorkArea(fitted, area, vBar, hBar);
    // The work area may start right of or below the screen's corner.
    if (fitted.left < area.left)
        fitted.Offset(area.left - fitted.left, 0);
    if (fitted.top < area.top)
        fitted.Offset(0, area.top - fitted.top);
    if (fitted.left != now.x || fitted.top != now.y || fitted.Width() != now.width || fitted.Height() != now.height)
        window->SetSize(fitted.left, fitted.top, fitted.Width(), fitted.Height());
}

class CScreenFitFilter : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_SHOW && type != wxEVT_MOVE && type != wxEVT_SIZE)
            return Event_Skip;
        auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
        if (!window)
            return Event_Skip;
        const wxLongLong now = wxGetUTCTimeMillis();
        if (type == wxEVT_SHOW)
        {
            Forget(now);
            if (!static_cast<wxShowEvent&>(event).IsShown())
            {
                m_opening.erase(window);
                return Event_Skip;
            }
            m_opening[window] = now;
        }
        else
        {
            const auto found = m_opening.find(window);
            if (found == m_opening.end())
                return Event_Skip;
            if (now - found->second > kOpeningMs)
            {
                m_opening.erase(found);
                return Event_Skip;
            }
        }
        // After the event's own handlers: a window that sizes itself on
        // showing is fitted at its final size.
        wxWeakRef<wxTopLevelWindow> ref(window);
        wxTheApp->CallAfter([ref] { FitOnScreen(ref.get()); });
        return Event_Skip;
    }

private:
    // Drops the windows whose opening is over (closed ones among them).
    void Forget(const wxLongLong& now)
    {
        for (auto it = m_opening.begin(); it != m_opening.end();)
            it = now - it->second > kOpeningMs ? m_opening.erase(it) : std::next(it);
    }

    // Windows shown lately, with the time they were shown.
    std::map<const wxTopLevelWindow*, wxLongLong> m_opening;
};
} // namespace

void InstallScreenFit()
{
    static CScreenFitFilter* filter = nullptr; // lives as long as the program
    if (filter)
        return;
    filter = new CScreenFitFilter;
    wxEvtHandler::AddFilter(filter);
}
