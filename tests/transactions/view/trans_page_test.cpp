/*
 * Tests the closing-transactions page in a plain frame, from showing a voucher to editing, saving,
 * booking the year's result and creating a missing account. The page works on a store owned by the
 * fixture, and fake accounts and context stand in for the rest of the closing. Two callbacks given
 * to the page supply the year's result and work the booking dialog, so no modal dialog waits for a
 * user. Message boxes are answered from a scripted queue that each test fills before the step that
 * asks.
 */
#include "transactions/view/trans_page.h"
#include "transactions/view/trans_booking_dlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "tests/support/window_test.h"
#include "tests/transactions/vouchers/trans_test_support.h"
#include "tests/util/file/scripted_presenter.h"
#include "ui/grid/grid_window.h"

namespace
{
class TransPageTest : public ::testing::Test
{
protected:
    TransPageTest() : imported(true), store(false)
    {
        accounts.Add(1930, "Företagskonto", 50000);
        accounts.Add(6110, "Kontorsmateriel");
        accounts.Add(8999, "Årets resultat");
        accounts.Add(2099, "Årets resultat (balans)");
        imported.SetContext(&context, &accounts, nullptr);
        store.SetContext(&context, &accounts, &imported);
        context.bookedStart.SetValue(1);
        context.notBookedStart.SetValue(1);
        frame = new wxFrame(nullptr, wxID_ANY, "Tamrell", wxDefaultPosition, wxSize(1000, 700));
    }
    // The frame goes while the store its page shows still exists.
    ~TransPageTest() override
    {
        frame->Destroy();
        // Destroy on a frame only schedules its deletion, so the events are run here, before the
        // members the page uses are destroyed.
        windowtest::ProcessEvents();
    }

    // Builds the page on whatever the store holds at that moment. The callbacks capture the
    // fixture, so a test can change addToFirst after the page is made and the next booking follows
    // it.
    CTransPage* MakePage()
    {
        CTransPage::CSetup setup;
        setup.yearResult = [] {
            CYearResultFacts facts;
            // Negative is a profit here: -120000 is booked as a debit of 120000 on 8999.
            facts.result = -120000;
            facts.companyType = 1;
            return facts;
        };
        // Takes the place of running the dialog modally: it performs the user's choice and returns
        // the button id the page would otherwise get. A refused save or addition becomes
        // wxID_CANCEL.
        setup.runBooking = [this](CTransBookingDlg& dialog) {
            bookingTargets = dialog.GetTargets().size();
            if (addToFirst)
            {
                dialog.SetTarget(0);
                return dialog.AddToTarget() ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
            }
            return dialog.SaveAsNew() ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
        };
        auto* page = new CTransPage(frame, store, setup);
        frame->Show();
        windowtest::ProcessEvents();
        return page;
    }

    CScriptedPresenter presenter;
    // Declared after the presenter whose address it takes, so it is destroyed first.
    CScopedMessagePresenter scope{&presenter};
    CFakeTransContext context;
    CFakeTransAccounts accounts;
    CTransHanterare imported;
    CTransHanterare store;
    wxFrame* frame = nullptr;
    size_t bookingTargets = 0;
    bool addToFirst = false;
};

TEST_F(TransPageTest, ShowsAVoucherWithItsRowsAndSums)
{
    CTrans* trans = store.NewTrans("A");
    trans->text = "Inköp av papper";
    CTransRad& cost = trans->AddRow();
    cost.account = 6110;
    cost.debit = 1250;
    CTransRad& bank = trans->AddRow();
    bank.account = 1930;
    bank.credit = 1250;
    store.RecalcAllBalances();
    CTransPage* page = MakePage();
    EXPECT_EQ(page->GetList()->GetItemCount(), 1);
    EXPECT_EQ(page->GetList()->GetItemText(0, 0).utf8_string(), "A1");
    page->ShowTrans(0);
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetFieldText("Nr"), "A1");
    EXPECT_EQ(page->GetFieldText("Datum"), "2024-12-31");
    EXPECT_EQ(page->GetFieldText("Text"), "Inköp av papper");
    CPGrid* grid = page->GetGrid();
    // The two rows of the voucher and the empty row for typing.
    EXPECT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(grid->GetCellValue(0, 1).utf8_string(), "Kontorsmateriel");
    EXPECT_EQ(grid->GetCellValue(1, 4).utf8_string(), "1 250,00");
    // The register's 50 000 on 1930 less the credit of 1 250.
    EXPECT_EQ(grid->GetCellValue(1, 5).utf8_string(), "48 750,00");
    EXPECT_NE(page->GetFieldText("Summa").find("Diff: 0,00"), std::string::npos) << page->GetFieldText("Summa");
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "closing_transactions_page").empty());
}

TEST_F(TransPageTest, EditingSavingAndTheYearsResult)
{
    CTransPage* page = MakePage();
    page->NewTrans();
    windowtest::ProcessEvents();
    EXPECT_EQ(page->GetFieldText("Nr"), "A1");
    // An empty new transaction is refused.
    EXPECT_FALSE(page->Save());
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].text, "Transaktionen är tom och kan därför inte sparas.");
    // Cell texts are stored through the grid's data object, which applies the same checks without
    // opening a cell editor.
    CTransGridData& data = *static_cast<CTransGridData*>(page->GetGrid()->GetData());
    ASSERT_TRUE(data.StoreCellText(0, 0, "6110 Kontorsmateriel"));
    ASSERT_EQ(data.KindOf(3), CTransGridData::kDebit);
    ASSERT_TRUE(data.StoreCellText(0, 3, "300"));
    EXPECT_FALSE(data.StoreCellText(0, 5, "1")) << "the balance is not typed";
    EXPECT_FALSE(data.StoreCellText(1, 0, "4711")) << "an account the register lacks";
    // Unbalanced: the user declines, then goes on.
    presenter.answers = {2, 1};
    // The single debit of 300 has nothing against it. Each Save takes one queued answer: 2
    // declines and leaves the transaction unsaved, 1 saves it as it is.
    EXPECT_FALSE(page->Save());
    EXPECT_TRUE(page->Save());
    EXPECT_NE(presenter.boxes.back().text.find("balanserar inte"), std::string::npos);
    EXPECT_TRUE(store.GetTransAt(0)->stored);

    // Back to list mode first, so that the later check proves the booking itself brought up the
    // transaction.
    page->ShowList();
    page->BookYearResult();
    ASSERT_EQ(store.GetCount(), 2);
    const CTrans& booked = *store.GetTransAt(1);
    EXPECT_EQ(booked.text, "Årets resultat");
    EXPECT_EQ(booked.Rows()[0].account, 8999);
    EXPECT_EQ(booked.Rows()[0].debit.FormatText(0, '.'), "120000.00");
    EXPECT_EQ(booked.Rows()[1].credit.FormatText(0, '.'), "120000.00");
    EXPECT_FALSE(page->Model().IsListMode()) << "the booking is shown";
    // The dialog could offer only the transaction saved above. The next booking has two to choose
    // from, that one and the booked result.
    EXPECT_EQ(bookingTargets, 1u);

    // Added to the transaction the user picks, not simply the last one: the
    // text question is answered yes.
    addToFirst = true;
    presenter.answers = {1};
    page->ShowList();
    page->BookYearResult();
    EXPECT_EQ(bookingTargets, 2u);
    ASSERT_EQ(store.GetCount(), 2);
    // The one typed row plus the two rows of the result. The count of transactions stays at 2, and
    // the earlier booking keeps its own two rows.
    EXPECT_EQ(store.GetTransAt(0)->GetRowCount(), 3);
    EXPECT_EQ(store.GetTransAt(1)->GetRowCount(), 2);
}
}

namespace
{
TEST_F(TransPageTest, AnUnknownAccountIsCreatedAfterTheQuestion)
{
    CTransPage* page = MakePage();
    page->NewTrans();
    std::vector<int> asked;
    // Stands in for the dialog that creates an account: it returns the number created, or 0 when
    // cancelled. For 1940 the account is added to the register before the return, while 1950 is
    // never added and its text is refused.
    page->GetGridData().SetCreateAccount([&](int number) {
        asked.push_back(number);
        if (number == 1940)
            accounts.Add(1940, "Övriga bankkonton");
        return number == 1940 ? number : 0;
    });
    CTransGridData& grid = page->GetGridData();
    const int accountColumn = 0;
    // "Avbryt": nothing is created and the cell keeps its text.
    presenter.answers = {2};
    EXPECT_FALSE(grid.StoreCellText(0, accountColumn, "1940"));
    // The question comes before the callback, so declining it means the callback is not called.
    EXPECT_TRUE(asked.empty());
    // "OK": the dialog creates it and the row takes it.
    presenter.answers = {1};
    EXPECT_TRUE(grid.StoreCellText(0, accountColumn, "1940 Bank"));
    // Only the leading number of "1940 Bank" is passed on.
    EXPECT_EQ(asked, std::vector<int>{1940});
    std::string text;
    grid.GetCellText(text, 0, accountColumn);
    EXPECT_EQ(text.rfind("1940", 0), 0u) << text;
    // The dialog cancelled: the row is left as it was.
    presenter.answers = {1};
    EXPECT_FALSE(grid.StoreCellText(1, accountColumn, "1950"));
    EXPECT_EQ(asked.size(), 2u);
    // One question for each of the three attempts, whatever its outcome.
    ASSERT_EQ(presenter.boxes.size(), 3u);
    EXPECT_EQ(presenter.boxes[0].text, "Angivet konto finns inte. Vill du skapa ett nytt konto?");
}
}
