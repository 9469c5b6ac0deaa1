#pragma once

// Small window helpers shared by the library's dialogs and controls.

#include <string>

class wxWindow;
class wxControlWithItems;
class wxTextCtrl;

// When the left mouse button is down and an edit field is handling a click
// (the library's edit-click state, EditClickState),
// marks the click as interrupted (state 1 becomes 2). Returns whether the
// button is down. Every message box calls it before it shows.
bool MarkEditClickInterrupted();

// Whether the window's class name equals the name, case-blind; false for null.
bool IsWindowOfClass(const wxWindow* window, const std::string& className);
// Whether `ancestor` is on the parent chain of `window` (not the window itself).
bool IsDescendantWindow(const wxWindow* ancestor, const wxWindow* window);
// The id of the focused control; 0 when nothing has the focus. A focused
// child of a composite control (class "HComb") counts as that control.
int GetFocusedCtrlId();
// Sets the window's text to the string-table text.
void SetWindowTextRes(wxWindow* window, int stringId);
// Selects the first item whose whole text equals `text` (case-blind, Swedish
// collation); returns its index, or -1 and leaves the selection alone.
int SelectListItemByText(wxControlWithItems* list, const char* text);
inline int SelectComboItemByText(wxControlWithItems* combo, const char* text)
{
    return SelectListItemByText(combo, text);
}
inline int SelectListBoxItemByText(wxControlWithItems* list, const char* text)
{
    return SelectListItemByText(list, text);
}
// The pixel width of a bitmap the program carries by name; 0 when none.
int GetBitmapResourceWidth(const std::string& name);
// Scrolls the window's content by a mouse-wheel delta (120 per notch) using
// its vertical scroll bar: `wheelLines` lines of `pixelsPerLine` each per
// notch (-1: a page, the area's height), at most the area's height, kept
// inside the scroll range. The area is the client rectangle less the margins.
// Returns the pixels scrolled (negative toward the top); 0 with 0 pixels per line.
int ScrollByWheel(int delta, wxWindow* window, int pixelsPerLine, int marginX, int marginY, int wheelLines = 3);

// Makes a text field editable or read-only and lets it look so: a read-only
// field takes the dialog's background, as the desktop's own read-only
// fields do, so that nobody types into it in vain.
void SetTextEditable(wxTextCtrl* text, bool editable);
