/*
 * Tests numbers going to text and back: separators taken from the locale, the parser for user
 * text, the output styles, the strict canonical reader and the format directives. Locale settings,
 * explicit separators and the default style are shared by the whole program, so tests that change
 * them use CScopedLocaleSettings or reset them by hand; others expect the default comma and
 * no-break space. The round trip test ties the parts together by reading back what the formatter
 * wrote, for several types and locales.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "tests/util/value/num_test_util.h"
#include "util/value/locale_settings.h"
#include "util/value/num_text.h"
#include "util/value/num_types.h"

namespace
{
// Sets just the two signs; the other settings keep their defaults.
CLocaleSettings Locale(const std::string& decimal, const std::string& grouping)
{
    CLocaleSettings settings;
    settings.decimalSign = decimal;
    settings.groupingSign = grouping;
    return settings;
}

// Replaces "_" by the no-break space so tables stay readable.
std::string Nb(std::string text)
{
    std::string out;
    // Going byte by byte is enough, because an underscore byte cannot occur inside a multi-byte
    // UTF-8 sequence.
    for (char c : text)
        out += c == '_' ? kNbsp : std::string(1, c);
    return out;
}

TEST(NumSeparators, FollowTheLocaleSettings)
{
    struct Case
    {
        const char* decimal;
        const char* grouping;
        char32_t expectedDecimal;
        char32_t expectedGrouping;
    };
    // A plain space is turned into the no-break space. A grouping sign that cannot be used falls
    // back to the no-break space, while an empty one means no grouping and gives 0. A decimal sign
    // other than '.' or ',' falls back to ','.
    const Case cases[] = {
        {",", " ", ',', kNoBreakSpace},   // Swedish as the system writes it
        {",", "\xC2\xA0", ',', kNoBreakSpace},
        {".", ",", '.', ','},             // English
        {",", ",", ',', kNoBreakSpace},   // grouping equal to the decimal sign
        {",", "'", ',', '\''},
        {",", "\xC2\xB4", ',', 0xB4},     // acute accent
        {",", "", ',', 0},                // no grouping
        {",", "ab", ',', kNoBreakSpace},  // several characters
        {",", "x", ',', kNoBreakSpace},   // not a grouping candidate
        {"::", ".", ',', '.'},            // a decimal of two characters gives ','
        {";", " ", ',', kNoBreakSpace},   // a decimal other than '.' and ','
    };
    for (const Case& c : cases)
    {
        // Lives for one pass of the loop, so each case starts from the settings that held before
        // the test.
        CScopedLocaleSettings scoped(Locale(c.decimal, c.grouping));
        EXPECT_TRUE(InitLocaleSeparators());
        EXPECT_EQ(GetDecimalSign(), c.expectedDecimal) << c.decimal << "|" << c.grouping;
        EXPECT_EQ(GetThousandSep(), c.expectedGrouping) << c.decimal << "|" << c.grouping;
    }
}

TEST(NumSeparators, ExplicitSettingOverridesUntilReset)
{
    SetDecimalSign('.');
    // Zero is an explicit choice of no grouping, not a return to the locale.
    SetThousandSep(0);
    EXPECT_EQ(GetDecimalSign(), U'.');
    EXPECT_EQ(GetThousandSep(), U'\0');
    EXPECT_EQ(FromRaw<CNum2>(1234500000).FormatText(1), "1234.50");
    // A question mark drops the explicit sign and lets the locale decide again. Without these two
    // calls the point would carry over into later tests.
    SetDecimalSign('?');
    SetThousandSep('?');
    EXPECT_EQ(GetDecimalSign(), U',');
    EXPECT_EQ(GetThousandSep(), kNoBreakSpace);
}

// The separators are derived once per change: texts written and read after
// each kind of change must follow it.
TEST(NumSeparators, TextsFollowEveryChange)
{
    const CNum2 n = FromRaw<CNum2>(1234500000);
    CNum2 parsed;
    EXPECT_EQ(n.FormatText(1), Nb("1_234,50"));
    {
        CScopedLocaleSettings english(Locale(".", ","));
        EXPECT_EQ(n.FormatText(1), "1,234.50");
        EXPECT_TRUE(parsed.Parse("1,234.5", kNumSepLocale, kNumSepLocale));
        EXPECT_EQ(parsed.GetRaw(), 1234500000);
        // Replaces the settings inside the scope. The scoped object still restores those from
        // before the block, as the check after it shows.
        SetLocaleSettings(Locale(",", "'"));
        EXPECT_EQ(n.FormatText(1), "1'234,50");
        SetThousandSep('.');
        EXPECT_EQ(n.FormatText(1), "1.234,50");
        SetDecimalSign('.');
        // Style 0 does not group by itself, so only the new decimal sign shows.
        EXPECT_EQ(n.FormatText(0), "1234.50");
        SetDecimalSign('?');
        SetThousandSep('?');
        EXPECT_EQ(n.FormatText(1), "1'234,50");
    }
    EXPECT_EQ(n.FormatText(1), Nb("1_234,50"));
    // With the comma as decimal sign again, the point falls inside the fraction, so the text is
    // rejected.
    EXPECT_FALSE(parsed.Parse("1,234.5", kNumSepLocale, kNumSepLocale));
}

struct ParseCase
{
    const char* text;
    bool ok;
    std::int64_t raw; // millionths; 0 for invalid
    // Only read for accepted texts; CheckParse expects the invalid state for the others.
    int state = VALUESTATE_VALUE;
};

void CheckParse(CNum& n, const ParseCase& c, char32_t decimal, char32_t grouping)
{
    // The 77 must be gone afterwards, both when the parse succeeds and when it fails.
    n = CNum(77);
    EXPECT_EQ(n.Parse(c.text, decimal, grouping), c.ok) << "[" << c.text << "]";
    const int state = c.ok ? c.state : VALUESTATE_INVALID;
    EXPECT_EQ(n.GetState(), state) << "[" << c.text << "]";
    EXPECT_EQ(n.GetRaw(), c.raw) << "[" << c.text << "]";
}

TEST(NumParse, AmountsWithDecimalCommaAndAutomaticGrouping)
{
    // Grouping needs a first group of one to three digits and then groups of exactly three, all
    // with the same separator. So "1.5" is rejected and not read as 15 or 1.5, and "1.234.56,5"
    // fails on the group 56. Two decimals round ties away from zero: 0,125 gives 0.13.
    const ParseCase cases[] = {
        {"1 234,50", true, 1234500000},
        {"1_234,50", true, 1234500000},
        {"1.234.567,891", true, 1234567890000},
        {"1 234_567,5", true, 1234567500000}, // space and no-break space are twins
        {"1'234,5", true, 1234500000},
        {"1\xC2\xB4" "234", true, 1234000000},
        {"1`234", true, 1234000000},
        {"1,5", true, 1500000},
        {"-,5", true, -500000},
        {",5", true, 500000},
        {"5,", true, 5000000},
        {"0,125", true, 130000},
        {"-0,125", true, -130000},
        {"0,124999", true, 120000},
        {"-0", true, 0},
        {"0001", true, 1000000},
        {"", true, 0, VALUESTATE_EMPTY},
        // Grouping only between proper groups of three.
        {"1.5", false, 0},
        {"12.34", false, 0},
        {"1234.567", false, 0},
        {"1.23.456", false, 0},
        {"1..234", false, 0},
        {"1.234.", false, 0},
        {"1.2345", false, 0},
        {"1.23,5", false, 0},
        {"1.234.56,5", false, 0},
        {".234", false, 0},
        {" 12", false, 0},
        {"12 ", false, 0},
        {"1 234.567", false, 0}, // two different grouping characters
        // Signs, stray characters, lone separators.
        {"-", false, 0},
        {",", false, 0},
        {"-,", false, 0},
        {"12,50 ", false, 0},
        {"12a", false, 0},
        {"12,5a", false, 0},
        {"+5", false, 0},
        {"--5", false, 0},
        {"5-", false, 0},
        {"1,2,3", false, 0},
    };
    for (const ParseCase& c : cases)
    {
        CNum2 n;
        // The temporary string from Nb lives until the whole call has ended, so the pointer stays
        // usable inside CheckParse.
        CheckParse(n, {Nb(c.text).c_str(), c.ok, c.raw, c.state}, ',', kNumSepLocale);
    }
}

TEST(NumParse, OtherSeparatorArguments)
{
    CNum2 n;
    CheckParse(n, {"1,234.5", true, 1234500000}, '.', kNumSepLocale);
    // With '.' as the decimal sign the second point is a second decimal sign, so the text fails.
    CheckParse(n, {"1.234.567", false, 0}, '.', kNumSepLocale);
    CheckParse(n, {"1 234", false, 0}, ',', kNumSepNone);
    CheckParse(n, {"1234", true, 1234000000}, ',', kNumSepNone);
    CheckParse(n, {"1,5", false, 0}, kNumSepNone, kNumSepLocale); // no fraction accepted
    CheckParse(n, {"15", true, 15000000}, kNumSepNone, kNumSepLocale);
    CheckParse(n, {"1_234", true, 1234000000}, ',', '_'); // an extra grouping character
    CheckParse(n, {"1_234", false, 0}, ',', kNumSepLocale);
    CheckParse(n, {"12\xC2\xB7" "5", true, 12500000}, 0xB7, kNumSepLocale); // middle dot
    EXPECT_FALSE(n.Parse(static_cast<const char*>(nullptr), ',', kNumSepLocale));
    EXPECT_TRUE(n.IsInvalid());

    CNum0 whole;
    // CNum0 keeps no decimals, so the parser rounds: 2,5 becomes 3 and -2,5 becomes -3.
    CheckParse(whole, {"2,5", true, 3000000}, ',', kNumSepLocale);
    CheckParse(whole, {"-2,5", true, -3000000}, ',', kNumSepLocale);
    CheckParse(whole, {"2,4", true, 2000000}, ',', kNumSepLocale);

    CScopedLocaleSettings english(Locale(".", ","));
    CheckParse(n, {"1,234.56", true, 1234560000}, kNumSepLocale, kNumSepLocale);
    // The comma groups in this locale, and one digit is no group, so the text is refused instead
    // of read as 15.
    CheckParse(n, {"1,5", false, 0}, kNumSepLocale, kNumSepLocale);
}

TEST(NumParse, WholePartLimitIsTheRangeOfTheType)
{
    // The reader accepts every whole part a number can hold, so whatever
    // is written reads back.
    struct Case
    {
        const char* text;
        bool ok;
        std::int64_t raw;
    };
    // Leading zeros do not count toward the limit on the whole part. The seventh decimal in
    // "9223372036854,7758075" rounds the fraction to 775808, one step past the range, so a fitting
    // whole part alone is not enough.
    const Case cases[] = {
        {"999999999999,99", true, 999999999999990000},
        {"1234567890123", true, 1234567890123000000},
        {"9 223 372 036 854,775807", true, INT64_MAX},
        {"-9223372036854,775807", true, -INT64_MAX},
        {"9223372036854,775808", false, 0},
        {"-9223372036854,775808", false, 0}, // the marker
        {"9223372036854,7758075", false, 0}, // rounds past the range
        {"9223372036855", false, 0},
        {"9 223 372 036 855", false, 0},
        {"99 999 999 999 999 999 999", false, 0},
        {"0000000000009223372036854,775807", true, INT64_MAX},
        {"99999999999999999999999", false, 0},
        {"0000000000000000000000001", true, 1000000},
    };
    for (const Case& c : cases)
    {
        CNum6 n;
        CheckParse(n, {c.text, c.ok, c.raw}, ',', kNumSepLocale);
    }
}

TEST(NumParse, HookRunsAfterEveryParse)
{
    CHookCounter<CNum2> n;
    n.Parse("1,5", ',', kNumSepLocale);
    n.Parse("x", ',', kNumSepLocale);
    n.Parse("", ',', kNumSepLocale);
    n.Parse(static_cast<const char*>(nullptr), ',', kNumSepLocale);
    n.ParseCanonical("1.50", 0);
    // Fails because CNum2 needs exactly two decimals here, but the hook still runs: six parses,
    // six calls.
    n.ParseCanonical("1.5", 0);
    EXPECT_EQ(n.calls, 6);
}

TEST(NumText, DigitText)
{
    struct Case
    {
        std::int64_t raw;
        int decimals;
        char32_t decimal;
        char32_t grouping;
        const char* expected;
    };
    // Without a decimal sign the digits run together at the type's decimals, padded so that one
    // whole digit remains: 12.5 gives "1250" and 0.05 gives "005". Decimals beyond the type are
    // cut, so 1.999999 with none shows "1".
    const Case cases[] = {
        {12500000, 2, 0, 0, "1250"},
        {50000, 2, 0, 0, "005"},
        {0, 2, 0, 0, "000"},
        {5000000, 0, 0, 0, "5"},
        {1234567890000, 2, 0, ' ', "123456789"}, // no decimal sign: never grouped
        {1234567890000, 2, ',', ' ', "1 234 567,89"},
        {-1234567890000, 2, '.', ',', "-1,234,567.89"},
        {123456789, 2, ',', ' ', "123,45"},
        {-5, 6, ',', 0, "-0,000005"},
        {-5, 2, ',', 0, "0,00"}, // what shows is zero: no minus
        {1999999, 0, ',', 0, "1"},
        {-1999999, 1, '.', 0, "-1.9"},
    };
    for (const Case& c : cases)
    {
        CNum0 n0;
        CNum1 n1;
        CNum2 n2;
        CNum6 n6;
        // The casts give all branches the common type CNum&, which the conditional operator needs
        // to yield a reference to the chosen object.
        CNum& n = c.decimals == 0 ? static_cast<CNum&>(n0)
                                  : c.decimals == 1 ? static_cast<CNum&>(n1)
                                                    : c.decimals == 2 ? static_cast<CNum&>(n2)
                                                                      : static_cast<CNum&>(n6);
        n.SetRaw(c.raw, false, 6);
        char buffer[kNumDigitTextCapacity];
        const int length = n.ToDigitText(buffer, c.decimal, c.grouping);
        EXPECT_STREQ(buffer, c.expected) << c.raw;
        EXPECT_EQ(length, static_cast<int>(std::strlen(c.expected)));
    }

    // The longest text, with four-byte separators, fits the buffer.
    CNum6 longest = FromRaw<CNum6>(-INT64_MAX);
    char buffer[kNumDigitTextCapacity];
    const int length = longest.ToDigitText(buffer, U'\U0001F4B0', U'\U0001F4B0');
    // A minus, 13 whole digits, four grouping signs and one decimal sign of four bytes each, and
    // six decimals make 40 bytes. The capacity must be larger still, to leave room for the
    // terminator.
    EXPECT_EQ(length, 1 + 13 + 4 * 4 + 4 + 6);
    EXPECT_LT(length, kNumDigitTextCapacity);
}

TEST(NumText, Styles)
{
    struct Case
    {
        std::int64_t raw;
        int decimals;
        int style;
        char32_t grouping;
        const char* expected; // '_' stands for the no-break space
    };
    // For 1234.5 with four decimals, style 0 writes all decimals, 1 also groups, 2 drops trailing
    // zeros, 3 does both, and 5 groups and keeps at least two decimals, so CNum0 shows "5,00".
    // Style 9 is bare digits and ignores the grouping sign. A grouping of 0 leaves the choice to
    // the style, while a given sign makes even style 0 group.
    const Case cases[] = {
        {1234500000, 4, 0, 0, "1234,5000"},
        {1234500000, 4, 0, '.', "1.234,5000"},
        {1234500000, 4, 1, 0, "1_234,5000"},
        {1234500000, 4, 2, 0, "1234,5"},
        {1234500000, 4, 3, 0, "1_234,5"},
        {1234500000, 4, 5, 0, "1_234,50"},
        {1234500000, 4, 9, ' ', "12345000"},
        {1234500000, 4, 7, 0, "1234,5000"}, // unknown styles write style 0
        {5000000, 2, 2, 0, "5"},
        {5000000, 2, 5, 0, "5,00"},
        {5000000, 0, 5, 0, "5,00"},
        {125000, 4, 5, 0, "0,125"},
        {-1234567000000, 0, 3, 0, "-1_234_567"},
        {-1234567000000, 0, 3, '\'', "-1'234'567"},
        {50000, 2, 9, 0, "005"},
        {1562500, 2, 0, 0, "1,56"}, // extra decimals are cut, not rounded
        {0, 2, 0, 0, "0,00"},
        {0, 2, 2, 0, "0"},
        {INT64_MAX, 6, 1, 0, "9_223_372_036_854,775807"},
    };
    for (const Case& c : cases)
    {
        CNum0 n0;
        CNum2 n2;
        CNum4 n4;
        CNum6 n6;
        CNum& n = c.decimals == 0   ? static_cast<CNum&>(n0)
                  : c.decimals == 2 ? static_cast<CNum&>(n2)
                  : c.decimals == 4 ? static_cast<CNum&>(n4)
                                    : static_cast<CNum&>(n6);
        n.SetRaw(c.raw, false, 6);
        EXPECT_EQ(n.FormatText(c.style, kNumSepLocale, c.grouping), Nb(c.expected))
            << c.raw << " style " << c.style;
    }

    CNum2 invalid;
    invalid.SetInvalid();
    CNum2 empty;
    empty.SetEmpty();
    EXPECT_EQ(invalid.FormatText(0), "#");
    EXPECT_EQ(empty.FormatText(5), "");
    // The old content must not show up in the result of the overload that takes the caller's
    // string.
    std::string out = "old";
    EXPECT_EQ(empty.FormatText(out, 1, kNumSepLocale, kNumSepLocale), "");
}

TEST(NumText, DefaultStyle)
{
    const CNum2 n = FromRaw<CNum2>(1234500000);
    EXPECT_EQ(n.FormatText(4), "1234,50");
    // Style 4 stands for the default itself, so it cannot be chosen as the default.
    SetDefaultNumFormatMode(4); // ignored
    EXPECT_EQ(GetDefaultNumFormatMode(), 0);
    SetDefaultNumFormatMode(3);
    EXPECT_EQ(n.FormatText(4), Nb("1_234,5"));
    // The default is shared state; leaving 3 here would change what style 4 writes in later tests.
    SetDefaultNumFormatMode(0);
}

TEST(NumText, Int64ToText)
{
    // These are plain integers, not millionths, so INT64_MIN is allowed. It has no positive
    // counterpart in 64 bits, so simply negating it before writing the digits would overflow.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {-5, "-5"}, {INT64_MAX, "9223372036854775807"}, {INT64_MIN, "-9223372036854775808"}};
    for (const auto& [value, expected] : cases)
    {
        char buffer[kInt64TextCapacity];
        EXPECT_EQ(Int64ToText(buffer, value), static_cast<int>(std::strlen(expected)));
        EXPECT_STREQ(buffer, expected);
    }
}

TEST(NumText, ParseCanonical)
{
    struct Case
    {
        const char* text;
        int layout;
        bool ok;
        std::int64_t raw;
    };
    // Layout 9 is bare digits, 0 has a decimal sign and no grouping, and 1 allows grouping; the
    // others are refused. With two decimals layout 9 needs at least three digits, so "005" is 0.05
    // and "5" fails. The fraction must have exactly the type's decimals, and nothing is rounded.
    // 9223372036854,78 fails because it lies just above the range.
    const Case cases[] = {
        {"005", 9, true, 50000},
        {"-005", 9, true, -50000},
        {"5", 9, false, 0},
        {"0,5", 9, false, 0},
        {"1234.50", 0, true, 1234500000},
        {"1234,50", 0, true, 1234500000},
        {"+1234,50", 0, true, 1234500000},
        {"-1234,50", 0, true, -1234500000},
        {"1234,5", 0, false, 0},   // exactly the type's decimals
        {"1234,505", 0, false, 0}, // no rounding
        {",50", 0, false, 0},
        {"1234", 0, false, 0},
        {"--1,00", 0, false, 0},
        {"+-1,00", 0, false, 0},
        {"1-2,00", 0, false, 0},
        {"12-00", 0, false, 0}, // a sign is no decimal sign
        {"1 234,50", 0, false, 0},
        {"1 234,50", 1, true, 1234500000},
        {"1_234_567,00", 1, true, 1234567000000},
        {"1234,50", 1, true, 1234500000}, // the locale may group nothing
        {"1234 567,00", 1, false, 0},
        {"1 23,00", 1, false, 0},
        {" 234,00", 1, false, 0},
        {"1 234 567,00", 1, true, 1234567000000},
        {"1.234 567,00", 1, false, 0},
        {"1,234,50", 1, false, 0}, // grouping equal to the decimal sign
        {"9223372036854,78", 0, false, 0},
        {"1234,50", 3, false, 0},
    };
    for (const Case& c : cases)
    {
        CNum2 n;
        EXPECT_EQ(n.ParseCanonical(Nb(c.text), c.layout), c.ok) << c.text << " layout " << c.layout;
        EXPECT_EQ(n.GetRaw(), c.raw) << c.text;
    }
    CNum0 whole;
    EXPECT_TRUE(whole.ParseCanonical("-12", 0));
    EXPECT_EQ(whole.GetRaw(), -12000000);
    EXPECT_TRUE(whole.ParseCanonical("12 345", 1));
    // A type without decimals takes no decimal sign at all, not even before a zero.
    EXPECT_FALSE(whole.ParseCanonical("12,0", 0));
}

// Values of several types, from the smallest step to the edge of the range.
const std::int64_t kRoundTripValues[] = {
    0,       1,         -1,          5,          50000,           -50000,        1234500000,
    -999999, 999999999, 1000000000000000000, 999999999999990000, 1234567890123456789, INT64_MAX,
    -INT64_MAX};

template <class T>
void CheckRoundTrips(const char* what)
{
    for (std::int64_t raw : kRoundTripValues)
    {
        // FromRaw keeps all six decimals even when T shows fewer, so 999999999 in a CNum2 is
        // written as 999,99 and has to be compared with the cut value 999990000.
        const T n = FromRaw<T>(raw);
        const auto shown = TruncNum<T::kDecimals>(n); // what the text can carry
        // The canonical layouts give the value back exactly.
        for (int style : {0, 1, 9})
        {
            const std::string text = n.FormatText(style, kNumSepLocale, kNumSepNone);
            T back;
            EXPECT_TRUE(back.ParseCanonical(text, style)) << what << " " << text;
            EXPECT_EQ(back.GetRaw(), shown.GetRaw()) << what << " " << text;
        }
        // The user-text parser reads every style written with the locale's
        // separators.
        for (int style : {0, 1, 2, 3, 5})
        {
            const std::string text = n.FormatText(style, kNumSepLocale, kNumSepLocale);
            T back;
            EXPECT_TRUE(back.Parse(text, kNumSepLocale, kNumSepLocale)) << what << " " << text;
            EXPECT_EQ(back.GetRaw(), shown.GetRaw()) << what << " " << text;
        }
        // And the plain file form: '.' and no grouping.
        const std::string plain = n.FormatText(2, '.', kNumSepNone);
        T back;
        EXPECT_TRUE(back.Parse(plain, '.', kNumSepNone)) << what << " " << plain;
        EXPECT_EQ(back.GetRaw(), shown.GetRaw()) << what << " " << plain;
    }
}

TEST(NumText, RoundTripsAcrossTypesAndLocales)
{
    const CLocaleSettings locales[] = {
        CLocaleSettings(),    // Swedish: ',' and no-break space
        Locale(".", ","),     // English
        Locale(",", "."),     // German
        Locale(".", "'"),     // Swiss
        Locale(",", ""),      // no grouping
        Locale(".", "\xC2\xB4"),
    };
    for (const CLocaleSettings& locale : locales)
    {
        CScopedLocaleSettings scoped(locale);
        // Names the type and the signs in failure messages, since the same checks run once per
        // locale.
        const std::string where = locale.decimalSign + "|" + locale.groupingSign;
        CheckRoundTrips<CNum0>(("CNum0 " + where).c_str());
        CheckRoundTrips<CNum2>(("CNum2 " + where).c_str());
        CheckRoundTrips<CNum4>(("CNum4 " + where).c_str());
        CheckRoundTrips<CNum6>(("CNum6 " + where).c_str());
    }
}

TEST(NumFormat, Directives)
{
    const CNum2 n = FromRaw<CNum2>(1234500000);
    CNum2 empty;
    empty.SetEmpty();
    CNum2 invalid;
    invalid.SetInvalid();
    struct Case
    {
        const char* directive;
        char modifier;
        const char* value;
        const char* empty;
        const char* invalid;
    };
    // A decimal sign and then a grouping sign may follow the percent sign directly: "%,.2hE" gives
    // 1.234,50. In "%x 2hE" the x is no usable decimal sign, so the comma stays while the space
    // groups. Modifier h drops trailing zeros, and a 2 before it keeps two decimals. The m and q
    // forms use a point and no grouping whatever the locale, and differ in how they write a
    // missing number.
    const Case cases[] = {
        {"%N", ' ', "1234,50", "", "###"},
        {"%hN", 'h', "1234,5", "", "###"},
        {"%.N", ' ', "1234.50", "", "###"},
        {"%.hN", 'h', "1234.5", "", "###"},
        {"%5.N", ' ', "1234,50", "", "###"}, // the '.' must follow '%'
        {"%lN", 'l', "1234,50", "", "###"},
        {"%E", ' ', "1_234,50", "", "###"},
        {"%hE", 'h', "1_234,5", "", "###"},
        {"%2hE", 'h', "1_234,50", "", "###"},
        {"%. hE", 'h', "1 234.5", "", "###"},
        {"%,.2hE", 'h', "1.234,50", "", "###"},
        {"%x 2hE", 'h', "1 234,50", "", "###"},
        {"%mN", 'm', "1234.5", "0", "0"},
        {"%qN", 'q', "1234.5", "NULL", "NULL"},
        {"%qE", 'q', "###", "###", "###"},
        {"%D", ' ', "###", "###", "###"},
    };
    for (const Case& c : cases)
    {
        const int length = static_cast<int>(std::strlen(c.directive));
        const char letter = c.directive[length - 1];
        std::string out;
        // The three calls share out, so each result is compared before the next call overwrites
        // it.
        EXPECT_EQ(n.Format(out, c.directive, length, letter, c.modifier), Nb(c.value)) << c.directive;
        EXPECT_EQ(empty.Format(out, c.directive, length, letter, c.modifier), c.empty) << c.directive;
        EXPECT_EQ(invalid.Format(out, c.directive, length, letter, c.modifier), c.invalid) << c.directive;
    }
}
} // namespace
