/*
 * Computes button texts and positions as plain numbers, without touching a window.
 * StepButtonsHeader picks a rectangle whose right and bottom edges are meant for PlaceButtons, so
 * the offsets used in the two must stay in step.
 */
#include "app/prev_next_layout.h"

#include "util/value/res_string.h"

namespace
{
constexpr int kTextPrevious = 20540;
constexpr int kTextPreviousNamed = 20541;
constexpr int kTextNext = 20542;
constexpr int kTextNextNamed = 20543;

// PlaceButtons ends the "next" button 6 pixels before the header's right
// edge and starts it 90 pixels after the "previous" button.
constexpr int kNextRightInset = 6;
constexpr int kPreviousToNext = 90;
// Room kept between the buttons and the header's own controls.
constexpr int kControlsGap = 6;

void MoveRightEdge(prevnext::SRect& rect, int right, int top)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    rect.right = right;
    rect.left = right - width;
    rect.top = top;
    rect.bottom = top + height;
}
} // namespace

namespace prevnext
{
std::string ButtonText(bool next, const std::string& pageName)
{
    if (pageName.empty())
        return LoadResString(next ? kTextNext : kTextPrevious);
    std::string text = LoadResString(next ? kTextNextNamed : kTextPreviousNamed);
    if (const size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, pageName);
    return text;
}

void SplitButtonText(const std::string& text, std::string& caption, std::string& tooltip)
{
    // Without a line break the whole text becomes the caption and the tooltip is empty.
    const size_t lineBreak = text.find('\n');
    caption = text.substr(0, lineBreak);
    tooltip = lineBreak == std::string::npos ? std::string() : text.substr(lineBreak + 1);
}

void PlaceButtons(const SRect& header, SRect& previous, SRect& next)
{
    // With header.right 800 the right edges become 704 and 794, the latter 6 inside the header;
    // buttons 80 wide then start at 624 and 714.
    int right = header.right;
    if (right > 0)
        right -= 87;
    MoveRightEdge(previous, right - 9, header.bottom + 3);
    MoveRightEdge(next, right + 81, header.bottom + 3);
}

SRect StepButtonsHeader(const SStepRoom& room)
{
    // PlaceButtons puts the buttons' tops 3 below the rectangle's bottom.
    const auto centred = [&room](int top, int bottom) { return top + (bottom - top - room.buttonHeight) / 2 - 3; };
    // The left edge PlaceButtons would give: a title box at 400 and width 80 yield 400 - 6 - 90 -
    // 80 = 224.
    const int previousLeft = room.titleBoxLeft - kNextRightInset - kPreviousToNext - room.buttonWidth;
    const bool fitsInBand =
        room.buttonHeight <= room.bandBottom && previousLeft >= room.controlsRight + kControlsGap;
    if (fitsInBand)
        return {0, 0, room.titleBoxLeft, centred(0, room.bandBottom)};
    // Height 20 in a footer from 500 to 540 gives bottom 507, so PlaceButtons puts the tops at
    // 510.
    return {0, 0, room.clientWidth, centred(room.footerTop, room.clientHeight)};
}
} // namespace prevnext
