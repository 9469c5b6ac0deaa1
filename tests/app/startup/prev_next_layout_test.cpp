#include <gtest/gtest.h>

#include "app/prev_next_layout.h"

TEST(PrevNextLayout, TextsNameTheNeighbouringPageOnlyWhenGiven)
{
    EXPECT_EQ(prevnext::ButtonText(false, ""), "< Föregående\nVisa föregående sida");
    EXPECT_EQ(prevnext::ButtonText(true, ""), "Nästa >\nVisa nästa sida (F4)");
    EXPECT_EQ(prevnext::ButtonText(false, "Grunddata"), "< Föregående\nVisa föregående sida (Grunddata)");
    EXPECT_EQ(prevnext::ButtonText(true, "Noter"), "Nästa >\nVisa nästa sida (F4) (Noter)");

    std::string caption, tooltip;
    prevnext::SplitButtonText(prevnext::ButtonText(true, "Noter"), caption, tooltip);
    EXPECT_EQ(caption, "Nästa >");
    EXPECT_EQ(tooltip, "Visa nästa sida (F4) (Noter)");
}

TEST(PrevNextLayout, ButtonsGoBelowTheHeaderAtItsRightEdge)
{
    struct Case
    {
        prevnext::SRect header;
        int previousLeft, nextLeft, top;
    };
    const Case cases[] = {
        {{0, 0, 700, 30}, 524, 614, 33},
        {{0, 0, 0, 10}, -89, 1, 13},    // no adjustment at right edge 0
        {{0, 0, -20, 10}, -109, -19, 13},
    };
    for (const Case& c : cases)
    {
        prevnext::SRect previous{100, 0, 180, 20}, next{100, 0, 180, 20};
        prevnext::PlaceButtons(c.header, previous, next);
        EXPECT_EQ(previous.left, c.previousLeft) << c.header.right;
        EXPECT_EQ(previous.right - previous.left, 80);
        EXPECT_EQ(next.left, c.nextLeft) << c.header.right;
        EXPECT_EQ(previous.top, c.top);
        EXPECT_EQ(next.top, c.top);
        EXPECT_EQ(next.bottom - next.top, 20);
    }
}
