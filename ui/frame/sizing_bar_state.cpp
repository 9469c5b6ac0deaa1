/*
 * Keeps a bar's three sizes in an ini file, one section for each bar. Load and Save build the
 * section with SectionName and use the same six keys, so a key changed in one must change in the
 * other.
 */
#include "ui/frame/sizing_bar_state.h"

#include <algorithm>

#include "util/file/ini_file.h"

SSizingBarState SSizingBarState::ForScreen(int screenWidth, int screenHeight)
{
    SSizingBarState state;
    // One larger side is enough: 801 x 600 gives 225, exactly 800 x 600 gives 175.
    state.vert.cx = screenWidth > 800 || screenHeight > 600 ? 225 : 175;
    return state;
}

std::string SSizingBarState::SectionName(const std::string& name, int barId)
{
    // Name "Main" and bar 3 give "Main-PSCBar-3".
    return name + "-PSCBar-" + std::to_string(barId);
}

namespace
{
int ReadAtLeast(const std::string& section, const char* key, int current, int minimum, const std::string& file)
{
    const int value = GetIniInt(section.c_str(), key, current, file.c_str());
    // The minimum also applies to the fallback: a stored or current width of 10 comes back as 33
    // for a minimum of 33.
    return std::max(value, minimum);
}
}

void SSizingBarState::Load(const std::string& iniFile, const std::string& name, int barId)
{
    const std::string section = SectionName(name, barId);
    horz.cx = ReadAtLeast(section, "sizeHorzCX", horz.cx, kMinHorz.cx, iniFile);
    horz.cy = ReadAtLeast(section, "sizeHorzCY", horz.cy, kMinHorz.cy, iniFile);
    vert.cx = ReadAtLeast(section, "sizeVertCX", vert.cx, kMinVert.cx, iniFile);
    vert.cy = ReadAtLeast(section, "sizeVertCY", vert.cy, kMinVert.cy, iniFile);
    floating.cx = ReadAtLeast(section, "sizeFloatCX", floating.cx, kMinFloat.cx, iniFile);
    floating.cy = ReadAtLeast(section, "sizeFloatCY", floating.cy, kMinFloat.cy, iniFile);
}

bool SSizingBarState::Save(const std::string& iniFile, const std::string& name, int barId) const
{
    const std::string section = SectionName(name, barId);
    const char* file = iniFile.c_str();
    // The chain stops at the first failed write; sizes written before it stay in the file.
    return IniWriteInt(section.c_str(), "sizeHorzCX", horz.cx, file) &&
           IniWriteInt(section.c_str(), "sizeHorzCY", horz.cy, file) &&
           IniWriteInt(section.c_str(), "sizeVertCX", vert.cx, file) &&
           IniWriteInt(section.c_str(), "sizeVertCY", vert.cy, file) &&
           IniWriteInt(section.c_str(), "sizeFloatCX", floating.cx, file) &&
           IniWriteInt(section.c_str(), "sizeFloatCY", floating.cy, file);
}
