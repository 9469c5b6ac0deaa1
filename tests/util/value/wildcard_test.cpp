/*
 * Checks the wildcard functions: patterns are first compiled, turning '*' and '?' into control
 * bytes and removing escapes, and the compiled form is then matched at the start of a text or
 * searched for within it. Match results are byte offsets, although '?' consumes a whole character.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/value/wildcard.h"

namespace {

struct MatchResult
{
    bool matched;
    int last;
};

// The byte offset of the last matched byte is meaningful only after a match, so a failure is
// reported as -99; -1 means a match that consumed nothing.
MatchResult MatchAt(const std::string& text, const std::string& pattern, bool wholeText, bool exactCase)
{
    int last = -99;
    const bool matched = MatchWildcardAt(text, CompileWildcard(pattern), wholeText, last, exactCase);
    return {matched, matched ? last : -99};
}

} // namespace

TEST(Wildcard, Compile)
{
    // Byte 1 stands for a run and byte 2 for one character. Repeated stars collapse, and a '?'
    // after a star moves ahead of it. The literal is split since c would extend the hex escape.
    EXPECT_EQ(CompileWildcard("a*c"), "a\x01" "c");
    EXPECT_EQ(CompileWildcard("a**c"), "a\x01" "c");
    EXPECT_EQ(CompileWildcard("*?x"), "\x02\x01x");
    EXPECT_EQ(CompileWildcard("?*?*"), "\x02\x02\x01");
    EXPECT_EQ(CompileWildcard("\\*\\?\\\\z\\"), "*?\\z");
    EXPECT_EQ(CompileWildcard("\\åb"), "åb");
}

TEST(Wildcard, MatchAt)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool wholeText;
        bool exactCase;
        MatchResult expected;
    };
    const Case cases[] = {
        {"abbbc", "a*c", true, false, {true, 4}},
        {"abxbc", "a*bc", true, false, {true, 4}}, // the run grows past the first b
        {"xyz", "*", true, false, {true, 2}},
        {"", "*", true, false, {true, -1}},
        {"abc", "", false, false, {true, -1}},
        {"abc", "a?c", true, false, {true, 2}},
        {"abcd", "a?c", true, false, {false, -99}},
        {"abcd", "a?c", false, false, {true, 2}},
        {"abc", "ABC", false, true, {false, -99}},
        {"abc", "ABC", false, false, {true, 2}},
        {"a*b", "a\\*b", true, false, {true, 2}},
        {"axb", "a\\*b", true, false, {false, -99}},
        {"ab", "ab?", false, false, {false, -99}}, // '?' facing the end
        {"ÅSA", "å?a", true, false, {true, 3}},    // characters, not bytes; last byte of 'A'
        {"xåy", "x?y", true, true, {true, 3}},
        {"abab", "*b*b", true, false, {true, 3}},
        {"aXbYb", "a*b", true, false, {true, 4}},
        {"aaab", "*aab", true, false, {true, 3}},   // retried one past where the run stopped
        {"abaaab", "a*aab", true, false, {true, 5}},
        {"aaab", "*aac", true, false, {false, -99}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        const MatchResult r = MatchAt(c.text, c.pattern, c.wholeText, c.exactCase);
        EXPECT_EQ(r.matched, c.expected.matched);
        EXPECT_EQ(r.last, c.expected.last);
    }
}

TEST(Wildcard, FindMatch)
{
    struct Case
    {
        const char* text;
        const char* pattern;
        bool found;
        int start;
        int last;
    };
    // In the last row the search ignores case and finds "äö" at bytes 2 to 5. An empty text gives
    // no find, although MatchWildcardAt accepts "*" there.
    const Case cases[] = {
        {"xxabcx", "a*c", true, 2, 4},
        {"cat", "a*", true, 1, 2},
        {"xabcx", "ABC", true, 1, 3},
        {"", "*", false, 0, 0},
        {"abc", "", false, 0, 0},
        {"abc", "q*", false, 0, 0},
        {"xyz", "?z", true, 1, 2},
        {"åäö ÅÄÖ", "Ä?", true, 2, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        int start = -7;
        int last = -7;
        const bool found = FindWildcardMatch(c.text, CompileWildcard(c.pattern), start, last);
        EXPECT_EQ(found, c.found);
        if (found)
        {
            EXPECT_EQ(start, c.start);
            EXPECT_EQ(last, c.last);
        }
    }
}

TEST(Wildcard, FirstWildcardAndSqlLike)
{
    // The position counts characters, an escaped one as one: in \*x? the '?' comes after '*' and
    // 'x', giving 2.
    EXPECT_EQ(FindFirstWildcard("\\*x?"), 2);
    EXPECT_EQ(FindFirstWildcard("abc"), -1);
    EXPECT_EQ(FindFirstWildcard("åä*"), 2);
    // Characters special to SQL LIKE but plain here are put in brackets, so they match themselves;
    // a lone ']' is copied as it is.
    EXPECT_EQ(WildcardToSqlLike("100%_*"), "100[%][_]%");
    EXPECT_EQ(WildcardToSqlLike("a?[b]"), "a_[[]b]");
    EXPECT_EQ(WildcardToSqlLike("\\*\\%\\\\"), "*[%]\\");
}
