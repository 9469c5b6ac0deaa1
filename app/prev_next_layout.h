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

// The room of a work page for its two page-step buttons (view coordinates).
struct SStepRoom
{
    int clientWidth = 0;
    int bandBottom = 0;    // the header band is [0, bandBottom)
    int footerTop = 0;     // the footer band is [footerTop, clientHeight)
    int clientHeight = 0;
    int controlsRight = 0; // where the header's own buttons and search box end
    int titleBoxLeft = 0;  // where the title box begins, its stripe included
    int buttonWidth = 0;
    int buttonHeight = 0;
};

// The header rectangle for PlaceButtons: in the header band right before the
// title box when the buttons fit there without touching the header's own
// controls, else at the right end of the footer band, so that the buttons
// never hide the page title or a header button.
SRect StepButtonsHeader(const SStepRoom& room);
} // namespace prevnext
