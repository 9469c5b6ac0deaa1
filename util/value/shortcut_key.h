#pragma once

#include <string>

// A shortcut key as a menu text names it after its tab ("Ctrl+Skift+Å",
// "Ctrl+Shift+S", "Ctrl+Alt+K"). The toolkit's accelerators take the keys
// of ASCII only: a letter outside it (Å, Ä, Ö) is shown beside its menu
// item and caught by the window's key handler.

struct SShortcutKey
{
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    // The key's letter in upper case (Unicode); 0 for a key this does not
    // describe (function keys, arrows, ...).
    char32_t letter = 0;
    bool operator==(const SShortcutKey&) const = default;
};

namespace shortcuts
{
// The letter in upper case: ASCII and the Latin-1 letters (å -> Å).
char32_t UpperLetter(char32_t letter);
// Modifier names in either language; a key that is not one letter or digit
// gives letter 0.
SShortcutKey ParseShortcut(const std::string& text);
inline bool IsAsciiLetter(char32_t letter) { return letter != 0 && letter < 0x80; }
// The shortcut of a menu text ("&Ändra\tCtrl+Ä|PICTURE") when its key is a
// letter outside ASCII, which the toolkit cannot take; letter 0 otherwise.
SShortcutKey WideShortcutOf(const std::string& menuText);
// Whether a pressed key (its letter in either case) is the menu text's
// shortcut on a letter outside ASCII.
bool IsWideShortcutOf(const std::string& menuText, SShortcutKey pressed);
} // namespace shortcuts
