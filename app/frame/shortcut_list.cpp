#include "app/frame/shortcut_list.h"

#include <algorithm>

#include <wx/menu.h>

#include "app/frame/frame_commands.h"
#include "app/frame/menu_text.h"

namespace
{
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
        if (std::none_of(out.begin(), out.end(), [&](const SShortcutCommand& c) { return c.command == command; }))
            out.push_back({command, text.label + "\t" + text.accelerator});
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
