/*
 * Checks the row-editing helpers on single rows and on transactions of a closing store without
 * context, accounts or imported store. Typed text goes through StoreRowAmount to one side of a
 * row, and a transaction's imbalance decides what AppendEditRow puts on a new row. The fiscal-year
 * check works on dates alone.
 */
#include "transactions/vouchers/trans_grid_rules.h"

#include <gtest/gtest.h>

#include "transactions/vouchers/trans_hanterare.h"

namespace
{
std::string Text(const CNum& n)
{
    return n.IsEmpty() ? std::string("-") : n.FormatText(0, '.');
}

TEST(TransGridRulesTest, TypedAmountsFindTheirSide)
{
    struct Case
    {
        bool debitColumn;
        const char* typed;
        const char* debit;
        const char* credit;
    };
    const Case cases[] = {
        {true, "-150", "-", "150.00"},
        {true, "0", "0.00", "-"},
        {true, "1 234,50", "1234.50", "-"},
        {false, "-20", "20.00", "-"},
        {false, "75", "-", "75.00"},
    };
    for (const Case& c : cases)
    {
        // Both sides start filled, so an expected "-" proves that the opposite side was cleared:
        // "-150" in the debit column ends as credit 150.00 with the old 5 gone.
        CTransRad row;
        row.debit = 5;
        row.credit = 7;
        ASSERT_TRUE(StoreRowAmount(row, c.debitColumn, c.typed, ',')) << c.typed;
        EXPECT_EQ(Text(row.debit), c.debit) << c.typed;
        EXPECT_EQ(Text(row.credit), c.credit) << c.typed;
    }
    CTransRad row;
    row.debit = 5;
    EXPECT_FALSE(StoreRowAmount(row, true, "femtio", ','));
    EXPECT_EQ(Text(row.debit), "5.00");
    ASSERT_TRUE(StoreRowAmount(row, true, "", ','));
    EXPECT_TRUE(row.debit.IsEmpty());
}

TEST(TransGridRulesTest, NewRowsStartWithWhatIsMissing)
{
    CTransHanterare store(false);
    CTrans* trans = store.NewTrans("A");
    CTransRad& debit = trans->AddRow();
    debit.debit = 1000;
    CTransRad& credit = trans->AddRow();
    credit.credit = 400;
    trans->RecalcBalances();
    // 1000 debit less 400 credit leaves 600 missing on the credit side and nothing on the debit
    // side.
    EXPECT_EQ(Text(MissingAmount(*trans, false)), "600.00");
    EXPECT_TRUE(MissingAmount(*trans, true).IsEmpty());
    CTransRad& added = AppendEditRow(*trans);
    EXPECT_EQ(Text(added.credit), "600.00");
    EXPECT_EQ(added.voucherNumber, trans->number);
    EXPECT_EQ(Text(trans->difference), "0.00");

    CTrans* other = store.NewTrans("A");
    other->AddRow().debit = 400;
    other->AddRow().credit = 1000;
    other->RecalcBalances();
    EXPECT_EQ(Text(AppendEditRow(*other).debit), "600.00");
}

TEST(TransGridRulesTest, DatesWithinTheFiscalYear)
{
    const CPDateEx start(2024, 1, 1);
    const CPDateEx end(2024, 12, 31);
    EXPECT_TRUE(IsDateInFiscalYear(CPDateEx(2024, 12, 31), start, end));
    EXPECT_FALSE(IsDateInFiscalYear(CPDateEx(2025, 1, 1), start, end));
    EXPECT_FALSE(IsDateInFiscalYear(CPDateEx(2023, 12, 31), start, end));
    // An empty date passes, and empty year limits restrict nothing.
    EXPECT_TRUE(IsDateInFiscalYear(CPDateEx(), start, end));
    EXPECT_TRUE(IsDateInFiscalYear(CPDateEx(1999, 1, 1), CPDateEx(), CPDateEx()));
}
}
