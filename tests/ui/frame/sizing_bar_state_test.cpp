/*
 * Covers the sizes that SSizingBarState picks for a screen, their way through an INI file and
 * back, and the caption split of CGradientDockArt. Save and Load must be given the same file, name
 * and bar number, since the name and number make up the section that holds the sizes.
 */
#include "ui/frame/sizing_bar_state.h"

#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ui/frame/gradient_dock_art.h"
#include "util/file/ini_file.h"

TEST(SizingBarState, NewBarWidthDependsOnTheScreen)
{
    EXPECT_EQ(SSizingBarState::ForScreen(800, 600).vert.cx, 175);
    EXPECT_EQ(SSizingBarState::ForScreen(1024, 600).vert.cx, 225);
    // One extra pixel of height is enough for the wider bar, even at a width of 800.
    EXPECT_EQ(SSizingBarState::ForScreen(800, 601).vert, (SBarSize{225, 200}));
    EXPECT_EQ(SSizingBarState::ForScreen(800, 600).horz, (SBarSize{200, 200}));
}

TEST(SizingBarState, RoundTripAndMinimumsOnLoad)
{
    const auto dir = std::filesystem::temp_directory_path() / ("sizing_bar_state_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string ini = (dir / "TAMRELL.INI").string();

    SSizingBarState saved = SSizingBarState::ForScreen(1280, 1024);
    saved.vert = {260, 480};
    saved.floating = {300, 400};
    ASSERT_TRUE(saved.Save(ini, "Tamrell", 123));
    EXPECT_EQ(GetIniInt("Tamrell-PSCBar-123", "sizeVertCX", 0, ini.c_str()), 260);

    SSizingBarState loaded = SSizingBarState::ForScreen(1280, 1024);
    loaded.Load(ini, "Tamrell", 123);
    EXPECT_EQ(loaded.vert, saved.vert);
    EXPECT_EQ(loaded.floating, saved.floating);

    // Below the minimum: the minimum; missing: the current size stays.
    ASSERT_TRUE(IniWriteInt("Tamrell-PSCBar-123", "sizeVertCX", 10, ini.c_str()));
    ASSERT_TRUE(IniWriteInt("Tamrell-PSCBar-123", "sizeFloatCY", 5, ini.c_str()));
    SSizingBarState clamped;
    clamped.Load(ini, "Tamrell", 123);
    EXPECT_EQ(clamped.vert.cx, SSizingBarState::kMinVert.cx);
    EXPECT_EQ(clamped.floating.cy, SSizingBarState::kMinFloat.cy);
    SSizingBarState other;
    other.Load(ini, "Tamrell", 124);
    // Bar 124 has no section, so Load leaves the sizes a new object starts with.
    EXPECT_EQ(other.vert, (SBarSize{200, 200}));
    std::filesystem::remove_all(dir);
}

TEST(SizingBarState, CaptionSplitPoint)
{
    // The result is the start plus the width divided by the last argument, with the fraction
    // dropped: 10 + 301 / 2 = 160.5 gives 160. A divisor of 0 takes the whole width, 5 + 100 =
    // 105, instead of dividing.
    EXPECT_EQ(CGradientDockArt::GetSplitPoint(10, 301, 2.0), 160);
    EXPECT_EQ(CGradientDockArt::GetSplitPoint(0, 100, 3.0), 33);
    EXPECT_EQ(CGradientDockArt::GetSplitPoint(5, 100, 0.0), 105);
}
