#pragma once

#include <functional>

#include <wx/gdicmn.h>

class wxWindow;
class CRButtonMenu;

// The right-click menu of every text field of the program: the library's
// edits, plain text controls, combo boxes with an edit part and the grid's
// cell editors. The field takes the focus, puts its edit commands into the
// shared menu (cut, copy, paste, delete, undo, each enabled by what the
// field allows), the windows above it add theirs, and the menu shows; the
// toolkit's own menu of the field never does.

// Shows the menu for `field` (a window that is a text entry) at the point
// in its client coordinates; false when the window is no text field.
bool ShowTextContextMenu(wxWindow* field, const wxPoint& clientPoint);
// The same menu for a field whose window adds its own entries itself:
// `addOwn` puts them after the edit entries, in place of the entries the
// windows above the field would add.
bool ShowTextContextMenu(wxWindow* field, const wxPoint& clientPoint, const std::function<void(CRButtonMenu&)>& addOwn);

// Makes every text field's right-click (and the context-menu key) open the
// menu above: a field that shows no menu of its own gets it from the
// application, where its unanswered request ends up; a native search field,
// whose request the toolkit keeps, gets it from its own widget when it is
// made. Every text field also gets its one step of undo (ui/dialog/text_undo.h).
// Once per application object; later calls do nothing.
void InstallTextContextMenus();
