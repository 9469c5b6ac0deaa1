#pragma once

#include <string>

#include "util/value/date.h"

// What the main window's title tells of the open closing.
struct SFrameTitleFacts
{
    std::string companyName;
    CPDate yearStart;
    CPDate yearEnd;
    bool readOnly = false;      // the user may not write to the closing
    bool closingLocked = false;
    bool reportLocked = false;  // the annual report is locked as well
};

// "<company> <start>-<end> <state>": the fiscal year's dates without
// separators as YYMMDD, or YYYYMMDD for a date of another century than
// `todayYear`'s; the dates only when both are valid and the name is not
// empty; the state "Skrivskyddat", "Låst tamrell/ÅR" or "Låst tamrell".
std::string FormatFrameTitle(const SFrameTitleFacts& facts, int todayYear);
