#include <gtest/gtest.h>

#include <string>

#include "util/value/str_wildcard.h"

TEST(StrWildcard, MatchWholeText)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool exactCase;
        bool matches;
    };
    const Case cases[] = {
        {"abc", "abc", true, true},
        {"abc", "ABC", false, true},
        {"abc", "ABC", true, false},
        {"abc", "a*", true, true},
        {"abc", "*c", true, true},
        {"abc", "a?c", true, true},
        {"ac", "a?c", true, false},
        {"abc", "ab", true, false},
        {"ab", "abc", true, false},
        {"", "", true, true},
        {"", "*", true, true},
        {"", "?", true, false},
        {"abc", "", true, false},
        {"abc", "*", true, true},
        {"verifikation.txt", "*.TXT", false, true},
        {"verifikation.txt", "ver*at*.txt", true, true},
        {"\xC3\xA5r", "?r", true, true},                  // one character, two bytes
        {"\xC3\xA5R", "\xC3\x85r", false, true},          // åR / År without case
        {"G\xC3\xB6teborg", "g*BORG", false, true},
        {"a*b", "a\\*b", true, true},                     // escaped star is literal
        {"axb", "a\\*b", true, false},
        {"a?b", "a\\?b", true, true},
        {"axb", "a\\?b", true, false},
        {"a\\b", "a\\\\b", true, true},
        {"x*y", "*\\*y", true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" ~ \"" << c.pattern << '"');
        EXPECT_EQ(MatchWildcard(c.text, c.pattern, c.exactCase), c.matches);
    }
}

TEST(StrWildcard, EscapedTextMatchesItselfOnly)
{
    for (const char* text : {"a*b", "50% ?", "C:\\tmp\\*.*", "\\", "plain", ""})
    {
        SCOPED_TRACE(text);
        const std::string pattern = EscapeWildcards(text);
        EXPECT_TRUE(MatchWildcard(text, pattern, true));
        EXPECT_FALSE(MatchWildcard(std::string(text) + "x", pattern, true));
    }
    EXPECT_EQ(EscapeWildcards("a*b?c\\d"), "a\\*b\\?c\\\\d");
    EXPECT_FALSE(MatchWildcard("aXb", EscapeWildcards("a?b"), true));
}

TEST(StrWildcard, FindAndReplace)
{
    EXPECT_EQ(FindWildcard("xxabcab", "a*b", 0), 2);
    EXPECT_EQ(FindWildcard("xxabcab", "a*b", 3), 5);
    EXPECT_EQ(FindWildcard("xxabcab", "q*", 0), -1);
    EXPECT_EQ(FindWildcard("", "*", 0), -1);
    EXPECT_EQ(FindWildcard("Konto 1930", "KONTO ?", 0), 0);

    EXPECT_EQ(ReplaceWildcard("a1b a22b", "a*b", "X"), "X X");
    EXPECT_EQ(ReplaceWildcard("abc", "b*", "X"), "aX"); // a final star runs to the end
    EXPECT_EQ(ReplaceWildcard("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ReplaceWildcard("abc", "x?", "X"), "abc");
    EXPECT_EQ(ReplaceWildcard("\xC3\xA5r 2024", "?r", "dag"), "dag 2024");
}
