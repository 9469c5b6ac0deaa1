/*
 * Pins down the date type: reading and writing text, the calendar beneath it, arithmetic,
 * comparison and change notification. Dates come in two variants; the Ex one can be empty and
 * still valid, while the plain one treats emptiness as invalid. Describe reduces a date to text,
 * so "empty" and "invalid" are compared like any other result. Calendar results are checked
 * against std::chrono and a closed formula over long runs of days. Some tests change static
 * settings or the clock's reading of today, and their expectations hold only under those settings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstring>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/date.h"
#include "util/value/locale_settings.h"

namespace
{
namespace chr = std::chrono;

class DateParse : public DateTestBase
{
};

// The expected text also tells what Parse must return: false for "invalid", true for anything
// else.
struct ParseCase
{
    const char* text;
    const char* expected; // YYYY-MM-DD, "invalid" or "empty"
};

TEST_F(DateParse, AcceptedAndRejectedForms)
{
    // Six digits are read as YYMMDD and eight as YYYYMMDD. Between the parts '-' and '/' are
    // accepted and may be mixed, but month and day need two digits, so "2024-1-31" fails. Nothing
    // may precede or follow the date.
    const ParseCase cases[] = {
        {"20241231", "2024-12-31"},
        {"241231", "2024-12-31"},
        {"2024-12-31", "2024-12-31"},
        {"24/12/31", "2024-12-31"},
        {"2024/12/31", "2024-12-31"},
        {"2024-12/31", "2024-12-31"},
        {"2024-1-31", "invalid"},
        {" 2024-12-31", "invalid"},
        {"2024.12.31", "invalid"},
        {"12345", "invalid"},
        {"2024-12-311", "invalid"},
        {"20241231-", "invalid"},
        {"2024-12-31-", "invalid"},
        {"--", "invalid"},
        {"2024-02-30", "invalid"},
        {"1900-02-29", "invalid"},
        {"1500-02-29", "1500-02-29"}, // Julian leap rule before 1582
        {"2000-02-29", "2000-02-29"},
        {"00991231", "invalid"},      // year 99 is below the range
        {"01000101", "100-01-01"},
        {"9999-12-31", "9999-12-31"},
        {"2024-00-10", "invalid"},
        {"2024-13-10", "invalid"},
        {"2024-12-00", "invalid"},
        {"50-12-31", "2050-12-31"},   // pivot 2051
        {"51-01-01", "1951-01-01"},
    };
    for (const ParseCase& c : cases)
    {
        // Each case starts from a fresh unset date, so no result can be left over from the case
        // before.
        CPDate date(EDateInit::Unset);
        const bool ok = date.Parse(c.text);
        const std::string expected = c.expected;
        EXPECT_EQ(ok, expected != "invalid") << c.text;
        EXPECT_EQ(Describe(date), expected) << c.text;
        // A failed parse keeps what was typed; a good one forgets it.
        EXPECT_EQ(date.GetTypedText(), ok ? "" : c.text) << c.text;
    }
}

TEST_F(DateParse, EmptyTextEmptiesOnlyTheExVariant)
{
    // Starts with a real date, so the test shows that empty text replaces the old value instead of
    // leaving it in place.
    CPDateEx ex(2024, 1, 1);
    EXPECT_TRUE(ex.Parse(""));
    EXPECT_TRUE(ex.IsEmpty());
    EXPECT_TRUE(ex.IsValid());
    // Empty is valid yet has no value, so IsValid alone does not tell that there is a date to use.
    EXPECT_FALSE(ex.HasValue());

    CPDate plain(2024, 1, 1);
    EXPECT_FALSE(plain.Parse(""));
    EXPECT_EQ(Describe(plain), "invalid");

    // A null pointer is not the same as empty text: it fails for both variants, and the Ex date
    // goes from empty to invalid.
    EXPECT_FALSE(plain.Parse(nullptr));
    EXPECT_FALSE(ex.Parse(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(ex.IsValid());
}

TEST_F(DateParse, ExplicitLengthAndRangeFlag)
{
    CPDate date(EDateInit::Unset);
    // Only the first 10 characters are read, so "xyz" does no harm. With -1, as below, the whole
    // text counts.
    EXPECT_TRUE(date.Parse("2024-12-31xyz", 10));
    EXPECT_EQ(Describe(date), "2024-12-31");
    EXPECT_TRUE(date.Parse(std::string("1899-12-31")));
    // The restricted range runs from 1900-01-01 to 2078-12-31. The flag applies to this call
    // alone; the same text was accepted just above without it.
    EXPECT_FALSE(date.Parse("1899-12-31", -1, kDateRangeRestricted));
    EXPECT_TRUE(date.Parse("2078-12-31", -1, kDateRangeRestricted));

    // The static setting decides for calls that pass no range flag, while an explicit
    // kDateRangeFull still overrides it.
    CPDate::RestrictedRange = true;
    EXPECT_FALSE(date.Parse("9999-12-31"));
    EXPECT_TRUE(date.Parse("9999-12-31", -1, kDateRangeFull));
}

TEST_F(DateParse, TwoDigitYearByCenturyMode)
{
    struct Case
    {
        int mode;
        const char* text;
        const char* expected;
    };
    // Today is 2024-06-15 here. Mode 0 uses the current century, so 99 becomes 2099. Mode 1 does
    // the same unless the date would lie after today, and then goes back a hundred years. Mode 2
    // splits at a fixed year: 50 gives 2050 and 51 gives 1951. A mode outside these makes the
    // parse fail.
    const Case cases[] = {
        {0, "990101", "2099-01-01"},
        {0, "000101", "2000-01-01"},
        {1, "240615", "2024-06-15"}, // today
        {1, "240616", "1924-06-16"}, // tomorrow lies after today
        {1, "230101", "2023-01-01"},
        {2, "500101", "2050-01-01"},
        {2, "510101", "1951-01-01"},
        {3, "240101", "invalid"},
    };
    for (const Case& c : cases)
    {
        // The mode is shared by all dates and read while parsing, so it must be set before Parse
        // is called.
        CPDate::CenturyMode = c.mode;
        CPDate date(EDateInit::Unset);
        date.Parse(c.text);
        EXPECT_EQ(Describe(date), c.expected) << c.mode << " " << c.text;
    }
}

// "Today" used to be refused outside the clock years 1970-2035, which also
// put two-digit years into the 1900s from 2036 on.
TEST_F(DateParse, TodayWorksForEveryYearOfTheRange)
{
    SetToday({2140, 3, 1, 0, 0, 0, 0});
    // A default-constructed plain date is today, not empty or unset.
    CPDate today;
    EXPECT_EQ(Describe(today), "2140-03-01");
    // The century is the year divided by 100: 2140 gives 21, and in mode 0 the typed year 24 then
    // becomes 21 * 100 + 24 = 2124.
    EXPECT_EQ(CPDate::TodayCentury(), 21);

    CPDate::CenturyMode = 0;
    CPDate date(EDateInit::Unset);
    date.Parse("240101");
    EXPECT_EQ(Describe(date), "2124-01-01");

    SetToday({1960, 5, 5, 0, 0, 0, 0});
    EXPECT_TRUE(CPDate().HasValue());

    SetToday({2024, 2, 30, 0, 0, 0, 0}); // a clock reading that is no date
    CPDate bad;
    // An impossible reading leaves the date without a value rather than moving it to a nearby day,
    // and the weekday is reported as -1.
    EXPECT_FALSE(bad.HasValue());
    EXPECT_EQ(CPDate::TodayWeekday(), -1);
}

class DateText : public DateTestBase
{
};

TEST_F(DateText, FormatTextStyles)
{
    struct Case
    {
        int y, m, d, style;
        char separator;
        const char* expected;
    };
    // Style 2 writes the year in full and style 1 with two digits. Style 0 shortens the year only
    // when it lies in today's century, so 2024 becomes "24" but 1999 stays whole. Years are not
    // padded to four digits, as 999 shows.
    const Case cases[] = {
        {2024, 12, 31, 2, '-', "2024-12-31"},
        {2024, 12, 31, 3, 0, "20241231"},
        {2024, 12, 31, 1, '-', "24-12-31"},
        {2024, 5, 1, 0, '-', "24-05-01"},  // this century: two digits
        {1999, 5, 1, 0, '-', "1999-05-01"},
        {2005, 1, 2, 7, '/', "05/01/02"},  // unknown styles write two digits
        {999, 1, 2, 2, '-', "999-01-02"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPDate(c.y, c.m, c.d).ToText(c.style, c.separator), c.expected) << c.expected;

    // Starts with some text so that a formatter handing back the buffer untouched would be caught.
    std::string out = "old";
    CPDate invalid("junk");
    EXPECT_EQ(invalid.FormatText(out, 2, '-'), "");
    CPDateEx invalidEx("junk");
    // The Ex variant writes "#" for an invalid date, which keeps it apart from an empty one, whose
    // text is "".
    EXPECT_EQ(invalidEx.FormatText(out, 2, '-'), "#");
    EXPECT_EQ(CPDateEx().FormatText(out, 2, '-'), "");
}

TEST_F(DateText, SqlLiteral)
{
    std::string out;
    // The quotes are part of the literal and NULL has none, so a caller must not add its own.
    // Empty and invalid dates both become NULL.
    EXPECT_EQ(CPDate(2024, 12, 31).GetSqlLiteral(out), "'20241231'");
    EXPECT_EQ(CPDate("junk").GetSqlLiteral(out), "NULL");
    EXPECT_EQ(CPDateEx().GetSqlLiteral(out), "NULL");
    EXPECT_EQ(CPDateEx("junk").GetSqlLiteral(out), "NULL");
    EXPECT_EQ(CPDateEx(2024, 1, 2).GetSqlLiteral(out), "'20240102'");
}

TEST_F(DateText, FormatDirectives)
{
    struct Case
    {
        const char* directive;
        const char* expected;
    };
    // 'h' shortens the year, a leading 0 drops the separators and 'q' gives the SQL literal. Other
    // widths, the 'l' and 'L' modifiers and conversions other than 'D' are answered with "###".
    const Case cases[] = {
        {"%D", "2024-12-31"},   {"%hD", "24-12-31"}, {"%0D", "20241231"},
        {"%0hD", "241231"},     {"%mD", "2024-12-31"}, {"%qD", "'20241231'"},
        {"%lD", "###"},         {"%LD", "###"},      {"%5D", "###"},
        {"%10hD", "###"},       {"%N", "###"},       {"%T", "###"},
    };
    const CPDate date(2024, 12, 31);
    for (const Case& c : cases)
    {
        const int length = static_cast<int>(std::strlen(c.directive));
        const char conversion = c.directive[length - 1];
        // In "%D" the character before the conversion is the percent sign itself, so only longer
        // directives are looked at. For "%0hD" this finds 'h'; a blank stands for no modifier.
        const char before = length > 2 ? c.directive[length - 2] : ' ';
        const char modifier = IsFormatModifier(before) ? before : ' ';
        std::string out;
        EXPECT_EQ(date.Format(out, c.directive, length, conversion, modifier), c.expected) << c.directive;
    }

    std::string out;
    // The modifier decides what a date without a value looks like: an invalid one gives "###"
    // plainly but "" with 'm', and an empty one gives "" plainly but NULL with 'q'.
    EXPECT_EQ(CPDate("junk").Format(out, "%D", 2, 'D', ' '), "###");
    EXPECT_EQ(CPDate("junk").Format(out, "%mD", 3, 'D', 'm'), "");
    EXPECT_EQ(CPDateEx().Format(out, "%D", 2, 'D', ' '), "");
    EXPECT_EQ(CPDateEx().Format(out, "%qD", 3, 'D', 'q'), "NULL");
}

TEST_F(DateText, EditTextShowsWhatWasTyped)
{
    std::string out;
    CPDate date(EDateInit::Unset);
    // With neither a value nor typed text to show, the edit text is "#".
    EXPECT_EQ(date.GetEditText(out), "#");
    date.Parse("2024-13-01");
    EXPECT_EQ(date.GetEditText(out), "2024-13-01");
    date.Parse("240101");
    // After a good parse the text is built from the date, so "240101" comes back in full form.
    EXPECT_EQ(date.GetEditText(out), "2024-01-01");
    EXPECT_EQ(CPDateEx().GetEditText(out), "");
    // A failed SetDate or day step forgets the typed text.
    date.Parse("x");
    // 30 February fails, and the "x" from the failed parse must not reappear as if it belonged to
    // this attempt.
    date.SetDate(2024, 2, 30);
    EXPECT_EQ(date.GetEditText(out), "#");
}

TEST_F(DateText, DayAndMonthNamesComeFromTheLocale)
{
    // Days count from 0 for Monday but months from 1 for January, so index 0 is a name in one and
    // out of range in the other. Out of range gives an empty text.
    EXPECT_EQ(CPDate::GetDayName(0), "må");
    EXPECT_EQ(CPDate::GetDayName(6), "sö");
    EXPECT_EQ(CPDate::GetDayName(7), "");
    EXPECT_EQ(CPDate::GetMonthName(1), "januari");
    EXPECT_EQ(CPDate::GetMonthName(12), "december");
    EXPECT_EQ(CPDate::GetMonthName(0), "");

    CLocaleSettings english;
    english.shortDayNames[0] = "Mon";
    // The locale's arrays start at 0, so entry 2 is the name of month 3.
    english.monthNames[2] = "March";
    CScopedLocaleSettings scoped(english);
    EXPECT_EQ(CPDate::GetDayName(0), "Mon");
    EXPECT_EQ(CPDate::GetMonthName(3), "March");
}

class DateCalendar : public DateTestBase
{
};

chr::year_month_day Ymd(int y, int m, int d)
{
    // The parts are put together without a check, so callers must pass dates that exist.
    return chr::year_month_day{chr::year{y}, chr::month{static_cast<unsigned>(m)},
                               chr::day{static_cast<unsigned>(d)}};
}

// Day numbers follow the proleptic Gregorian count from the calendar switch
// on, and weekdays match: every day to 2400, then every fifth to 9999-12-31.
TEST_F(DateCalendar, DayNumbersMatchGregorianCountFromTheSwitch)
{
    const chr::sys_days first{Ymd(1582, 10, 15)};
    const chr::sys_days dense{Ymd(2400, 12, 31)};
    const chr::sys_days last{Ymd(9999, 12, 31)};
    // The two counts start from different days. One offset, taken on the first day, ties them
    // together, so a day skipped or counted twice later on shows up as a mismatch.
    const int offset = CPDate::DayNumberOf(1582, 10, 15) - static_cast<int>(first.time_since_epoch().count());
    // Since 5 and 7 share no factor, the coarse steps after 2400 still pass through all weekdays.
    for (chr::sys_days day = first; day <= last; day += chr::days{day < dense ? 1 : 5})
    {
        const chr::year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
        const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
        const CPDate date(y, m, d);
        const int n = date.GetDayNumber();
        ASSERT_EQ(n, static_cast<int>(day.time_since_epoch().count()) + offset) << Describe(date);
        // chrono numbers Monday 1 to Sunday 7 here, while GetWeekday has Monday as 0. The C
        // encoding below has Sunday as 0 and needs no shift.
        ASSERT_EQ(date.GetWeekday(), static_cast<int>(chr::weekday{day}.iso_encoding()) - 1);
        ASSERT_EQ(date.GetWeekdaySundayFirst(), static_cast<int>(chr::weekday{day}.c_encoding()));
        const CPDate back = CPDate::FromDayNumber(n);
        ASSERT_TRUE(back.HasValue() && back.GetYear() == y && back.GetMonth() == m && back.GetDay() == d)
            << Describe(date);
    }
    // Steps of five days need not land on the final day, so the upper limit is checked by itself.
    EXPECT_EQ(Describe(CPDate::FromDayNumber(CPDate(9999, 12, 31).GetDayNumber())), "9999-12-31");
}

// Before the switch the count is Julian: compare with the Julian-calendar
// Julian Day Number formula.
TEST_F(DateCalendar, DayNumbersFollowTheJulianCalendarBeforeTheSwitch)
{
    auto julianJdn = [](int y, int m, int d) {
        // Relies on integer division cutting towards zero: (m - 9) / 7 is -1 for January and
        // February and 0 for the other months, so the first two months are counted with the year
        // before and a leap day takes effect from March.
        return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + d + 1729777;
    };
    const int offset = CPDate::DayNumberOf(100, 1, 1) - julianJdn(100, 1, 1);
    // The last year stops at September, because October 1582 holds the switch and does not have
    // all its days.
    for (int y = 100; y <= 1582; ++y)
        for (int m = 1; m <= (y == 1582 ? 9 : 12); ++m)
            for (int d = 1; d <= CPDate::DaysInMonth(y, m); ++d)
            {
                const CPDate date(y, m, d);
                ASSERT_EQ(date.GetDayNumber(), julianJdn(y, m, d) + offset) << Describe(date);
                const CPDate back = CPDate::FromDayNumber(date.GetDayNumber());
                ASSERT_TRUE(back == date) << Describe(date);
            }
    // The raw count accepts years below 100, though a date cannot be made from them; day 1 is the
    // first day of year 1.
    EXPECT_EQ(CPDate::DayNumberOf(1, 1, 1), 1);
    // Ten dates do not exist: 4 October is followed directly by 15 October, and a step of one day
    // must cross the gap both ways.
    EXPECT_EQ(Describe(CPDate(1582, 10, 4) + 1), "1582-10-15");
    EXPECT_EQ(Describe(CPDate(1582, 10, 15) - 1), "1582-10-04");
    EXPECT_EQ(CPDate(2024, 1, 1).GetWeekday(), 0);
}

TEST_F(DateCalendar, LeapYearsAndMonthLengths)
{
    // 1500 is a leap year by the Julian rule, 1700 is not by the Gregorian one, and 2000 is
    // because it divides by 400.
    EXPECT_TRUE(CPDate::IsLeapYear(1500));
    EXPECT_FALSE(CPDate::IsLeapYear(1700));
    EXPECT_TRUE(CPDate::IsLeapYear(2000));
    EXPECT_FALSE(CPDate::IsLeapYear(2023));
    EXPECT_EQ(CPDate::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(CPDate::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(CPDate::DaysInMonth(2024, 13), -1);
    // Years below 100 are refused like a bad month, with -1 instead of a length.
    EXPECT_EQ(CPDate::DaysInMonth(99, 1), -1);
    EXPECT_EQ(CPDate::DaysInYear(2024), 366);
    EXPECT_EQ(CPDate::DaysInYear(99), -1);
    EXPECT_EQ(CPDate(2024, 12, 31).GetDayOfYear(), 366);
}

// ISO week from the Thursday of the date's week: its year is the week's year.
int IsoWeekReference(chr::sys_days day)
{
    const int isoWeekday = static_cast<int>(chr::weekday{day}.iso_encoding()); // Monday 1
    // For Sunday 2021-01-03 the ISO weekday is 7, so the Thursday is 2020-12-31. That is 365 days
    // after 1 January 2020, and 365 / 7 + 1 gives week 53 of 2020.
    const chr::sys_days thursday = day + chr::days{4 - isoWeekday};
    const chr::year isoYear = chr::year_month_day{thursday}.year();
    const chr::sys_days jan1{isoYear / chr::January / 1};
    return static_cast<int>((thursday - jan1).count() / 7 + 1);
}

TEST_F(DateCalendar, WeekNumbersMatchIsoForEveryDay)
{
    for (chr::sys_days day{Ymd(1901, 1, 1)}; day <= chr::sys_days{Ymd(2098, 12, 31)}; day += chr::days{1})
    {
        const chr::year_month_day ymd{day};
        const CPDate date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                          static_cast<int>(static_cast<unsigned>(ymd.day())));
        ASSERT_EQ(date.GetWeekNumber(), IsoWeekReference(day)) << Describe(date);
    }
    EXPECT_EQ(CPDate(2021, 1, 3).GetWeekNumber(), 53);
    // A Monday whose Thursday is 2025-01-02, so it already belongs to week 1 of the next year.
    EXPECT_EQ(CPDate(2024, 12, 30).GetWeekNumber(), 1);
    EXPECT_EQ(CPDate(2012, 12, 31).GetWeekNumber(), 1);
    EXPECT_EQ(CPDate(2020, 12, 31).GetWeekNumber(), 53);
}

// The Monday of a week used to be wrong when 1 January lies in the last
// week of the year before (week 52 of 2022 gave 2021-12-27), and weeks past
// the year's last were not refused.
TEST_F(DateCalendar, FromWeekNumberGivesTheIsoMonday)
{
    for (int year = 1901; year <= 2098; ++year)
    {
        const chr::sys_days jan4{Ymd(year, 1, 4)};
        // 4 January always lies in ISO week 1, so going back to its Monday gives the start of that
        // week. In 2025 it is a Saturday, and five days back is 2024-12-30, in the year before.
        const chr::sys_days firstMonday = jan4 - chr::days{chr::weekday{jan4}.iso_encoding() - 1};
        // 28 December always lies in the year's last ISO week, so its week number is also the
        // number of weeks, 52 or 53.
        const int weeks = IsoWeekReference(chr::sys_days{Ymd(year, 12, 28)});
        for (int week = 1; week <= weeks; ++week)
        {
            const chr::year_month_day monday{firstMonday + chr::days{7 * (week - 1)}};
            const CPDate expected(static_cast<int>(monday.year()),
                                  static_cast<int>(static_cast<unsigned>(monday.month())),
                                  static_cast<int>(static_cast<unsigned>(monday.day())));
            ASSERT_EQ(Describe(CPDate::FromWeekNumber(week, year)), Describe(expected))
                << "week " << week << " of " << year;
        }
        // The week after the last one must be refused, not carried over into the next year.
        ASSERT_FALSE(CPDate::FromWeekNumber(weeks + 1, year).HasValue()) << year;
        ASSERT_FALSE(CPDate::FromWeekNumber(0, year).HasValue()) << year;
    }
    EXPECT_EQ(Describe(CPDate::FromWeekNumber(52, 2022)), "2022-12-26");
    EXPECT_EQ(Describe(CPDate::FromWeekNumber(1, 2025)), "2024-12-30");
    EXPECT_EQ(Describe(CPDate::FromWeekNumber(53, 2020)), "2020-12-28");
    EXPECT_FALSE(CPDate::FromWeekNumber(53, 2021).HasValue());
    EXPECT_FALSE(CPDate::FromWeekNumber(1, 99).HasValue());
}

TEST_F(DateCalendar, JulianDayNumbers)
{
    EXPECT_EQ(CPDate(2000, 1, 1).GetJulianDay(), 2451545);
    EXPECT_EQ(CPDate("junk").GetJulianDay(), -1);
    // 0 stands for empty and -1 for invalid. SetJulianDay mirrors this further down: 0 empties an
    // Ex date but makes a plain one fail.
    EXPECT_EQ(CPDateEx().GetJulianDay(), 0);
    EXPECT_EQ(CPDateEx("junk").GetJulianDay(), -1);

    // The astronomical count advances one a day wherever our calendar is Gregorian.
    for (int n = CPDate::DayNumberOf(1582, 10, 15); n < CPDate::DayNumberOf(9999, 12, 31); n += 37)
    {
        const CPDate date = CPDate::FromDayNumber(n);
        const CPDate next = CPDate::FromDayNumber(n + 1);
        ASSERT_EQ(next.GetJulianDay(), date.GetJulianDay() + 1);
        CPDate back(EDateInit::Unset);
        ASSERT_TRUE(back.SetJulianDay(date.GetJulianDay()));
        ASSERT_EQ(back, date);
    }

    CPDateEx ex(2024, 1, 1);
    EXPECT_TRUE(ex.SetJulianDay(0));
    EXPECT_TRUE(ex.IsEmpty());
    CPDate plain(2024, 1, 1);
    EXPECT_FALSE(plain.SetJulianDay(0));
    EXPECT_FALSE(plain.HasValue());
}

TEST_F(DateCalendar, RangeLimitsAndRestrictedRange)
{
    EXPECT_EQ(Describe(CPDate::FirstDate()), "100-01-01");
    EXPECT_EQ(Describe(CPDate::LastDate()), "9999-12-31");
    // A step past either limit gives a date without a value; it neither stops at the limit nor
    // wraps round.
    EXPECT_FALSE((CPDate::LastDate() + 1).HasValue());
    EXPECT_FALSE((CPDate::FirstDate() - 1).HasValue());

    EXPECT_TRUE(CPDate(2078, 12, 31).IsInRestrictedRange());
    EXPECT_FALSE(CPDate(2079, 1, 1).IsInRestrictedRange());
    EXPECT_FALSE(CPDate(1899, 12, 31).IsInRestrictedRange());
    EXPECT_FALSE(CPDateEx().IsInRestrictedRange());
    EXPECT_FALSE(CPDate::RestrictedRange);

    // The setting moves the limits themselves, so 2078-12-31 becomes the last date and one more
    // day fails, although 2079-01-01 is an ordinary date in the full range.
    CPDate::RestrictedRange = true;
    EXPECT_EQ(Describe(CPDate::FirstDate()), "1900-01-01");
    EXPECT_EQ(Describe(CPDate::LastDate()), "2078-12-31");
    const CPDate edge(2078, 12, 31);
    EXPECT_FALSE((edge + 1).HasValue());
}

TEST_F(DateCalendar, ToTimeIsLocalMidnight)
{
    const std::time_t t = CPDate(2024, 3, 31).ToTime();
    std::tm local{};
    // Converted back with the same local rules, so the test names no time zone. tm_year counts
    // from 1900 and tm_mon from 0, hence 124 and 2 for March 2024.
    localtime_r(&t, &local);
    EXPECT_EQ(local.tm_year, 124);
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_mday, 31);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(CPDate("junk").ToTime(), static_cast<std::time_t>(-1));
}

class DateArithmetic : public DateTestBase
{
};

TEST_F(DateArithmetic, AddMonthsAndPeriodEnds)
{
    struct Case
    {
        CPDate from;
        // Direction 1 goes forward, while the cases with 0 and 2 go back. The count is in months
        // and must be at least 1.
        int direction, count;
        const char* addMonths;
        const char* periodEnd;
    };
    // AddMonths keeps the day of the month but cuts it to the month's length, so 31 January plus
    // one month is 29 February in 2024. The period end is one day short of that step on the side
    // of the start: 28 February going forward, and 1 March when going back from 31 March.
    const Case cases[] = {
        {CPDate(2024, 1, 31), 1, 1, "2024-02-29", "2024-02-28"},
        {CPDate(2024, 3, 31), 2, 1, "2024-02-29", "2024-03-01"},
        {CPDate(2024, 1, 1), 1, 12, "2025-01-01", "2024-12-31"},
        {CPDate(2024, 12, 31), 0, 12, "2023-12-31", "2024-01-01"},
        {CPDate(2024, 11, 15), 1, 2, "2025-01-15", "2025-01-14"},
        {CPDate(2024, 1, 15), 1, 24, "2026-01-15", "2026-01-14"},
        {CPDate(2024, 1, 15), 0, 1, "2023-12-15", "2023-12-16"},
        {CPDate(2024, 1, 15), 0, 13, "2022-12-15", "2022-12-16"},
        {CPDate(2024, 1, 15), 0, 12, "2023-01-15", "2023-01-16"},
        {CPDate(2024, 5, 31), 1, 0, "invalid", "invalid"},
        {CPDate(9999, 12, 1), 1, 1, "invalid", "invalid"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Describe(c.from.AddMonths(c.direction, c.count)), c.addMonths)
            << Describe(c.from) << " " << c.direction << " " << c.count;
        EXPECT_EQ(Describe(c.from.PeriodEndByMonths(c.direction, c.count)), c.periodEnd)
            << Describe(c.from) << " " << c.direction << " " << c.count;
    }
    // A year from 1 July ends on 30 June, so the start day is counted as part of the period.
    EXPECT_EQ(Describe(CPDate(2024, 7, 1).PeriodEndByYears(1, 1)), "2025-06-30");
    EXPECT_EQ(Describe(CPDate(2024, 7, 1).PeriodEndByYears(1, 0)), "invalid");
}

TEST_F(DateArithmetic, DayStepsAndDaysBetween)
{
    // The result is the first date minus the second. 29 February 2024 lies between them, which
    // makes it 2 rather than 1.
    EXPECT_EQ(CPDate::DaysBetween(CPDate(2024, 3, 1), CPDate(2024, 2, 28)), 2);
    EXPECT_EQ(CPDate::DaysBetween(CPDate(2024, 2, 28), CPDate(2024, 3, 1)), -2);
    // Negative differences are ordinary results, so -1 could not mark a failure; INT_MIN does.
    EXPECT_EQ(CPDate::DaysBetween(CPDate("junk"), CPDate(2024, 3, 1)), INT_MIN);
    EXPECT_EQ(CPDate::DaysBetween(CPDateEx(), CPDate(2024, 3, 1)), INT_MIN);

    CPDate date(2024, 12, 31);
    date += 1;
    EXPECT_EQ(Describe(date), "2025-01-01");
    // 2024 has 366 days, so this goes from 1 January 2025 to 1 January 2024.
    date -= 366;
    EXPECT_EQ(Describe(date), "2024-01-01");
    // A day number plus INT_MAX does not fit in an int, and signed overflow is undefined in C++.
    // The step has to end as an invalid date.
    date += INT_MAX;
    EXPECT_EQ(Describe(date), "invalid");
    date += 1; // stays invalid
    EXPECT_EQ(Describe(date), "invalid");

    CPDateEx empty;
    const CPDateEx moved = empty + 1;
    // An empty date has no day to step from, so the result is invalid rather than empty.
    EXPECT_EQ(Describe(moved), "invalid");
    EXPECT_TRUE(empty.IsEmpty()); // the copying form leaves the source alone
}

TEST_F(DateArithmetic, MakeClamped)
{
    EXPECT_EQ(Describe(CPDate::MakeClamped(2023, 2, 31)), "2023-02-28");
    EXPECT_EQ(Describe(CPDate::MakeClamped(2024, 2, 31)), "2024-02-29");
    EXPECT_EQ(Describe(CPDate::MakeClamped(2024, 4, 30)), "2024-04-30");
    // Only a day up to 31 is cut to the month's length. Month 13 and day 32 exist in no month of
    // any year and are refused.
    EXPECT_EQ(Describe(CPDate::MakeClamped(2024, 13, 1)), "invalid");
    EXPECT_EQ(Describe(CPDate::MakeClamped(2024, 1, 32)), "invalid");
}

class DateCompare : public DateTestBase
{
};

TEST_F(DateCompare, OrderingWithEmptyAndInvalidDates)
{
    const CPDateEx empty;
    const CPDateEx early(2024, 1, 1);
    const CPDateEx late(2024, 1, 2);
    const CPDateEx invalid("junk");

    EXPECT_TRUE(early < late);
    EXPECT_TRUE(early <= late);
    EXPECT_TRUE(late > early);
    EXPECT_TRUE(late >= early);
    EXPECT_TRUE(early <= early);
    // An empty date sorts before the real dates here and equals another empty one, so lists with
    // gaps can still be ordered.
    EXPECT_TRUE(empty < early);
    EXPECT_FALSE(early < empty);
    EXPECT_TRUE(empty == CPDateEx());
    EXPECT_FALSE(empty < CPDateEx());
    EXPECT_TRUE(empty <= CPDateEx());

    // Nothing compares with an invalid date, not even another invalid one.
    EXPECT_FALSE(invalid == CPDateEx("junk"));
    // As with a floating-point NaN, != holds while the other comparisons are false. A test such as
    // !(a < b) therefore does not mean a >= b, and invalid dates need sorting out before a sort.
    EXPECT_TRUE(invalid != CPDateEx("junk"));
    EXPECT_FALSE(invalid < late);
    EXPECT_FALSE(invalid >= late);
    EXPECT_FALSE(late > invalid);
    EXPECT_FALSE(late <= invalid);
}

// Counts change notifications and keeps a flag-level view of the state.
class CCountingDate : public CPDateEx
{
public:
    using CPDateEx::operator=;
    void OnChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(DateCompare, CopiesAndChangeHook)
{
    // A plain copy of an empty date is invalid; an Ex copy stays empty.
    const CPDateEx empty;
    const CPDate plain(empty);
    EXPECT_EQ(Describe(plain), "invalid");
    const CPDateEx ex(empty);
    EXPECT_EQ(Describe(ex), "empty");

    CPDateEx target(2024, 1, 1);
    // The cast picks the assignment from a plain date, which does not carry emptiness over, so the
    // target becomes invalid.
    target = static_cast<const CPDate&>(empty);
    EXPECT_EQ(Describe(target), "invalid");

    // The typed text stays with its own date.
    const CPDate typed("2024-99-99");
    const CPDate copy(typed);
    EXPECT_EQ(copy.GetTypedText(), "");

    CCountingDate counted;
    counted.SetDate(2024, 1, 1);
    counted.SetDate(2024, 2, 30);
    counted.Parse("240101");
    counted.Parse("bad");
    counted += 1;
    counted.SetToday();
    counted.SetJulianDay(0);
    // Works because the class brings in the base's assignment operators, which its own implicit
    // one would otherwise hide.
    counted = CPDateEx(2024, 1, 1);
    // Eight calls give eight notifications: the failed SetDate and Parse count too, as they change
    // the date to invalid, and none is sent twice.
    EXPECT_EQ(counted.changes, 8);
}
}
