#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/datetime.h"
#include "util/value/format.h"

namespace
{
class DateTime : public DateTestBase
{
};

template <class TValue>
std::string Text(const TValue& value)
{
    std::string out;
    return value.FormatText(out, 2, '-', 2, ':', " ");
}

template <class TValue>
std::string Directive(const TValue& value, const char* directive)
{
    const int length = static_cast<int>(std::strlen(directive));
    const char before = length > 2 ? directive[length - 2] : ' ';
    std::string out;
    return value.Format(out, directive, length, directive[length - 1], IsFormatModifier(before) ? before : ' ');
}

CPDateTimeEx Ex(int y, int mo, int d, int h, int mi, int s)
{
    CPDateTimeEx value;
    value.Set(y, mo, d, h, mi, s);
    return value;
}

CPDateTime Plain(int y, int mo, int d, int h, int mi, int s)
{
    CPDateTime value;
    value.Set(y, mo, d, h, mi, s);
    return value;
}

TEST_F(DateTime, ParseDateAndTimeText)
{
    struct Case
    {
        const char* text;
        bool usable;
        const char* expected; // FormatText with a blank between
    };
    const Case cases[] = {
        {"2024-12-31 08:05", true, "2024-12-31 08:05:00"},
        {"2024-12-31 8.05.09", true, "2024-12-31 08:05:09"},
        {"2024-12-31", true, "2024-12-31 "}, // empty time
        {"", true, ""},                      // empty value
        {"2024-13-01 08:05", false, ""},
        {"2024-12-31 25:00", false, ""},
        {"junk", false, ""},
    };
    for (const Case& c : cases)
    {
        CPDateTimeEx value;
        EXPECT_EQ(value.Parse(c.text), c.usable) << c.text;
        EXPECT_EQ(Text(value), c.expected) << c.text;
    }
    CPDateTimeEx value;
    value.Parse("");
    EXPECT_TRUE(value.IsEmpty());
    value.Parse("2024-13-01 08:05");
    EXPECT_FALSE(value.GetDate().IsValid());
    EXPECT_FALSE(value.GetTime().IsValid());
    EXPECT_FALSE(value.Parse(nullptr));

    CPDateTime plain;
    EXPECT_TRUE(plain.Parse("2024-12-31", "08:05"));
    EXPECT_EQ(Text(plain), "2024-12-31 08:05:00");
    EXPECT_FALSE(plain.Parse("2024-12-31", ""));
    EXPECT_FALSE(plain.IsValid());
}

// The XML form used to be refused with a "Z" or fractional seconds; both
// are read now, with the time taken as written.
TEST_F(DateTime, ParseXml)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-12-31T08:05:09", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09+01:00", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09-05:00", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09Z", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09.123", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09.5Z", "2024-12-31 08:05:09"},
        {"2024-12-31T08:05:09.5x", "invalid"},
        {"2024-12-31", "2024-12-31 "},
        {"2024-12-31T", "2024-12-31 "},
        {"2024-12-31T25:05:09", "invalid"},
        {"20241231T080509", "2024-12-31 08:05:09"},
    };
    for (const Case& c : cases)
    {
        CPDateTimeEx value;
        const bool ok = value.ParseXml(c.text);
        EXPECT_EQ(ok ? Text(value) : std::string("invalid"), c.expected) << c.text;
    }
}

TEST_F(DateTime, SqlLiteralsAndDirectives)
{
    std::string out;
    const CPDateTimeEx full = Ex(2024, 12, 31, 8, 5, 9);
    EXPECT_EQ(full.GetSqlLiteral(out, false), " CONVERT(datetime, '2024-12-31 08:05:09', 120) ");
    EXPECT_EQ(full.GetSqlLiteral(out, true), "'20241231'");

    CPDateTimeEx dateOnly;
    dateOnly.Parse("2024-12-31");
    EXPECT_EQ(Directive(dateOnly, "%qT"), "'20241231'");
    EXPECT_EQ(Directive(CPDateTimeEx(), "%qT"), "NULL");
    CPDateTimeEx invalid;
    invalid.SetInvalid();
    EXPECT_EQ(Directive(invalid, "%qT"), "NULL");

    struct Case
    {
        const char* directive;
        const char* expected;
    };
    const Case cases[] = {
        {"%D", "2024-12-31"},
        {"%T", "2024-12-31 08.05.09"},
        {"%mT", "2024-12-31T08:05:09"},
        {"%mD", "###"},
        {"%hT", "###"},
        {"%hD", "###"},
        {"%N", "###"},
        {"%qD", "'20241231'"},
        {"%qT", " CONVERT(datetime, '2024-12-31 08:05:09', 120) "},
        {"%10T", "###"},
    };
    const CPDateTime plain = Plain(2024, 12, 31, 8, 5, 9);
    for (const Case& c : cases)
    {
        EXPECT_EQ(Directive(full, c.directive), c.expected) << c.directive;
        EXPECT_EQ(Directive(plain, c.directive), c.expected) << c.directive;
    }
    EXPECT_EQ(Directive(CPDateTime(), "%T"), "###");
    EXPECT_EQ(Directive(CPDateTime(), "%qT"), "NULL");
    EXPECT_EQ(Directive(CPDateTimeEx(), "%T"), "");
    EXPECT_EQ(full.GetTypeId(), 18);
}

TEST_F(DateTime, ArithmeticMovesTheDateWithTheTime)
{
    EXPECT_EQ(Text(Plain(2024, 1, 1, 23, 30, 0) + 3600), "2024-01-02 00:30:00");
    EXPECT_EQ(Text(Plain(2024, 1, 2, 0, 30, 0) - 3600), "2024-01-01 23:30:00");
    EXPECT_EQ(Text(Plain(2024, 3, 1, 0, 10, 0) - 3600), "2024-02-29 23:10:00");
    EXPECT_EQ(Text(Plain(2024, 1, 1, 12, 0, 0) + 86400LL * 366), "2025-01-01 12:00:00");
    EXPECT_EQ(Text(Plain(2024, 1, 1, 12, 0, 0) - 86400LL * 2 - 1), "2023-12-30 11:59:59");

    CPDateTimeEx value = Ex(2024, 12, 31, 23, 59, 59);
    value += 1;
    EXPECT_EQ(Text(value), "2025-01-01 00:00:00");
    value -= 1;
    EXPECT_EQ(Text(value), "2024-12-31 23:59:59");

    // Empty parts are usable, and moving them makes them invalid.
    CPDateTimeEx empty;
    empty += 60;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsEmpty());

    // In place, an unusable value stays as it is; a copy's parts still move.
    CPDateTime halfValid;
    halfValid.Set(CPDateEx(), CPTime(7, 8, 9));
    halfValid += 60;
    EXPECT_EQ(halfValid.GetTime().ToText(2, ':'), "07:08:09");
    EXPECT_EQ((halfValid + 60).GetTime().ToText(2, ':'), "07:09:09");

    CPDateTime far = Plain(9999, 12, 31, 23, 0, 0);
    far += 3600;
    EXPECT_FALSE(far.IsValid());
    EXPECT_FALSE((Plain(2024, 1, 1, 12, 0, 0) + LLONG_MAX).GetDate().IsValid());
    EXPECT_FALSE((Plain(2024, 1, 1, 12, 0, 0) - LLONG_MIN).GetDate().IsValid());
    EXPECT_FALSE((Plain(2024, 1, 1, 12, 0, 0) + LLONG_MIN).GetDate().IsValid());
}

TEST_F(DateTime, SecondsBetweenAndComparison)
{
    EXPECT_EQ(CPDateTime::SecondsBetween(Plain(2024, 1, 2, 1, 0, 0), Plain(2024, 1, 1, 23, 0, 0)), 7200);
    EXPECT_EQ(CPDateTime::SecondsBetween(Plain(2024, 1, 1, 23, 0, 0), Plain(2024, 1, 2, 1, 0, 0)), -7200);
    EXPECT_EQ(CPDateTime::SecondsBetween(Plain(9999, 1, 1, 0, 0, 0), Plain(100, 1, 1, 0, 0, 0)),
              static_cast<long long>(CPDate::DaysBetween(CPDate(9999, 1, 1), CPDate(100, 1, 1))) * 86400);
    EXPECT_EQ(CPDateTime::SecondsBetween(CPDateTime(), Plain(2024, 1, 1, 0, 0, 0)), kNoSecondCount);
    EXPECT_EQ(CPDateTimeEx::SecondsBetween(Ex(2024, 1, 2, 1, 0, 0), Ex(2024, 1, 1, 23, 0, 0)), 7200);

    const CPDateTime a = Plain(2024, 1, 1, 23, 0, 0);
    const CPDateTime b = Plain(2024, 1, 2, 1, 0, 0);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a == Plain(2024, 1, 1, 23, 0, 0));
    EXPECT_TRUE(Plain(2024, 1, 1, 8, 0, 0) < a);
    EXPECT_FALSE(CPDateTime() == CPDateTime());
    EXPECT_FALSE(CPDateTime() < a);

    EXPECT_TRUE(CPDateTimeEx() == CPDateTimeEx());
    EXPECT_FALSE(CPDateTimeEx() < CPDateTimeEx());
    CPDateTimeEx invalid;
    invalid.SetInvalid();
    EXPECT_FALSE(invalid == invalid);
    EXPECT_FALSE(invalid < Ex(2024, 1, 1, 0, 0, 0));
}

TEST_F(DateTime, SettersAndConversions)
{
    CPDateTime plain;
    EXPECT_TRUE(plain.Set(CPDate(2024, 5, 6), CPTime(7, 8, 9)));
    EXPECT_EQ(Text(plain), "2024-05-06 07:08:09");
    // An empty or invalid date never comes through as a date.
    EXPECT_FALSE(plain.Set(CPDateEx(), CPTime(7, 8, 9)));
    EXPECT_FALSE(plain.GetDate().IsValid());
    EXPECT_FALSE(plain.Set(CPDate("2024-99-99"), CPTime(7, 8, 9)));
    EXPECT_FALSE(plain.Set(2024, 2, 30, 1, 2, 3));
    EXPECT_FALSE(plain.Set(2024, 2, 28, 24, 0, 0));

    CPDateTimeEx ex;
    EXPECT_TRUE(ex.Set(CPDateEx(2024, 5, 6), CPTimeEx()));
    EXPECT_FALSE(ex.HasValue());
    EXPECT_FALSE(ex.ToDateTime().IsValid());
    CPTimeEx badTime;
    badTime.SetInvalid();
    EXPECT_FALSE(ex.Set(CPDateEx(2024, 5, 6), badTime));
    EXPECT_FALSE(ex.GetDate().IsValid()); // both parts become invalid

    EXPECT_TRUE(ex.Set(2024, 5, 6, 7, 8, 9));
    EXPECT_TRUE(ex.HasValue());
    EXPECT_EQ(Text(ex.ToDateTime()), "2024-05-06 07:08:09");
    ex.SetEmpty();
    EXPECT_TRUE(ex.IsEmpty());
}

// "Now" used to be refused outside the clock years 1970-2035.
TEST_F(DateTime, NowForEveryYearOfTheRange)
{
    SetToday({2040, 2, 29, 10, 11, 12, 0});
    EXPECT_EQ(Text(CPDateTime::GetCurrentDateTime()), "2040-02-29 10:11:12");
    EXPECT_EQ(Text(CPDateTimeEx::GetCurrentDateTime()), "2040-02-29 10:11:12");

    SetToday({2024, 2, 30, 10, 11, 12, 0});
    EXPECT_FALSE(CPDateTime::GetCurrentDateTime().IsValid());
    CPDateTimeEx ex;
    EXPECT_FALSE(ex.SetNow());
    EXPECT_FALSE(ex.IsValid());
}

class CCountingDateTime : public CPDateTimeEx
{
public:
    void OnChanged() override { ++changes; }
    int changes = 0;
};

TEST_F(DateTime, ChangeHookRunsOnEveryChange)
{
    CCountingDateTime value;
    value.Set(2024, 1, 1, 0, 0, 0);
    value.Parse("2024-01-01 08:00");
    value.ParseXml("junk");
    value += 1;  // invalid: nothing happens
    value.SetEmpty();
    value.SetInvalid();
    value.SetNow();
    EXPECT_EQ(value.changes, 6);
}
TEST_F(DateTime, ThroughTheCheckedFormatter)
{
    const CPDate date(2024, 12, 31);
    const CPTime time(8, 5, 9);
    EXPECT_EQ(FormatArgs("%D kl. %hT", date, time), "2024-12-31 kl. 8.05");
    EXPECT_EQ(FormatArgs("%hD|%0D|%mD|%:T|%0T", date, date, date, time, time),
              "24-12-31|20241231|2024-12-31|8:05:09|80509");
    // SQL forms never come out of the formatter.
    EXPECT_EQ(FormatArgs("%qD", date), "###");
    EXPECT_EQ(FormatArgs("%qT", Ex(2024, 12, 31, 8, 5, 9)), "###");
    EXPECT_EQ(FormatArgs("%T|%mT", Ex(2024, 12, 31, 8, 5, 9), Ex(2024, 12, 31, 8, 5, 9)),
              "2024-12-31 08.05.09|2024-12-31T08:05:09");
    EXPECT_EQ(FormatArgs("%D", CPDateEx()), "");
    EXPECT_EQ(FormatArgs("%N", date), "###");
}
}
