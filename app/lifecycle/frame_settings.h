#pragma once

#include <string>
#include <utility>
#include <vector>

// What the main frame writes to the program's settings when the program
// ends.
struct SFrameCloseFacts
{
    bool standAlone = false;
    bool automation = false;
    bool maximised = false;
    int autoSaveMinutes = 5;
    std::string signature;
    std::string lastCompanyName;
    std::string lastClosingName;
    std::string lastDiskPath;
};

// The keys and values in writing order: "StartMax", "AutoSave", then, for a
// stand-alone run not started for automation, "Signatur",
// "SenastOpenedBolag" and "SenastOpenedTamrell", and last "SenastDiskPath".
std::vector<std::pair<std::string, std::string>> FrameCloseSettings(const SFrameCloseFacts& facts);
