/*
 * Runs deferred opens through the application's pending calls, or at once when no application
 * object exists.
 */
#include "ui/sys/deferred_open_poster.h"

#include "util/file/deferred_open.h"

#include <wx/app.h>

void InstallDeferredOpenPoster()
{
    SetDeferredOpenPoster([] {
        if (wxTheApp)
            wxTheApp->CallAfter([] { ProcessDeferredOpens(); });
        else
            ProcessDeferredOpens();
    });
}
