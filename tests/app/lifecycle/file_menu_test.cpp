#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/lifecycle/command_table.h"
#include "app/lifecycle/file_menu.h"

namespace
{
// The layout's commands, each with the sub-menu it stands in ("" for none).
std::multimap<int, std::string> Placed()
{
    std::multimap<int, std::string> placed;
    for (const filemenu::SEntry& entry : filemenu::Layout())
        if (entry.command != 0)
            placed.emplace(entry.command, entry.subMenu ? entry.subMenu : "");
    return placed;
}
} // namespace

// Every "Arkiv" command of the table, and the items the frame makes itself
// (delete closing and company, the settings, exit), stands in the menu once.
TEST(FileMenu, EveryCommandOfTheMenuHasOnePlace)
{
    const std::multimap<int, std::string> placed = Placed();
    for (const SFrameCommand& command : commands::GetFrameCommands())
    {
        if (command.menu == EFrameMenu::File)
        {
            EXPECT_EQ(placed.count(command.id), 1u) << command.id;
        }
    }
    for (int own : {33083, 33133, 33057, 40773})
    {
        EXPECT_EQ(placed.count(own), 1u) << own;
    }
}

// The desktop order: new, open and save first, exit last after the
// settings; the import and export commands and the deletes in sub-menus.
TEST(FileMenu, FollowsTheDesktopOrder)
{
    const std::vector<filemenu::SEntry>& layout = filemenu::Layout();
    ASSERT_GE(layout.size(), 4u);
    EXPECT_EQ(layout[0].command, 33062);
    EXPECT_EQ(layout[1].command, 33061);
    EXPECT_EQ(layout[2].command, filemenu::kCmdSave);
    EXPECT_EQ(layout.back().command, 40773);
    EXPECT_EQ(layout.back().subMenu, nullptr);

    const struct
    {
        int command;
        const char* subMenu; // null: the menu itself
    } cases[] = {
        {33040, "&Import"}, {33036, "&Import"}, {33042, "&Export"}, {33034, "&Export"}, {33083, "&Ta bort"},
        {33133, "&Ta bort"}, {33123, "&Ta bort"}, {33056, nullptr}, {33086, nullptr}, {33084, nullptr},
    };
    for (const auto& c : cases)
    {
        const char* subMenu = filemenu::SubMenuOf(c.command);
        EXPECT_EQ(subMenu ? std::string(subMenu) : std::string(), c.subMenu ? std::string(c.subMenu) : std::string())
            << c.command;
    }

    // The menu's adjustment puts the English text export right before the
    // template export, in that one's sub-menu.
    const auto english = std::find_if(layout.begin(), layout.end(), [](const auto& e) { return e.command == 33049; });
    ASSERT_NE(english, layout.end());
    ASSERT_NE(english + 1, layout.end());
    EXPECT_EQ((english + 1)->command, 33035);

    // Separators stand between items: never first, last or twice in a row.
    EXPECT_NE(layout.front().command, 0);
    for (size_t i = 1; i < layout.size(); ++i)
    {
        EXPECT_FALSE(layout[i].command == 0 && layout[i - 1].command == 0 && layout[i].subMenu == layout[i - 1].subMenu)
            << i;
    }
}

TEST(FileMenu, SaveAndPrintHaveTheirStandardKeys)
{
    const struct
    {
        int command;
        const char* key;
    } cases[] = {{filemenu::kCmdSave, "\tCtrl+S"}, {33056, "\tCtrl+Skift+P"}};
    for (const auto& c : cases)
    {
        const SFrameCommand* command = commands::FindFrameCommand(c.command);
        ASSERT_NE(command, nullptr) << c.command;
        EXPECT_NE(std::string(command->text).find(c.key), std::string::npos) << command->text;
    }
}
