#pragma once

#include <string>

// The standard the action lists follow, by the program setting "RekoRex":
// "Reko" when the setting is empty or "Reko" (any case), else "Rex". The
// print centre names the action-list printouts with it.
bool ActionListStandardIsReko(const std::string& iniFile, const std::string& section);
std::string ActionListStandardName(const std::string& iniFile, const std::string& section);
