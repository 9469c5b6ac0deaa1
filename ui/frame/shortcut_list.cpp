/*
 * Walks the menu bar's popups and builds one entry per command that has a shortcut key, all
 * collected into one vector shared by the recursive calls. Item texts are split into label and
 * key, and the key gets the program's own name for Shift.
 */
#include "ui/frame/shortcut_list.h"

#include <algorithm>

#include <wx/menu.h>

#include "ui/frame/frame_commands.h"
#include "util/value/menu_text.h"

namespace
{
// The menus carry the shortcut as wxWidgets names its keys; the list shows
// the program's own names, as the menu texts give them.
std::string SwedishShortcut(std::string shortcut)
{
    for (size_t pos = shortcut.find("Shift+"); pos != std::string::npos; pos = shortcut.find("Shift+", pos))
    {
        // "Shift" and "Skift" both have five letters, so the search resumes at the "+":
        // "Ctrl+Shift+S" becomes "Ctrl+Skift+S" with pos going from 5 to 10.
        shortcut.replace(pos, 5, "Skift");
        pos += 5;
    }
    return shortcut;
}

void Collect(const wxMenu* menu, std::vector<SShortcutCommand>& out)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
        {
            Collect(item->GetSubMenu(), out);
            continue;
        }
        if (item->IsSeparator())
            continue;
        const SMenuText text = SplitMenuText(item->GetItemLabel().utf8_string());
        if (text.accelerator.empty())
            continue;
        const int command = CommandFromWxId(item->GetId());
        // The list spans all menus, so for a command found twice the first item's text stays.
        if (std::none_of(out.begin(), out.end(), [&](const SShortcutCommand& c) { return c.command == command; }))
            out.push_back({command, text.label + "\t" + SwedishShortcut(text.accelerator)});
    }
}
}

std::vector<SShortcutCommand> CollectShortcutCommands(const wxMenuBar* menuBar)
{
    std::vector<SShortcutCommand> commands;
    if (!menuBar)
        return commands;
    for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
        Collect(menuBar->GetMenu(i), commands);
    return commands;
}
