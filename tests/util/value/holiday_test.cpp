#include <gtest/gtest.h>

#include <set>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/holiday.h"

namespace
{
class Holiday : public DateTestBase
{
};

// The anonymous Gregorian computus (Meeus/Jones/Butcher), written
// independently of the algorithm under test.
CPDate GregorianEaster(int year)
{
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return CPDate(year, month, day);
}

TEST_F(Holiday, EasterMatchesTheGregorianComputus)
{
    for (int year = 1583; year <= 4099; ++year)
        ASSERT_EQ(Describe(CPDate::EasterSunday(year)), Describe(GregorianEaster(year))) << year;

    EXPECT_EQ(Describe(CPDate::EasterSunday(2024)), "2024-03-31");
    EXPECT_EQ(Describe(CPDate::EasterSunday(2025)), "2025-04-20");
    EXPECT_EQ(Describe(CPDate::EasterSunday(2026)), "2026-04-05");
    EXPECT_EQ(Describe(CPDate::EasterSunday(2285)), "2285-03-22"); // earliest possible
    EXPECT_EQ(Describe(CPDate::EasterSunday(2038)), "2038-04-25"); // latest possible
    EXPECT_TRUE(CPDate::EasterSunday(326).HasValue());
    EXPECT_FALSE(CPDate::EasterSunday(325).HasValue());
    EXPECT_FALSE(CPDate::EasterSunday(4100).HasValue());
}

TEST_F(Holiday, HolidaysAndBankDays)
{
    struct Case
    {
        CPDate date;
        bool holiday;
        bool bankDay;          // eves counted as working days
        bool bankDayEveHoliday; // eves counted as holidays
    };
    const Case cases[] = {
        {CPDate(2024, 3, 29), true, false, false},   // Good Friday
        {CPDate(2024, 3, 30), false, false, false},  // Holy Saturday: a Saturday
        {CPDate(2024, 3, 31), true, false, false},   // Easter Sunday
        {CPDate(2024, 4, 1), true, false, false},    // Easter Monday
        {CPDate(2024, 3, 28), false, true, true},    // Maundy Thursday
        {CPDate(2024, 5, 1), true, false, false},
        {CPDate(2024, 5, 9), true, false, false},    // Ascension Day
        {CPDate(2024, 5, 20), false, true, true},    // Whit Monday, no longer a holiday
        {CPDate(2004, 5, 31), true, false, false},   // Whit Monday 2004
        {CPDate(2024, 6, 6), true, false, false},    // National Day
        {CPDate(2005, 6, 6), true, false, false},
        {CPDate(2003, 6, 6), false, true, true},     // before it became a holiday
        {CPDate(2024, 6, 21), false, false, false},  // Midsummer Eve
        {CPDate(2024, 6, 22), true, false, false},   // Midsummer Day
        {CPDate(2021, 6, 25), false, false, false},  // Midsummer Eve on its latest date
        {CPDate(2021, 6, 26), true, false, false},   // Midsummer Day on its latest date
        {CPDate(2021, 6, 18), false, true, true},    // the Friday a week before
        {CPDate(2020, 6, 19), false, false, false},  // Midsummer Eve on its earliest date
        {CPDate(2020, 6, 26), false, true, true},    // the Friday after it
        {CPDate(2024, 11, 2), true, false, false},   // All Saints' Day
        {CPDate(2025, 11, 1), true, false, false},
        {CPDate(2024, 12, 23), false, true, true},
        {CPDate(2024, 12, 24), false, true, false},  // Christmas Eve
        {CPDate(2024, 12, 25), true, false, false},
        {CPDate(2024, 12, 26), true, false, false},
        {CPDate(2024, 12, 31), false, true, false},  // New Year's Eve
        {CPDate(2025, 1, 1), true, false, false},
        {CPDate(2025, 1, 6), true, false, false},
        {CPDate(2024, 1, 7), true, false, false},    // a Sunday
        {CPDate(2024, 1, 13), false, false, false},  // a Saturday
        {CPDate(2024, 1, 15), false, true, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IsHoliday(c.date), c.holiday) << Describe(c.date);
        EXPECT_EQ(IsBankDay(c.date, false), c.bankDay) << Describe(c.date);
        EXPECT_EQ(IsBankDay(c.date, true), c.bankDayEveHoliday) << Describe(c.date);
    }
    EXPECT_FALSE(IsHoliday(CPDate("junk")));
    EXPECT_FALSE(IsBankDay(CPDate("junk"), false));
    EXPECT_FALSE(IsHoliday(CPDateEx()));
}

TEST_F(Holiday, HolidayDatesByNumber)
{
    struct Case
    {
        int number;
        int year;
        const char* expected;
    };
    const Case cases[] = {
        {HOLIDAY_EPIPHANY, 2025, "2025-01-06"},
        {HOLIDAY_GOOD_FRIDAY, 2025, "2025-04-18"},
        {HOLIDAY_HOLY_SATURDAY, 2025, "2025-04-19"},
        {HOLIDAY_EASTER_SUNDAY, 2025, "2025-04-20"},
        {HOLIDAY_EASTER_MONDAY, 2025, "2025-04-21"},
        {HOLIDAY_MAY_DAY, 2025, "2025-05-01"},
        {HOLIDAY_ASCENSION_DAY, 2025, "2025-05-29"},
        {HOLIDAY_WHITSUN_EVE, 2025, "2025-06-07"},
        {HOLIDAY_WHITSUNDAY, 2025, "2025-06-08"},
        {HOLIDAY_WHIT_MONDAY, 2025, "2025-06-09"},
        {HOLIDAY_MIDSUMMER_EVE, 2025, "2025-06-20"},
        {HOLIDAY_MIDSUMMER_DAY, 2025, "2025-06-21"},
        {HOLIDAY_MIDSUMMER_DAY, 2024, "2024-06-22"},
        {HOLIDAY_MIDSUMMER_DAY, 2026, "2026-06-20"},
        {HOLIDAY_ALL_SAINTS_DAY, 2025, "2025-11-01"},
        {HOLIDAY_ALL_SAINTS_DAY, 2026, "2026-10-31"},
        {HOLIDAY_CHRISTMAS_EVE, 2025, "2025-12-24"},
        {HOLIDAY_CHRISTMAS_DAY, 2025, "2025-12-25"},
        {HOLIDAY_BOXING_DAY, 2025, "2025-12-26"},
        {HOLIDAY_NEW_YEARS_EVE, 2025, "2025-12-31"},
        {HOLIDAY_NEW_YEARS_DAY, 2025, "2025-01-01"},
        {HOLIDAY_MAUNDY_THURSDAY, 2025, "2025-04-17"},
        {HOLIDAY_EPIPHANY_EVE, 2025, "2025-01-05"},
        {HOLIDAY_WALPURGIS_NIGHT, 2025, "2025-04-30"},
        {HOLIDAY_DAY_BEFORE_ASCENSION, 2025, "2025-05-28"},
        {HOLIDAY_DAY_BEFORE_MIDSUMMER_EVE, 2025, "2025-06-19"},
        {HOLIDAY_DAY_BEFORE_CHRISTMAS_EVE, 2025, "2025-12-23"},
        {HOLIDAY_DAY_BEFORE_NEW_YEARS_EVE, 2025, "2025-12-30"},
        {HOLIDAY_DAY_AFTER_ASCENSION, 2025, "2025-05-30"},
        {HOLIDAY_ALL_SAINTS_EVE, 2025, "2025-10-31"},
        {HOLIDAY_NATIONAL_DAY, 2025, "2025-06-06"},
        {HOLIDAY_DAY_BEFORE_NATIONAL_DAY, 2025, "2025-06-05"},
        {28, 2025, "invalid"},
        {29, 2025, "invalid"},
        {0, 2025, "invalid"},
        {32, 2025, "invalid"},
        {HOLIDAY_EPIPHANY, 5000, "invalid"}, // no Easter date that year
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(GetHolidayDate(c.number, c.year)), c.expected) << c.number << " " << c.year;

    const std::set<int> fixed = {1, 6, 14, 15, 16, 17, 18, 20, 21, 24, 25, 30, 31};
    for (int number = -1; number <= 33; ++number)
        EXPECT_EQ(IsFixedDateHoliday(number), fixed.count(number) == 1) << number;
}

// Every day of a year is a holiday exactly when it is a Sunday or one of
// the year's named holidays.
TEST_F(Holiday, HolidayCalendarAgreesWithTheNamedDates)
{
    for (int year = 1990; year <= 2040; ++year)
    {
        std::set<int> named;
        for (int number : {1, 2, 5, 6, 7, 12, 13, 15, 16, 18})
            named.insert(GetHolidayDate(number, year).GetDayNumber());
        if (year >= 2005)
            named.insert(GetHolidayDate(HOLIDAY_NATIONAL_DAY, year).GetDayNumber());
        if (year <= 2004)
            named.insert(GetHolidayDate(HOLIDAY_WHIT_MONDAY, year).GetDayNumber());
        for (CPDate day(year, 1, 1); day.HasValue() && day.GetYear() == year; day += 1)
        {
            const bool expected = day.GetWeekday() == 6 || named.count(day.GetDayNumber()) == 1;
            ASSERT_EQ(IsHoliday(day), expected) << Describe(day);
        }
    }
}
}
