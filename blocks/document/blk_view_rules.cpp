/*
 * Scales window sizes, scroll positions and resolution into zoom percentages, layout points and
 * pixel sizes with stateless integer arithmetic, the zoom and coordinate functions going through
 * one shared helper.
 */
#include "blocks/document/blk_view_rules.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The product is formed in 64 bits, so int arguments cannot overflow it; the quotient is cut
// toward zero and a zero divisor gives 0.
int MulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        return 0;
    return static_cast<int>(a * b / c);
}
} // namespace

int BlkZoomForMode(int mode, int current, int clientWidth, int clientHeight, int pageWidth, int pixelsPerInch)
{
    switch (mode)
    {
    case kBlkZoomPageWidth:
        return pageWidth > 0 && clientWidth > 0 ? MulDiv(clientWidth, 100, pageWidth) : current;
    case kBlkZoomWholePage:
    {
        const int a4Width = MulDiv(2100, pixelsPerInch, 254);
        const int a4Height = MulDiv(2970, pixelsPerInch, 254);
        if (a4Width <= 0 || a4Height <= 0 || clientWidth <= 0 || clientHeight <= 0)
            return current;
        // The smaller percentage lets both sides of the page fit: at 96 pixels per inch A4 is 793
        // x 1122, so a 793 x 561 client gives min(100, 50) = 50.
        return std::min(MulDiv(clientWidth, 100, a4Width), MulDiv(clientHeight, 100, a4Height));
    }
    default: return current;
    }
}

int BlkClientToLayout(int client, int scroll, int zoom)
{
    return zoom > 0 ? MulDiv(client + scroll, 100, zoom) : client + scroll;
}

int BlkLayoutToClient(int layout, int scroll, int zoom)
{
    return MulDiv(layout, zoom, 100) - scroll;
}

int BlkButtonFont(int font, int zoom, int screenWidth)
{
    if (screenWidth < 800)
        return font == 13 || font == 19 ? 6 : font;
    if (zoom < 100)
    {
        switch (font)
        {
        case 13: return 4;
        case 18: return 6;
        case 19: return 0;
        default: return font;
        }
    }
    if (zoom > 100)
    {
        switch (font)
        {
        case 4: return 5;
        case 13: return 19;
        case 18: return 22;
        case 19: return 3;
        default: return font;
        }
    }
    return font;
}

int BlkUnwrapThumbPosition(int position)
{
    return position < 0 ? position + 65536 : position;
}

int BlkCheckBoxWidth(int pixelsPerInch)
{
    // Adding 127, half of 254, rounds to the nearest pixel: at 96 per inch 3775 / 254 gives 14.
    return (pixelsPerInch * 38 + 127) / 254;
}

int BlkCheckBoxHeight(int pixelsPerInch)
{
    return (pixelsPerInch * 39 + 127) / 254;
}
