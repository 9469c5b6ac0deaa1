/*
 * Checks the record that describes a document as optional text, table and text. Fill reads the
 * parts and notes what was found, and Write compares the user's choices with that, sets the
 * changed mark and keeps the columns only when something differs.
 */
#include "ui/grid/ar_doc_parts.h"

#include <gtest/gtest.h>

namespace
{
CArDocPart Text() { return {CArDocPart::Text, {}, false}; }
CArDocPart Table(std::vector<CArDocColumn> columns = {}, bool line = false)
{
    return {CArDocPart::Table, std::move(columns), line};
}
} // namespace

TEST(ArDocParts, FoundPartsFromTheFirstThreeParts)
{
    // The position decides the result: for text, text, table the second part is not a table, so it
    // counts as the text after and the third part is not looked at, giving 1, 0, 1.
    struct Case
    {
        std::vector<CArDocPart> parts;
        int before, table, after;
    } cases[] = {
        {{Text(), Table(), Text()}, 1, 1, 1}, {{Table()}, 0, 1, 0},          {{Table(), Text()}, 0, 1, 1},
        {{Text()}, 1, 0, 0},                  {{Text(), Text()}, 1, 0, 1},   {{Text(), Text(), Table()}, 1, 0, 1},
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        CArDocParts record;
        record.Fill(&c.parts, nullptr, false);
        EXPECT_EQ(record.foundTextBefore, c.before) << c.parts.size();
        EXPECT_EQ(record.foundTable, c.table) << c.parts.size();
        EXPECT_EQ(record.foundTextAfter, c.after) << c.parts.size();
        if (!c.table)
        {
            EXPECT_TRUE(record.columns.empty());
        }
    }
}

TEST(ArDocParts, ChangesAreDetectedAndOnlyThenKept)
{
    const std::vector<CArDocColumn> columns{{"Belopp", "Aktuellt", 2, 30}, {"Not", "", 1, 10}};
    const std::vector<CArDocPart> parts{Text(), Table(columns, true)};
    CArDocParts record;
    record.Fill(&parts, nullptr, false);
    EXPECT_EQ(record.columns, columns);
    EXPECT_EQ(record.foundHeadingLine, 1);

    // These choices repeat what Fill found (text before, table, no text after, heading line) with
    // the same columns, so nothing is marked and the columns are dropped.
    record.Write(true, true, false, true, columns);
    EXPECT_EQ(record.changed, 0);
    EXPECT_TRUE(record.columns.empty());

    // Write has emptied the columns, so the record is filled again before the next comparison.
    record.Fill(&parts, nullptr, false);
    std::vector<CArDocColumn> edited = columns;
    edited[0].heading = "belopp"; // case counts
    record.Write(true, true, false, true, edited);
    EXPECT_EQ(record.changed, 1);
    EXPECT_EQ(record.columns, edited);

    // A new document: any part ticked is a change.
    record.Fill(&parts, nullptr, true);
    EXPECT_TRUE(record.columns.empty());
    record.Write(false, false, true, false, {});
    EXPECT_EQ(record.changed, 1);
    // The widths of the two columns, 30 and 10.
    EXPECT_EQ(CArDocParts::WidthSum(edited), 40u);
}
