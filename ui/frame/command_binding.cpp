/*
 * Binds a command's handler to wxEVT_MENU under its WxCommandId and also under the raw number,
 * unless both are equal, which would bind it twice.
 */
#include "ui/frame/command_binding.h"

#include <wx/event.h>

#include "ui/ctrl/toolkit_id.h"

void BindCommandEvent(wxEvtHandler& handler, int command, std::function<void(wxCommandEvent&)> run)
{
    handler.Bind(wxEVT_MENU, run, WxCommandId(command));
    if (WxCommandId(command) != command)
        handler.Bind(wxEVT_MENU, run, command);
}

void BindCommand(wxEvtHandler& handler, int command, std::function<void()> run)
{
    BindCommandEvent(handler, command, [run = std::move(run)](wxCommandEvent&) { run(); });
}
