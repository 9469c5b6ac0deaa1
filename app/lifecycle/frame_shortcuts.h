#pragma once

#include <string>
#include <vector>

// The main frame's shortcut keys as data. Keys whose letter lies outside
// ASCII (Ctrl+Å, Ctrl+Ä, ...) cannot go into the toolkit's accelerator
// table, which takes key codes only; the frame catches those in its key
// filter by the letter the key gives, the others go into the table.

struct SShortcutKey
{
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    // The key's letter in upper case (Unicode); 0 for a key this table does
    // not describe (function keys, arrows, ...).
    char32_t letter = 0;
    bool operator==(const SShortcutKey&) const = default;
};

struct SFrameShortcut
{
    SShortcutKey key;
    int command = 0;
};

namespace shortcuts
{
// The letter in upper case: ASCII and the Latin-1 letters (å -> Å).
char32_t UpperLetter(char32_t letter);
// A shortcut as a menu text gives it after its tab: "Ctrl+Skift+Å",
// "Ctrl+Shift+S", "Ctrl+Alt+K". Modifier names in either language; a key
// that is not one letter gives letter 0.
SShortcutKey ParseShortcut(const std::string& text);
// The letter keys of the frame: those of the command table's menu texts and
// those of the commands without a menu item (Ctrl+Shift+S, B and F go to the
// group pages, Ctrl+Ä to the active page's "Ändra", Ctrl+Alt+I to the value
// help).
const std::vector<SFrameShortcut>& GetFrameShortcuts();
// The command of a pressed key (letter in either case); 0 when none.
int FindShortcutCommand(const SShortcutKey& key);
inline bool IsAsciiLetter(char32_t letter) { return letter != 0 && letter < 0x80; }
} // namespace shortcuts
