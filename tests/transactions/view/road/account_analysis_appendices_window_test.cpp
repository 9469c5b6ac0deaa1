// "Kontoanalys" of the running program on the test company lists the
// appendices that use the shown account: an appendix whose account cell
// takes the account joins the list while the window shows it, with its
// appendix number, heading and ready mark, and leaves it when the cell
// takes another account.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/listctrl.h>

#include "app/main_window.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2.h"
#include "blocks/ledger/blk019.h"
#include "blocks/work/appendix_work.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/transactions/view/road/account_analysis_pick.h"
#include "tests/support/window_test.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/transactions_work.h"

namespace
{
class AccountAnalysisAppendicesTest : public CTestCompanySession
{
protected:
    AccountAnalysisAppendicesTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// The lines of the window's appendix list: number and name.
std::vector<std::pair<std::string, std::string>> AppendixLines(CTrackKontoDlg& window)
{
    std::vector<std::pair<std::string, std::string>> lines;
    auto* list = dynamic_cast<wxListCtrl*>(window.FindWindow(8093));
    if (!list)
        return lines;
    for (long i = 0; i < list->GetItemCount(); ++i)
        lines.emplace_back(list->GetItemText(i, 0).utf8_string(), list->GetItemText(i, 1).utf8_string());
    return lines;
}

bool Lists(const std::vector<std::pair<std::string, std::string>>& lines, const std::string& number,
           const std::string& name)
{
    for (const auto& line : lines)
        if (line.first == number && line.second == name)
            return true;
    return false;
}

} // namespace

TEST_F(AccountAnalysisAppendicesTest, TheAppendicesThatUseTheAccountAreListedAndFollowTheirLinks)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    CAppendixWork* work = GetAppendixWork();
    ASSERT_NE(work, nullptr);
    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    CTrackKontoDlg* window = GetKontoAnalysisDlg();
    ASSERT_NE(window, nullptr);
    PickAnalysisAccount(*window, "1930 Företagskonto");
    ASSERT_EQ(window->GetCurrentAccount(), 1930);

    // A prepaid-expense appendix, numbered as the appendix list numbers it,
    // marked ready, whose account cell takes 1930.
    const int index = work->Blocks().CreateBlock(kBlk019Type, false, true);
    auto* block = dynamic_cast<CBlkData2*>(work->Blocks().GetBlockData(kBlk019Type, index));
    ASSERT_NE(block, nullptr);
    block->SetCreateParameter("019.A");
    block->SetAppendixNumber("12");
    block->Heading().SetText("Förutbetalda kostnader");
    block->Status().SetStateQuiet(1);
    block->OnCellChanged(kCellAccount, "1930", true);
    block->Recalculate(0, kCellAccount);
    windowtest::ProcessEvents();
    EXPECT_TRUE(Lists(AppendixLines(*window), "12", "Förutbetalda kostnader Klar"))
        << testing::PrintToString(AppendixLines(*window));

    // Another account shown and back: the list is the account's own.
    PickAnalysisAccount(*window, "5010 Lokalhyra");
    EXPECT_FALSE(Lists(AppendixLines(*window), "12", "Förutbetalda kostnader Klar"));
    PickAnalysisAccount(*window, "1930 Företagskonto");
    EXPECT_TRUE(Lists(AppendixLines(*window), "12", "Förutbetalda kostnader Klar"));

    // The cell takes another account: the appendix leaves the list.
    block->OnCellChanged(kCellAccount, "5010", true);
    block->Recalculate(0, kCellAccount);
    windowtest::ProcessEvents();
    EXPECT_FALSE(Lists(AppendixLines(*window), "12", "Förutbetalda kostnader Klar"))
        << testing::PrintToString(AppendixLines(*window));

    CloseKontoAnalysisDlg();
    windowtest::ProcessEvents();
    GetClosing().SetModified(false);
    frame->Destroy();
    windowtest::ProcessEvents();
}
