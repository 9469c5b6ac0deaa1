#pragma once

class wxMenuItem;

// The modifier names of the menus' shortcut texts in Swedish ("Skift+Ctrl+P")
// whatever the desktop's language: the toolkit draws them from its own
// translations, which follow the desktop. Called once before the first menu.
void UseSwedishAcceleratorNames();

// The modifier names the menus show now ("Skift", "Ctrl", "Alt").
struct SAcceleratorNames
{
    const char* shift = "";
    const char* control = "";
    const char* alt = "";
};
SAcceleratorNames GetAcceleratorNames();

// Shows a shortcut beside a menu item whose key the toolkit's accelerators
// cannot take (a letter outside ASCII, as in Ctrl+Ä): the toolkit is given
// the item's text without it, and the program's key filter takes the key.
void ShowMenuShortcut(wxMenuItem& item, bool ctrl, bool shift, bool alt, char32_t letter);
// The key and modifiers shown beside the item (0 when none): for tests.
unsigned GetShownMenuShortcut(wxMenuItem& item, bool& ctrl, bool& shift, bool& alt);
