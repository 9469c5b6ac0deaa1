// The menu's three SIE exports: kind, proposed name and the questions
// before the save dialog.
#include <gtest/gtest.h>

#include "sie/sie_export_run.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_hanterare.h"

TEST(SieExportRun, KindsNamesAndFilters)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CTransHanterare closingTransactions(false);
    // One transaction with a row is needed, because the export of command 33042 stops when there
    // is nothing to export.
    CTrans* order = closingTransactions.NewTrans("B");
    order->state = CTrans::kNotExported;
    CTransRad& row = order->AddRow();
    row.account = 1930;
    CSieExportSource source;
    // This date is the one that appears in the proposed names.
    source.yearEnd.SetDate(2024, 12, 31);
    source.closingTransactions = &closingTransactions;

    // Command 32886 proposes a fixed name, while the other two build it from the company name and
    // the year end: Bygg and 2024-12-31 give Bygg_2024-12-31.se. Only 33042 adds the prefix
    // BokOrder_ and uses .si, in name, filter and pattern alike.
    struct
    {
        int command;
        int kind;
        const char* name;
        const char* title;
        const char* filter;
        const char* pattern;
    } cases[] = {
        {32886, 0, "Tamrell.se", "Export av SIE, kontoplan med saldo",
         "SIE-filer (*.se)|*.se|Alla filer (*.*)|*.*||", "*.se"},
        {32888, 1, "Bygg_2024-12-31.se", "Export av alla transaktioner och kontoplan med saldo",
         "SIE-filer (*.se)|*.se|Alla filer (*.*)|*.*||", "*.se"},
        {33042, 2, "BokOrder_Bygg_2024-12-31.si", "Export av Bokföringsorder",
         "SIE-filer (*.si)|*.si|Alla filer (*.*)|*.*||", "*.si"},
    };
    for (const auto& c : cases)
    {
        CSieExportPlan plan;
        ASSERT_TRUE(PrepareSieExport(c.command, source, "Bygg", false, plan)) << c.command;
        EXPECT_EQ(plan.kind, c.kind);
        EXPECT_EQ(plan.proposedName, c.name);
        EXPECT_EQ(plan.title, c.title);
        EXPECT_EQ(plan.filter, c.filter);
        EXPECT_EQ(plan.pattern, c.pattern);
    }
    CSieExportPlan other;
    // A command that is none of the three gives false without showing a box.
    EXPECT_FALSE(PrepareSieExport(33040, source, "Bygg", false, other)) << "not an export";
    EXPECT_TRUE(presenter.boxes.empty()) << "no transaction not to be booked: no question";
}

TEST(SieExportRun, QuestionsBeforeTheDialog)
{
    CScriptedPresenter presenter;
    CScopedMessagePresenter scope(&presenter);
    CTransHanterare closingTransactions(false);
    CSieExportSource source;
    source.closingTransactions = &closingTransactions;
    CSieExportPlan plan;
    // The manager is still empty, so the export ends with a message before any plan is used.
    EXPECT_FALSE(PrepareSieExport(33042, source, "Bygg", false, plan));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Det finns inga transaktioner att exportera. Exporten avbryts.");

    // The source points to this manager, so the new transaction is seen without setting up the
    // source again.
    CTrans* notBooked = closingTransactions.NewTrans("B");
    notBooked->state = CTrans::kNotBooked;
    notBooked->AddRow().account = 1930;
    presenter.answers = {1};
    ASSERT_TRUE(PrepareSieExport(32888, source, "Bygg", false, plan));
    EXPECT_FALSE(plan.leaveOutNotBooked) << "Ja keeps them";
    // The second button leaves the transactions out; the same plan is reused, so the flag has to
    // change from false to true here.
    presenter.answers = {2};
    ASSERT_TRUE(PrepareSieExport(32888, source, "Bygg", false, plan));
    EXPECT_TRUE(plan.leaveOutNotBooked);
    // Boxes from the earlier calls are still in the list, so the latest one is read from the end.
    EXPECT_EQ(presenter.boxes.back().text, "Vill du att verifikationer med status 'Bokföres ej' ska ingå i SIE4-filen?");
}
