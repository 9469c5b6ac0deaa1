#pragma once

#include "util/value/date.h"

// The fiscal period the depreciation schedules work on: the open closing's
// fiscal year, from its first day to the closing date. A date that is not
// known stays unset.
struct CAssetPeriod
{
    CPDate start{EDateInit::Unset};
    CPDate end{EDateInit::Unset};
};
CAssetPeriod CurrentAssetPeriod();

// 366 when both dates are known and a 29 February lies within them (both
// included), else 365.
int DaysInYearOfPeriod(const CPDate& start, const CPDate& end);
// Days from start to end, both included (0 when start is after end); 365
// when a date is not known.
int DaysHeld(const CPDate& start, const CPDate& end);
