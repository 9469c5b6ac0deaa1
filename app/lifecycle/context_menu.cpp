/*
 * Builds the item list of a pop-up menu from the kind of page it belongs to, and scales one bar
 * width to the screen. Items starts a list with the print item, lets the case of the kind append
 * its own commands through the small helpers, and returns the finished list by value. Nothing is
 * kept between calls, so the texts are looked up anew for each menu.
 */
#include "app/lifecycle/context_menu.h"

#include "util/value/res_string.h"

namespace contextmenu
{
namespace
{
constexpr int kTextList = 59724;
constexpr int kTextNew = 59725;
constexpr int kTextChange = 59726;
constexpr int kTextDelete = 59727;
constexpr int kTextFirst = 59728;
constexpr int kTextPrevious = 59729;
constexpr int kTextNext = 59730;
constexpr int kTextLast = 59731;

SContextMenuItem Item(int command, int textId)
{
    return {command, LoadResString(textId), false};
}
SContextMenuItem Separator()
{
    // The defaults of the item make the separator: command 0, no text, not greyed.
    return {};
}
// The caller gives only the first command of four that must follow each other as first, previous,
// next, last: 40806 gives 40806 to 40809, and 64129 gives 64129 to 64132.
void AddRecordMoves(std::vector<SContextMenuItem>& items, int first)
{
    items.push_back(Item(first, kTextFirst));
    items.push_back(Item(first + 1, kTextPrevious));
    items.push_back(Item(first + 2, kTextNext));
    items.push_back(Item(first + 3, kTextLast));
}
// New, change, delete, then the moves: kind 950.
void AddRecordPage(std::vector<SContextMenuItem>& items)
{
    items.push_back(Item(40800, kTextNew));
    items.push_back(Item(40801, kTextChange));
    items.push_back(Item(40803, kTextDelete));
    items.push_back(Separator());
    AddRecordMoves(items, 40806);
}
} // namespace

std::vector<SContextMenuItem> Items(int kind, bool splitAppendixWindow)
{
    // Print goes in before the switch, so a kind that wants no menu has to return an empty list
    // itself instead of breaking out.
    std::vector<SContextMenuItem> items = {{33056, "Skriv &ut ...\tCtrl+P", false}};
    switch (kind)
    {
    case 5:
        items.push_back({45001, "Välj &konto ...\tCtrl+K", false});
        items.push_back(Separator());
        items.push_back(Item(32802, kTextList));
        items.push_back(Separator());
        AddRecordPage(items);
        break;
    case 6: AddRecordMoves(items, 40806); break;
    case 10:
        items.push_back({32883, "Åtgärder\tCtrl+Å", false});
        items.push_back(Separator());
        AddRecordPage(items);
        break;
    case 19: return {};
    case 133:
        // Index 0 is the print item put in above; it stays visible but greyed for this kind.
        items[0].greyed = true;
        items.push_back(Item(64126, kTextNew));
        items.push_back(Item(64128, kTextDelete));
        items.push_back(Separator());
        AddRecordMoves(items, 64129);
        break;
    case 134: AddRecordMoves(items, 64129); break;
    case 141:
        items.push_back(Item(64126, kTextNew));
        items.push_back(Item(64127, kTextChange));
        items.push_back(Item(64128, kTextDelete));
        items.push_back(Separator());
        AddRecordMoves(items, 64129);
        break;
    case 700: break;
    case 950: AddRecordPage(items); break;
    default:
        if (!splitAppendixWindow)
            return {};
        items.push_back({32883, "Åtgärder ...\tCtrl+Å", false});
        items.push_back({45001, "Välj &konto ...\tCtrl+K", false});
        items.push_back(Separator());
        items.push_back(Item(40800, kTextNew));
        items.push_back(Separator());
        // Only the two middle commands of the run that starts at 40806, with the same numbers
        // AddRecordMoves would give them.
        items.push_back(Item(40807, kTextPrevious));
        items.push_back(Item(40808, kTextNext));
        break;
    }
    return items;
}

int NavigationBarWidth(int dotsPerInch)
{
    // Adding 48, half of 96, rounds the division to the nearest pixel: 105 dots per inch give
    // 23148 / 96 = 241, where plain division would give 240.
    return (220 * dotsPerInch + 48) / 96;
}
} // namespace contextmenu
