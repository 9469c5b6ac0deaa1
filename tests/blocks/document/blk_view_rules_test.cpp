// The block view's arithmetic: zoom modes, client and layout coordinates,
// fonts of cell buttons, check-box sizes, help ids and wrapped thumb positions.

#include <gtest/gtest.h>

#include "blocks/document/blk_view_rules.h"

namespace
{
TEST(BlkViewRules, ZoomModes)
{
    // Page width: 900 pixels over a page of 750.
    EXPECT_EQ(BlkZoomForMode(kBlkZoomPageWidth, 100, 900, 500, 750, 96), 120);
    // A4 at 96 pixels per inch is 793 x 1122 pixels: the height decides.
    EXPECT_EQ(BlkZoomForMode(kBlkZoomWholePage, 100, 800, 600, 750, 96), 53);
    EXPECT_EQ(BlkZoomForMode(kBlkZoomWholePage, 100, 400, 2000, 750, 96), 50);
    EXPECT_EQ(BlkZoomForMode(kBlkZoomFixed, 75, 900, 500, 750, 96), 75);
    // No client yet (a minimised window): the zoom stays.
    EXPECT_EQ(BlkZoomForMode(kBlkZoomPageWidth, 100, 0, 0, 750, 96), 100);
}

TEST(BlkViewRules, ClientAndLayoutCoordinates)
{
    EXPECT_EQ(BlkClientToLayout(50, 100, 150), 100);
    EXPECT_EQ(BlkLayoutToClient(100, 100, 150), 50);
    EXPECT_EQ(BlkClientToLayout(30, 0, 100), 30);
    EXPECT_EQ(BlkLayoutToClient(200, 20, 50), 80);
}

TEST(BlkViewRules, ButtonFonts)
{
    struct Case
    {
        int font, zoom, screen, expected;
    };
    const Case cases[] = {
        {13, 100, 640, 6},  {19, 150, 640, 6},  {4, 150, 640, 4},  // narrow screens
        {13, 80, 1024, 4},  {18, 80, 1024, 6},  {19, 80, 1024, 0}, {4, 80, 1024, 4},
        {4, 150, 1024, 5},  {13, 150, 1024, 19}, {18, 150, 1024, 22}, {19, 150, 1024, 3},
        {13, 100, 1024, 13}, {18, 100, 1024, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlkButtonFont(c.font, c.zoom, c.screen), c.expected)
            << c.font << " at " << c.zoom << " % on " << c.screen;
}

TEST(BlkViewRules, CheckBoxesHelpIdsAndWrappedThumbs)
{
    EXPECT_EQ(BlkCheckBoxWidth(96), 14);
    EXPECT_EQ(BlkCheckBoxHeight(96), 15);
    // One 16-bit wrap is 65536, not 65538.
    EXPECT_EQ(BlkUnwrapThumbPosition(-1), 65535);
    EXPECT_EQ(BlkUnwrapThumbPosition(-65536), 0);
    EXPECT_EQ(BlkUnwrapThumbPosition(1200), 1200);
}
} // namespace
