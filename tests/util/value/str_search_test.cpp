#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "util/value/str_search.h"

TEST(StrSearch, FindTextPos)
{
    const std::string text = "Bokf\xC3\xB6ring och BOKF\xC3\x96RING"; // Bokföring och BOKFÖRING
    EXPECT_EQ(FindTextPos(text, "BOKF", 0, true), 15);
    EXPECT_EQ(FindTextPos(text, "bokf\xC3\xB6ring", 0, false), 0);
    EXPECT_EQ(FindTextPos(text, "bokf\xC3\xB6ring", 1, false), 15);
    EXPECT_EQ(FindTextPos(text, "bokf\xC3\xB6ring", 1, true), -1);
    EXPECT_EQ(FindTextPos(text, "", 0, false), -1);
    EXPECT_EQ(FindTextPos(text, "", 0, true), -1);
    EXPECT_EQ(FindTextPos(text, "och", 500, false), -1);
    EXPECT_EQ(FindTextPos(text, "och", -1, false), -1);
    EXPECT_TRUE(ContainsText(text, "RING OCH"));
    EXPECT_FALSE(ContainsText(text, "kassa"));
}

TEST(StrSearch, LocateText)
{
    const char* text = "Summa Int\xC3\xA4kter";
    EXPECT_EQ(LocateText(text, "INT\xC3\x84KT"), text + 6);
    EXPECT_EQ(LocateText(text, "INT\xC3\x84KT", true), nullptr);
    EXPECT_EQ(LocateText(text, "Int", true), text + 6);
    EXPECT_EQ(LocateText(text, ""), text);
    EXPECT_EQ(LocateText(nullptr, "a"), nullptr);
    EXPECT_EQ(LocateText(text, "x"), nullptr);
}

TEST(StrSearch, StartsAndEndsWith)
{
    EXPECT_TRUE(TextStartsWith("abc", "", true));
    EXPECT_TRUE(TextStartsWith("", "", false));
    EXPECT_FALSE(TextStartsWith("", "a", false));
    EXPECT_TRUE(TextStartsWith("\xC3\xA5rets", "\xC3\x85R", false));
    EXPECT_FALSE(TextStartsWith("\xC3\xA5rets", "\xC3\x85R", true));
    EXPECT_TRUE(TextEndsWith("abc", "", true));
    EXPECT_FALSE(TextEndsWith("bc", "abc", false));
    EXPECT_TRUE(TextEndsWith("resultat.TXT", ".txt", false));
    EXPECT_FALSE(TextEndsWith("resultat.TXT", ".txt", true));
}

TEST(StrSearch, CompareAndEquals)
{
    EXPECT_EQ(CompareNoCase("Vik", "vIK"), 0);
    EXPECT_NE(CompareNoCase("Vik", "Wik"), 0); // one collation weight, still different texts
    EXPECT_EQ(CompareNoCase("Vik", "Wik"), -CompareNoCase("Wik", "Vik"));
    EXPECT_LT(CompareNoCase("Zeta", "\xC3\x85sa"), 0);
    EXPECT_LT(CompareNoCase(nullptr, ""), 0);
    EXPECT_EQ(CompareNoCase(static_cast<const char*>(nullptr), nullptr), 0);
    EXPECT_TRUE(TextEquals(nullptr, nullptr));
    EXPECT_FALSE(TextEquals(nullptr, ""));
    EXPECT_FALSE(TextEquals("a", "A"));
    EXPECT_TRUE(TextEquals("a", "a"));
}

TEST(StrSearch, ReplaceText)
{
    struct Case
    {
        const char* text;
        const char* find;
        const char* replacement;
        bool exactCase;
        int which;
        const char* expected;
    };
    const Case cases[] = {
        {"aaa", "a", "aa", true, -1, "aaaaaa"}, // the inserted text is not searched again
        {"aaa", "a", "X", true, 2, "aXa"},
        {"aaa", "a", "X", true, 4, "aaa"},
        {"aaa", "a", "X", true, 0, "aaa"},
        {"Ab ab AB", "ab", "-", false, -1, "- - -"},
        {"Ab ab AB", "ab", "-", true, -1, "Ab - AB"},
        {"x", "", "y", true, -1, "x"},
        {"\xC3\x85r och \xC3\xA5r", "\xC3\xA5R", "dag", false, 2, "\xC3\x85r och dag"},
        {"a\tb\tc", "\t", " - ", true, -1, "a - b - c"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReplaceText(c.text, c.find, c.replacement, c.exactCase, c.which), c.expected);
    }
}

TEST(StrSearch, ReplaceFourCharsAt)
{
    EXPECT_EQ(ReplaceFourCharsAt("r\xC3\xA5 2024 x", 4, "2025"), "r\xC3\xA5 2025 x");
    EXPECT_EQ(ReplaceFourCharsAt("ab\xC3\xA5\xC3\xA4\xC3\xB6zq", 2, "1234"), "ab1234q");
    EXPECT_EQ(ReplaceFourCharsAt("abc", 1, "XY"), "aXY");
    EXPECT_EQ(ReplaceFourCharsAt("abc", 9, "X"), "abcX");
}
