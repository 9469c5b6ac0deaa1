#pragma once

class wxWindow;

// The toolkit hands a key to the window's focused control, and the frame's
// key table and the program's key filter are read on that road only. While
// no shown control of the window holds the focus (the page's control that
// had it went with its page, or nothing was focused since the start), a key
// reached only the menus' own shortcuts. For such a key the window's own
// client area takes the focus first, so every key of the window's tables
// works, whatever holds the focus.
void RouteFocuslessKeys(wxWindow& window);

// True when a control of `window` that is shown on the screen has the focus.
bool FocusIsShownInside(wxWindow* window);
