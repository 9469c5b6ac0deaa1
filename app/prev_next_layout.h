#pragma once

#include <string>

// Texts and placement of the page-step buttons, apart from the windows.
namespace prevnext
{
struct SRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// "<caption>\n<tooltip>" of the "previous" (or "next") button: with the
// neighbouring page's name when there is one.
std::string ButtonText(bool next, const std::string& pageName);

// Splits a button text into its caption and its tooltip.
void SplitButtonText(const std::string& text, std::string& caption, std::string& tooltip);

// Where the two buttons go below a header rectangle, keeping their sizes.
void PlaceButtons(const SRect& header, SRect& previous, SRect& next);
} // namespace prevnext
