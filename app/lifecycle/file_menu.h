#pragma once

#include <vector>

// The order of the main frame's "Arkiv" menu: the common desktop order
// (new, open, save; import and export; sending; printing; backup; downloads;
// deleting; settings; exit), with the long import and export lists and the
// delete commands in sub-menus. Only ids here: the texts come from the
// command table and from the items the frame makes itself.
namespace filemenu
{
inline constexpr int kCmdSave = 57603;

struct SEntry
{
    int command = 0;                 // 0: a separator
    const char* subMenu = nullptr;   // the sub-menu it stands in; null: the menu itself
};

// Consecutive entries with the same sub-menu form that sub-menu.
const std::vector<SEntry>& Layout();

// The sub-menu a command stands in, null when it stands in the menu itself
// or is not in the menu.
const char* SubMenuOf(int command);
} // namespace filemenu
