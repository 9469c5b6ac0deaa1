/*
 * Pins the conversions between twips, pixels, points and metric units, with 1440 twips to the inch
 * and ties rounded away from zero.
 */
#include "ui/dialog/drawing_units.h"

#include <gtest/gtest.h>

#include "util/value/app_support.h"

namespace
{
TEST(DrawingUnits, RoundHalfAwayFromZero)
{
    EXPECT_EQ(TwipsToPixels(1440, 96), 96);
    // -721 * 96 / 1440 is -48.07, hence -48.
    EXPECT_EQ(TwipsToPixels(-721, 96), -48);
    EXPECT_EQ(TwipsToPixels(15, 96), 1);
    EXPECT_EQ(TwipsToPixels(-15, 96), -1);
    EXPECT_EQ(TenthsMmToTwips(254), 1440);
    // A resolution of 0 answers 0 instead of dividing by it.
    EXPECT_EQ(PixelsToTwips(5, 0), 0);
    EXPECT_EQ(PixelsToPoints(96, 96), 72);
    EXPECT_EQ(PointsToTwips(12), 240);
    EXPECT_EQ(TwipsToPoints(30), 2);
    EXPECT_EQ(TwipsToPoints(-30), -2);
    EXPECT_EQ(HundredthsInchToTenthsMm(100), 254);
    EXPECT_EQ(TenthsMmToPixels(254, 300), 300);
    EXPECT_EQ(MulDivRound(7, 1, 2), 4);
    EXPECT_EQ(MulDivRound(-7, 1, 2), -4);
}

TEST(DrawingUnits, ScalesDesignSizesToTheScreen)
{
    const int old = CAppSupport::s_logPixelsX;
    // The setting is static, so it is put back afterwards; 100 * 120 / 96 gives 125.
    CAppSupport::s_logPixelsX = 120;
    EXPECT_EQ(ScaleDpiX(100), 125);
    CAppSupport::s_logPixelsX = old;
    EXPECT_EQ(ScaleDpiY(100), 100);
}
} // namespace
