/*
 * Turns the facts known at program end into an ordered list of key and value strings; storing them
 * is left to the caller.
 */
#include "app/lifecycle/frame_settings.h"

std::vector<std::pair<std::string, std::string>> FrameCloseSettings(const SFrameCloseFacts& facts)
{
    std::vector<std::pair<std::string, std::string>> values = {
        {"StartMax", facts.maximised ? "1" : "0"},
        {"AutoSave", std::to_string(facts.autoSaveMinutes)},
    };
    // The client-manager program keeps its own record of these.
    if (facts.standAlone && !facts.automation)
    {
        values.emplace_back("Signatur", facts.signature);
        values.emplace_back("SenastOpenedBolag", facts.lastCompanyName);
        values.emplace_back("SenastOpenedTamrell", facts.lastClosingName);
    }
    // Added for every run, stand-alone or not, and an empty path is passed on as an empty value.
    values.emplace_back("SenastDiskPath", facts.lastDiskPath);
    return values;
}
