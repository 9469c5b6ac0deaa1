// "Föreslå tamrellstransaktion" on appendices made with "&Ny bilaga" in the
// running program on the test company: what the appendix worked out stands
// in the booking dialog as the differences to the accounts' balances.
#include <gtest/gtest.h>

#include <string>

#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "app/appendix_window_frame.h"
#include "app/main_window.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blocks_work.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_create_road.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/vouchers/trans.h"

namespace
{
class AppendixProposalTest : public CTestCompanySession
{
protected:
    AppendixProposalTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // One account's rows of the proposal: debit less credit (raw amounts).
    static long long Booked(CTrans& working, int account)
    {
        CNum2E debit, credit, after;
        working.SumKontoRows(account, debit, credit, after);
        return (debit.IsValue() ? debit.GetRaw() : 0) - (credit.IsValue() ? credit.GetRaw() : 0);
    }

    static long long Balance(int account) { return GetKontoHanterare().GetSaldo(account, false).GetRaw(); }
};
} // namespace

// "Pågående arbeten": the projects' work in progress on its asset account
// (a debit balance) and the invoiced advances on the advances account (a
// credit balance), each as the difference to what the account holds.
TEST_F(AppendixProposalTest, WorkInProgressProposesBothAccountsDifferences)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlkFrame* window = appendixroad::CreateAppendix(*frame, "Pågående arbeten");
    ASSERT_NE(window, nullptr) << "the new appendix did not open";
    constexpr int kWip = 1510, kAdvances = 2440;
    ASSERT_TRUE(TypeIntoCell(*window, 1000, std::to_string(kWip)));
    ASSERT_TRUE(TypeIntoCell(*window, 1010, std::to_string(kAdvances)));
    // Material, labour and indirect costs of one project, and its advance.
    ASSERT_TRUE(TypeAndEnter(*window, 1120, "100"));
    ASSERT_TRUE(TypeAndEnter(*window, 1220, "200"));
    ASSERT_TRUE(TypeAndEnter(*window, 1320, "50"));
    ASSERT_TRUE(TypeAndEnter(*window, 1520, "120"));

    long long wip = 0, advances = 0;
    size_t rows = 0;
    WhenShown<CTransBookingDlg>([&](CTransBookingDlg& dialog) {
        rows = dialog.Working().Rows().size();
        wip = Booked(dialog.Working(), kWip);
        advances = Booked(dialog.Working(), kAdvances);
        dialog.EndModal(wxID_CANCEL);
    });
    frame->RunCommand(appendixframe::kCmdProposeTransaction);
    windowtest::ProcessEvents();
    EXPECT_EQ(rows, 2u);
    // 350 kr of work in progress less the balance; 120 kr owed to the
    // customers: the advances account goes to -120 kr.
    EXPECT_EQ(wip, CNum2(350.0).GetRaw() - Balance(kWip));
    EXPECT_EQ(advances, CNum2(-120.0).GetRaw() - Balance(kAdvances));
    QuitProgram(frame);
}
