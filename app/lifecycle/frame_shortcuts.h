#pragma once

#include <vector>

#include "util/value/shortcut_key.h"

// The main frame's shortcut keys as data. Keys whose letter lies outside
// ASCII (Ctrl+Å, Ctrl+Ä, ...) cannot go into the toolkit's accelerator
// table, which takes key codes only; the frame catches those in its key
// filter by the letter the key gives, the others go into the table.

struct SFrameShortcut
{
    SShortcutKey key;
    int command = 0;
};

namespace shortcuts
{
// The letter keys of the frame: those of the command table's menu texts and
// those of the commands without a menu item (Ctrl+Shift+S, B and F go to the
// group pages, Ctrl+Ä to the active page's "Ändra", Ctrl+Alt+I to the value
// help).
const std::vector<SFrameShortcut>& GetFrameShortcuts();
// The command of a pressed key (letter in either case); 0 when none.
int FindShortcutCommand(const SShortcutKey& key);
} // namespace shortcuts
