#include "ui/frame/header_layout.h"

#include <cstdint>

SPlaceRect GetDialogPlacement(int clientWidth, int clientHeight, int footerHeight)
{
    if (clientWidth <= 20 || clientHeight < 126)
        return {};
    return SPlaceRect{0, kHeaderBandHeight, clientWidth, clientHeight - kHeaderBandHeight - footerHeight};
}

int ScaleFrom96(int value, int dpi)
{
    const int64_t product = static_cast<int64_t>(value) * dpi;
    const int64_t half = product >= 0 ? 48 : -48;
    return static_cast<int>((product + half) / 96);
}

std::vector<SPlaceRect> LayoutHeaderButtons(const std::vector<SHeaderButtonLayout>& table,
                                            const std::vector<bool>& visible, int y, int dpiX, int dpiY)
{
    std::vector<SPlaceRect> places;
    int x = 20;
    for (size_t i = 0; i < table.size() && table[i].id != -1; ++i)
    {
        const bool shown = i >= visible.size() || visible[i];
        if (!shown)
        {
            places.push_back({});
            continue;
        }
        const SHeaderButtonLayout& button = table[i];
        SPlaceRect place{x, y, ScaleFrom96(button.width, dpiX), ScaleFrom96(button.height, dpiY)};
        places.push_back(place);
        x = place.x + place.width + button.gap;
    }
    return places;
}

std::string ComposeHeaderTitle(const std::string& viewTitle, const std::string& headerText, bool dialogTextOnly)
{
    if (dialogTextOnly)
        return headerText;
    if (viewTitle.empty())
        return headerText;
    // A page whose own heading repeats its title shows the title once.
    if (headerText.empty() || headerText == viewTitle)
        return viewTitle;
    return viewTitle + " " + headerText;
}
