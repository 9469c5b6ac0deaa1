/*
 * Tests the table that spreads account balances over functions by percentage keys. SetKeys turns a
 * key list into rows, Recalculate fills in the balances, and the row behind the last key holds the
 * totals. The order of the rows matters, since an account that fits several keys belongs to the
 * first, so a move calls for a new Recalculate. Edits stay in the table until GetKeys puts them
 * into a list.
 */
#include "company/ford_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/konto.h"

namespace
{
// Reads amounts with a decimal point and no grouping, whatever number form the table itself shows.
CNum2E Amount(const char* text)
{
    CNum2E amount;
    amount.Parse(text, '.', kNumSepNone);
    return amount;
}

// The two ranges overlap from 5100 to 5199, so account 5150 fits both keys and shows which one
// wins.
CFordelningsNyckelLista TwoKeys()
{
    CFordelningsNyckelLista list;
    // Emptied first, so that the list holds just these two keys whatever a new list starts with.
    list.GetKeys().clear();
    CFordelningsNyckel rent("Hyra", "5000..5199", 1);
    rent.Procent(0) = Amount("50");
    rent.Procent(2) = Amount("50");
    CFordelningsNyckel wide("Övrigt", "5100..5999", 2);
    wide.Procent(3) = Amount("100");
    list.Add(rent);
    list.Add(wide);
    return list;
}

class KeyTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        konton[0].m_nummer = 5010;
        konton[1].m_nummer = 5150;
        konton[2].m_nummer = 5500;
        // The balances point into the fixture's account array, which therefore has to live as long
        // as they are used.
        balances = {{&konton[0], 5010, Amount("1000.01")},
                    {&konton[1], 5150, Amount("300")},
                    {&konton[2], 5500, Amount("200")}};
    }
    CKonto konton[3];
    std::vector<CKeyBalance> balances;
};
} // namespace

// An account counts once, for the first key that holds it; moving the keys
// moves the balance. The amounts were worked out by hand: 1300.01 split
// 50/50 gives 650.01 and 650.00 (the remainder to the first function).
TEST_F(KeyTable, FirstKeyTakesTheAccountAndTotalsAddTheRows)
{
    CFordData table;
    ASSERT_EQ(table.SetKeys(TwoKeys()), 2);
    table.Recalculate(balances);
    EXPECT_EQ(table.GetRow(0)->GetSaldo().FormatText(0, '.', kNumSepNone), "1300.01");
    EXPECT_EQ(table.GetRow(1)->GetSaldo().FormatText(0, '.', kNumSepNone), "200.00");
    // The table shows the program's number form (Swedish: grouped, comma).
    EXPECT_EQ(table.GetCellText(2, 1), "1\u00a0500,01");
    // Column 1 is the balance. After it a function has two columns, the amount at 2 + 2n and the
    // percentage at 3 + 2n, so function 3 has its amount in column 8.
    EXPECT_EQ(table.GetCellText(2, 2), table.GetCellText(0, 2));
    EXPECT_EQ(table.GetCellText(2, 8), "200,00");
    EXPECT_EQ(table.GetCellText(2, 0), "");
    // Percentages are not added up, so their column is blank in the totals row; a row behind the
    // totals is blank as well.
    EXPECT_EQ(table.GetCellText(2, 3), "");
    EXPECT_EQ(table.GetCellText(3, 1), "");

    // The result is the row's new index; -1 below means that the row already stood at that end.
    EXPECT_EQ(table.MoveRow(1, false), 0);
    table.Recalculate(balances);
    EXPECT_EQ(table.GetRow(0)->GetHeading(), "Övrigt");
    EXPECT_EQ(table.GetRow(0)->GetSaldo().FormatText(0, '.', kNumSepNone), "500.00");
    // Account 5150 has gone over with its 300: 200 + 300 gives 500.00 in the first row and leaves
    // 1000.01 here. The total is the same as before.
    EXPECT_EQ(table.GetRow(1)->GetSaldo().FormatText(0, '.', kNumSepNone), "1000.01");
    EXPECT_EQ(table.GetCellText(2, 1), "1\u00a0500,01");
    EXPECT_EQ(table.MoveRow(0, false), -1);
    EXPECT_EQ(table.MoveRow(1, true), -1);
}

TEST_F(KeyTable, EmptyTableShowsZeroTotalsAndIdsCountOn)
{
    CFordData table;
    CFordelningsNyckelLista none;
    none.GetKeys().clear();
    EXPECT_EQ(table.SetKeys(none), 0);
    table.Recalculate(balances);
    // Without keys the totals row is row 0.
    EXPECT_EQ(table.GetCellText(0, 1), "0,00");
    EXPECT_EQ(table.NextId(), 0);
    table.SetKeys(TwoKeys());
    // The highest id in use is 2, so the next is 3; the empty table above gave 0.
    EXPECT_EQ(table.NextId(), 3);
    EXPECT_EQ(table.FindRowForKonto(5150)->GetId(), 1);
    EXPECT_EQ(table.FindRowForKonto(999), nullptr);
    EXPECT_NE(table.RemoveRowById(1), nullptr);
    // With the first key gone, the overlap lets the second one take the account.
    EXPECT_EQ(table.FindRowForKonto(5150)->GetId(), 2);
}

TEST_F(KeyTable, FirstRowWhosePercentagesAreNeitherZeroNorHundred)
{
    CFordData table;
    table.SetKeys(TwoKeys());
    CNum2E sum;
    EXPECT_EQ(table.FindBadPercentSum(sum), -1);
    ASSERT_TRUE(table.SetCellText(1, 5, "40"));
    ASSERT_TRUE(table.SetCellText(1, 9, "50"));
    ASSERT_TRUE(table.SetCellText(0, 3, "10"));
    // Row 1 is wrong too, with 40 + 50, but the first bad row is reported: 10 + 50 gives 60.
    EXPECT_EQ(table.FindBadPercentSum(sum), 0);
    EXPECT_EQ(sum.FormatText(0, '.', kNumSepNone), "60.00");
    ASSERT_TRUE(table.SetCellText(0, 3, "0"));
    // An empty cell counts as zero. Row 0 now adds up to 0, which is allowed, so the search goes
    // on to row 1 and its 90.
    ASSERT_TRUE(table.SetCellText(0, 7, ""));
    EXPECT_EQ(table.FindBadPercentSum(sum), 1);
    EXPECT_EQ(sum.FormatText(0, '.', kNumSepNone), "90.00");
}

TEST_F(KeyTable, KeysGoBackToTheListOnlyWhenAsked)
{
    CFordelningsNyckelLista list = TwoKeys();
    CFordData table;
    table.SetKeys(list);
    table.GetRow(0)->SetHeading("Lokal");
    // The table works on its own copy of the keys, so the list still has the old heading here.
    EXPECT_EQ(list.GetKeys()[0].GetHeading(), "Hyra");
    table.GetKeys(list);
    ASSERT_EQ(list.GetKeys().size(), 2u);
    EXPECT_EQ(list.GetKeys()[0].GetHeading(), "Lokal");
    EXPECT_TRUE(list.GetKeys()[0].HasKonto(5100));
}
