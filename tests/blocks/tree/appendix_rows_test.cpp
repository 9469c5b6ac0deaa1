// Template rows as the appendix tree reads them: account-bearing rows, the
// row of a heading, and the rows with balances.

#include <gtest/gtest.h>

#include "blocks/tree/appendix_rows.h"
#include "closing/tree/node_info.h"

namespace
{
CTemplateRow Row(int id, const std::string& text, const std::string& interval, int kind = kNodeFolder)
{
    CTemplateRow row;
    row.id = id;
    row.kind = kind;
    row.text = text;
    row.interval = interval;
    return row;
}

TEST(AppendixRows, AccountBearingRows)
{
    struct Case
    {
        int kind;
        const char* interval;
        bool bearing;
    };
    const Case cases[] = {
        {kNodeFolder, "1910-1979", true}, {kNodeRoot, "1510", true}, {kNodeFolder, "0", false},
        {kNodeFolder, "", false},         {kNodeFolder, "abc", false}, {kNodeDocument, "1910", false},
        {kNodeSum, "1910", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsAccountBearingRow(Row(1, "Kassa", c.interval, c.kind)), c.bearing) << c.interval << " " << c.kind;
    const CTemplateRows rows{Row(3, "Kassa", "1910"), Row(4, "Summa", "0")};
    EXPECT_TRUE(IsAccountRowId(rows, 3));
    EXPECT_FALSE(IsAccountRowId(rows, 4));
    EXPECT_FALSE(IsAccountRowId(rows, 5));
}

TEST(AppendixRows, RowOfAHeading)
{
    const CTemplateRows br{Row(41, "Kundfordringar", "1510"), Row(50, "Kassa och\r\nbank", "1910"),
                           Row(60, "Övriga skulder", "2890"), Row(61, "Övriga skulder", "2990"),
                           Row(70, "Leverantörsskulder", "0")};
    const CTemplateRows rr{Row(300, "Nettoomsättning", "3000")};
    // A main appendix made from the row has a blank for the line break; the
    // older form with the break removed still finds it.
    EXPECT_EQ(FindRowByHeading(br, rr, "Kassa och bank", {}), 50);
    EXPECT_EQ(FindRowByHeading(br, rr, "Kassa ochbank", {}), 50);
    EXPECT_EQ(FindRowByHeading(br, rr, "Kassa och  bank", {}), -1);
    EXPECT_EQ(FindRowByHeading(br, rr, "KUNDFORDRINGAR", {}), 41);
    EXPECT_EQ(FindRowByHeading(br, rr, "nettoomsättning", {}), 300);
    EXPECT_EQ(FindRowByHeading(br, rr, "ÖVRIGA SKULDER", {}), -1); // two rows, neither taken
    EXPECT_EQ(FindRowByHeading(br, rr, "Övriga skulder", {60}), 61);
    EXPECT_EQ(FindRowByHeading(br, rr, "Leverantörsskulder", {}), -1); // carries no accounts
    EXPECT_EQ(FindRowByHeading(br, rr, "Kundfordringar", {41}), -1);
}

TEST(AppendixRows, RowsWithBalancesAndTheOlderNumbering)
{
    CTemplateRows br{Row(3, "Anläggningstillgångar", "1000"), Row(5, "Balanserade utgifter", "1010"),
                     Row(21, "Finansiella anläggningstillgångar", "1300"), Row(41, "Kundfordringar", "1510")};
    br[0].balance = 100;
    br[1].balance = 0;
    br[1].previousBalance = 250;
    br[2].previousBalance = 0;
    CTemplateRows rr{Row(300, "Nettoomsättning", "3000")};
    rr[0].balance = -5000;
    std::vector<int> ids{99};
    bool old = false;
    CollectBalanceRows(br, rr, ids, old);
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 300}));
    EXPECT_TRUE(old);
    // Two marks only: not the older numbering.
    br[3].id = 42;
    br[2].id = 22;
    CollectBalanceRows(br, rr, ids, old);
    EXPECT_FALSE(old);
}
} // namespace
