/*
 * Exercises the account analysis window over two in-memory stores, one of imported ledger vouchers
 * and one of closing transactions. The window reaches them through a source struct that holds
 * pointers to both stores and callbacks for accounts, balances, appendices and jumps. The test
 * chooses an account before any window exists, opens the window, and then follows its list,
 * voucher card and jump callback. Teardown closes the window and runs pending events while the
 * stores the source points to are still alive.
 */
#include "transactions/view/track_konto_dlg.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>

#include "tests/support/window_test.h"

namespace
{
class AccountAnalysisWindowTest : public ::testing::Test
{
protected:
    AccountAnalysisWindowTest() : imported(true), closing(false)
    {
        CTrans* ledger = imported.NewTrans(nullptr);
        ledger->series = "B";
        ledger->number = 12;
        ledger->text = "Hyra januari";
        ledger->date = CPDateEx(2024, 1, 5);
        Row(ledger, 1930, 0, 8000);
        Row(ledger, 5010, 8000, 0);
        CTrans* own = closing.NewTrans("A");
        own->number = 1;
        own->state = CTrans::kNotExported;
        own->text = "Periodisering";
        own->date = CPDateEx(2024, 12, 31);
        Row(own, 1790, 8000, 0);
        Row(own, 5010, 0, 8000);
        // This row must not count in the list: the credit on 5010 stays 8 000,00 rather than 8
        // 099,00.
        CTransRad& struck = Row(own, 5010, 0, 99);
        struck.kind = CTransRad::kRemoved;
        source.closing = &closing;
        source.imported = &imported;
        source.accounts = [] {
            return std::vector<std::pair<int, std::string>>{
                {1790, "Förutbetalda kostnader"}, {1930, "Företagskonto"}, {5010, "Lokalhyra"}};
        };
        source.balance = [](int) { return CNum2E(96000); };
        source.previousBalance = [](int) { return CNum2E(90000); };
        source.appendices = [](int account) {
            return account == 5010 ? std::vector<std::pair<std::string, std::string>>{{"12", "Lokalkostnader"}}
                                   : std::vector<std::pair<std::string, std::string>>{};
        };
        source.goToTransaction = [this](int signedNumber) { wentTo = signedNumber; };
    }
    ~AccountAnalysisWindowTest() override
    {
        CloseKontoAnalysisDlg();
        windowtest::ProcessEvents();
    }

    static CTransRad& Row(CTrans* trans, int account, double debit, double credit)
    {
        CTransRad& row = trans->AddRow();
        row.account = account;
        // A zero amount is not assigned at all, so that field stays as AddRow left it.
        if (debit)
            row.debit = debit;
        if (credit)
            row.credit = credit;
        return row;
    }

    CTransHanterare imported;
    CTransHanterare closing;
    CKontoAnalysisSource source;
    int wentTo = 0;
};

TEST_F(AccountAnalysisWindowTest, ShowsTheVouchersOfTheAccount)
{
    EXPECT_FALSE(SelectKontoForAnalysis(5010)) << "no window: remembered";
    EXPECT_EQ(GetPendingKonto(), 5010);
    CTrackKontoDlg* window = ShowKontoAnalysisDlg(nullptr, source, true);
    ASSERT_NE(window, nullptr);
    // Nothing has named 5010 to the window itself, so it can only come from the remembered choice.
    EXPECT_EQ(window->GetCurrentAccount(), 5010);
    EXPECT_EQ(window->GetBalanceText(), "96 000,00");
    wxListCtrl* list = window->GetTransList();
    ASSERT_EQ(list->GetItemCount(), 2);
    // Sorted by date: the ledger voucher of January first.
    EXPECT_EQ(list->GetItemText(0, 0).utf8_string(), "B12");
    EXPECT_EQ(list->GetItemText(1, 4).utf8_string(), "8 000,00") << "the struck row counts for nothing";
    window->SelectVoucher(1);
    EXPECT_EQ(window->GetCardLabel(), "Verifikation A1");
    // The card lists the struck row too, although the list's amount leaves it out.
    EXPECT_EQ(window->GetCard()->GetItemCount(), 3);
    windowtest::ProcessEvents();
    EXPECT_FALSE(windowtest::SaveScreenshot(window, "account_analysis").empty());
    window->GoToVoucher();
    EXPECT_EQ(wentTo, 1);
    // Reset so that a callback made for the imported voucher would show.
    wentTo = 0;
    window->SelectVoucher(0);
    window->GoToVoucher();
    EXPECT_EQ(wentTo, 0) << "imported vouchers cannot be opened";

    EXPECT_EQ(window->ShowKonto(19301), 5010) << "main account 1930 is not in this chart: cleared";
    EXPECT_EQ(window->GetCurrentAccount(), 0);
    window->ShowKonto(1930);
    // ShowKonto returns the account that was current before the call, here 1930, even when the new
    // number is rejected.
    EXPECT_EQ(window->ShowKonto(999), 1930);
    EXPECT_EQ(window->GetCurrentAccount(), 1930) << "outside 1000-9999: nothing changes";
    // A deleted transaction leaves the list after the refresh.
    window->ShowKonto(5010);
    closing.DeleteTrans(0, false);
    RefreshKontoAnalysis(0, 5010);
    // Only the imported voucher B12 still has a row on 5010.
    EXPECT_EQ(window->GetTransList()->GetItemCount(), 1);
    EXPECT_EQ(window->GetCard()->GetItemCount(), 0);
}
}
