#include "ui/frame/page_frame.h"

std::vector<SPageFrameLine> GetPageFrameLines(const STabRect& pageArea)
{
    if (pageArea.IsEmpty())
        return {};
    // The area grown by one pixel; the dark lines lie one pixel beyond it
    // on the right and at the bottom.
    const int left = pageArea.left - 1;
    const int top = pageArea.top - 1;
    const int right = pageArea.right;   // first column after the page
    const int bottom = pageArea.bottom; // first row below the page
    return {
        {SPageFrameLine::kHighlight, left, top, right + 1, top},
        {SPageFrameLine::kHighlight, left, top, left, bottom + 1},
        {SPageFrameLine::kShadow, left + 1, bottom, right, bottom},
        {SPageFrameLine::kShadow, right, top + 1, right, bottom},
        {SPageFrameLine::kText, left, bottom + 1, right + 2, bottom + 1},
        {SPageFrameLine::kText, right + 1, top, right + 1, bottom + 1},
    };
}
