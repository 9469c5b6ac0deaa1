/*
 * Tests a mod 10 checksum in two forms: free functions that skip non-digits, and CPMod10String,
 * which refuses them. The function tests feed computed check digits back into the validity check
 * so that the two confirm each other, and the class tests go through SetText, whose verdict
 * decides what GetText and the comparisons answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/mod10.h"

TEST(Mod10, ValidityOfKnownNumbers)
{
    struct Case
    {
        const char* text;
        int minDigits;
        bool valid;
    };
    // Every second digit from the right is doubled and its digits are added. For 5560360793 that
    // gives 3+9+7+0+6+6+0+3+5+1 = 40, a multiple of ten; ending in 4 gives 41 and fails.
    const Case cases[] = {
        {"8112189876", 10, true},
        {"811218-9876", 10, true}, // non-digits are skipped
        {"5560360793", 10, true},
        {"5560360794", 10, false},
        {"79927398713", 1, true},
        {"79927398710", 1, false},
        {"4111 1111 1111 1111", 16, true},
        {"", 0, true},
        {"", 1, false},
        {"abc", 0, true}, // no digits: sum 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMod10Valid(c.text, c.minDigits), c.valid) << c.text;
}

TEST(Mod10, MinimumAndMaximumDigitCount)
{
    const std::string eight = "12345678";
    // The appended digit makes the nine digits valid, so the failure with a minimum of ten comes
    // from the count alone.
    const std::string nine = eight + ComputeMod10CheckDigit(eight);
    ASSERT_TRUE(IsMod10Valid(nine, 9));
    EXPECT_FALSE(IsMod10Valid(nine, 10));

    // Zeros sum to 0, so only the length decides: 32767 digits is the most accepted.
    EXPECT_TRUE(IsMod10Valid(std::string(32767, '0'), 0));
    EXPECT_FALSE(IsMod10Valid(std::string(32768, '0'), 0));
}

TEST(Mod10, ComputedCheckDigitCompletesTheNumber)
{
    EXPECT_EQ(ComputeMod10CheckDigit("811218987"), '6');
    EXPECT_EQ(ComputeMod10CheckDigit("556036079"), '3');
    EXPECT_EQ(ComputeMod10CheckDigit("7992739871"), '3');
    // Weighted sum already a multiple of ten.
    EXPECT_EQ(ComputeMod10CheckDigit("0"), '0');
    EXPECT_EQ(ComputeMod10CheckDigit("5"), '9'); // 5*2=10 -> 1
    for (const char* prefix : {"", "1", "12-34", "98765432109876543"})
        EXPECT_TRUE(IsMod10Valid(std::string(prefix) + ComputeMod10CheckDigit(prefix), 0)) << prefix;
}

TEST(Mod10, DigitsOnlyDropsEverythingElse)
{
    EXPECT_EQ(DigitsOnly("19 81-12.18/9876x"), "198112189876");
    EXPECT_EQ(DigitsOnly("åäö"), "");
}

TEST(Mod10String, StartsInvalidAndEmpty)
{
    CPMod10String s;
    EXPECT_FALSE(s.IsValid());
    EXPECT_EQ(s.GetText(true), "");
    EXPECT_FALSE(s == CPMod10String());
}

TEST(Mod10String, SetTextChecksDigitsAndCheckDigit)
{
    CPMod10String s;
    EXPECT_TRUE(s.SetText("8112189876"));
    EXPECT_EQ(s.GetText(false), "8112189876");
    EXPECT_EQ(s.GetText(true), "8112189876");

    // Separators keep the text but never make it valid, even with good digits.
    EXPECT_FALSE(s.SetText("811218-9876"));
    EXPECT_FALSE(s.IsCheckDigitValid());
    EXPECT_EQ(s.GetText(true), "");
    EXPECT_FALSE(s.SetText("811218 9876"));

    EXPECT_FALSE(s.SetText("8112189875"));

    // The empty text passes.
    EXPECT_TRUE(s.SetText(""));
    EXPECT_EQ(s.GetText(true), "");
}

TEST(Mod10String, EqualityNeedsBothValid)
{
    CPMod10String a, b, c;
    a.SetText("5560360793");
    b.SetText("5560360793");
    c.SetText("5560360794");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // An invalid side makes != true.
    EXPECT_TRUE(a != c);

    CPMod10String d, e;
    d.SetText("123");
    e.SetText("123");
    EXPECT_FALSE(d == e); // same text, both invalid
}
