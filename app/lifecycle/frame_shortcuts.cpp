#include "app/lifecycle/frame_shortcuts.h"

#include "app/lifecycle/command_table.h"

namespace shortcuts
{
namespace
{
// Keys of commands that have no menu item of the frame's own.
constexpr struct
{
    const char* keys;
    int command;
} kExtraKeys[] = {
    {"Ctrl+Shift+S", 33146}, // the start group's page
    {"Ctrl+Shift+B", 33145}, // the closing group's page
    {"Ctrl+Shift+F", 33144}, // the finishing group's page
    {"Ctrl+Alt+I", 33064},   // the value help of the appendix shown
    {"Ctrl+P", 33141},       // the tool bar's print centre, with the page's report chosen
    {"Ctrl+O", 45008},       // "Koppla referenser", passed on to the annual-report editor
};
} // namespace

const std::vector<SFrameShortcut>& GetFrameShortcuts()
{
    static const std::vector<SFrameShortcut> table = [] {
        std::vector<SFrameShortcut> keys;
        for (const SFrameCommand& command : commands::GetFrameCommands())
        {
            // The toolkit binds the ASCII keys of menu items itself.
            if (const SShortcutKey key = WideShortcutOf(command.text); key.letter != 0)
                keys.push_back({key, command.id});
        }
        for (const auto& extra : kExtraKeys)
            keys.push_back({ParseShortcut(extra.keys), extra.command});
        return keys;
    }();
    return table;
}

int FindShortcutCommand(const SShortcutKey& pressed)
{
    SShortcutKey key = pressed;
    key.letter = UpperLetter(key.letter);
    for (const SFrameShortcut& shortcut : GetFrameShortcuts())
        if (shortcut.key == key)
            return shortcut.command;
    return 0;
}
} // namespace shortcuts
