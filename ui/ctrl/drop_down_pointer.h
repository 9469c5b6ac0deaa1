#pragma once

class wxWindow;

// A drop-down over a modal dialog takes the clicks on it. The dialog's grab
// sends every event of a window outside the dialog (the drop-down stands on
// the screen by itself) to the dialog, so a click on a row of the list
// picked nothing. While shown, the drop-down holds a grab of its own on the
// mouse; every event that is not its own goes on to the window it was
// meant for, under the rules the dialog's grab sets, so the dialog keeps
// its clicks and keys.
void HoldPointerWhileShown(wxWindow* dropDown);
