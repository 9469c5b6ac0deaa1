#pragma once

#include <string>
#include <vector>

// The header band of a work page: the page dialog sits below a band of
// kHeaderBandHeight pixels and above a footer band.
constexpr int kHeaderBandHeight = 30;
constexpr int kHeaderTopMargin = 3;
constexpr int kDefaultFooterHeight = 40;

struct SPlaceRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const SPlaceRect&) const = default;
};

// Where the page dialog goes in a view's client area; empty when the view
// is at most 20 pixels wide or under 126 pixels high.
SPlaceRect GetDialogPlacement(int clientWidth, int clientHeight, int footerHeight);

// One header button; sizes and gap in 96-dpi pixels. The table ends with id -1.
struct SHeaderButtonLayout
{
    int id = -1;
    std::string text;
    int width = 0;
    int height = 0;
    int gap = 0;
    bool noFlat = false;
};

// value * dpi / 96, rounded as the usual integer MulDiv does.
int ScaleFrom96(int value, int dpi);

// The buttons' places, left to right from x 20; a hidden button keeps its
// table place but takes no room (its rectangle is empty). `y` is every
// button's top.
std::vector<SPlaceRect> LayoutHeaderButtons(const std::vector<SHeaderButtonLayout>& table,
                                            const std::vector<bool>& visible, int y, int dpiX, int dpiY);

// The title of the header: the view's title, a blank and the page's header
// text, or the header text alone.
std::string ComposeHeaderTitle(const std::string& viewTitle, const std::string& headerText, bool dialogTextOnly);
