/*
 * Checks how a button's text is split into style flags, picture name and label, and where picture
 * and label are then placed. The placement works on plain numbers, so no window is needed.
 */
#include "ui/frame/bitmap_button_desc.h"

#include <gtest/gtest.h>

TEST(BitmapButtonDesc, ReadsStyleLayoutPictureAndLabel)
{
    struct Case
    {
        const char* text;
        SBitmapButtonDesc expected;
    };
    // A lower-case first letter sets the second flag, L the third, and C in either case the
    // fourth. Without a colon the label is empty.
    const Case cases[] = {
        {"S LC PAGE_OK:&Ok", {true, false, true, true, "PAGE_OK", "&Ok"}},
        {"s LX PAGE_OK:Spara", {true, true, true, false, "PAGE_OK", "Spara"}},
        {"B  c PAGE_HELP:Hjälp", {false, false, false, true, "PAGE_HELP", "Hjälp"}},
        {"b TX PAGE_CANCEL", {false, true, false, false, "PAGE_CANCEL", ""}},
    };
    for (const Case& c : cases)
    {
        const auto desc = ParseBitmapButtonText(c.text);
        ASSERT_TRUE(desc) << c.text;
        EXPECT_EQ(*desc, c.expected) << c.text;
    }
    // Refused are a missing picture name, a missing style part and an overlong name.
    EXPECT_FALSE(ParseBitmapButtonText("S LC "));
    EXPECT_FALSE(ParseBitmapButtonText("Spara"));
    EXPECT_FALSE(ParseBitmapButtonText("S LC " + std::string(100, 'x')));
}

TEST(BitmapButtonDesc, StripsMnemonics)
{
    EXPECT_EQ(StripMnemonic("&Spara"), "Spara");
    EXPECT_EQ(StripMnemonic("A && B"), "A & B");
}

TEST(BitmapButtonDesc, PlacesPictureBesideOrAboveTheLabel)
{
    SBitmapButtonDesc left{true, false, true, false, "P", "Ok"};
    // Button 100 x 30, picture 16 x 16, label 20 x 12, blank 4: gap 8.
    SBitmapButtonPlace place = PlaceBitmapButton(left, 100, 30, 16, 16, 20, 12, 4);
    EXPECT_EQ(place.pictureX, 12);
    EXPECT_EQ(place.pictureY, 7);
    EXPECT_EQ(place.labelX, 12 + 16 + 8);
    EXPECT_EQ(place.labelY, 9);

    // The small form centres the content and halves the gap when it does not fit.
    left.smallForm = true;
    // 16 + 8 + 20 = 44 does not fit in 40, so the gap becomes 4.
    place = PlaceBitmapButton(left, 40, 30, 16, 16, 20, 12, 4);
    EXPECT_EQ(place.labelX - place.pictureX, 16 + 4);

    SBitmapButtonDesc above{false, false, false, true, "P", "Ok"};
    // Each part is centred on its own: (60 - 16) / 2 = 22 and (60 - 20) / 2 = 20.
    place = PlaceBitmapButton(above, 60, 40, 16, 16, 20, 12, 4);
    EXPECT_EQ(place.pictureX, 22);
    EXPECT_EQ(place.pictureY, 5); // (40 - (16 + 2 + 12)) / 2
    EXPECT_EQ(place.labelY, 23);
    EXPECT_EQ(place.labelX, 20);
}
