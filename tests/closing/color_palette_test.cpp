/*
 * Checks how a palette gets its colours: defaults that depend on the display and the chosen look,
 * scheme values read from settings on top of them, and lookup by id and usage. The palette keeps
 * using the display it was built on, so a test can change the display's colour depth and call
 * SetDefaults or Refresh to see the effect. The display must therefore outlive the palette.
 */
#include "closing/color_palette.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
class CTestDisplay : public IPaletteDisplay
{
public:
    bool HasManyColors() const override { return manyColors; }
    // A grey built from the index lets an expected colour show which system colour was asked for:
    // index 15 gives (15, 15, 15).
    PaletteColor GetSystemColor(int index) const override { return MakePaletteColor(index, index, index); }
    // With few colours the low four bits of each channel are dropped, so 248 becomes 240 while 192
    // stays 192.
    PaletteColor GetNearestColor(PaletteColor color) const override { return manyColors ? color : color & 0xF0F0F0; }
    bool manyColors = true;
};

PaletteSettingReader Reader(const std::map<std::string, std::string>& values)
{
    // The map is captured by value, so the reader stays usable after the temporary map passed in
    // is gone.
    return [values](const std::string& section, const std::string& key) -> std::optional<std::string> {
        const auto it = values.find(section + "/" + key);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    };
}

TEST(ColorPaletteTest, SchemeValuesNeedThreeIntegers)
{
    CTestDisplay display;
    CTamrellPalette palette(display);
    // The defaults must be in place first, since a rejected or absent scheme value leaves the
    // default standing.
    palette.SetDefaults(false);
    palette.ApplyScheme(3, Reader({{"ColorScheme 3/DlgBkColor", "255,0,0"},
                                   {"ColorScheme 3/ViewBkColor", "255,0"},
                                   {"ColorScheme 3/ViewTextColor", "röd"},
                                   {"ColorScheme 2/DlgTextColor", "1,2,3"}}));
    EXPECT_EQ(palette.GetColor(kColorIdDialogBk, kColorUsageScheme), MakePaletteColor(255, 0, 0));
    EXPECT_EQ(palette.GetColor(kColorIdViewBk, kColorUsageScheme), MakePaletteColor(248, 249, 250));
    EXPECT_EQ(palette.GetColor(kColorIdViewText, kColorUsageScheme), MakePaletteColor(0, 0, 0));
    // The only dialog text value belongs to scheme 2, so applying scheme 3 leaves black, not (1,
    // 2, 3).
    EXPECT_EQ(palette.GetColor(kColorIdDialogText, kColorUsageScheme), MakePaletteColor(0, 0, 0));
}

TEST(ColorPaletteTest, DefaultsFollowTheDisplayAndTheLook)
{
    CTestDisplay display;
    CTamrellPalette palette(display);
    palette.SetDefaults(true);
    EXPECT_EQ(palette.GetSlot(kSlotClosingHeaderBk), MakePaletteColor(77, 101, 147));
    EXPECT_EQ(palette.GetSlot(kSlotClosingHeaderText), MakePaletteColor(255, 255, 255));
    display.manyColors = false;
    palette.SetDefaults(false);
    EXPECT_EQ(palette.GetSlot(kSlotDialogBk), display.GetSystemColor(15));
    EXPECT_EQ(palette.GetSlot(kSlotViewBk), MakePaletteColor(192, 192, 192) & 0xF0F0F0);

    // Usage 1 keeps the palette, usage 0 computes the defaults anew.
    display.manyColors = true;
    // A colour unlike the default black, so that keeping it and computing it anew give different
    // results.
    palette.SetSlot(kSlotViewText, MakePaletteColor(1, 2, 3));
    palette.Refresh(1, 0, false, nullptr);
    EXPECT_EQ(palette.GetSlot(kSlotViewText), MakePaletteColor(1, 2, 3));
    palette.Refresh(0, 0, false, nullptr);
    EXPECT_EQ(palette.GetSlot(kSlotViewText), MakePaletteColor(0, 0, 0));
}

TEST(ColorPaletteTest, IdsByUsage)
{
    CTestDisplay display;
    CTamrellPalette palette(display);
    palette.SetDefaults(false);
    // The display would answer (5, 5, 5) here, so white shows that the palette's own colour is
    // used, while id 16 below does reach the display.
    EXPECT_EQ(palette.GetColor(5, 0), MakePaletteColor(255, 255, 255));
    EXPECT_EQ(palette.GetColor(16, 0), display.GetSystemColor(16));
    EXPECT_EQ(palette.GetColor(10011, 0), MakePaletteColor(217, 223, 228));
    EXPECT_EQ(palette.GetColor(4711, 0), MakePaletteColor(255, 255, 224));
    // Windows colours: the header ids follow the window colours.
    EXPECT_EQ(palette.GetColor(10009, kColorUsageWindows), display.GetSystemColor(5));
    EXPECT_EQ(palette.GetColor(10012, kColorUsageWindows), display.GetSystemColor(8));
    EXPECT_EQ(palette.GetColor(1002, kColorUsageWindows), display.GetSystemColor(1002));

    palette.SetSlot(kSlotDialogBk, MakePaletteColor(192, 192, 192));
    // The third argument changes only the returned colour, 192 to 210; the slot keeps 192, as the
    // next call shows.
    EXPECT_EQ(palette.GetColor(1002, 0, true), MakePaletteColor(210, 210, 210));
    EXPECT_EQ(palette.GetColor(1002, 0, false), MakePaletteColor(192, 192, 192));
}
} // namespace
