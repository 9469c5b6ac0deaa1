/*
 * Turns the fractions in the program-wide constants store into percentages of fixed precision, and
 * works out period lengths and the corporate tax rate by year. A rate that cannot be given is
 * marked invalid, which callers can tell from 0 %.
 */
#include "closing/constants/rate_functions.h"

#include <cmath>

#include "closing/constants/constant_handler.h"

CNum2 MakeRateNum2(int id, int year)
{
    CNum2 rate;
    const std::optional<double> value = CConstantHandler::GetProgramStore().GetConstant(id, year);
    if (!value)
    {
        rate.SetInvalidWithoutHook();
        return rate;
    }
    rate = *value * 100.0;
    // A stored -0.005 gives -0.50 for 2020 but 0 for 2021.
    if (id == kConstantYieldTaxRate && year >= 2021 && rate.IsValue() && rate.GetRaw() < 0)
        rate = 0;
    return rate;
}

CNum3 MakeRateNum3(int id, int year)
{
    CNum3 rate;
    const std::optional<double> value = CConstantHandler::GetProgramStore().GetConstant(id, year);
    if (!value)
    {
        rate.SetInvalidWithoutHook();
        return rate;
    }
    // Millionths of the percentage first, so that a stored 0.0012345 is
    // 0.12345 % before it is rounded to three decimals.
    CNum6 percent(*value * 100.0);
    // Rounding twice can differ from rounding once: 0.0012349996 becomes 0.123500 and then 0.124,
    // not 0.123.
    rate = percent;
    return rate;
}

CLong GetPeriodLengthInDays(const CPDate& start, const CPDate& end)
{
    if (!start.HasValue() || !end.HasValue())
        return CLong(365);
    // From 1 to 31 January is 30 days apart, and the added day makes 31.
    return CLong(CPDate::DaysBetween(end, start) + 1);
}

CNum2 CorporateTaxRateForYear(const CPDate& date)
{
    CNum2 rate;
    if (!date.HasValue())
    {
        rate.SetInvalidWithoutHook();
        return rate;
    }
    const int year = date.GetYear();
    // Newest limit first, because the first match wins.
    if (year >= 2021)
        rate = 20.6;
    else if (year >= 2019)
        rate = 21.4;
    else if (year >= 2013)
        rate = 22.0;
    else if (year >= 2009)
        rate = 26.3;
    else
        rate = 28.0;
    return rate;
}

CNum2 MakeNum2Point40()
{
    return CNum2(0.40);
}
