#include "ui/frame/first_paint_probe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>

#include "platform/process_age.h"
#include "ui/frame/app_main_frame.h"

namespace
{
class CFirstPaintProbe : public wxEventFilter
{
public:
    int FilterEvent(wxEvent& event) override
    {
        if (m_seen || event.GetEventType() != wxEVT_PAINT)
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        CAppMainFrame* frame = GetAppMainFrame();
        if (!window || !frame || wxGetTopLevelParent(window) != frame)
            return Event_Skip;
        m_seen = true;
        const std::optional<double> age = ProcessAgeMilliseconds();
        std::fprintf(stderr, "first-paint-ms: %.1f\n", age ? *age : -1.0);
        std::fflush(stderr);
        // The paint itself runs first; nothing of the program's own close
        // runs, so the measure leaves no settings behind.
        wxTheApp->CallAfter([] { std::_Exit(0); });
        return Event_Skip;
    }

private:
    bool m_seen = false;
};
} // namespace

bool InstallFirstPaintProbe()
{
    const char* value = std::getenv(kFirstPaintProbeVariable);
    if (!value || !*value || std::strcmp(value, "0") == 0 || !wxTheApp)
        return false;
    // Stays installed as long as the process lives: the probe ends the
    // program itself.
    wxEvtHandler::AddFilter(new CFirstPaintProbe);
    return true;
}
