/*
 * Checks which source a program colour comes from: the defaults, a stored scheme laid over them,
 * or the desktop colours. Apply() and Refresh() take the settings together with a reader for
 * stored values, here a stub that knows a single key. The last test installs the colours as
 * provider and renews the shared dialog colours from it.
 */
#include "app/tamrell_color.h"

#include <gtest/gtest.h>

#include <map>

#include "ui/dialog/lib_settings.h"

namespace
{
class FixedDisplay : public IPaletteDisplay
{
public:
    bool HasManyColors() const override { return true; }
    // Returns a grey made of the index itself, so a result of 5, 5, 5 tells that system colour 5
    // was asked for.
    PaletteColor GetSystemColor(int index) const override { return MakePaletteColor(index, index, index); }
};

PaletteSettingReader Scheme(int n, const std::string& key, const std::string& value)
{
    // Captures by copy, because the reader is called after the parameters of Scheme() are gone.
    return [=](const std::string& section, const std::string& k) -> std::optional<std::string> {
        if (section == "ColorScheme " + std::to_string(n) && k == key)
            return value;
        return std::nullopt;
    };
}
} // namespace

TEST(TamrellColor, StoredSchemeLiesOverTheDefaultsAtStart)
{
    FixedDisplay display;
    CTamrellColor colors(display);
    const PaletteSettingReader red = Scheme(3, "DlgBkColor", "255,0,0");

    SProgramColorSettings settings;
    settings.colorScheme = 3;
    colors.Apply(settings, red);
    EXPECT_EQ(colors.GetColor(LIBCOLOR_DIALOG_BK), RgbColor(255, 0, 0));
    // Another stored scheme number: its section is empty, the defaults stay.
    settings.colorScheme = 4;
    // The red from scheme 3 must not linger: each Apply() starts from the defaults again.
    colors.Apply(settings, red);
    EXPECT_EQ(colors.GetColor(LIBCOLOR_DIALOG_BK), RgbColor(217, 223, 228));

    settings.colorUsage = kColorUsageScheme;
    settings.colorScheme = 3;
    colors.Refresh(settings, red);
    EXPECT_EQ(colors.GetColor(LIBCOLOR_DIALOG_BK), RgbColor(255, 0, 0));

    // Desktop colours: the header ids follow the window colours.
    settings.colorUsage = kColorUsageWindows;
    colors.Refresh(settings, red);
    EXPECT_EQ(colors.GetColor(kColorIdClosingHeaderBk), RgbColor(5, 5, 5));
    EXPECT_EQ(colors.GetColor(kColorIdStartHeaderText), RgbColor(8, 8, 8));

    // Back to the defaults.
    settings.colorUsage = 0;
    colors.Refresh(settings, red);
    EXPECT_EQ(colors.GetColor(LIBCOLOR_DIALOG_BK), RgbColor(217, 223, 228));
}

TEST(TamrellColor, SharedDialogColoursComeFromTheInstalledProvider)
{
    FixedDisplay display;
    CTamrellColor colors(display);
    SProgramColorSettings settings;
    settings.colorUsage = kColorUsageScheme;
    settings.colorScheme = 1;
    // The scheme stores the text colour alone, so the background below must still be the default.
    colors.Apply(settings, Scheme(1, "DlgTextColor", "1,2,3"));

    const ColorRef savedBk = LibSettings::DialogDefaultBkColor;
    const ColorRef savedText = LibSettings::DialogDefaultTextColor;
    SetColorProvider(&colors);
    RenewSharedDialogColors();
    EXPECT_EQ(LibSettings::DialogDefaultBkColor, RgbColor(217, 223, 228));
    EXPECT_EQ(LibSettings::DialogDefaultTextColor, RgbColor(1, 2, 3));
    // The provider is a local object, so its pointer is withdrawn before it goes out of scope.
    SetColorProvider(nullptr);
    LibSettings::DialogDefaultBkColor = savedBk;
    LibSettings::DialogDefaultTextColor = savedText;
}
