/*
 * Checks which appendix titles are listed for a given file version, and when the amounts split by
 * function differ from the accounts. The listing functions append lines to a vector passed in, so
 * the tests clear it or take a new one between calls. The remainder check returns a number and
 * adds its findings to a CCheckList, which the last test lets grow over four calls.
 */
#include <gtest/gtest.h>

#include "check/check.h"
#include "check/function_remainder_rule.h"
#include "check/layout_notices.h"

TEST(LayoutNotices, AppendicesListedByTheFileVersion)
{
    const std::vector<SNoticeAppendix> appendices = {{122, true, 0, "12", "Särskild löneskatt"},
                                                     {107, true, 0, "21", "Löneskatt"},
                                                     {71, true, 0, "60", "Periodiseringsfond"},
                                                     {122, false, 0, "13", "Borttagen"}};
    std::vector<std::string> minor;
    ListAppendicesWithMinorChanges(minor, {appendices[0]}, 120, CPDateEx(2024, 12, 31));
    EXPECT_EQ(minor, (std::vector<std::string>{
                         "Följande bilagor bör kontrolleras eftersom vissa mindre förändringar har genomförts. Läs mer under F1:",
                         "'12 Särskild löneskatt'"}));
    // Appendix 122 is above file version 120, so it was listed; version 134 has passed it, and not
    // even the heading line is written.
    minor.clear();
    ListAppendicesWithMinorChanges(minor, {appendices[0], appendices[3]}, 134, CPDateEx(2024, 12, 31));
    EXPECT_TRUE(minor.empty());

    std::vector<std::string> layout, changes;
    ListAppendicesWithNewLayout(layout, {appendices[1]}, 100);
    ListAppendicesWithMinorChanges(changes, {appendices[1]}, 100, CPDateEx(2024, 12, 31));
    EXPECT_EQ(layout.size(), 2u);
    EXPECT_TRUE(changes.empty()) << "version 100: only the new layout";
    changes.clear();
    ListAppendicesWithMinorChanges(changes, {appendices[1]}, 96, CPDateEx(2024, 12, 31));
    EXPECT_EQ(changes.size(), 2u) << "version 96: under both headings";

    // Appendix 71 lies below both versions used here. At 120 the year end decides, 2013 giving a
    // heading and a title and 2012 nothing, while at 100 the 2012 year is listed too.
    const auto reserves = [&](int version, CPDateEx end) {
        std::vector<std::string> lines;
        ListAppendicesWithMinorChanges(lines, {appendices[2]}, version, end);
        return lines.size();
    };
    EXPECT_EQ(reserves(120, CPDateEx(2013, 12, 31)), 2u);
    EXPECT_EQ(reserves(120, CPDateEx(2012, 12, 31)), 0u);
    EXPECT_EQ(reserves(100, CPDateEx(2012, 12, 31)), 2u);

    std::vector<std::string> two;
    const SNoticeAppendix variant{35, true, 1, "22", "Inventarier"};
    ListAppendicesWithNewLayout(two, {variant, {34, true, 0, "21", "Löneskatt"}}, 40);
    EXPECT_EQ(two.size(), 3u) << "one heading line and two appendices";
}

TEST(FunctionRemainder, WhatIsLeftToDistribute)
{
    SFunctionRemainderFacts facts;
    facts.accountsCurrent = CNum2(1000);
    facts.accountsPrevious = CNum2(900);
    facts.distributedCurrent = CNum2(1000);
    facts.distributedPrevious = CNum2(900);
    CCheckList list;
    // The result 1 also comes back when amounts differ, as with 800 against 900 below, so only the
    // empty list shows that nothing was checked.
    EXPECT_EQ(CheckFunctionDividedRemainder(list, facts), 1) << "no statement by function: nothing to check";
    EXPECT_EQ(list.GetSize(), 0);
    facts.hasFunctionStatement = true;
    EXPECT_EQ(CheckFunctionDividedRemainder(list, facts), 0);
    facts.distributedPrevious = CNum2(800);
    EXPECT_EQ(CheckFunctionDividedRemainder(list, facts), 1);
    // The previous year is made equal again, which leaves the invalid current amount as the sole
    // cause of the second finding.
    facts.distributedPrevious = CNum2(900);
    facts.distributedCurrent.SetInvalid();
    EXPECT_EQ(CheckFunctionDividedRemainder(list, facts), 1);
    ASSERT_EQ(list.GetSize(), 2) << "never chained";
    EXPECT_EQ(list.GetAt(0)->GetKind(), kCheckError);
    EXPECT_EQ(list.GetAt(0)->GetCheckCode(), 33);
}
