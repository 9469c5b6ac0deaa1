/*
 * Reads one program setting to choose between two action-list standards; the name function relies
 * on the test, so both agree.
 */
#include "report/print/action_list_standard.h"

#include "util/file/ini_file.h"

#include <strings.h>

bool ActionListStandardIsReko(const std::string& iniFile, const std::string& section)
{
    // A missing setting becomes empty and so means Reko.
    const std::string value = ReadIniValue(iniFile, section, "RekoRex").value_or(std::string());
    return value.empty() || strcasecmp(value.c_str(), "Reko") == 0;
}

std::string ActionListStandardName(const std::string& iniFile, const std::string& section)
{
    return ActionListStandardIsReko(iniFile, section) ? "Reko" : "Rex";
}
