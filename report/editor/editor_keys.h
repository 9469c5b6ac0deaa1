#pragma once

// The editor's own keys beside the menu accelerators: Ctrl+Ö translates the
// focused text, Ctrl+Ä changes the selected document. Keys come as Unicode
// code points, so they hold on any keyboard layout that has the letters.
namespace editor_keys
{
constexpr int kCmdTranslate = 45023;
constexpr int kCmdModifyDocument = 40801;

// The command of a key with its modifiers, 0 for none. Ctrl must be held
// alone (AltGr, which is Ctrl+Alt on some systems, gives none).
int CommandForKey(int unicodeKey, bool ctrl, bool alt, bool shift);
} // namespace editor_keys
