#pragma once

#include <string>
#include <vector>

// The pop-up menus of the work pages by their menu kind.
struct SContextMenuItem
{
    int command = 0; // 0: a separator
    std::string text;
    bool greyed = false;
};

namespace contextmenu
{
// The items of a kind, the print item first; empty: no menu is shown.
// `splitAppendixWindow` tells whether the window of an unlisted kind is a
// split appendix window, which has a menu of its own.
std::vector<SContextMenuItem> Items(int kind, bool splitAppendixWindow);

// 220 pixels at 96 dots per inch, scaled to the screen by multiplying first.
int NavigationBarWidth(int dotsPerInch);
} // namespace contextmenu
