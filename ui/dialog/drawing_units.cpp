/*
 * Converts between layout and print units by multiplying with the target's units per inch and
 * dividing by the source's. MulDivRound does the rounding for all of them except PointsToTwips,
 * which is an exact multiplication.
 */
#include "ui/dialog/drawing_units.h"

#include <cstdint>

#include "util/value/app_support.h"

int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return 0;
    // Widened before multiplying: 2,000,000 twips times 1440 is 2.88 billion, more than an int
    // holds.
    std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    // Integer division cuts toward zero, so half the divisor is added to the magnitude and the
    // sign is put back afterwards. For -30 / 20 this gives (30 + 10) / 20 = 2, so -2.
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -quotient : quotient);
}

// An inch is 1440 twips, so 720 twips at 96 dpi give 48 pixels.
int TwipsToPixels(int twips, int dpi) { return MulDivRound(twips, dpi, 1440); }
int PixelsToTwips(int pixels, int dpi) { return dpi == 0 ? 0 : MulDivRound(pixels, 1440, dpi); }
int TwipsToPoints(int twips) { return MulDivRound(twips, 1, 20); }
int PointsToTwips(int points) { return points * 20; }
int TwipsToHundredthsInch(int twips) { return MulDivRound(twips, 100, 1440); }
int HundredthsInchToTwips(int value) { return MulDivRound(value, 1440, 100); }
int TwipsToTenthsMm(int twips) { return MulDivRound(twips, 254, 1440); }
int TenthsMmToTwips(int value) { return MulDivRound(value, 1440, 254); }
int PixelsToPoints(int pixels, int dpi) { return dpi == 0 ? 0 : MulDivRound(pixels, 72, dpi); }
int PixelsToHundredthsInch(int pixels, int dpi) { return dpi == 0 ? 0 : MulDivRound(pixels, 100, dpi); }
int PixelsToTenthsMm(int pixels, int dpi) { return dpi == 0 ? 0 : MulDivRound(pixels, 254, dpi); }
int PointsToPixels(int points, int dpi) { return MulDivRound(points, dpi, 72); }
int HundredthsInchToPixels(int value, int dpi) { return MulDivRound(value, dpi, 100); }
int TenthsMmToPixels(int value, int dpi) { return MulDivRound(value, dpi, 254); }
int PointsToHundredthsInch(int points) { return MulDivRound(points, 100, 72); }
int PointsToTenthsMm(int points) { return MulDivRound(points, 254, 72); }
int HundredthsInchToPoints(int value) { return MulDivRound(value, 72, 100); }
int TenthsMmToPoints(int value) { return MulDivRound(value, 72, 254); }
int HundredthsInchToTenthsMm(int value) { return MulDivRound(value, 254, 100); }
int TenthsMmToHundredthsInch(int value) { return MulDivRound(value, 100, 254); }

int ScaleDpiX(int n)
{
    // At 120 dpi a design size of 10 becomes 12.5 and rounds to 13.
    return MulDivRound(n, CAppSupport::s_logPixelsX, 96);
}

int ScaleDpiY(int n)
{
    return MulDivRound(n, CAppSupport::s_logPixelsY, 96);
}
