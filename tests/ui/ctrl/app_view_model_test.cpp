/*
 * Checks the header's layout arithmetic and its default colours with plain numbers, without
 * opening a window.
 */
#include "ui/ctrl/app_view_model.h"

#include <gtest/gtest.h>

TEST(AppViewModelTest, GradientLinesUpWithTheMainWindow)
{
    SGradientSpans spans = LayoutHeaderGradient(0, 1000, 1000, 2.0);
    EXPECT_EQ(0, spans.x0);
    EXPECT_EQ(420, spans.middle);
    EXPECT_EQ(840, spans.x1);

    // A band narrower than the main window starts its colours further left.
    spans = LayoutHeaderGradient(200, 1000, 1000, 2.0);
    EXPECT_EQ(0, spans.x0);
    EXPECT_EQ(420, spans.middle);
    EXPECT_EQ(840, spans.x1);

    // The expected figures fit an end at 84% of the width divided by the split: 840 / 4.0 = 210,
    // while split 0 gives the same 420 as split 2.0.
    spans = LayoutHeaderGradient(0, 1000, 0, 4.0); // no main window
    EXPECT_EQ(210, spans.middle);
    spans = LayoutHeaderGradient(0, 1000, 0, 0.0); // an unset split does not divide by zero
    EXPECT_EQ(420, spans.middle);
}

TEST(AppViewModelTest, TitleBoxGrowsWithLongTitles)
{
    EXPECT_EQ(160, TitleBoxWidth(100));
    // The edge of the minimum width: 152 + 8 is just 160, and 153 is the first to widen the box.
    EXPECT_EQ(160, TitleBoxWidth(152));
    EXPECT_EQ(161, TitleBoxWidth(153));
    EXPECT_EQ(208, TitleBoxWidth(200));
}

TEST(AppViewModelTest, DefaultGradientAndSearchLabel)
{
    EXPECT_FALSE(SHeaderGradient().IsSet());
    SetDefaultHeaderGradient();
    EXPECT_TRUE(HeaderGradient().IsSet());
    EXPECT_EQ(162u | (176u << 8) | (189u << 16), HeaderGradient().start);
    EXPECT_EQ((SRect{10, 22, 295, 40}), SearchLabelRect(SRect{10, 5, 500, 40}, SRect{300, 20, 400, 40}));
}
