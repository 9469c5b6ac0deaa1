#pragma once

#include <functional>

class wxCommandEvent;
class wxEvtHandler;

// The one way a window takes a program command. The frame's menu, its tool
// bar, its key filter and a page header's buttons send a command by its
// window id (WxCommandId); a window's own accelerator table and keys may
// send it by its number. A command bound here answers both, so a page never
// lets one of them pass up to the frame, which would send it back again.
void BindCommandEvent(wxEvtHandler& handler, int command, std::function<void(wxCommandEvent&)> run);
void BindCommand(wxEvtHandler& handler, int command, std::function<void()> run);
