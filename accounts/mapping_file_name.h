#pragma once

#include <string>

#include "util/value/date.h"

// The file name of a mapping table exported for one fiscal year:
// "Kopplingstabell", a separator, the start as YYYYMMDD, a separator, the end
// as YYYYMMDD and ".IKT" (letter case aside). False for any other name, with
// `error` naming the file in a clear message; the dates are set only for a
// whole name with two valid dates.
bool ParseMappingTableFileName(const std::string& name, CPDate& start, CPDate& end, std::string* error = nullptr);

// Whether the name has the mapping table's beginning and extension
// ("Kopplingstabell" ... ".IKT", letter case aside), whatever lies between:
// such a file that ParseMappingTableFileName refuses is a damaged name.
bool IsMappingTableFileName(const std::string& name);

inline constexpr int kTextBadMappingName = 23017;
