/*
 * Hosts the closing-transactions view in a real main frame, checks that page 12003 leads to it,
 * and checks that the save question decides whether an edited page may be left. The page factory
 * builds the view and keeps a pointer to it for the test. Message boxes go to a scripted
 * presenter, whose queued numbers act as the buttons pressed.
 */
#include "transactions/view/trans_dialog_view.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>

#include "tests/ui/frame/window/frame_test_fixture.h"
#include "tests/transactions/vouchers/trans_test_support.h"
#include "tests/util/file/scripted_presenter.h"

namespace
{
class TransDialogViewTest : public frametest::CFrameTest<>
{
protected:
    void SetUp() override
    {
        accounts.Add(1930, "Företagskonto", 50000);
        accounts.Add(6110, "Kontorsmateriel");
        store.SetContext(&context, &accounts, nullptr);
        CTrans* trans = store.NewTrans("A");
        trans->text = "Inköp av papper";
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 1250;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 1250;
        // The amounts were assigned directly to the rows, so the balances are computed once all
        // rows are in place.
        store.RecalcAllBalances();
    }

    CScriptedPresenter presenter;
    CScopedMessagePresenter scope{&presenter};
    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransHanterare store{false};
    // Null until the page factory has run.
    CTransDialogView* view = nullptr;
};

TEST_F(TransDialogViewTest, TheTreeReachesTheClosingTransactions)
{
    MakeFrame("transactions_view_frame_test");
    frame->RegisterPage(kViewTrans, [this](wxWindow* parent) {
        return view = new CTransDialogView(parent, store, CTransPage::CSetup());
    });
    ShowFrame({{10000, "Startsida", 0}, {12000, "Tamrell", 0}, {12003, "Tamrellstransaktioner", 12000}}, 1200, 700);
    ASSERT_TRUE(frame->ShowPage(12003));
    windowtest::ProcessEvents();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->GetCurrentPageId(), 12003);
    EXPECT_EQ(view->GetPage()->GetList()->GetItemCount(), 1);
    view->GetPage()->ShowTrans(0);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "closing_transactions_page_in_frame").empty());

    // Leaving with an edit asks the save question; "Avbryt" stays.
    view->GetPage()->Model().Working().text = "ändrad";
    // The text was written straight into the working copy, past the edit controls, so the edit is
    // flagged by hand.
    view->GetPage()->Model().MarkEdited();
    presenter.answers = {3};
    EXPECT_FALSE(view->CanLeavePage());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Ska transaktionen sparas?");
    presenter.answers = {2};
    EXPECT_TRUE(view->CanLeavePage()) << "Nej drops the changes";
    // The edit lived only in the working copy, so the stored transaction still has its first text.
    EXPECT_EQ(store.GetTransAt(0)->text, "Inköp av papper");
}
}
