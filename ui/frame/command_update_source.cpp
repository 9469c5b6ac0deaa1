#include "ui/frame/command_update_source.h"

#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/window.h>

bool IsCommandPlaceUpdate(const wxEvent& event)
{
    const auto* window = dynamic_cast<const wxWindow*>(event.GetEventObject());
    // A menu's items (the menu bar's, a page's context menu) and a frame's own update.
    if (!window || window->IsTopLevel())
        return true;
    // A tool bar's buttons, and the controls it holds.
    for (const wxWindow* w = window; w && !w->IsTopLevel(); w = w->GetParent())
        if (dynamic_cast<const wxToolBar*>(w) || dynamic_cast<const wxMenuBar*>(w))
            return true;
    return false;
}

bool ComesFromInside(const wxEvent& event, const wxWindow* window)
{
    for (const wxWindow* w = dynamic_cast<const wxWindow*>(event.GetEventObject()); w; w = w->GetParent())
        if (w == window)
            return true;
    return false;
}
