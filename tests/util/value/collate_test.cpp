#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "util/value/codepage.h"
#include "util/value/collate.h"

namespace
{
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

std::string FromAnsi(const char* bytes)
{
    return DecodeToUtf8(bytes, ECodePage::Windows1252);
}
} // namespace

TEST(Collate, SwedishWordsSortInDictionaryOrder)
{
    // Written in Windows-1252 for readability of the byte escapes.
    const std::vector<std::string> expected = {
        FromAnsi("\xC0 la carte"), FromAnsi("Aaron"), FromAnsi("Bertil"), FromAnsi("\xC9lise"),
        FromAnsi("Eva"), FromAnsi("Vega"), FromAnsi("Wilma"), FromAnsi("Viola"), // v and w one letter
        FromAnsi("\xDC" "ber"), FromAnsi("Yngve"), FromAnsi("Zeta"), FromAnsi("\xC5sa"),
        FromAnsi("\xC4ngel"), FromAnsi("\xE4" "pple"), FromAnsi("\xF8l"), FromAnsi("\xD6rjan"),
    };
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_LT(CompareCollated(expected[i], expected[i + 1]), 0) << expected[i] << " / " << expected[i + 1];

    std::vector<std::string> sorted(expected.rbegin(), expected.rend());
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return CompareCollated(a, b) < 0; });
    EXPECT_EQ(sorted, expected);
    EXPECT_LT(CompareCollated(FromAnsi("Zeta"), FromAnsi("\xC5sa")), 0);
}

TEST(Collate, EqualityPrefixesAndNulls)
{
    struct Case
    {
        const char* a; // Windows-1252
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"Vik", "WIK", 0},          {"abc", "ABC", 0},      {"", "", 0},      {"ab", "abc", -1},
        {"abc", "ab", 1},           {"", "a", -1},          {"a", "", 1},     {"a b", "a-b", -1},
        {"a'b", "a-b", -1},         {"9", "A", -1},         {"0", "\xBC", -1}, {"1", "\xB9", 0},
        {"\xC5", "\xC4", -1},       {"\xC4", "\xD6", -1},   {"\xD8", "\xF6", 0}, {"y", "\xFC", 0},
        {"s", "\xDF", -1},          {"\xDF", "t", -1},      {"z", "\xE5", -1},  {"\x80", "0", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(Sign(CompareCollated(FromAnsi(c.a), FromAnsi(c.b))), c.sign);
        EXPECT_EQ(Sign(CompareCollated(FromAnsi(c.b), FromAnsi(c.a))), -c.sign);
    }
    EXPECT_EQ(CompareCollated(nullptr, nullptr), 0);
    EXPECT_LT(CompareCollated(nullptr, ""), 0);
    EXPECT_GT(CompareCollated("", nullptr), 0);
}

TEST(Collate, EveryWindows1252CharacterHasAWeightBelowOtherCharacters)
{
    const int outside = CollationWeight(U'\u0100'); // Ā, not in Windows-1252
    for (int b = 0; b < 256; ++b)
    {
        const int w = CollationWeight(DecodeByte(static_cast<unsigned char>(b), ECodePage::Windows1252));
        EXPECT_GE(w, 0) << b;
        EXPECT_LT(w, outside) << b;
    }
    // Outside the page: by upper-case code point, so without case.
    EXPECT_EQ(CollationWeight(U'\u0101'), outside);
    EXPECT_LT(CollationWeight(U'\u0100'), CollationWeight(U'\u4E2D'));
    EXPECT_LT(CompareCollated("\xC3\xB6", "\xC4\x80"), 0); // ö before Ā
}
