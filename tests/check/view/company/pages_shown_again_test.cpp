// Work pages that show what is computed from the closing, left open in
// their tabs while the closing changes on another page: a click on the tab
// brings each back with what the rest of the program says now, not what it
// showed before.
#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_samman_dlg.h"
#include "app/mainframe/work_page_view.h"
#include "check/view/check_dekl_dlg.h"
#include "check/view/check_work.h"
#include "check/view/kontroll_balans_dlg.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "ui/frame/page_table.h"
#include "util/value/str_util.h"

namespace
{
constexpr int kMenuClosingCheck = 33046;   // Kommando › "Tamrellskontroll..."
constexpr int kMenuAccountSummary = 33113; // Arbeta med › "Kontosammanställning"
constexpr int kMenuControlBalance = 33165; // Arbeta med › "Kontrollbalansräkning"
constexpr int kStartPage = 10000;          // "Startsida"
constexpr int kBankAccount = 1930;         // the test company's bank, 73 600

class PagesShownAgainTest : public CTestCompanySession
{
protected:
    PagesShownAgainTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // Opens a page by its menu command: the view that shows it, and its page.
    template <class T>
    T* Open(int command, CDialogView*& view)
    {
        ChooseFromMenu(*m_frame, command);
        view = m_frame->GetActiveView();
        auto* work = dynamic_cast<CWorkPageView*>(view);
        return work ? dynamic_cast<T*>(work->GetDialog()) : nullptr;
    }

    // The closing changes on another page: the bank's booked balance grows
    // by 868 915,45, as after a balance typed or fetched anew, and the
    // program tells its pages so.
    void ChangeTheBankBalance()
    {
        ASSERT_TRUE(m_frame->ShowPage(kStartPage));
        windowtest::ProcessEvents();
        CKonto* bank = GetKontoHanterare().FindKonto(kBankAccount);
        ASSERT_NE(bank, nullptr);
        CNum2 more, sum;
        more.Parse("868915.45", '.', kNumSepNone);
        bank->m_bokfSaldo.Add(more, sum);
        bank->m_bokfSaldo = sum;
        GetClosing().SetModified(true);
        GetPageTable().BroadcastUpdate();
        windowtest::ProcessEvents();
    }

    void ClickTab(CDialogView* view)
    {
        ASSERT_TRUE(windowtest::ClickPageTab(m_frame->GetNotebook(), view));
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        ASSERT_EQ(m_frame->GetActiveView(), view);
    }

    void TearDown() override
    {
        GetClosing().SetModified(false);
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

// The errors and warnings of a list (ready ones not counted).
std::pair<int, int> Counts(CCheckList& list)
{
    int errors = 0, warnings = 0;
    list.CountErrorsAndWarnings(errors, warnings);
    return {errors, warnings};
}

// What the silent check says now, as "Startsida" counts it.
std::pair<int, int> CountedNow()
{
    int errors = 0, warnings = 0;
    CountClosingCheckFindings(GetClosing(), false, errors, warnings);
    return {errors, warnings};
}

// The shown row of the summary's account, columns joined by tabs.
std::string SummaryRow(CKontoSammandlg& page, int account)
{
    const int row = page.GetModel().FindRow(account);
    if (row < 0)
        return std::string();
    std::string text;
    for (const std::string& column : page.GetModel().GetRow(row))
        text += PlainSpaces(column) + "\t";
    return text;
}

// The booked balance the control balance sheet shows on its bank row.
std::string ControlBalanceBankRow(CKontrollBalansDlg& page)
{
    CKbBalanceGrid& grid = page.BalanceGrid();
    std::string shown;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        if (TrimWhite(grid.GetCellText(row, 0)) == "Kassa och bank" && !grid.GetCellText(row, 1).empty())
            shown = PlainSpaces(grid.GetCellText(row, 1));
    return shown;
}
} // namespace

// Each page is opened by its menu and left open in its tab; the bank's
// balance changes while "Startsida" is in front; a click on the page's tab
// shows it as the closing now is.

TEST_F(PagesShownAgainTest, TheClosingCheckPageListsTheFindingsOfTheChangedClosing)
{
    m_frame = Start(m_startup);
    ASSERT_NE(m_frame, nullptr);
    CDialogView* view = nullptr;
    auto* check = Open<CCheckDeklDlg>(kMenuClosingCheck, view);
    ASSERT_NE(check, nullptr);
    const std::pair<int, int> before = Counts(check->GetCheckList());
    ASSERT_EQ(before, CountedNow());

    ChangeTheBankBalance();
    const std::pair<int, int> after = CountedNow();
    ASSERT_NE(after, before) << "the check sees the change";
    ClickTab(view);
    const std::pair<int, int> shown = Counts(check->GetCheckList());
    EXPECT_EQ(shown, after) << "the page lists " << shown.first << " errors and " << shown.second
                            << " warnings; the check, as Startsida counts it, " << after.first << " and "
                            << after.second;
    EXPECT_EQ(check->GetListCtrl()->GetItemCount(), static_cast<int>(check->Model().BuildRows().size()));
}

TEST_F(PagesShownAgainTest, TheAccountSummaryShowsTheChangedBalance)
{
    m_frame = Start(m_startup);
    ASSERT_NE(m_frame, nullptr);
    CDialogView* view = nullptr;
    auto* summary = Open<CKontoSammandlg>(kMenuAccountSummary, view);
    ASSERT_NE(summary, nullptr);
    const std::string before = SummaryRow(*summary, kBankAccount);
    ASSERT_NE(before.find("73 600,00"), std::string::npos) << before;

    ChangeTheBankBalance();
    ClickTab(view);
    const std::string after = SummaryRow(*summary, kBankAccount);
    EXPECT_NE(after.find("942 515,45"), std::string::npos) << after;
}

TEST_F(PagesShownAgainTest, TheControlBalanceSheetShowsTheChangedBalance)
{
    m_frame = Start(m_startup);
    ASSERT_NE(m_frame, nullptr);
    CDialogView* view = nullptr;
    auto* control = Open<CKontrollBalansDlg>(kMenuControlBalance, view);
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(ControlBalanceBankRow(*control), "73 600");

    ChangeTheBankBalance();
    ClickTab(view);
    EXPECT_EQ(ControlBalanceBankRow(*control), "942 515");
    EXPECT_FALSE(windowtest::SaveScreenshot(m_frame, "control_balance_sheet_shown_again").empty());
}
