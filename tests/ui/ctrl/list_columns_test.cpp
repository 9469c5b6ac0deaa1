/*
 * Checks how a list shares its width among columns and when a cell's text counts as cut.
 */
#include "ui/ctrl/list_columns.h"

#include <gtest/gtest.h>

// The widths a list's columns get from the widths their texts want.
TEST(ListColumnsTest, ColumnsFitTheirTextAndTheLastTakesTheFreeWidth)
{
    struct SCase
    {
        const char* what;
        std::vector<int> wanted;
        int available, maxWidth;
        std::vector<int> widths;
    };
    // Wanted widths are capped at maxWidth; the last column then grows into what is left, even
    // past the cap: 600 - 300 - 50 = 250. With nothing left it keeps its capped width.
    const SCase cases[] = {
        {"room to spare goes to the last column", {100, 50, 80}, 600, 300, {100, 50, 450}},
        {"a long text is capped but in the last column", {500, 50, 80}, 600, 300, {300, 50, 250}},
        {"a long last text is capped as the others", {100, 50, 700}, 600, 300, {100, 50, 450}},
        {"a list narrower than its texts scrolls", {200, 200, 200}, 300, 300, {200, 200, 200}},
        {"one column fills the list", {40}, 500, 250, {500}},
        {"no columns", {}, 500, 250, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FitColumnWidths(c.wanted, c.available, c.maxWidth), c.widths);
    }
}

TEST(ListColumnsTest, ACellIsCutWhenItsTextAndMarginsPassTheColumn)
{
    EXPECT_FALSE(IsCellTextCut(80, 100));
    // 90 is below 100, but the margins push it over.
    EXPECT_TRUE(IsCellTextCut(90, 100));
    EXPECT_TRUE(IsCellTextCut(200, 100));
}
