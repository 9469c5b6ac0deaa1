#pragma once

#include <string>

// A menu text as the program's menus carry it: a label, optionally a tab and
// the accelerator, optionally "|" and the name of the item's picture, as in
// "&Räknare...\tF8|MENU_CALC".
struct SMenuText
{
    std::string labelPart;   // before the first "|": what the menu shows
    std::string label;       // the label part before the first tab
    std::string accelerator; // between the first and the second tab
    std::string picture;     // between the first and the second "|"
    char32_t mnemonic = 0;   // the character after the first "&", 0 when none
};

SMenuText SplitMenuText(const std::string& text);

// The label part of a menu text as wxWidgets takes it: the program's menus
// name the shift key "Skift" in their shortcuts ("Ctrl+Skift+P"), while
// wxWidgets parses the key names in English, so that name becomes "Shift".
std::string WxMenuLabel(const std::string& text);
