/*
 * Exercises the statement that spreads costs over functions, the callback set its page works
 * through, and the page's registration. The tests share the program's one closing, account store
 * and work registry, so the fixture fills the first two before a test and empties all three after
 * it. Typed amounts travel from a statement's cells into the closing, where a second statement
 * must find them.
 */
#include "transactions/view/rr_funk_statement.h"

#include <gtest/gtest.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "print/print_handler.h"
#include "report/values/funk_data.h"
#include "transactions/view/transactions_work.h"

namespace
{
std::string Plain(const CNum2& n)
{
    // Point as decimal sign and no thousands separator: 20000 becomes "20000.00".
    return n.FormatText(0, U'.', kNumSepNone);
}

class RRFunkStatementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CBokfData& closing = GetClosing();
        closing.m_functionStatement.Clear();
        // The context test counts on newerTemplate() being false from this starting value.
        closing.m_functionTemplateVersion = 0;
        closing.SetOpen(true);
        // Personnel costs 20 000 this year and 15 000 last year wait to be
        // distributed over the functions; sales 50 000.
        CKontoHanterare& store = GetKontoHanterare();
        // Costs are positive and income negative, so sales of 50 000 are stored as -50000.
        for (auto [number, current, previous] : {std::tuple{7010, 20000, 15000}, std::tuple{3010, -50000, -40000}})
        {
            CKonto* konto = store.GetOrCreateKonto(number);
            konto->m_baskonto = number;
            konto->m_bokfSaldo = CNum2(current);
            konto->m_fgSaldo = CNum2(previous);
        }
    }
    void TearDown() override
    {
        CBokfData& closing = GetClosing();
        closing.m_functionStatement.Clear();
        closing.m_functionTemplateVersion = -1;
        closing.m_closingLocked = 0;
        closing.SetOpen(false);
        GetKontoHanterare().DeleteAllKonton();
        // The command registered for 8114 holds a reference to a local variable of its test, which
        // is gone by now; left in the registry, it could write through a dead reference.
        CWorkRegistry::Get().Clear();
    }

    // The first row whose distribution (column 3) can be typed.
    static int FirstInputRow(const IRRFunkStatement& statement)
    {
        for (int row = 0; row < statement.GetRowCount(); ++row)
            if (statement.IsCellEditable(row, 3))
                return row;
        // No editable row; callers must check for this before using the result as a row index.
        return -1;
    }
};

TEST_F(RRFunkStatementTest, TypedDistributionsGoIntoTheClosingsTable)
{
    CRRFunkStatement statement;
    CNum2 current, previous;
    // Only 7010 counts here: with the sales included, this year's amount would be -30000 instead
    // of 20000.
    statement.GetAmountToDistribute(current, previous);
    EXPECT_EQ(Plain(current), "20000.00");
    EXPECT_EQ(Plain(previous), "15000.00");

    const int row = FirstInputRow(statement);
    ASSERT_GE(row, 0);
    // Column 3 takes this year's share and column 6 last year's, as the two totals below show.
    EXPECT_TRUE(statement.IsCellEditable(row, 6));
    EXPECT_FALSE(statement.IsCellEditable(row, 2)) << "the balance is never typed";
    ASSERT_TRUE(statement.SetCellText(row, 3, "8000"));
    ASSERT_TRUE(statement.SetCellText(row, 6, "5000"));
    statement.Recalculate();
    statement.GetDistributedTotals(current, previous);
    EXPECT_EQ(Plain(current), "8000.00");
    EXPECT_EQ(Plain(previous), "5000.00");

    // A statement made later reads the same distribution from the closing.
    CRRFunkStatement again;
    // Read without Recalculate(), so a newly made statement must already have its totals.
    again.GetDistributedTotals(current, previous);
    EXPECT_EQ(Plain(current), "8000.00");
    std::string swedish, english;
    again.GetRowTexts(row, swedish, english);
    EXPECT_FALSE(swedish.empty());
    EXPECT_EQ(again.GetRowText(row, 0), swedish);

    // Sum and header rows take only their text, and print bold.
    for (int i = 0; i < again.GetRowCount(); ++i)
    {
        bool bold = false, italic = false;
        again.GetRowStyle(i, bold, italic);
        // Checked one way only: a bold row must refuse typing, but a plain row may refuse it too.
        if (bold)
        {
            EXPECT_FALSE(again.IsCellEditable(i, 3)) << i;
        }
    }
    EXPECT_EQ(again.GetColumnTitle(3), "Fördelning");
}

TEST_F(RRFunkStatementTest, TheContextFollowsTheClosingAndRunsTheKeyCommand)
{
    CBokfData& closing = GetClosing();
    CRRFunkPageContext context = MakeRRFunkPageContext(closing);
    EXPECT_TRUE(context.mayChange());
    closing.m_closingLocked = 1;
    // The same context answers differently now, so mayChange must read the lock at each call
    // instead of keeping its first value.
    EXPECT_FALSE(context.mayChange());
    closing.m_closingLocked = 0;

    // The newer template is the split statement.
    EXPECT_FALSE(context.newerTemplate());
    context.setNewerTemplate(true);
    EXPECT_TRUE(context.newerTemplate());
    EXPECT_TRUE(FunkSplitSwitch());

    // Cleared first, so that the flag seen below can only come from markChanged().
    closing.SetModified(false);
    context.markChanged();
    EXPECT_TRUE(closing.IsModified());

    // The key button runs the registry's command 8114 on this closing.
    CBokfData* seen = nullptr;
    // The test has not registered 8114 yet; this call must return quietly without a handler.
    context.runAllocationKeys();
    CWorkRegistry::Get().RegisterCommand(8114, [&seen](const SWorkContext& work) { seen = work.closing; });
    context.runAllocationKeys();
    EXPECT_EQ(seen, &closing);

    EXPECT_NE(context.makePreview(false), nullptr);
}

TEST_F(RRFunkStatementTest, ThePageGetsTheStatementWithoutASourceOfTheProgram)
{
    // Emptied before registering, so the factory found below is the one RegisterTransactionsWork()
    // put there.
    CWorkRegistry::Get().Clear();
    SetRRFunkStatementSource(nullptr);
    RegisterTransactionsWork();
    const PageDialogFactory* factory = CWorkRegistry::Get().FindPage(kRRFunkPageId);
    ASSERT_NE(factory, nullptr);
    // The factory hands over a raw pointer, which the test owns and deletes.
    std::unique_ptr<CBaseDialog2> page((*factory)(SWorkContext{&GetClosing(), nullptr}));
    EXPECT_NE(page, nullptr);
}
} // namespace
