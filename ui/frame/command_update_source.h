#pragma once

class wxEvent;
class wxWindow;

// Whether an update event comes from a place that shows a command: a menu,
// a tool bar or a window's own update. A command number from 0x8000 up is
// the window id of its number less 0x8000 (toolkit_id.h), the range the
// pages number their own controls in, and a control's update event climbs
// to the view and the frame: a command's rule there answers only these
// places, never a control of a page or a dialog that has the same id.
bool IsCommandPlaceUpdate(const wxEvent& event);

// Whether `event` started at `window` or inside it, so it has passed that
// window's handlers already.
bool ComesFromInside(const wxEvent& event, const wxWindow* window);
