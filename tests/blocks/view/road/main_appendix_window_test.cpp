// The main appendices of the running program on the test company: the
// account of the row the user is on moves the account analysis.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "blocks/blk000/blk000.h"
#include "blocks/tree/bilage_node_info.h"
#include "blocks/view/appendix_dialog.h"
#include "blocks/view/blk_view.h"
#include "blocks/view/blocks_work.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"

namespace
{
class MainAppendixWindowTest : public CTestCompanySession
{
protected:
    MainAppendixWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// The page row of an account row of a main appendix (its first page), -1
// when no account cell there shows the account.
int AccountRowOf(CBlk000& block, int account)
{
    for (int row = 0; row < kBlk000RowsPerPage; ++row)
        if (block.GetCellText(kBlk000AccountCol + row) == std::to_string(account))
            return row;
    return -1;
}

// The appendix page's line of a main appendix with two account rows of
// their own accounts, chosen as a click chooses it, and opened; its window.
CBlkFrame* OpenMainAppendixWithTwoAccounts(CMainFrame& frame, CBlk000*& chosen)
{
    OpenNavigationPage(frame, kAppendixPageId);
    CTamrellBilDlg* page = GetAppendixDialog();
    CAppendixWork* work = GetAppendixWork();
    if (!page || !work)
        return nullptr;
    appendixroad::FindAppendixLine(*page, "");
    CPTreeList& list = page->GetTreeList();
    for (int line = 0; line < list.GetLineCount(); ++line)
    {
        auto* node = dynamic_cast<const CBilageNodeInfo*>(list.GetNodeAtLine(line));
        if (!node || node->m_blockType != 1)
            continue;
        for (CBlk000* block : work->GetMainAppendices())
            if (block->GetId() == node->m_blockId && block->GetAccountRows().size() >= 2
                && block->GetAccountRows()[0]->account != block->GetAccountRows()[1]->account)
            {
                appendixroad::ChooseAppendixLine(*page, line);
                page->GetListBox()->ActivateSelected();
                windowtest::ProcessEvents();
                chosen = block;
                return FindBlockWindow(*block);
            }
    }
    return nullptr;
}

} // namespace

// In a main appendix's window, a click on an account row (its account or
// its balance) makes that row's account the account analysis's: shown at
// once while the analysis is open, and shown when it opens after.
TEST_F(MainAppendixWindowTest, TheRowsAccountBecomesTheAccountAnalysissAccount)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CBlk000* block = nullptr;
    CBlkFrame* window = OpenMainAppendixWithTwoAccounts(*frame, block);
    ASSERT_NE(window, nullptr) << "no main appendix with two accounts opened";
    const int first = block->GetAccountRows()[0]->account;
    const int second = block->GetAccountRows()[1]->account;
    const int firstRow = AccountRowOf(*block, first);
    const int secondRow = AccountRowOf(*block, second);
    ASSERT_GE(firstRow, 0);
    ASSERT_GE(secondRow, 0);

    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    CTrackKontoDlg* analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr) << "\"Visa kontoanalys\" opened no window";
    window->Raise();
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000AccountCol + secondRow));
    EXPECT_EQ(analysis->GetCurrentAccount(), second);
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000BalanceCol + firstRow));
    EXPECT_EQ(analysis->GetCurrentAccount(), first);

    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();
    ASSERT_TRUE(ClickIntoCell(*window, kBlk000BalanceCol + secondRow));
    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->GetCurrentAccount(), second) << "the row's account waited for the window";
    CloseKontoAnalysisDlg();
    QuitProgram(frame);
}
