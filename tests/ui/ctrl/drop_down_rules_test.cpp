/*
 * Pins two rules of the drop-down list: which items a typed filter keeps, and where the list is
 * placed next to its field.
 */
#include "ui/ctrl/drop_down_rules.h"

#include <gtest/gtest.h>

TEST(DropDownRulesTest, FilterMatchesTheStartOfAnyColumn)
{
    struct Case
    {
        const char* item;
        const char* filter;
        bool matches;
    };
    // Case is ignored and columns are split at tabs. A * stands for any run of characters, ? for
    // one, and a backslash makes the next character literal.
    const Case cases[] = {
        {"Abc", "", true},       {"", "", true},          {"", "ab", false},
        {"Abc", "ab", true},     {"x\tABd", "ab", true},  {"xab", "ab", false},
        {"xab", "*ab", true},    {"abc", "a?c", true},    {"a-c", "a?c", true},
        {"1930\tBank", "b", true}, {"a*c", "a\\*", true}, {"abc", "a\\*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, MatchesFilter(c.item, c.filter)) << c.item << " / " << c.filter;
}

TEST(DropDownRulesTest, PlacementStaysInsideTheWorkArea)
{
    const SRect work{0, 0, 1024, 768};
    EXPECT_EQ((SRect{100, 220, 300, 360}), PlaceDropDown(SRect{100, 200, 250, 220}, 200, 140, work));
    // 900 + 200 passes 1024, so the list shifts left to 824.
    EXPECT_EQ((SRect{824, 220, 1024, 360}), PlaceDropDown(SRect{900, 200, 1000, 220}, 200, 140, work));
    // Wider than the work area: the left edge is held at 0 and the width is kept.
    EXPECT_EQ((SRect{0, 220, 1100, 360}), PlaceDropDown(SRect{10, 200, 100, 220}, 1100, 140, work));
    // 720 + 140 passes 768, so it opens above: 700 - 140 = 560.
    EXPECT_EQ((SRect{100, 560, 300, 700}), PlaceDropDown(SRect{100, 700, 250, 720}, 200, 140, work));
}
