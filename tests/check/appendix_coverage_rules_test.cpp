/*
 * Exercises the rules that demand a main appendix for statement rows with balances, that keep two
 * main appendices off one row, and that look at periodisation funds. CFacts answers the questions
 * the rules ask, while the balance sheet rows come from the shared BrRr() state, so a template
 * must be loaded and accounts added to its rows before the balance rule is called. Findings land
 * in a CCheckList, as separate entries or chained through GetNext, and the tests distinguish the
 * two.
 */
#include "check/appendix_coverage_rules.h"

#include <gtest/gtest.h>

#include "check/check.h"
#include "report/templates/template_loading.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
class CFacts : public IMainAppendixFacts
{
public:
    std::vector<SMainAppendix> GetMainAppendices() const override { return appendices; }
    // The row argument is ignored: the answer depends on the account number alone, which is enough
    // to make row 13 a row without a balance.
    bool AccountHasRowBalance(int account, const CBrRrMallNodeInfo&) const override
    {
        return account != 1940; // 1940 has no balance
    }
    bool HasIncomeStatementGroup() const override { return incomeGroup; }
    int GetRegime() const override { return regime; }
    bool HasStandardIncomeAppendix() const override { return standardIncome; }
    CNum2 GetOpeningPeriodisationFunds() const override { return funds; }

    std::vector<SMainAppendix> appendices;
    bool incomeGroup = true;
    int regime = 3;
    bool standardIncome = false;
    CNum2 funds = CNum2(0);
};

// Builds one heading record of a template. The id written here is what FindRowById looks up later,
// and the level places the heading in the tree.
std::string Heading(const char* text, int id, int level)
{
    return std::string("#RUBRIK \"") + text + "\"\r\n#ID " + std::to_string(id) + "\r\n#NIVÅ " +
           std::to_string(level) + "\r\n#SLUT\r\n";
}
} // namespace

TEST(AppendixCoverage, RowsWithBalancesNeedAMainAppendix)
{
    StateGuard guard;
    TempFolder folder;
    WriteBytes(folder / "br.mal", Ansi("#VERSION 1\r\n" + Heading("TILLGÅNGAR", 10, 0) + Heading("Kassa och bank", 11, 1) +
                                       Heading("Kundfordringar", 12, 1) + Heading("Utan saldo", 13, 1) + "#FILSLUT\r\n"));
    ASSERT_TRUE(BrRr().balanceSheet.ReadTemplate(folder / "br.mal", true, false));
    CBrRrTreeNodePtrList& br = BrRr().balanceSheet;
    // Row 11 gets two accounts with balances to show that its heading is still listed once, and
    // row 13 gets just 1940, which CFacts reports as having no balance.
    AddAccountRow(br, *br.FindRowById(11), 1910, 0);
    AddAccountRow(br, *br.FindRowById(11), 1930, 0);
    AddAccountRow(br, *br.FindRowById(12), 1510, 0);
    AddAccountRow(br, *br.FindRowById(13), 1940, 0);

    CFacts facts;
    CCheckList list;
    CheckBalanceRowsWithoutMainAppendix(list, facts);
    ASSERT_EQ(list.GetSize(), 1) << "one chain";
    EXPECT_EQ(list.GetAt(0)->GetText(), "'Kassa och bank'");
    ASSERT_NE(list.GetAt(0)->GetNext(), nullptr);
    EXPECT_EQ(list.GetAt(0)->GetNext()->GetText(), "'Kundfordringar'");
    EXPECT_EQ(list.GetAt(0)->GetNext()->GetNext(), nullptr) << "a heading once; none without a balance";

    // Slots holding -1 are unused and drop out, so ten slots shrink to {11, 14} in their original
    // order.
    const int slots[10] = {-1, 11, -1, 14, -1, -1, -1, -1, -1, -1};
    EXPECT_EQ(CloseUpRowSlots(slots), (std::vector<int>{11, 14}));
    // Covering row 11 removes 'Kassa och bank' from the chain, and 'Kundfordringar' moves up to be
    // its head.
    facts.appendices = {{7, "Kassa och bank", true, CloseUpRowSlots(slots)}};
    CCheckList covered;
    CheckBalanceRowsWithoutMainAppendix(covered, facts);
    ASSERT_EQ(covered.GetSize(), 1);
    EXPECT_EQ(covered.GetAt(0)->GetText(), "'Kundfordringar'");
    EXPECT_EQ(covered.GetAt(0)->GetNext(), nullptr);

    facts.incomeGroup = false;
    CCheckList income;
    CheckIncomeRowsWithoutMainAppendix(income, facts);
    EXPECT_EQ(income.GetSize(), 0);
}

TEST(AppendixCoverage, TwoMainAppendicesOnOneRowAndThePeriodisationFunds)
{
    CFacts facts;
    // Row 11 is shared by all three, yet two findings are expected: the first appendix is paired
    // with each later one, and 'Andra' with 'Tredje' gives none.
    facts.appendices = {{1, "Första", true, {11}}, {2, "Andra", true, {11, 12}}, {3, "Tredje", true, {11}}};
    CCheckList list;
    CheckMainAppendicesSameRow(list, facts);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(list.GetAt(0)->GetReferenceField(1), "Huvudbilagorna 'Första' och 'Andra' hänvisar till samma balansräkningsrad");
    EXPECT_EQ(list.GetAt(1)->GetReferenceField(1), "Huvudbilagorna 'Första' och 'Tredje' hänvisar till samma balansräkningsrad");
    EXPECT_EQ(FindMainAppendixForRow(facts.appendices, 12)->heading, "Andra");
    // With 1 as the last argument 'Första' is passed over, so the next appendix on row 11 is
    // found.
    EXPECT_EQ(FindMainAppendixForRow(facts.appendices, 11, 1)->heading, "Andra");
    EXPECT_EQ(FindMainAppendixForRow(facts.appendices, 99), nullptr);
    facts.regime = 2;
    CCheckList k2;
    CheckMainAppendicesSameRow(k2, facts);
    EXPECT_EQ(k2.GetSize(), 0) << "K2 allows it";

    CCheckList funds;
    facts.funds = CNum2(50000);
    CheckPeriodisationFundAppendix(funds, facts);
    ASSERT_EQ(funds.GetSize(), 1);
    EXPECT_EQ(funds.GetAt(0)->GetCheckCode(), 15);
    // The amount stays at 50000; the presence of the standard income appendix is what silences the
    // rule.
    facts.standardIncome = true;
    CCheckList silent;
    CheckPeriodisationFundAppendix(silent, facts);
    EXPECT_EQ(silent.GetSize(), 0);
}
