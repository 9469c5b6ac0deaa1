/*
 * Checks that a text is shortened by its measured width, counted in characters and not bytes.
 */
#include "ui/text/static_dots.h"

#include <gtest/gtest.h>

TEST(StaticDots, CutToTheWidthWithDots)
{
    auto width = [](std::string_view text) {
        int chars = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++chars;
        return chars * 5;
    };
    EXPECT_EQ(ShortenWithDots("/home/a", 35, width), "/home/a");
    // Ten characters fit: six of the path and the four of " ...".
    EXPECT_EQ(ShortenWithDots("/home/anna/bokslut", 50, width), "/home/ ...");
    EXPECT_EQ(ShortenWithDots("/hem/åäö", 35, width), "/he ...");
    EXPECT_EQ(ShortenWithDots("abc", 5, width), " ...");
}
