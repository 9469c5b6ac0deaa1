#include <gtest/gtest.h>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/locale_settings.h"
#include "util/value/time_span.h"

namespace
{
class TimeSpan : public DateTestBase
{
};

std::string Show(const CPTimeEx& time)
{
    if (time.IsEmpty())
        return "empty";
    return time.HasValue() ? time.ToText(4, 0) : "invalid";
}

std::string Show(const CNum2& hours)
{
    return hours.IsEmpty() ? "empty" : hours.FormatText(0, '.', kNumSepNone);
}

CNum2 Hours(const char* text)
{
    CNum2 hours;
    if (*text)
        hours.Parse(text, '.', kNumSepNone);
    else
        hours.SetEmpty();
    return hours;
}

CPTimeEx At(const char* text)
{
    CPTimeEx time;
    time.Parse(text);
    return time;
}

TEST_F(TimeSpan, HoursText)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"1:30", "1,50"}, {"0:20", "0,33"}, {"1:3", "1,50"},   {"2:00", "2,00"},
        {"0:01", "0,02"}, {"7:59", "7,98"}, {"1:304", "1,50"}, {"1:", "1,00"},
        {"12", "12,00"},  {"1,5", "1,50"},  {"x:30", "#"},     {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoursText(c.text), c.expected) << c.text;

    CLocaleSettings english;
    english.decimalSign = ".";
    CScopedLocaleSettings scoped(english);
    EXPECT_EQ(HoursText("1:30"), "1.50");
}

TEST_F(TimeSpan, CouplesStartEndAndHours)
{
    struct Case
    {
        const char* start;
        const char* end;
        const char* hours;
        int changed;
        const char* newStart;
        const char* newEnd;
        const char* newHours;
    };
    const Case cases[] = {
        // The start changed: seconds dropped, hours from the span or end from the hours.
        {"08:00:40", "09:30", "", TIMESPAN_START_CHANGED, "08:00:00", "09:30:00", "1.50"},
        {"22:00", "01:00", "", TIMESPAN_START_CHANGED, "22:00:00", "01:00:00", "3.00"},
        {"08:00", "", "2.25", TIMESPAN_START_CHANGED, "08:00:00", "10:15:00", "2.25"},
        {"23:00", "", "2.00", TIMESPAN_START_CHANGED, "23:00:00", "empty", "empty"},
        {"08:00", "", "", TIMESPAN_START_CHANGED, "08:00:00", "empty", "empty"},
        {"", "09:00", "1.00", TIMESPAN_START_CHANGED, "empty", "09:00:00", "1.00"},
        // The end changed.
        {"08:00", "08:20:10", "", TIMESPAN_END_CHANGED, "08:00:00", "08:20:00", "0.33"},
        {"", "10:00", "1.50", TIMESPAN_END_CHANGED, "08:30:00", "10:00:00", "1.50"},
        {"", "01:00", "2.00", TIMESPAN_END_CHANGED, "empty", "01:00:00", "empty"},
        {"08:00", "", "1.00", TIMESPAN_END_CHANGED, "08:00:00", "empty", "1.00"},
        // The hours changed.
        {"08:00", "12:00", "1.50", TIMESPAN_HOURS_CHANGED, "08:00:00", "09:30:00", "1.50"},
        {"", "12:00", "1.50", TIMESPAN_HOURS_CHANGED, "10:30:00", "12:00:00", "1.50"},
        {"23:00", "", "2.00", TIMESPAN_HOURS_CHANGED, "empty", "empty", "2.00"},
        {"08:00", "", "0.00", TIMESPAN_HOURS_CHANGED, "08:00:00", "08:00:00", "0.00"},
        {"", "", "2.00", TIMESPAN_HOURS_CHANGED, "empty", "empty", "2.00"},
    };
    for (const Case& c : cases)
    {
        CPTimeEx start = At(c.start);
        CPTimeEx end = At(c.end);
        CNum2 hours = Hours(c.hours);
        CoupleTimeSpan(start, end, hours, c.changed);
        const std::string where = std::string(c.start) + "|" + c.end + "|" + c.hours + "|" +
                                  std::to_string(c.changed);
        EXPECT_EQ(Show(start), c.newStart) << where;
        EXPECT_EQ(Show(end), c.newEnd) << where;
        EXPECT_EQ(Show(hours), c.newHours) << where;
    }
}
}
