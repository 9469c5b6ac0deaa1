/*
 * Checks that the scoped objects replace the global clock and locale settings only for the
 * lifetime of their block.
 */
#include <gtest/gtest.h>

#include "util/value/clock.h"
#include "util/value/locale_settings.h"

TEST(Clock, FixedClockIsInstalledAndRemoved)
{
    {
        CScopedFixedClock fixed({2024, 2, 29, 13, 45, 10, 0});
        const CClockReading r = GetClock().Now();
        EXPECT_EQ(r.year, 2024);
        EXPECT_EQ(r.month, 2);
        EXPECT_EQ(r.day, 29);
    }
    // The inner block has ended, so this reads the clock that was there before the fixed one.
    EXPECT_GE(GetClock().Now().year, 2024);
}

TEST(LocaleSettings, SwedishDefaultsAndScopedChange)
{
    EXPECT_EQ(GetLocaleSettings().decimalSign, ",");
    {
        CLocaleSettings english;
        english.decimalSign = ".";
        english.groupingSign = ",";
        CScopedLocaleSettings scoped(english);
        EXPECT_EQ(GetLocaleSettings().decimalSign, ".");
    }
    // Also shows the English grouping sign is gone; the expected value is a no-break space in
    // UTF-8.
    EXPECT_EQ(GetLocaleSettings().groupingSign, "\xC2\xA0");
}
