#pragma once

#include "util/value/date.h"
#include "util/value/int_value.h"
#include "util/value/num_types.h"

// Rate helpers of the tax and fee appendices. The rates come from the
// program-wide constants store; a constant the store does not have gives an
// invalid number (the store reports it), never 0 %.

// Constant id of the yield-tax rate whose negative values count as 0 from
// 2021.
inline constexpr int kConstantYieldTaxRate = 3;

// The constant times 100 as a two-decimal percentage (half away from zero).
// For id 3 and years from 2021 a negative rate gives 0.00.
CNum2 MakeRateNum2(int id, int year);
// The constant times 100 with three decimals (the value in millionths
// rounded half away from zero, then to three decimals).
CNum3 MakeRateNum3(int id, int year);

// Days from start to end, both included; 365 when either date has no value.
CLong GetPeriodLengthInDays(const CPDate& start, const CPDate& end);

// The corporate income-tax rate in percent for a fiscal year that starts on
// the date: 28 before 2009, 26.3 2009-2012, 22 2013-2018, 21.4 2019-2020,
// 20.6 from 2021. Invalid for an empty or invalid date: no year, no rate.
CNum2 CorporateTaxRateForYear(const CPDate& date);

// 0.40, the starting value of one cell of the tax-return adjustments.
CNum2 MakeNum2Point40();
