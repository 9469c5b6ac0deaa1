/*
 * Supplies the fiscal period and the two day counts that year fractions are built from.
 */
#include "blocks/assets/asset_dates.h"

#include "blocks/blk_closing_info.h"

CAssetPeriod CurrentAssetPeriod()
{
    CAssetPeriod period;
    if (IBlkClosingInfo* info = GetBlkClosingInfo())
    {
        period.start = info->GetFiscalYearStart();
        period.end = info->GetClosingDate();
    }
    return period;
}

int DaysInYearOfPeriod(const CPDate& start, const CPDate& end)
{
    if (!start.HasValue() || !end.HasValue())
        return 365;
    // Each leap year touched is tried: 2023-07-01 to 2024-06-30 holds 2024-02-29 and gives 366.
    for (int year = start.GetYear(); year <= end.GetYear(); ++year)
    {
        if (!CPDate::IsLeapYear(year))
            continue;
        const int leapDay = CPDate::DayNumberOf(year, 2, 29);
        if (leapDay >= start.GetDayNumber() && leapDay <= end.GetDayNumber())
            return 366;
    }
    return 365;
}

int DaysHeld(const CPDate& start, const CPDate& end)
{
    if (!start.HasValue() || !end.HasValue())
        return 365;
    // The 1 counts the first day too: 1 to 31 January is 31 days.
    const int days = end.GetDayNumber() - start.GetDayNumber() + 1;
    return days < 0 ? 0 : days;
}
