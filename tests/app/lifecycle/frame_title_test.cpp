/*
 * Checks the frame title made from company name, fiscal year and lock state. One facts object
 * gathers its values step by step, so the order of the expectations matters.
 */
#include <gtest/gtest.h>

#include "app/lifecycle/frame_title.h"

namespace
{
CPDate Date(int year, int month, int day)
{
    CPDate date;
    date.SetDate(year, month, day);
    return date;
}
} // namespace

TEST(FrameTitle, CompanyYearAndState)
{
    SFrameTitleFacts facts;
    facts.companyName = "Testab";
    facts.yearStart = Date(2025, 1, 1);
    facts.yearEnd = Date(2025, 12, 31);
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Testab 250101-251231");
    // Another century than today's keeps the four-digit year.
    facts.yearStart = Date(1999, 7, 1);
    facts.yearEnd = Date(2000, 6, 30);
    // The century is judged for each date against 2026: 1999 gives 19990701, while 2000 gives the
    // short 000630.
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Testab 19990701-000630");
    facts.closingLocked = true;
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Testab 19990701-000630 Låst tamrell");
    facts.reportLocked = true;
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Testab 19990701-000630 Låst tamrell/ÅR");
    // Both locks are still set, so the read-only text replaces theirs.
    facts.readOnly = true;
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Testab 19990701-000630 Skrivskyddat");
    // Without a name no dates.
    facts.companyName.clear();
    EXPECT_EQ(FormatFrameTitle(facts, 2026), "Skrivskyddat");
}
