/*
 * Checks which settings FrameCloseSettings returns for a set of close facts, and in which order.
 * One SFrameCloseFacts object is changed from step to step, so each expectation builds on the
 * flags set before it.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/frame_settings.h"

namespace
{
// Keeps the order and any duplicates, so comparing the keys also fails on settings written in
// another order.
std::vector<std::string> Keys(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::vector<std::string> keys;
    for (const auto& value : values)
        keys.push_back(value.first);
    return keys;
}
} // namespace

TEST(FrameSettings, WhatTheCloseWrites)
{
    SFrameCloseFacts facts;
    facts.maximised = true;
    facts.autoSaveMinutes = 10;
    facts.signature = "AB";
    facts.lastCompanyName = "Testab";
    facts.lastClosingName = "Bokslut 2025";
    facts.lastDiskPath = "/media/usb";
    // Client-manager mode never writes the names or the signature.
    EXPECT_EQ(Keys(FrameCloseSettings(facts)), (std::vector<std::string>{"StartMax", "AutoSave", "SenastDiskPath"}));
    facts.standAlone = true;
    const auto standAlone = FrameCloseSettings(facts);
    EXPECT_EQ(Keys(standAlone), (std::vector<std::string>{"StartMax", "AutoSave", "Signatur", "SenastOpenedBolag",
                                                          "SenastOpenedTamrell", "SenastDiskPath"}));
    EXPECT_EQ(standAlone[0].second, "1");
    EXPECT_EQ(standAlone[1].second, "10");
    EXPECT_EQ(standAlone[4].second, "Bokslut 2025");
    // standAlone is still true here, so three settings instead of six show that automation
    // outweighs it.
    facts.automation = true;
    EXPECT_EQ(Keys(FrameCloseSettings(facts)).size(), 3u);
}
