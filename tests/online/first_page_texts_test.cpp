/*
 * Compares the first page's texts for the latest export and for the check findings, which are
 * shortened to two lines and a flag for more.
 */
#include <gtest/gtest.h>

#include "online/first_page_texts.h"

using namespace firstpage;

TEST(FirstPageTexts, ExportStatus)
{
    const SExportRecord none;
    const SExportRecord direct{"2025-02-01 10.15", "Anna"};
    const SExportRecord sie{"2025-01-20 09.00", "Olle"};
    EXPECT_EQ(ExportStatusText(none, none), "Ingen export av tamrellstransaktioner har gjorts.");
    // Both records are filled in, and the direct export, here also the later one, is the one told.
    EXPECT_EQ(ExportStatusText(direct, sie),
              "Export av tamrellstransaktioner gjordes 2025-02-01 10.15 av Anna direkt till bokföring.");
    EXPECT_EQ(ExportStatusText(none, sie), "Export av tamrellstransaktioner gjordes 2025-01-20 09.00 av Olle till SIE-fil.");
    // A time without a user is no export.
    EXPECT_EQ(ExportStatusText({"2025-02-01", ""}, none), "Ingen export av tamrellstransaktioner har gjorts.");
}

TEST(FirstPageTexts, CheckSummaries)
{
    // With nothing found the first line still carries a text, so only the second is empty.
    SCheckSummary empty = SummariseFindings({});
    EXPECT_EQ(empty.line1, "Inga varningar eller fel.");
    EXPECT_EQ(empty.line2, "");
    EXPECT_FALSE(empty.more);

    const SCheckSummary two = SummariseFindings({{"1930", "saknar koppling", {}}, {"2440", "fel\tsort", {}}});
    EXPECT_EQ(two.line1, "1930 saknar koppling");
    EXPECT_EQ(two.line2, "2440 felsort"); // tabs removed
    EXPECT_FALSE(two.more);

    // Chained findings count as further lines.
    const SCheckSummary chained = SummariseFindings({{"BR", "balanserar inte", {{"2025", "tillgångar", {}}}},
                                                     {"RR", "avrundning", {}}});
    // The chain gives three lines in all: BR, its inner finding 2025, and RR. The first two are
    // shown and the third only sets the flag.
    EXPECT_EQ(chained.line1, "BR balanserar inte");
    EXPECT_EQ(chained.line2, "2025 tillgångar");
    EXPECT_TRUE(chained.more);
}
