/*
 * Hides and disables the window, then lets wxTheApp delete it when idle; null is ignored.
 */
#include "ui/frame/retire_window.h"

#include <wx/app.h>
#include <wx/window.h>

void RetireWindow(wxWindow* window)
{
    if (!window)
        return;
    window->Hide();
    window->Disable();
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(window);
    else
        window->Destroy();
}
