/*
 * Calculates Easter Sunday and, from it, fixed dates and seven-day windows, decides whether a date
 * is a holiday or a bank day and on which date a numbered day falls. IsBankDay builds on
 * IsHoliday, which goes from a date to an answer; GetHolidayDate goes the other way, from number
 * and year to a date. The two directions hold their rules separately, so a changed rule has to be
 * made in both. Weekdays run from 0 for Monday to 6 for Sunday.
 */
#include "util/value/holiday.h"

CPDate CPDate::EasterSunday(int year)
{
    CPDate result(EDateInit::Unset);
    // Other years give a date without a value, which the callers test for. The upper limit keeps c
    // at 40 or less, so 40 - c below is never negative.
    if (year < 326 || year > 4099)
        return result;
    const int c = year / 100;
    const int g = year % 19;
    const int r = year % 100;

    int t = (c - 15) / 2 + 202 - 11 * g;
    if (c > 26)
        --t;
    if (c > 38)
        --t;
    if (c == 21 || c == 24 || c == 25 || c == 33 || c == 36 || c == 37)
        --t;
    t %= 30;

    // The full moon that Easter follows, as a day counted on from 1 March (32 is 1 April). The
    // corrections for 28 and 29 hold it at 49, 18 April, or earlier. For 2024, g = 10 and t = 4
    // give a = 25.
    int a = t == 28 && g > 10 ? t + 20 : t + 21;
    if (t == 29)
        --a;

    const int q = (40 - c) % 4;
    int s = q;
    if (q == 3)
        ++s;
    if (q > 1)
        ++s;

    const int d = (r + r / 4) % 7;
    const int b = (a - 19) % 7;
    // Gives 1 to 7, so Easter comes after the full moon even when that is itself a Sunday. As s, d
    // and b add up to 17 at most, the 20 keeps the remainder from going negative. For 2024, s = 0,
    // d = 2 and b = 6 give e = 6 and n = 31: 31 March.
    const int e = (20 - s - d - b) % 7 + 1;
    const int n = a + e;
    if (n <= 31)
        result.SetDate(year, 3, n, kDateRangeCurrent);
    else
        result.SetDate(year, 4, n - 31, kDateRangeCurrent);
    return result;
}

namespace
{
// The Saturday from `day`.`month` to six days later.
CPDate SaturdayFrom(int year, int month, int day)
{
    CPDate start(year, month, day);
    const int w = start.GetWeekday();
    if (w < 0)
        return start;
    // Saturday (5) adds 0 and Sunday (6) adds 6. 20 June 2024 is a Thursday (3), so 2 days lead to
    // 22 June.
    return start + (12 - w) % 7;
}

CPDate Shifted(CPDate date, int days)
{
    date += days;
    return date;
}
}

bool IsHoliday(const CPDate& date)
{
    if (!date.HasValue())
        return false;
    CPDate d(EDateInit::Unset);
    // Set again under the current range; a date that does not fit it is no holiday.
    if (!d.SetDate(date.GetYear(), date.GetMonth(), date.GetDay(), kDateRangeCurrent))
        return false;
    const int year = d.GetYear();
    const int month = d.GetMonth();
    const int day = d.GetDay();
    const int w = d.GetWeekday();

    if (w == 6)
        return true;
    if ((month == 1 && (day == 1 || day == 6)) || (month == 5 && day == 1) ||
        (month == 12 && (day == 25 || day == 26)))
        return true;
    if (month == 6 && day == 6 && year >= 2005)
        return true;
    if (w == 5)
    {
        // Seven days in a row hold exactly one Saturday, so the window picks a single day each
        // year.
        if (month == 6 && day >= 20 && day <= 26)
            return true; // Midsummer Day
        if ((month == 10 && day == 31) || (month == 11 && day <= 6))
            return true; // All Saints' Day
    }
    // Spares most dates the Easter calculation: the offsets below fall only on Monday, Thursday or
    // Friday, from 20 March to 14 June. Easter Sunday and Whitsunday were already caught as
    // Sundays.
    if (month >= 3 && month <= 6 && (w == 0 || w == 3 || w == 4))
    {
        const CPDate easter = CPDate::EasterSunday(year);
        if (easter.HasValue())
        {
            const int offset = CPDate::DaysBetween(d, easter);
            if (offset == -2 || offset == 1 || offset == 39)
                return true;
            if (offset == 50 && year <= 2004)
                return true; // Whit Monday, a holiday until 2004
        }
    }
    return false;
}

bool IsBankDay(const CPDate& date, bool eveIsHoliday)
{
    if (!date.HasValue() || IsHoliday(date))
        return false;
    const int w = date.GetWeekday();
    if (w < 0 || w == 5)
        return false;
    const int month = date.GetMonth();
    const int day = date.GetDay();
    // One day earlier than the Midsummer Day window in IsHoliday. This eve is excluded whatever
    // eveIsHoliday says; the flag governs only 24 and 31 December.
    if (w == 4 && month == 6 && day >= 19 && day <= 25)
        return false; // Midsummer Eve
    if (eveIsHoliday && month == 12 && (day == 24 || day == 31))
        return false;
    return true;
}

// Days defined by another day call back into this function and shift the result, so moving a main
// day moves its neighbours too. The year limits of EasterSunday apply to every number, fixed dates
// included.
CPDate GetHolidayDate(int number, int year)
{
    const CPDate easter = CPDate::EasterSunday(year);
    if (!easter.HasValue())
        return CPDate(EDateInit::Unset);
    switch (number)
    {
    case HOLIDAY_EPIPHANY: return CPDate(year, 1, 6);
    case HOLIDAY_GOOD_FRIDAY: return Shifted(easter, -2);
    case HOLIDAY_HOLY_SATURDAY: return Shifted(easter, -1);
    case HOLIDAY_EASTER_SUNDAY: return easter;
    case HOLIDAY_EASTER_MONDAY: return Shifted(easter, 1);
    case HOLIDAY_MAY_DAY: return CPDate(year, 5, 1);
    case HOLIDAY_ASCENSION_DAY: return Shifted(easter, 39);
    case HOLIDAY_WHITSUN_EVE: return Shifted(GetHolidayDate(HOLIDAY_WHITSUNDAY, year), -1);
    case HOLIDAY_WHITSUNDAY: return Shifted(easter, 49);
    case HOLIDAY_WHIT_MONDAY: return Shifted(GetHolidayDate(HOLIDAY_WHITSUNDAY, year), 1);
    case HOLIDAY_MIDSUMMER_EVE: return Shifted(GetHolidayDate(HOLIDAY_MIDSUMMER_DAY, year), -1);
    case HOLIDAY_MIDSUMMER_DAY: return SaturdayFrom(year, 6, 20);
    case HOLIDAY_ALL_SAINTS_DAY: return SaturdayFrom(year, 10, 31);
    case HOLIDAY_CHRISTMAS_EVE: return CPDate(year, 12, 24);
    case HOLIDAY_CHRISTMAS_DAY: return CPDate(year, 12, 25);
    case HOLIDAY_BOXING_DAY: return Shifted(GetHolidayDate(HOLIDAY_CHRISTMAS_DAY, year), 1);
    case HOLIDAY_NEW_YEARS_EVE: return CPDate(year, 12, 31);
    case HOLIDAY_NEW_YEARS_DAY: return CPDate(year, 1, 1);
    case HOLIDAY_MAUNDY_THURSDAY: return Shifted(easter, -3);
    case HOLIDAY_EPIPHANY_EVE: return Shifted(GetHolidayDate(HOLIDAY_EPIPHANY, year), -1);
    case HOLIDAY_WALPURGIS_NIGHT: return Shifted(GetHolidayDate(HOLIDAY_MAY_DAY, year), -1);
    case HOLIDAY_DAY_BEFORE_ASCENSION: return Shifted(GetHolidayDate(HOLIDAY_ASCENSION_DAY, year), -1);
    case HOLIDAY_DAY_BEFORE_MIDSUMMER_EVE:
        return Shifted(GetHolidayDate(HOLIDAY_MIDSUMMER_EVE, year), -1);
    case HOLIDAY_DAY_BEFORE_CHRISTMAS_EVE:
        return Shifted(GetHolidayDate(HOLIDAY_CHRISTMAS_EVE, year), -1);
    case HOLIDAY_DAY_BEFORE_NEW_YEARS_EVE:
        return Shifted(GetHolidayDate(HOLIDAY_NEW_YEARS_EVE, year), -1);
    case HOLIDAY_DAY_AFTER_ASCENSION: return Shifted(GetHolidayDate(HOLIDAY_ASCENSION_DAY, year), 1);
    case HOLIDAY_ALL_SAINTS_EVE: return Shifted(GetHolidayDate(HOLIDAY_ALL_SAINTS_DAY, year), -1);
    // Given for any accepted year, whereas IsHoliday counts 6 June only from 2005.
    case HOLIDAY_NATIONAL_DAY: return CPDate(year, 6, 6);
    case HOLIDAY_DAY_BEFORE_NATIONAL_DAY:
        return Shifted(GetHolidayDate(HOLIDAY_NATIONAL_DAY, year), -1);
    default: return CPDate(EDateInit::Unset);
    }
}

// True for numbers whose month and day are the same each year, including neighbours of fixed days.
// It must be kept in step with GetHolidayDate; unknown numbers give false.
bool IsFixedDateHoliday(int number)
{
    switch (number)
    {
    case HOLIDAY_EPIPHANY:
    case HOLIDAY_MAY_DAY:
    case HOLIDAY_CHRISTMAS_EVE:
    case HOLIDAY_CHRISTMAS_DAY:
    case HOLIDAY_BOXING_DAY:
    case HOLIDAY_NEW_YEARS_EVE:
    case HOLIDAY_NEW_YEARS_DAY:
    case HOLIDAY_EPIPHANY_EVE:
    case HOLIDAY_WALPURGIS_NIGHT:
    case HOLIDAY_DAY_BEFORE_CHRISTMAS_EVE:
    case HOLIDAY_DAY_BEFORE_NEW_YEARS_EVE:
    case HOLIDAY_NATIONAL_DAY:
    case HOLIDAY_DAY_BEFORE_NATIONAL_DAY:
        return true;
    default:
        return false;
    }
}
