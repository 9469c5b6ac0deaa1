#pragma once

#include "util/value/date.h"

// The Swedish public-holiday and bank-day calendar.

// Holiday numbers of GetHolidayDate. 28 and 29 are unused.
enum EHoliday : int
{
    HOLIDAY_EPIPHANY = 1,
    HOLIDAY_GOOD_FRIDAY = 2,
    HOLIDAY_HOLY_SATURDAY = 3,
    HOLIDAY_EASTER_SUNDAY = 4,
    HOLIDAY_EASTER_MONDAY = 5,
    HOLIDAY_MAY_DAY = 6,
    HOLIDAY_ASCENSION_DAY = 7,
    HOLIDAY_WHITSUN_EVE = 8,
    HOLIDAY_WHITSUNDAY = 9,
    HOLIDAY_WHIT_MONDAY = 10,
    HOLIDAY_MIDSUMMER_EVE = 11,
    HOLIDAY_MIDSUMMER_DAY = 12,
    HOLIDAY_ALL_SAINTS_DAY = 13,
    HOLIDAY_CHRISTMAS_EVE = 14,
    HOLIDAY_CHRISTMAS_DAY = 15,
    HOLIDAY_BOXING_DAY = 16,
    HOLIDAY_NEW_YEARS_EVE = 17,
    HOLIDAY_NEW_YEARS_DAY = 18,
    HOLIDAY_MAUNDY_THURSDAY = 19,
    HOLIDAY_EPIPHANY_EVE = 20,
    HOLIDAY_WALPURGIS_NIGHT = 21,
    HOLIDAY_DAY_BEFORE_ASCENSION = 22,
    HOLIDAY_DAY_BEFORE_MIDSUMMER_EVE = 23,
    HOLIDAY_DAY_BEFORE_CHRISTMAS_EVE = 24,
    HOLIDAY_DAY_BEFORE_NEW_YEARS_EVE = 25,
    HOLIDAY_DAY_AFTER_ASCENSION = 26,
    HOLIDAY_ALL_SAINTS_EVE = 27,
    HOLIDAY_NATIONAL_DAY = 30,
    HOLIDAY_DAY_BEFORE_NATIONAL_DAY = 31,
};

// A public holiday (a red day): every Sunday and the Swedish holidays of
// the date's year. False when the date has no value in the current range.
bool IsHoliday(const CPDate& date);

// Not a holiday, not a Saturday and not Midsummer Eve; with eveIsHoliday
// also not Christmas Eve or New Year's Eve.
bool IsBankDay(const CPDate& date, bool eveIsHoliday);

// The date of a holiday number in a year; invalid for an unknown number or
// a year without an Easter date (outside 326-4099).
CPDate GetHolidayDate(int number, int year);

// True for the numbers whose date is the same every year.
bool IsFixedDateHoliday(int number);
