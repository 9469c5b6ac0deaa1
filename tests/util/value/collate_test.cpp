/*
 * Checks the Swedish sort order behind CompareCollated and CollationWeight. Word lists and small
 * pairs test the comparison of whole texts, including null and prefixes; the later tests go
 * through all 256 Windows-1252 bytes and compare single weights. Inputs are written as
 * Windows-1252 bytes and decoded before use, since the functions under test take UTF-8 text or
 * code points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "util/value/codepage.h"
#include "util/value/collate.h"

namespace
{
// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not its size: 7
// gives 1 - 0 = 1.
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

// Reads up to the terminating zero, so it suits neither null pointers nor a zero byte; the null
// cases call CompareCollated directly.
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
    // Writing i + 1 on the left avoids subtracting from an unsigned size. Strict order between
    // neighbours also means the list holds no ties, so the sort below has one possible result.
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        EXPECT_LT(CompareCollated(expected[i], expected[i + 1]), 0) << expected[i] << " / " << expected[i + 1];

    // Starts from the reverse order, so the sort has to move the words.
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
    // Zero means the two texts count as equal even though the bytes differ, as with "1" and a
    // raised 1. A text that is a prefix of the other sorts first.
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
        // The swapped call must give the opposite sign; std::sort relies on such consistency.
        EXPECT_EQ(Sign(CompareCollated(FromAnsi(c.b), FromAnsi(c.a))), -c.sign);
    }
    EXPECT_EQ(CompareCollated(nullptr, nullptr), 0);
    // Null is not the same as empty text: it sorts below it.
    EXPECT_LT(CompareCollated(nullptr, ""), 0);
    EXPECT_GT(CompareCollated("", nullptr), 0);
}

TEST(Collate, EveryWindows1252CharacterHasAWeightBelowOtherCharacters)
{
    // Serves as the limit that every weight within the page must stay under, so that letters
    // foreign to the page sort last.
    const int outside = CollationWeight(U'\u0100'); // Ā, not in Windows-1252
    for (int b = 0; b < 256; ++b)
    {
        const int w = CollationWeight(DecodeByte(static_cast<unsigned char>(b), ECodePage::Windows1252));
        EXPECT_GE(w, 0) << b;
        EXPECT_LT(w, outside) << b;
    }
    // Outside the page: by upper-case code point, so without case.
    EXPECT_EQ(CollationWeight(U'\u0101'), outside);
    // Two characters outside the page are ordered by code point, 0x100 before 0x4E2D.
    EXPECT_LT(CollationWeight(U'\u0100'), CollationWeight(U'\u4E2D'));
    EXPECT_LT(CompareCollated("\xC3\xB6", "\xC4\x80"), 0); // ö before Ā
}

// The whole sort order, written out by hand as Windows-1252 byte values:
// one string per class, lowest class first. Every byte must appear once,
// bytes of one class weigh the same and each class weighs more than the one
// before it.
TEST(Collate, EveryWindows1252ByteSortsInItsClass)
{
    // To move a byte to another class, take it out of its old string too, or the count at the end
    // fails. The parser below needs two hex digits per byte with a single space between them.
    const char* const order[] = {
        "00 20",
        "01", "02", "03", "04", "05", "06", "07", "08",
        "0E", "0F", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "1A", "1B", "1C", "1D", "1E", "1F",
        "7F", "81", "8D", "8F", "90", "9D",
        "27", "2D", "AD", "96", "97", "A0", "09", "0A", "0B", "0C", "0D",
        "21", "22", "23", "24", "25", "26", "28", "29", "2A", "2C", "2E", "2F", "3A", "3B", "3F", "40",
        "5B", "5C", "5D", "5E 88",
        "5F", "60", "7B", "7C", "7D", "7E", "A1", "A6", "A8", "AF", "B4", "B8", "BF",
        "98", "91", "92", "82", "93", "94", "84", "8B", "9B",
        "2B", "3C", "3D", "3E", "B1", "AB", "BB", "D7", "F7", "A2", "A3", "A4", "A5", "A7", "A9", "AC", "AE",
        "B0", "B5", "B6", "B7",
        "86", "87", "95", "85", "89", "80",
        "30", "BC", "BD", "BE", "31 B9", "32 B2", "33 B3", "34", "35", "36", "37", "38", "39",
        "41 61 AA C0 C1 C2 C3 E0 E1 E2 E3", // A
        "C6 E6",
        "42 62",
        "43 63 C7 E7",
        "44 64 D0 F0",
        "45 65 C8 C9 CA CB E8 E9 EA EB", // E
        "46 66 83",
        "47 67",
        "48 68",
        "49 69 CC CD CE CF EC ED EE EF", // I
        "4A 6A",
        "4B 6B",
        "4C 6C",
        "4D 6D",
        "4E 6E D1 F1",
        "4F 6F BA D2 D3 D4 D5 F2 F3 F4 F5", // O
        "8C 9C",
        "50 70",
        "51 71",
        "52 72",
        "53 73 8A 9A",
        "DF",
        "54 74",
        "DE FE",
        "99",
        "55 75 D9 DA DB F9 FA FB", // U
        "56 57 76 77",             // V and W
        "58 78",
        "59 79 9F DC DD FC FD FF", // Y with Ü
        "5A 7A 8E 9E",
        "C5 E5", // Å
        "C4 E4", // Ä
        "D6 D8 F6 F8", // Ö
    };
    // Decodes first, because CollationWeight takes a code point and not a byte.
    auto weightOf = [](int byte) {
        return CollationWeight(DecodeByte(static_cast<unsigned char>(byte), ECodePage::Windows1252));
    };
    int seen[256] = {};
    // Weights start at 0, so -1 lets the lowest class pass the first comparison.
    int previous = -1;
    for (const char* cls : order)
    {
        SCOPED_TRACE(cls);
        std::vector<int> bytes;
        // Steps 3 characters while a space follows the two digits, otherwise 2, which lands on the
        // terminating zero. For "41 61" the steps are 3 and then 2.
        for (const char* p = cls; *p != '\0'; p += (p[2] == ' ' ? 3 : 2))
            bytes.push_back(std::stoi(std::string(p, 2), nullptr, 16));
        const int weight = weightOf(bytes.front());
        // The first byte stands for its class here; the inner loop then holds the others to the
        // same weight.
        EXPECT_GT(weight, previous);
        for (int b : bytes)
        {
            ++seen[b];
            EXPECT_EQ(weightOf(b), weight) << std::hex << b;
        }
        previous = weight;
    }
    // A byte missing from the table has the count 0, and one listed twice has 2, so both slips are
    // caught.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(seen[b], 1) << std::hex << b;
}
