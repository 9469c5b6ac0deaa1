/*
 * Runs PlacePicture over a table of sizes, areas and alignments and compares the rectangles, then
 * converts 2540 HIMETRIC units, which are one inch, to device units.
 */
#include "ui/grid/picture_layout.h"

#include <gtest/gtest.h>

TEST(PictureLayout, FitsWithoutEnlargingAndAligns)
{
    struct Case
    {
        int w, h;
        CPictureRect area;
        unsigned alignment;
        CPictureRect expected;
    } cases[] = {
        {50, 40, {0, 0, 200, 200}, 5, {75, 80, 50, 40}},     // smaller: natural size, centred
        {400, 300, {0, 0, 200, 200}, 5, {0, 25, 200, 150}},  // 4:3 in a square
        {400, 300, {10, 10, 200, 200}, 6, {10, 35, 200, 150}}, // right, centred vertically
        {100, 50, {0, 0, 400, 100}, 10, {300, 50, 100, 50}}, // right and bottom
        {100, 50, {0, 0, 400, 100}, 0, {0, 0, 100, 50}},
        {0, 50, {0, 0, 400, 100}, 5, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        // The alignments in the table combine bits: 1 centres across, 2 puts right, 4 centres
        // down, 8 puts at the bottom. So 400 by 300 is halved to 200 by 150, and alignment 5
        // leaves (200 - 150) / 2 = 25 above it.
        const CPictureRect r = PlacePicture(c.w, c.h, c.area, c.alignment);
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h << " align " << c.alignment;
        EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h << " align " << c.alignment;
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
    EXPECT_EQ(HimetricToDevice(2540, 96), 96);
    EXPECT_EQ(HimetricToDevice(2540, 1440), 1440);
}
