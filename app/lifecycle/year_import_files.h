#pragma once

#include <string>

#include "util/value/date.h"

// Finding the files of one fiscal year among the SIE folder's files.
namespace yearfiles
{
// Whether the SIE file's current year ("#RAR 0", the last one counts)
// starts on `start`; an unreadable file is reported and gives false.
bool SieFileStartsOn(const std::string& path, const CPDate& start);

struct SYearFiles
{
    std::string sieName;     // the last SIE file of the year found
    std::string mappingName; // the mapping table named for the year
    bool several = false;    // more than one SIE file of the year
    // The first "Kopplingstabell...IKT" file whose dates do not read: empty
    // when there is none.
    std::string badMappingName;
};

// Looks through the folder's files in name order: ".se" files whose year
// starts on `start`, and mapping tables named for `start`-`end`. A mapping
// table whose name cannot be read is passed out, not taken for an absent one.
SYearFiles FindYearImportFiles(const std::string& folder, const CPDate& start, const CPDate& end);
} // namespace yearfiles
