#include "app/app_setup_model.h"

#include <algorithm>

#include "util/value/res_string.h"

namespace
{
constexpr int kTextOff = 20550;
constexpr int kTextEvery = 20551;

std::string EveryText(int minutes)
{
    std::string text = LoadResString(kTextEvery);
    if (const size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(minutes));
    return text;
}
} // namespace

namespace appsetup
{
std::vector<SAutoSaveItem> AutoSaveItems(int interval)
{
    interval = std::max(interval, 0);
    std::vector<SAutoSaveItem> items{{LoadResString(kTextOff), 0}};
    for (int minutes : {5, 10, 15})
        items.push_back({EveryText(minutes), minutes});
    if (interval > 0 && interval != 5 && interval != 10 && interval != 15)
        items.push_back({EveryText(interval), interval});
    return items;
}

int FindAutoSaveItem(const std::vector<SAutoSaveItem>& items, int interval)
{
    interval = std::max(interval, 0);
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (items[i].minutes == interval)
            return static_cast<int>(i);
    }
    return -1;
}

int ChosenAutoSave(const std::vector<SAutoSaveItem>& items, int selected)
{
    if (selected < 0 || static_cast<size_t>(selected) >= items.size())
        return kDefaultAutoSave;
    return items[static_cast<size_t>(selected)].minutes;
}

int ClampMargin(int millimetres)
{
    return std::min(millimetres, kMaxMargin);
}
} // namespace appsetup
