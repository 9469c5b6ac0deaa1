#pragma once

#include <string>

#include "util/value/num_types.h"
#include "util/value/time.h"

// A start, an end and a length in hours that are kept consistent within
// one day, as in a form where the user may fill in any two of them.

// Which of the three the user changed.
enum ETimeSpanChange : int
{
    TIMESPAN_START_CHANGED = 0,
    TIMESPAN_END_CHANGED = 1,
    TIMESPAN_HOURS_CHANGED = 2,
};

// Recomputes the two that were not changed. A span that would run past
// midnight empties the hours (start or end changed) or both times (hours
// changed). Start and end are kept to whole minutes when they change.
void CoupleTimeSpan(CPTimeEx& start, CPTimeEx& end, CNum2& hours, int changed);

// "H:MM" as decimal hours in the locale's number form ("1:30" gives "1,50",
// "0:20" gives "0,33"; "1:3" means 1:30). A text without ':' is read as a
// two-decimal number and written back the same way.
std::string HoursText(const std::string& text);
