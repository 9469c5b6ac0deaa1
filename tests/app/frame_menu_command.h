#pragma once

#include <wx/event.h>
#include <wx/window.h>

#include "tests/support/window_test.h"
#include "ui/ctrl/toolkit_id.h"

// A command of the main window's own menu, chosen as from the menu.
inline void ChooseFromMenu(wxWindow& frame, int command)
{
    wxCommandEvent event(wxEVT_MENU, WxCommandId(command));
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
    windowtest::ProcessEvents();
}
