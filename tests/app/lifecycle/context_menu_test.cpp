/*
 * Compares the menus that contextmenu::Items builds with a table of command numbers in order,
 * where 0 stands between groups of items. Texts and greying are checked apart, on two menus only.
 * The second test pins how the navigation bar width grows with the screen value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/lifecycle/context_menu.h"

namespace
{
// Reduces a menu to its command numbers, so a table row fails on a missing, extra or misplaced
// item but not on a changed text.
std::vector<int> Commands(const std::vector<SContextMenuItem>& items)
{
    std::vector<int> ids;
    for (const SContextMenuItem& item : items)
        ids.push_back(item.command);
    return ids;
}
} // namespace

TEST(ContextMenu, ItemsByKind)
{
    const struct
    {
        int kind;
        // Decides the menu for kind 42: with it there are items, without it none.
        bool split;
        std::vector<int> commands;
    } cases[] = {
        {5, false, {33056, 45001, 0, 32802, 0, 40800, 40801, 40803, 0, 40806, 40807, 40808, 40809}},
        {6, false, {33056, 40806, 40807, 40808, 40809}},
        {10, false, {33056, 32883, 0, 40800, 40801, 40803, 0, 40806, 40807, 40808, 40809}},
        {19, false, {}},
        {133, false, {33056, 64126, 64128, 0, 64129, 64130, 64131, 64132}},
        {134, false, {33056, 64129, 64130, 64131, 64132}},
        {141, false, {33056, 64126, 64127, 64128, 0, 64129, 64130, 64131, 64132}},
        {700, false, {33056}},
        {950, false, {33056, 40800, 40801, 40803, 0, 40806, 40807, 40808, 40809}},
        {42, true, {33056, 32883, 45001, 0, 40800, 0, 40807, 40808}},
        {42, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Commands(contextmenu::Items(c.kind, c.split)), c.commands) << c.kind;
    // Kind 133 greys its print item and has no change item.
    const auto items = contextmenu::Items(133, false);
    EXPECT_TRUE(items[0].greyed);
    EXPECT_EQ(items[1].text, "Ny\tCtrl+N");
    EXPECT_EQ(contextmenu::Items(5, false)[0].text, "Skriv &ut ...\tCtrl+P");
}

TEST(ContextMenu, NavigationBarWidthFollowsTheScreen)
{
    EXPECT_EQ(contextmenu::NavigationBarWidth(96), 220);
    // The width is proportional to the value: 220 * 144 / 96 = 330, and 120 gives 275.
    EXPECT_EQ(contextmenu::NavigationBarWidth(144), 330);
    EXPECT_EQ(contextmenu::NavigationBarWidth(120), 275);
}
