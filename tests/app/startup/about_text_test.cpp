#include <gtest/gtest.h>

#include "app/about_text.h"

TEST(AboutText, VersionValueSplitsIntoVersionAndBuildDate)
{
    struct Case
    {
        const char* value;
        const char* version;
        const char* date;
    };
    const Case cases[] = {
        {"25.1.0.3  2025-03-14", "25.1.0.3", "2025-03-14"},
        {"2025-03-14", "", "2025-03-14"}, // ten characters: all date
        {"14-03-25", "", "14-03-25"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        // Both start as "x", so the cases that expect an empty text also prove that the old
        // content is overwritten.
        std::string version = "x", date = "x";
        about::SplitVersionValue(c.value, version, date);
        EXPECT_EQ(version, c.version) << c.value;
        EXPECT_EQ(date, c.date) << c.value;
    }
}

TEST(AboutText, CaptionAndYears)
{
    EXPECT_EQ(about::MakeCaption(), "Om Larnex Tamrell");
    EXPECT_EQ(about::MakeYearsText(), "Copyright © 1998-2025");
}
