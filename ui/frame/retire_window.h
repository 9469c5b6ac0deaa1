#pragma once

class wxWindow;

// Takes a child window out of sight at once and deletes it once the events
// in hand are done. A page is often replaced from one of its own handlers (a
// click on a link or button, a key, a menu command it took): deleting it
// there would pull the window out from under the handler still running.
// The window is hidden and disabled now, so it takes no focus, input or
// update of its own; it stays a child of its parent, which deletes it first
// if it goes before the next idle.
void RetireWindow(wxWindow* window);
