#pragma once

#include <string>

#include <wx/defs.h>

class wxMenu;
class wxMenuItem;

// Menu items made from the program's menu texts ("&Ändra\tCtrl+Ä",
// "Skriv &ut ...\tCtrl+Skift+P|PICTURE"). The toolkit reads a shortcut on a
// key of ASCII itself, its modifiers named as it names them; a letter
// outside ASCII (Ctrl+Ö) it cannot read and logs as unrecognised, so such a
// shortcut is left out of the text the toolkit is given and shown beside
// the item instead. The window's own key handler takes that key.

// Inserts the item at `position` (the menu's item count appends it).
wxMenuItem* InsertMenuText(wxMenu& menu, size_t position, int id, const std::string& text,
                           wxItemKind kind = wxITEM_NORMAL);
wxMenuItem* AppendMenuText(wxMenu& menu, int id, const std::string& text, wxItemKind kind = wxITEM_NORMAL);

// For items made elsewhere: the text the toolkit is given for the item, and,
// once the item is in its menu, its shortcut on a letter outside ASCII
// shown beside it, the item's text naming it again for the shortcut list.
std::string ToolkitMenuText(const std::string& text);
void ShowWideShortcut(wxMenuItem& item, const std::string& text);

// The key and modifiers shown beside the item by ShowWideShortcut (0 when
// none): for tests.
unsigned GetShownMenuShortcut(wxMenuItem& item, bool& ctrl, bool& shift, bool& alt);
