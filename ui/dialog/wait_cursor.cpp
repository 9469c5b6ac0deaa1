/*
 * Reads and sets the nesting depth through wxIsBusy, ending busy levels until none is left and
 * then beginning as many as wanted.
 */
#include "ui/dialog/wait_cursor.h"

#include <wx/utils.h>

int GetWaitCursorCount()
{
    int count = 0;
    while (wxIsBusy())
    {
        wxEndBusyCursor();
        ++count;
    }
    for (int i = 0; i < count; ++i)
        wxBeginBusyCursor();
    return count;
}

void SetWaitCursorCount(int count)
{
    while (wxIsBusy())
        wxEndBusyCursor();
    for (int i = 0; i < count; ++i)
        wxBeginBusyCursor();
}

void ResetWaitCursorCount()
{
    SetWaitCursorCount(0);
}
