#pragma once

// The commands of the main window's menu bar, as a walk over every menu
// command collects them, and the commands such a walk does not run.

#include <string>
#include <vector>

#include <wx/menu.h>

#include "app/main_window.h"
#include "app/program_update_command.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/work_registry.h"

struct SMenuCommand
{
    int id;
    std::string text; // the menu's path: "Arkiv > Öppna ..."
};

// The items of `menu` and its sub-menus, each named by its path from `path`.
inline void CollectMenu(wxMenu* menu, const std::string& path, std::vector<SMenuCommand>& out)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        const std::string text = path + " > " + wxMenuItem::GetLabelText(item->GetItemLabel()).utf8_string();
        if (wxMenu* sub = item->GetSubMenu())
            CollectMenu(sub, text, out);
        else
        {
            // A command numbered below the window-id range keeps its number as its id.
            const int id = item->GetId();
            const bool own = id < 0x8000 && commands::FindFrameCommand(id) != nullptr;
            out.push_back({own ? id : CommandFromWxId(id), text});
        }
    }
}

// Commands a walk does not run, and why. Everything else that is enabled
// is run once.
struct SSkippedCommand
{
    int id;
    const char* why;
};
inline constexpr SSkippedCommand kSkippedMenuCommands[] = {
    {cmd::kExit, "ends the program"},
    {CMainFrame::kCmdDeleteClosing, "deletes a closing folder"},
    {CMainFrame::kCmdDeleteCompany, "deletes a company folder"},
    {33123, "deletes the annual report from the closing"},
    {33084, "sends the closing by mail"},
    {33039, "reads balances from a linked accounting program"},
    {33041, "writes vouchers to a linked accounting program"},
    {33153, "reads ledgers from a linked accounting program"},
    {33088, "starts an outside program"},
    {33066, "fetches rates over the internet"},
    {33096, "fetches templates over the internet"},
    {33095, "fetches the latest template over the internet"},
    {cmd::kUpdateViaInternet, "asks the update server; answers in a system message box"},
    {cmd::kUpdateFromCd, "answers in a system message box"},
    {kCmdUpdateProgramVersion, "starts the installer"},
    {cmd::kManual, "opens the handbook with the desktop's opener"},
    {cmd::kHomePage, "opens the browser"},
    {cmd::kSupport, "opens the browser"},
    {cmd::kVersionNews, "opens the browser"},
    {33055, "opens the browser"},
    {33161, "opens the browser"},
    {57670, "opens the browser (the shown page's help)"},
    {33159, "opens the browser"},
    {33160, "opens the browser"},
};

inline const char* SkipReason(int id)
{
    for (const SSkippedCommand& skipped : kSkippedMenuCommands)
        if (skipped.id == id)
            return skipped.why;
    return nullptr;
}
