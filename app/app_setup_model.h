#pragma once

#include <string>
#include <vector>

// The choices of the program settings dialog, apart from the window.
namespace appsetup
{
constexpr int kMaxMargin = 80; // millimetres
constexpr int kDefaultAutoSave = 10;

struct SAutoSaveItem
{
    std::string text;
    int minutes = 0;
};

// "Stäng av" (0), then every 5, 10 and 15 minutes, and the current interval
// when it is another one. A negative interval counts as 0.
std::vector<SAutoSaveItem> AutoSaveItems(int interval);
// The item showing the interval; -1 when none does.
int FindAutoSaveItem(const std::vector<SAutoSaveItem>& items, int interval);
// The interval of the chosen item; the default when nothing is chosen.
int ChosenAutoSave(const std::vector<SAutoSaveItem>& items, int selected);

// A margin above the limit becomes the limit; lower values pass.
int ClampMargin(int millimetres);
} // namespace appsetup
