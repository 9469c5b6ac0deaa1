/*
 * Maps the numbers 1 to 12 onto the closing's date arrays, where index 0 is the current year and 1
 * to 3 are the years before it.
 */
#include "report/editor/period_dates.h"

#include "closing/base_bokf_data.h"

CPDateEx ClosingPeriodDate(const CBaseBokfData& closing, int number)
{
    if (number >= 1 && number <= 3)
    {
        const CDDate* current[3] = {&closing.m_yearStart[0], &closing.m_periodEnd[0], &closing.m_yearEnd[0]};
        return CPDateEx(*current[number - 1]);
    }
    if (number >= 4 && number <= 6)
        return CPDateEx(closing.m_yearEnd[number - 3]);
    if (number >= 7 && number <= 12)
    {
        // Two numbers share a year: 9 gives (9 - 7) / 2 + 1 = 2 and, being odd, the start.
        const int year = (number - 7) / 2 + 1;
        return CPDateEx(number % 2 == 1 ? closing.m_yearStart[year] : closing.m_periodEnd[year]);
    }
    return CPDateEx();
}

bool IsPaidInEquityOpen(const CPDateEx& date7, const CPDateEx& date8)
{
    return date7.IsValid() && date8.IsValid();
}

bool IsPaidInEquityOpen(const CBaseBokfData& closing)
{
    return IsPaidInEquityOpen(ClosingPeriodDate(closing, 7), ClosingPeriodDate(closing, 8));
}
