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

TEST(PrevNextLayout, StepButtonsStandBeforeTheTitleBoxOrInTheFooterBand)
{
    // A 600 x 400 view with a 30-pixel band, a footer from 360, 80 x 20 buttons.
    struct Case
    {
        int controlsRight, titleBoxLeft, bandBottom;
        prevnext::SRect header;
    };
    const Case cases[] = {
        {200, 400, 30, {0, 0, 400, 2}},   // room: the "next" button ends 6 before the box
        {122, 304, 30, {0, 0, 304, 2}},   // just room: 6 pixels left between the controls and "previous"
        {123, 304, 30, {0, 0, 600, 367}}, // one pixel short: to the footer band's right end
        {0, 150, 30, {0, 0, 600, 367}},   // a box too far left for the buttons
        {0, 400, 18, {0, 0, 600, 367}},   // a band lower than the buttons
    };
    for (const Case& c : cases)
    {
        prevnext::SStepRoom room;
        room.clientWidth = 600;
        room.clientHeight = 400;
        room.bandBottom = c.bandBottom;
        room.footerTop = 360;
        room.controlsRight = c.controlsRight;
        room.titleBoxLeft = c.titleBoxLeft;
        room.buttonWidth = 80;
        room.buttonHeight = 20;
        const prevnext::SRect header = prevnext::StepButtonsHeader(room);
        EXPECT_EQ(header.right, c.header.right) << c.controlsRight << " " << c.titleBoxLeft;
        EXPECT_EQ(header.bottom, c.header.bottom) << c.controlsRight << " " << c.titleBoxLeft;
    }
}
