#pragma once

#include <optional>
#include <string>

// Where the appendix windows open: the place and size the user last gave
// one, kept in the settings file as "x,y,width,height", fitted into the
// visible display area when it is read back (another screen, a smaller
// resolution).
struct SBlockWindowPlace
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SBlockWindowPlace&) const = default;
};

// The least size kept; a smaller one is not worth remembering.
inline constexpr int kBlockWindowMinWidth = 300;
inline constexpr int kBlockWindowMinHeight = 200;

// Null for a text that is not four whole numbers, or a size below the least.
std::optional<SBlockWindowPlace> ParseBlockWindowPlace(const std::string& text);
std::string FormatBlockWindowPlace(const SBlockWindowPlace& place);
// Cut to the area's size and moved inside it.
SBlockWindowPlace FitBlockWindowPlace(SBlockWindowPlace place, const SBlockWindowPlace& area);

// The settings file's remembered place (none yet: null).
std::optional<SBlockWindowPlace> LoadBlockWindowPlace();
void SaveBlockWindowPlace(const SBlockWindowPlace& place);
