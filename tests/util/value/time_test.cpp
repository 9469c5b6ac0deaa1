/*
 * Checks the time-of-day classes CPTime and CPTimeEx with fixed inputs and expected texts.
 * Describe folds the three states, a value, empty and invalid, into one string, so one comparison
 * covers both state and value. CPTimeEx can be empty, while CPTime becomes invalid when given an
 * empty text or an empty time. Only the clock test calls SetToday, which must run before the times
 * that read the clock are constructed.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/util/value/date_test_fixture.h"
#include "util/value/time.h"

namespace
{
class Time : public DateTestBase
{
};

// "HH:MM:SS" of a time with a value, else "invalid" or "empty".
std::string Describe(const CPTime& time)
{
    if (time.IsEmpty())
        return "empty";
    if (!time.HasValue())
        return "invalid";
    // Style 4 puts colons between two-digit fields whatever separator is passed, so the 0 has no
    // effect.
    return time.ToText(4, 0);
}

TEST_F(Time, ParseForms)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // Digits without separators must come as one, two, four or six, so "830" is refused. After a
    // separator two digits are needed, and two different separators do not mix, yet "0830:15"
    // passes.
    const Case cases[] = {
        {"8", "08:00:00"},        {"08", "08:00:00"},       {"8.30", "08:30:00"},
        {"08:30", "08:30:00"},    {"0830", "08:30:00"},     {"083015", "08:30:15"},
        {"08:30:15", "08:30:15"}, {"08.30.15", "08:30:15"}, {"0830:15", "08:30:15"},
        {"8 30", "08:30:00"},     {"23:59:59", "23:59:59"}, {"00:00", "00:00:00"},
        {"830", "invalid"},       {"8:3", "invalid"},       {"08:30.15", "invalid"},
        {"8:", "invalid"},        {"25:00", "invalid"},     {"12:60", "invalid"},
        {"12:00:60", "invalid"},  {"x8", "invalid"},        {"08:30:15:", "invalid"},
        {"08:30:1", "invalid"},   {"123456789", "invalid"}, {"08:3x", "invalid"},
    };
    for (const Case& c : cases)
    {
        CPTime time(ETimeInit::Unset);
        EXPECT_EQ(time.Parse(c.text), std::strcmp(c.expected, "invalid") != 0) << c.text;
        EXPECT_EQ(Describe(time), c.expected) << c.text;
    }

    CPTimeEx ex(8, 0, 0);
    // Empty text is a legal input for CPTimeEx and makes it empty; CPTime refuses it and also
    // loses its 08:00:00. A null pointer is refused by CPTimeEx too.
    EXPECT_TRUE(ex.Parse(""));
    EXPECT_EQ(Describe(ex), "empty");
    CPTime plain(8, 0, 0);
    EXPECT_FALSE(plain.Parse(""));
    EXPECT_EQ(Describe(plain), "invalid");
    EXPECT_FALSE(ex.Parse(static_cast<const char*>(nullptr)));
    EXPECT_EQ(Describe(ex), "invalid");
}

TEST_F(Time, SetTimeRejectsOutOfRangeFields)
{
    CPTime time(ETimeInit::Unset);
    // The valid call comes first: the last check can then show that a refused SetTime wipes
    // 23:59:59 instead of keeping it.
    EXPECT_TRUE(time.SetTime(23, 59, 59));
    EXPECT_FALSE(time.SetTime(24, 0, 0));
    EXPECT_FALSE(time.SetTime(-1, 0, 0));
    EXPECT_FALSE(time.SetTime(0, 0, 60));
    EXPECT_EQ(Describe(time), "invalid");
}

TEST_F(Time, TextStylesAndDirectives)
{
    const CPTime time(8, 5, 9);
    struct StyleCase
    {
        int style;
        char separator;
        const char* expected;
    };
    const StyleCase styles[] = {
        {0, '.', "8.05.09"}, {1, '.', "8.05"}, {2, '.', "08.05.09"}, {3, '.', "08.05"},
        {4, '.', "08:05:09"}, {0, 0, "80509"}, {2, 0, "080509"}, {3, 0, "0805"},
    };
    for (const StyleCase& c : styles)
        EXPECT_EQ(time.ToText(c.style, c.separator), c.expected) << c.style;
    EXPECT_EQ(CPTime(18, 5, 9).ToText(0, '.'), "18.05.09");

    struct FormatCase
    {
        const char* directive;
        const char* expected;
    };
    // 'h' drops the seconds, ':' or '.' picks the separator and '0' joins the fields. "%:hT" hands
    // over only 'h' as modifier but still gives "8:05", so Format must also read the directive
    // text itself.
    const FormatCase directives[] = {
        {"%T", "8.05.00"},  {"%hT", "8.05"}, {"%:T", "8:05:00"}, {"%0T", "80500"},
        {"%:hT", "8:05"},   {"%.T", "8.05.00"}, {"%-T", "###"}, {"%lT", "###"},
        {"%qT", "###"},     {"%D", "###"},   {"%10hT", "###"},
    };
    const CPTime eight(8, 5, 0);
    for (const FormatCase& c : directives)
    {
        const int length = static_cast<int>(std::strlen(c.directive));
        const char before = length > 2 ? c.directive[length - 2] : ' ';
        std::string out;
        EXPECT_EQ(eight.Format(out, c.directive, length, c.directive[length - 1], IsFormatModifier(before) ? before : ' '),
                  c.expected)
            << c.directive;
    }

    std::string out;
    CPTime invalid(ETimeInit::Unset);
    // Without a value the directive path shows "###", while FormatText gives nothing for CPTime
    // and "#" for CPTimeEx. An empty time gives no text either way.
    EXPECT_EQ(invalid.Format(out, "%hT", 3, 'T', 'h'), "###");
    EXPECT_EQ(invalid.FormatText(out, 2, ':'), "");
    CPTimeEx invalidEx;
    invalidEx.SetInvalid();
    EXPECT_EQ(invalidEx.FormatText(out, 2, ':'), "#");
    EXPECT_EQ(CPTimeEx().FormatText(out, 2, ':'), "");
    EXPECT_EQ(CPTimeEx().Format(out, "%T", 2, 'T', ' '), "");
}

TEST_F(Time, RoundedText)
{
    // Thirty seconds round up, and the carry runs through the hour and past midnight: 23:59:45
    // becomes 0.00.
    EXPECT_EQ(CPTime(8, 59, 30).GetRoundedText('.'), "9.00");
    EXPECT_EQ(CPTime(8, 59, 29).GetRoundedText('.'), "8.59");
    EXPECT_EQ(CPTime(23, 59, 45).GetRoundedText('.'), "0.00");
    EXPECT_EQ(CPTime(ETimeInit::Unset).GetRoundedText('.'), "");
    EXPECT_EQ(CPTimeEx(14, 5, 0).GetRoundedText(), "14:05");
    CPTimeEx invalid;
    invalid.SetInvalid();
    EXPECT_EQ(invalid.GetRoundedText(), "#");
    EXPECT_EQ(CPTimeEx().GetRoundedText(), "");
}

TEST_F(Time, ArithmeticWrapsAroundMidnight)
{
    EXPECT_EQ(Describe(CPTime(23, 59, 59) + 1), "00:00:00");
    EXPECT_EQ(Describe(CPTime(0, 0, 0) - 1), "23:59:59");
    EXPECT_EQ(Describe(CPTime(12, 0, 0) + 3 * 86400 + 61), "12:01:01");
    // 86400LL * 1000000 is 86,400,000,000 seconds, beyond 32 bits, so the operator must take a
    // 64-bit count.
    EXPECT_EQ(Describe(CPTime(12, 0, 0) - 86400LL * 1000000), "12:00:00");
    // The first time minus the second, taken forward over midnight: 10 - 86390 = -86380, and
    // adding 86400 gives 20.
    EXPECT_EQ(CPTime::SecondsBetween(CPTime(0, 0, 10), CPTime(23, 59, 50)), 20);
    EXPECT_EQ(CPTime::SecondsBetween(CPTime(23, 59, 50), CPTime(0, 0, 10)), 86380);
    EXPECT_EQ(CPTime::SecondsBetween(CPTime(8, 0, 0), CPTime(8, 0, 0)), 0);

    CPTimeEx empty;
    empty += 5;
    EXPECT_EQ(Describe(empty), "invalid");
    EXPECT_EQ(Describe(CPTimeEx() + 5), "invalid");
}

TEST_F(Time, ComparisonAndCopies)
{
    const CPTimeEx empty;
    const CPTimeEx early(8, 0, 0);
    const CPTimeEx late(8, 0, 1);
    CPTimeEx invalid;
    invalid.SetInvalid();

    EXPECT_TRUE(early < late);
    EXPECT_TRUE(late >= early);
    EXPECT_TRUE(empty < early);
    EXPECT_TRUE(empty == CPTimeEx());
    // An invalid time compares false even with itself, so equality cannot be used to detect it.
    EXPECT_FALSE(invalid == invalid);
    EXPECT_FALSE(invalid < late);
    EXPECT_FALSE(late > invalid);

    // A plain copy of an empty time is not empty.
    CPTime plain(ETimeInit::Unset);
    plain = empty;
    EXPECT_EQ(Describe(plain), "invalid");
    const CPTimeEx copy(empty);
    EXPECT_EQ(Describe(copy), "empty");
    EXPECT_EQ(CPTime(8, 1, 2).GetSecondsOfDay(), 8 * 3600 + 62);
    EXPECT_EQ(invalid.GetSecondsOfDay(), 0);
}

TEST_F(Time, ClockReadings)
{
    // 31 seconds past 13:44 round up to 13:45. The default CPTime reads this clock; the default
    // CPTimeEx does not and stays empty.
    SetToday({2024, 6, 15, 13, 44, 31, 0});
    EXPECT_EQ(Describe(CPTime()), "13:44:31");
    EXPECT_EQ(Describe(CPTime(ETimeInit::NowRoundedToMinute)), "13:45:00");
    EXPECT_EQ(Describe(CPTime(ETimeInit::NowUtc)), "13:44:31"); // a fixed clock has no zone
    EXPECT_EQ(Describe(CPTimeEx()), "empty");

    SetToday({2024, 6, 15, 25, 0, 0, 0}); // a reading that is no time
    CPTime bad;
    EXPECT_EQ(Describe(bad), "invalid");
}
}
