/*
 * Drives the voucher page's model through new, edit, check, save, undo, change of state, jump and
 * delete. Edits go to the copy that Working returns and are announced with MarkEdited. Save writes
 * the copy to the store, and Undo gives it up; a new transaction that was not saved then leaves
 * the store too. Check reports what is wrong and hands out the sums without saving.
 */
#include "transactions/vouchers/trans_page_model.h"

#include <gtest/gtest.h>

#include "tests/transactions/vouchers/trans_test_support.h"
#include "transactions/vouchers/trans_grid_rules.h"

namespace
{
class TransPageModelTest : public ::testing::Test
{
protected:
    TransPageModelTest() : imported(true), store(false)
    {
        // The running balance on 1930 starts from this 1000, which the balances after saving build
        // on.
        accounts.Add(1930, "Bank", 1000);
        accounts.Add(6110, "Kontorsmaterial");
        imported.SetContext(&context, &accounts, nullptr);
        store.SetContext(&context, &accounts, &imported);
        context.bookedStart.SetValue(1);
        context.notBookedStart.SetValue(1);
    }
    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransHanterare imported;
    CTransHanterare store;
};

// More credit than debit: the difference is negative, the voucher is held
// back as unbalanced, and what is missing is offered on the debit side,
// after which it balances.
TEST_F(TransPageModelTest, MoreCreditThanDebitIsANegativeDifference)
{
    // Amounts in öre (the numbers keep millionths); 0 leaves the side empty.
    struct CRow
    {
        int account;
        long long debit;
        long long credit;
        bool removed;
    };
    struct CCase
    {
        std::vector<CRow> rows;
        const char* difference;
    };
    // In the last case the removed 0.50 is just what would balance 100.00 against 100.50, so
    // counting it would let the voucher through.
    const CCase cases[] = {
        {{{6110, 40000, 0, false}, {1930, 0, 100000, false}}, "-600.00"},
        {{{1930, 0, 1, false}}, "-0.01"},
        // A removed row counts on neither side.
        {{{6110, 10000, 0, false}, {1930, 0, 10050, false}, {6110, 50, 0, true}}, "-0.50"},
    };
    for (const CCase& c : cases)
    {
        // Each case has its own page but the store is shared; the Undo at the end takes the
        // unsaved transaction out again.
        CTransPageModel page(store, true);
        page.NewTrans();
        CTrans& working = page.Working();
        for (const CRow& r : c.rows)
        {
            CTransRad& row = working.AddRow();
            row.account = r.account;
            // One öre is 10 000 millionths, so 40000 öre is stored as 400 000 000 and shown as
            // 400.00.
            if (r.debit)
                row.debit.SetRaw(r.debit * 10000, false, 2);
            if (r.credit)
                row.credit.SetRaw(r.credit * 10000, false, 2);
            if (r.removed)
                row.kind = CTransRad::kRemoved;
        }
        page.MarkEdited();
        CTransSums sums;
        EXPECT_EQ(page.Check(&sums), CTransPageModel::kCheckUnbalanced) << c.difference;
        EXPECT_EQ(sums.difference.FormatText(0, '.'), c.difference);
        // Refreshes the difference kept on the transaction before it is compared and the missing
        // amount is asked for.
        working.RecalcBalances();
        EXPECT_EQ(working.difference.FormatText(0, '.'), c.difference);
        // Cuts off the minus sign, since the missing amount is offered as a positive debit:
        // -600.00 gives 600.00.
        const std::string missing = std::string(c.difference).substr(1);
        EXPECT_EQ(MissingAmount(working, true).FormatText(0, '.'), missing);
        EXPECT_TRUE(MissingAmount(working, false).IsEmpty()) << c.difference;
        CTransRad& added = AppendEditRow(working);
        added.account = 1930;
        EXPECT_EQ(added.debit.FormatText(0, '.'), missing);
        EXPECT_TRUE(added.credit.IsEmpty());
        EXPECT_EQ(page.Check(), CTransPageModel::kCheckOk) << c.difference;
        page.Undo();
    }
}

TEST_F(TransPageModelTest, NewEditSaveAndUndo)
{
    CTransPageModel page(store, true);
    EXPECT_TRUE(page.IsListMode());
    CTrans* created = page.NewTrans();
    EXPECT_FALSE(page.IsListMode());
    EXPECT_EQ(page.GetEditState(), CTransPageModel::kNew);
    EXPECT_FALSE(page.IsUndoEnabled());
    EXPECT_EQ(page.NewTrans(), created) << "no second new one while the first is untouched";
    EXPECT_EQ(store.GetCount(), 1);
    // An untouched new transaction is empty: refused.
    EXPECT_EQ(page.Check(), CTransPageModel::kCheckEmpty);
    EXPECT_FALSE(page.Save());

    CTransRad& row = page.Working().AddRow();
    row.account = 6110;
    row.debit = 250;
    page.MarkEdited();
    // An edited new transaction has state 26, apart from the 20 that an edited stored one gets
    // below.
    EXPECT_EQ(page.GetEditState(), 26);
    CTransSums sums;
    EXPECT_EQ(page.Check(&sums), CTransPageModel::kCheckUnbalanced);
    EXPECT_EQ(sums.difference.FormatText(0, '.'), "250.00");
    // The reference to the first row is not used from here on, since adding a row may move it.
    CTransRad& bank = page.Working().AddRow();
    bank.account = 1930;
    bank.credit = 250;
    page.Working().AddRow(); // no account: dropped on save
    // 250 against 250 balances, and the row with neither account nor amount does not stand in the
    // way.
    EXPECT_EQ(page.Check(), CTransPageModel::kCheckOk);
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.GetEditState(), CTransPageModel::kShown);
    // The pointer from NewTrans is the store's own transaction, which Save has filled from the
    // working copy.
    EXPECT_EQ(created->GetRowCount(), 2);
    EXPECT_EQ(created->signature, "EB");
    EXPECT_EQ(created->registrationDate.ToText(2, '-'), "2025-03-14");
    // The starting 1000 less 250 credit.
    EXPECT_EQ(created->Rows()[1].balanceAfter.FormatText(0, '.'), "750.00");

    // A second new one, undone at once, leaves the first as it was.
    page.NewTrans();
    EXPECT_EQ(store.GetCount(), 2);
    // IsUndoEnabled was false for an untouched new transaction above, yet a direct call to Undo
    // still takes one out.
    page.Undo();
    EXPECT_EQ(store.GetCount(), 1);
    EXPECT_EQ(store.GetTransAt(0)->FormatVerNr(), "A1");

    // Undo of an edit of a stored one reloads it.
    page.ShowTrans(0);
    page.Working().text = "ändrad";
    page.MarkEdited();
    EXPECT_EQ(page.GetEditState(), 20);
    EXPECT_TRUE(page.IsUndoEnabled());
    page.Undo();
    EXPECT_EQ(page.Working().text, "");
}

TEST_F(TransPageModelTest, StateChangesMoveBetweenTheSeries)
{
    CTransPageModel page(store, true);
    page.NewTrans();
    page.Working().AddRow().account = 1930;
    page.Working().Rows()[0].debit = 1;
    page.MarkEdited();
    // A single debit row does not balance, yet Save accepts it: the imbalance is reported by
    // Check, while an empty transaction is refused by both.
    ASSERT_TRUE(page.Save());
    page.NewTrans();
    page.ChangeState(CTrans::kNotBooked);
    EXPECT_EQ(page.Working().FormatVerNr(), "BE1");
    // The next number of the booked series; the stored new transaction
    // itself holds A2, the final number comes with the renumbering on save.
    page.ChangeState(CTrans::kNotExported);
    EXPECT_EQ(page.Working().FormatVerNr(), "A3");
    // The export date follows the state: set when it becomes kExported, emptied when it is taken
    // back.
    page.ChangeState(CTrans::kExported);
    EXPECT_EQ(page.Working().exportDate.ToText(2, '-'), "2025-03-14");
    page.ChangeState(CTrans::kNotExported);
    EXPECT_TRUE(page.Working().exportDate.IsEmpty());
    page.ChangeState(CTrans::kNotBooked);
    // A row with an account but no amounts is content enough for Save.
    page.Working().AddRow().account = 6110;
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(store.GetTransAt(1)->FormatVerNr(), "BE1");
}

TEST_F(TransPageModelTest, JumpsAndDeletes)
{
    CTransPageModel page(store, false);
    for (int i = 0; i < 2; ++i)
    {
        page.NewTrans();
        page.Working().AddRow().account = 1930;
        page.Working().Rows()[0].debit = 10 + i;
        page.MarkEdited();
        ASSERT_TRUE(page.Save());
    }
    page.ShowTrans(0);
    page.Working().text = "pågår";
    page.MarkEdited();
    // Moving to A2 would lose the unsaved text, so the jump is refused until Undo; asking for the
    // transaction already shown succeeds.
    EXPECT_FALSE(page.GoToSignedNumber(2)) << "an edit in progress is kept";
    EXPECT_EQ(page.GetCurrentIndex(), 0);
    EXPECT_TRUE(page.GoToSignedNumber(1)) << "the transaction already shown";
    page.Undo();
    EXPECT_TRUE(page.GoToSignedNumber(2));
    EXPECT_EQ(page.GetCurrentIndex(), 1);
    EXPECT_FALSE(page.GoToSignedNumber(7));
    // Removes A2, after which the page shows the remaining transaction, so the second call needs
    // no ShowTrans.
    ASSERT_TRUE(page.Delete(false));
    ASSERT_TRUE(page.Delete(false));
    EXPECT_TRUE(page.IsListMode()) << "the last one gone: back to the list";
    EXPECT_FALSE(page.Delete(false));
}
}
