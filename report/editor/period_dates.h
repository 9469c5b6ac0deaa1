#pragma once

#include "util/value/date.h"

class CBaseBokfData;

// Date `number` (1 to 12) of the closing's period dates, in the order the
// start guide stores them: the fiscal-year start, the end of the reporting
// period and the fiscal-year end of the current year, the fiscal-year ends
// of the three years before it (4 to 6), then the start and the end of the
// reporting period of each of those years (7 and 8 the year before, 9 and
// 10, 11 and 12). Any other number gives an empty date.
CPDateEx ClosingPeriodDate(const CBaseBokfData& closing, int number);

// Whether a cell of the element "_InsattEgetKapital" may hold a value: dates
// 7 and 8 are valid dates (an empty date counts as valid; a date that holds
// something else than a day does not). Otherwise the cell is read-only and
// shows no text.
bool IsPaidInEquityOpen(const CPDateEx& date7, const CPDateEx& date8);
bool IsPaidInEquityOpen(const CBaseBokfData& closing);

inline constexpr const char* kPaidInEquityElement = "_InsattEgetKapital";
