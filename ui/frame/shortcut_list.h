#pragma once

#include <string>
#include <vector>

class wxMenuBar;

// A command of the menus that has a shortcut key, as the shortcut list
// shows it: the command number and its text "label\tkey".
struct SShortcutCommand
{
    int command = 0;
    std::string text;
    bool operator==(const SShortcutCommand&) const = default;
};

// The commands of the menu bar (its popups searched depth first, in menu
// order) whose items carry a shortcut key; each command once.
std::vector<SShortcutCommand> CollectShortcutCommands(const wxMenuBar* menuBar);
