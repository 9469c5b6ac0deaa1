/*
 * Checks the arithmetic of the page header: where the dialog goes, where the buttons go and what
 * the title says. The functions take sizes, tables and texts and return values, so the expected
 * numbers can be worked out by hand.
 */
#include "ui/frame/header_layout.h"

#include <gtest/gtest.h>

TEST(HeaderLayout, DialogPlacementBetweenHeaderAndFooter)
{
    // The height is 600 - 30 above - 40 below = 530. The lower limits apply to the whole area: a
    // height of 125 gives an empty rectangle although 55 would remain.
    EXPECT_EQ(GetDialogPlacement(800, 600, 40), (SPlaceRect{0, 30, 800, 530}));
    EXPECT_TRUE(GetDialogPlacement(20, 600, 40).IsEmpty());
    EXPECT_TRUE(GetDialogPlacement(800, 125, 40).IsEmpty());
    EXPECT_FALSE(GetDialogPlacement(21, 126, 40).IsEmpty());
}

TEST(HeaderLayout, ButtonsFollowEachOtherScaledAndSkipHiddenOnes)
{
    // The fifth value is the gap after a button: 20 + 60 + 4 = 84, then 84 + 80 + 6 = 170. The id
    // -1 ends the table, so button 4 gets no place.
    const std::vector<SHeaderButtonLayout> table = {
        {1, "Ny", 60, 20, 4, false},
        {2, "Ta bort", 80, 20, 6, false},
        {3, "Skriv ut", 50, 20, 0, true},
        {-1, "", 0, 0, 0, false},
        {4, "after the end", 50, 20, 0, false},
    };
    auto places = LayoutHeaderButtons(table, {}, 3, 96, 96);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], (SPlaceRect{20, 3, 60, 20}));
    EXPECT_EQ(places[1], (SPlaceRect{84, 3, 80, 20}));
    EXPECT_EQ(places[2], (SPlaceRect{170, 3, 50, 20}));

    // Sizes scale by axis, 60 * 144 / 96 = 90 and 20 * 120 / 96 = 25, but the start and the gaps
    // do not. A hidden button keeps its slot in the result, yet takes neither width nor gap.
    places = LayoutHeaderButtons(table, {true, false, true}, 3, 144, 120);
    EXPECT_EQ(places[0], (SPlaceRect{20, 3, 90, 25}));
    EXPECT_TRUE(places[1].IsEmpty());
    EXPECT_EQ(places[2].x, 20 + 90 + 4);
}

TEST(HeaderLayout, TitleText)
{
    EXPECT_EQ(ComposeHeaderTitle("Grunduppgifter", "Företaget", false), "Grunduppgifter Företaget");
    // The flag leaves only the second text; equal texts are shown once.
    EXPECT_EQ(ComposeHeaderTitle("Grunduppgifter", "Företaget", true), "Företaget");
    EXPECT_EQ(ComposeHeaderTitle("Grunduppgifter", "", false), "Grunduppgifter");
    EXPECT_EQ(ComposeHeaderTitle("Startsida", "Startsida", false), "Startsida");
    EXPECT_EQ(ComposeHeaderTitle("Kontoplan och saldon", "Kontoplan och saldon", false), "Kontoplan och saldon");
    EXPECT_EQ(ScaleFrom96(75, 120), 94); // 93.75 rounds up
}
