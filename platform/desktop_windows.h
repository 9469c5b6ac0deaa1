#pragma once

// The top-level windows the desktop's display shows, of every program, as
// the X display lists them: the children of the root window, and theirs
// where a window manager has put each client window into a frame of its own.
// Without a display (none set, or one that cannot be opened) the list is
// empty.

#include <string>
#include <vector>

struct SDesktopWindow
{
    std::string title;     // _NET_WM_NAME, else WM_NAME; UTF-8
    std::string className; // WM_CLASS: instance and class, joined by a blank
    long pid = 0;          // _NET_WM_PID; 0 when the window does not say
    unsigned long id = 0;  // the X window of the client
};

std::vector<SDesktopWindow> ListDesktopWindows();

// Brings the window to the front: asks the window manager to activate it and
// raises it in the stacking order (all there is without a window manager).
// False without a display.
bool RaiseDesktopWindow(unsigned long id);
