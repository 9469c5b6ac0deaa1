/*
 * Scales and aligns a picture within a rectangle, and converts HIMETRIC lengths to device units,
 * both with whole-number results.
 */
#include "ui/grid/picture_layout.h"

#include <algorithm>

CPictureRect PlacePicture(int pictureWidth, int pictureHeight, const CPictureRect& area, unsigned alignment)
{
    CPictureRect out;
    if (pictureWidth <= 0 || pictureHeight <= 0 || area.width <= 0 || area.height <= 0)
        return out;
    int w = pictureWidth, h = pictureHeight;
    if (w > area.width || h > area.height)
    {
        // The smaller ratio makes both sides fit: 400x200 in 100x100 gives 0.25, so 100x50, and
        // alignment 5 then moves it down by 25.
        const double scale = std::min(static_cast<double>(area.width) / w, static_cast<double>(area.height) / h);
        w = static_cast<int>(w * scale);
        h = static_cast<int>(h * scale);
    }
    out.width = w;
    out.height = h;
    out.x = area.x;
    if ((alignment & 3) == 1)
        out.x += (area.width - w) / 2;
    else if ((alignment & 3) == 2)
        out.x += area.width - w;
    out.y = area.y;
    if ((alignment & 12) == 4)
        out.y += (area.height - h) / 2;
    else if ((alignment & 12) == 8)
        out.y += area.height - h;
    return out;
}

int HimetricToDevice(int himetric, int perInch)
{
    const long long p = static_cast<long long>(himetric) * perInch;
    // Half the divisor, signed like p, rounds to the nearest unit: 1000 at 96 per inch gives 97270
    // / 2540 = 38.
    return static_cast<int>((p + (p >= 0 ? 1270 : -1270)) / 2540);
}
