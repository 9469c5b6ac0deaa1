/*
 * Converts a window rectangle to the text "x,y,width,height" and back, and stores that text under
 * one key of the settings file. Loading parses the text strictly and yields either a complete
 * rectangle or nothing. Fitting is a separate step: a loaded place may still lie off every display
 * until the caller passes it through FitBlockWindowPlace.
 */
#include "blocks/view/block_window_place.h"

#include <algorithm>
#include <charconv>

#include "ui/frame/app_base_settings.h"
#include "util/file/ini_file.h"

namespace
{
constexpr const char* kPlaceKey = "BlockWindowPos";

// Moves `at` past the number and the blanks around it, but only on success. A minus sign is
// accepted, a plus sign and a number too large for int are not.
bool ReadNumber(const char*& at, const char* end, int& value)
{
    while (at < end && *at == ' ')
        ++at;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc())
        return false;
    at = next;
    while (at < end && *at == ' ')
        ++at;
    return true;
}
} // namespace

std::optional<SBlockWindowPlace> ParseBlockWindowPlace(const std::string& text)
{
    int values[4] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i)
    {
        if (!ReadNumber(at, end, values[i]))
            return std::nullopt;
        if (i < 3)
        {
            if (at == end || *at != ',')
                return std::nullopt;
            ++at;
        }
    }
    if (at != end || values[2] < kBlockWindowMinWidth || values[3] < kBlockWindowMinHeight)
        return std::nullopt;
    return SBlockWindowPlace{values[0], values[1], values[2], values[3]};
}

std::string FormatBlockWindowPlace(const SBlockWindowPlace& place)
{
    return std::to_string(place.x) + "," + std::to_string(place.y) + "," + std::to_string(place.width) + "," +
           std::to_string(place.height);
}

SBlockWindowPlace FitBlockWindowPlace(SBlockWindowPlace place, const SBlockWindowPlace& area)
{
    place.width = std::min(place.width, area.width);
    place.height = std::min(place.height, area.height);
    // The size is cut first, so the upper bound never falls below the lower one, which std::clamp
    // requires. In an area from 0 with width 1920, a window 600 wide at 1800 moves to 1320.
    place.x = std::clamp(place.x, area.x, area.x + area.width - place.width);
    place.y = std::clamp(place.y, area.y, area.y + area.height - place.height);
    return place;
}

std::optional<SBlockWindowPlace> LoadBlockWindowPlace()
{
    return ParseBlockWindowPlace(GetIniString(kAppIniSection, kPlaceKey, "", kAppIniFile));
}

void SaveBlockWindowPlace(const SBlockWindowPlace& place)
{
    IniWriteString(kAppIniSection, kPlaceKey, FormatBlockWindowPlace(place).c_str(), kAppIniFile);
}
