#include "ui/ctrl/push_button_model.h"

#include <gtest/gtest.h>

namespace
{
const SRect kButton{0, 0, 100, 30};
}

TEST(PushButtonModelTest, ContentIsPlacedByTheLayoutCode)
{
    // Plain caption: the text centred.
    SButtonContentLayout l = LayoutButtonContent(ParseButtonCaption("&Spara"), kButton, {}, {40, 14}, 4);
    EXPECT_EQ((SRect{30, 8, 70, 22}), l.text);

    // "LC": bitmap, two blanks, text, centred as a group.
    l = LayoutButtonContent(ParseButtonCaption("b_LC_SAVE:&Spara"), kButton, {16, 16}, {40, 14}, 4);
    EXPECT_EQ(18, l.bitmapX); // (100 - (16 + 8 + 40)) / 2
    EXPECT_EQ(7, l.bitmapY);
    EXPECT_EQ(42, l.text.left);

    // "L" with another second character starts 3/2 of the gap from the left.
    l = LayoutButtonContent(ParseButtonCaption("b_Lx_SAVE:&Spara"), kButton, {16, 16}, {40, 14}, 4);
    EXPECT_EQ(12, l.bitmapX);
    EXPECT_EQ(36, l.text.left);

    // "lC": 2 pixels from the left, a 2-pixel gap.
    l = LayoutButtonContent(ParseButtonCaption("b_lC_PREV:F&örhandsgranska..."), kButton, {16, 16}, {60, 14}, 4);
    EXPECT_EQ(2, l.bitmapX);
    EXPECT_EQ(20, l.text.left);

    // Bitmap only, centred ("b_CC_DOWNARROW:").
    l = LayoutButtonContent(ParseButtonCaption("b_CC_DOWNARROW:"), kButton, {12, 12}, {0, 0}, 4);
    EXPECT_EQ(44, l.bitmapX);
    EXPECT_EQ(9, l.bitmapY);

    // Other codes: the bitmap above the text, both centred.
    l = LayoutButtonContent(ParseButtonCaption("b_TC_START:Start"), SRect{0, 0, 60, 60}, {20, 20}, {30, 14}, 4);
    EXPECT_EQ(20, l.bitmapX);
    EXPECT_EQ(12, l.bitmapY); // (60 - (20 + 2 + 14)) / 2
    EXPECT_EQ((SRect{15, 34, 45, 48}), l.text);
}

TEST(PushButtonModelTest, FrameLinesFollowTheButtonState)
{
    const auto plain = ButtonFrameLines(kButton, false, false, false);
    const auto hot = ButtonFrameLines(kButton, false, true, false);
    const auto pressed = ButtonFrameLines(kButton, false, false, true);
    const auto deflt = ButtonFrameLines(kButton, true, false, false);
    EXPECT_EQ(plain.size() + 3, hot.size()); // the inner shadow line only when hot
    EXPECT_EQ(hot.size(), pressed.size());
    // The outer top-left edge: shadow normally, dark for the default button.
    EXPECT_EQ(EButtonPen::Shadow, plain[2].pen);
    EXPECT_EQ(EButtonPen::Dark, deflt[2].pen);
    EXPECT_EQ((SButtonLine{EButtonPen::Face, 2, 27, 98, 27}), deflt[0]);
    // Pressed: the highlight goes to the bottom right.
    EXPECT_EQ(EButtonPen::Face, pressed[5].pen);
    EXPECT_EQ(EButtonPen::Light, pressed[12].pen);
    EXPECT_EQ(EButtonPen::Shadow, hot[12].pen);
}

TEST(PushButtonModelTest, NavigationKeysBecomeScrollCodes)
{
    int code = -1;
    EXPECT_TRUE(NavKeyToScrollCode(ENavKey::PageDown, code));
    EXPECT_EQ(3, code);
    EXPECT_TRUE(NavKeyToScrollCode(ENavKey::End, code));
    EXPECT_EQ(7, code);
    EXPECT_FALSE(NavKeyToScrollCode(ENavKey::Other, code));
}
