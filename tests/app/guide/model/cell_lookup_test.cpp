/*
 * Checks how typed text becomes a cell id and how a cell's value is fetched through a callback.
 */
#include "app/guide/model/cell_lookup.h"

#include <gtest/gtest.h>

TEST(CellLookup, IdText)
{
    // Reading stops at the first character after the digits, so " 720abc" gives 720. 99999999999
    // does not fit an int and gives 0.
    const std::pair<const char*, int> cases[] = {{"720", 720}, {" 720abc", 720}, {"-5", -5}, {"+12", 12},
                                                 {"", 0},      {"abc", 0},       {"99999999999", 0}};
    for (const auto& [text, id] : cases)
        EXPECT_EQ(CellIdFromText(text), id) << text;
}

TEST(CellLookup, ValueIsShownWhole)
{
    const std::string longValue(450, 'x');
    SCellLookup lookup;
    lookup.cellValue = [&](int id, std::string& value) {
        if (id != 720)
            return false;
        value = longValue;
        return true;
    };
    EXPECT_EQ(LookUpCellValue(lookup, "720"), longValue);
    EXPECT_EQ(LookUpCellValue(lookup, "721"), "");
    EXPECT_EQ(LookUpCellValue(lookup, "0"), "");
    // Without a callback the lookup must return empty text; calling an empty std::function would
    // throw.
    EXPECT_EQ(LookUpCellValue(SCellLookup{}, "720"), "");
}
