#pragma once

#include <string>

// The sizes a docked bar keeps between runs: its width when docked at a
// side, its height when docked at the top or bottom, and its floating size.
struct SBarSize
{
    int cx = 200;
    int cy = 200;
    bool operator==(const SBarSize&) const = default;
};

struct SSizingBarState
{
    SBarSize horz;
    SBarSize vert;
    SBarSize floating;

    static constexpr SBarSize kMinHorz{33, 32};
    static constexpr SBarSize kMinVert{33, 32};
    static constexpr SBarSize kMinFloat{37, 32};

    // A new bar: 200 x 200, the side width 225 on screens larger than 800 x 600, else 175.
    static SSizingBarState ForScreen(int screenWidth, int screenHeight);

    // Reads the sizes from section `<name>-PSCBar-<barId>`; a missing value
    // keeps the current size, a value below the minimum becomes the minimum.
    void Load(const std::string& iniFile, const std::string& name, int barId);
    bool Save(const std::string& iniFile, const std::string& name, int barId) const;
    static std::string SectionName(const std::string& name, int barId);
};
