/*
 * Runs a table of file names through ParseMappingTableFileName and compares the verdict, the two
 * dates and the error text. An accepted name must give both dates and leave the error empty, while
 * a refused one must give the Swedish message with the name quoted unchanged.
 */
#include <gtest/gtest.h>

#include "accounts/mapping_file_name.h"

TEST(MappingFileName, NamesTable)
{
    // Row two shows that letter case does not matter and that a space or hyphen may separate the
    // parts; row three that more text may follow the end date.
    const struct
    {
        const char* name;
        bool valid;
        const char* start;
        const char* end;
    } cases[] = {
        {"Kopplingstabell_20250101_20251231.IKT", true, "2025-01-01", "2025-12-31"},
        {"kopplingstabell 20240701-20250630.ikt", true, "2024-07-01", "2025-06-30"},
        {"Kopplingstabell_20250101_20251231_kopia.IKT", true, "2025-01-01", "2025-12-31"},
        {"Kopplingstabell_20250101_2025123.IKT", false, "", ""},   // one digit short
        {"Kopplingstabell_20250101_20251232.IKT", false, "", ""},  // no 32nd
        {"Kopplingstabell_2025010X_20251231.IKT", false, "", ""},
        {"Kopplingstabell_20250101_20251231.TXT", false, "", ""},
        {"Mapping_20250101_20251231.IKT", false, "", ""},
        {"Kopplingstabell_20250101_2025.IKT", false, "", ""},      // 35 characters: no room for the end date
        {"", false, "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPDate start;
        CPDate end;
        std::string error;
        ASSERT_EQ(ParseMappingTableFileName(c.name, start, end, &error), c.valid);
        if (c.valid)
        {
            EXPECT_EQ(start.ToText(2, '-'), c.start);
            EXPECT_EQ(end.ToText(2, '-'), c.end);
            EXPECT_TRUE(error.empty());
        }
        else
            EXPECT_EQ(error, std::string("Felaktigt filnamn för kopplingstabell: \"") + c.name + "\".");
    }
}
