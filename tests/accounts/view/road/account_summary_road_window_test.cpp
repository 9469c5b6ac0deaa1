// "Kontosammanställning" and "Kontoplan och saldon" of the running program
// on the test company, under a window manager: the header's "Sök:" box
// narrows its list with every key, by number and by name; the chosen
// account's row shows the opening balance and the ledger's debit and
// credit as the printout does; a click on a column title sorts the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accounts/view/konto_samman_dlg.h"
#include "closing/bokf_data.h"
#include "tests/accounts/view/road/account_pages_road.h"

namespace
{
class AccountSummaryRoadTest : public CTestCompanySession
{
protected:
    AccountSummaryRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    void SetUp() override
    {
        CTestCompanySession::SetUp();
        ASSERT_TRUE(m_company.Written());
        m_frame = Start(m_startup);
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetSize(1300, 900);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        CPDialogComboEdit::CancelOpenDropDown();
        GetClosing().SetModified(false);
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CTestCompanySession::TearDown();
    }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

// An amount as the page shows it ("-1 500,00"); an empty cell counts as 0.
double Amount(std::string text)
{
    text = PlainSpaces(text);
    std::erase(text, ' ');
    std::replace(text.begin(), text.end(), ',', '.');
    return text.empty() ? 0.0 : std::stod(text);
}

bool AllBeginWith(const std::vector<std::string>& keys, const std::string& typed)
{
    return std::all_of(keys.begin(), keys.end(), [&typed](const std::string& key) { return key.rfind(typed, 0) == 0; });
}

struct SSearchPage
{
    int pageId;
    const char* title;
};
} // namespace

// On both pages the list narrows with every key typed; a name finds its
// account as a number does.
TEST_F(AccountSummaryRoadTest, TheHeaderSearchNarrowsByNumberAndFindsAnAccountByItsName)
{
    const SSearchPage pages[] = {{workview::kPageAccountSummary, "Kontosammanställning"},
                                 {workview::kPageChartOfAccounts, "Kontoplan och saldon"}};
    for (const SSearchPage& page : pages)
    {
        SCOPED_TRACE(page.title);
        CDialogPageView* view = accountroad::ChoosePage(*m_frame, page.pageId);
        ASSERT_NE(view, nullptr);
        CPDialogComboEdit* edit = accountroad::StartHeaderSearch(*view);
        ASSERT_NE(edit, nullptr);
        std::vector<std::vector<std::string>> seen;
        for (char key : std::string("193"))
            seen.push_back(accountroad::TypeSearchKey(key));
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_TRUE(AllBeginWith(seen[0], "1")) << testing::PrintToString(seen[0]);
        EXPECT_TRUE(AllBeginWith(seen[1], "19")) << testing::PrintToString(seen[1]);
        EXPECT_EQ(seen[2], std::vector<std::string>{"1930"});
        EXPECT_LT(seen[1].size(), seen[0].size()) << "\"19\" lists fewer accounts than \"1\"";
        EXPECT_LE(seen[2].size(), seen[1].size());

        accountroad::StartHeaderSearch(*view);
        std::vector<std::string> byName;
        for (char key : std::string("Bank"))
            byName = accountroad::TypeSearchKey(key);
        EXPECT_EQ(byName, std::vector<std::string>{"6570"}) << "\"Bank\" finds 6570 Bankkostnader";
        CPDialogComboEdit::CancelOpenDropDown();
        windowtest::ProcessEvents();
    }
}

// 1930 typed into "Sök:" and chosen with Return: its row on the page shows
// the opening balance and the imported vouchers' debit and credit, the
// figures the printout of the same closing shows.
TEST_F(AccountSummaryRoadTest, TheChosenAccountsRowShowsItsOpeningBalanceAndLedgerMovements)
{
    CDialogPageView* view = accountroad::ChoosePage(*m_frame, workview::kPageAccountSummary);
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CKontoSammandlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(accountroad::StartHeaderSearch(*view), nullptr);
    for (char key : std::string("1930"))
        accountroad::TypeSearchKey(key);
    wxUIActionSimulator sim;
    sim.Char(WXK_RETURN);
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    EXPECT_EQ(page->GetCurrentKonto(), 1930);
    const std::vector<std::string> row = accountroad::CurrentRowTexts(*page->GetGrid());
    ASSERT_GE(row.size(), 8u);
    // Konto, Ing saldo, Debet, Kredit, Saldo f. tamrl.tr., Debet, Kredit, Utg saldo.
    EXPECT_EQ(row[0], "1930  Företagskonto");
    EXPECT_EQ(row[1], "87 500,00");
    EXPECT_EQ(row[2], "31 250,00");
    EXPECT_EQ(row[3], "45 150,00");
    EXPECT_EQ(row[4], "73 600,00");
    EXPECT_EQ(row[7], "73 600,00");
}

// A click on a title sorts the rows by that column, ascending; a second
// click on it turns the order about. The current account stays current.
TEST_F(AccountSummaryRoadTest, AClickOnAColumnTitleSortsTheRows)
{
    CDialogPageView* view = accountroad::ChoosePage(*m_frame, workview::kPageAccountSummary);
    ASSERT_NE(view, nullptr);
    auto* page = dynamic_cast<CKontoSammandlg*>(view->GetDialog());
    ASSERT_NE(page, nullptr);
    CPGrid& grid = *page->GetGrid();
    ASSERT_GT(grid.GetNumberRows(), 3);
    ASSERT_EQ(grid.GetNumberCols(), 10);
    const int row1930 = page->GetModel().FindRow(1930);
    ASSERT_GE(row1930, 0);
    accountroad::ClickAt(grid.GetGridWindow()->ClientToScreen(grid.CalcScrolledPosition(
        grid.CellToRect(row1930, 0).GetPosition() + wxPoint(4, grid.GetRowSize(row1930) / 2))));
    ASSERT_EQ(page->GetCurrentKonto(), 1930);

    const auto amounts = [&grid](int column) {
        std::vector<double> values;
        for (const std::string& text : accountroad::ColumnTexts(grid, column))
            values.push_back(Amount(text));
        return values;
    };
    const auto numbers = [&grid] {
        std::vector<int> values;
        for (const std::string& text : accountroad::ColumnTexts(grid, 0))
            values.push_back(std::stoi(text));
        return values;
    };
    constexpr int kUtgSaldo = 7;
    const std::vector<double> before = amounts(kUtgSaldo);
    ASSERT_FALSE(std::is_sorted(before.begin(), before.end()))
        << "the test company's closing balances are not in account order";

    accountroad::ClickTitle(grid, kUtgSaldo);
    std::vector<double> ascending = amounts(kUtgSaldo);
    EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end())) << testing::PrintToString(ascending);
    EXPECT_EQ(page->GetCurrentKonto(), 1930) << "the current account stays current";

    accountroad::ClickTitle(grid, kUtgSaldo);
    std::vector<double> descending = amounts(kUtgSaldo);
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend())) << testing::PrintToString(descending);
    EXPECT_EQ(page->GetCurrentKonto(), 1930);

    // Another column: ascending first.
    accountroad::ClickTitle(grid, 0);
    std::vector<int> accounts = numbers();
    EXPECT_TRUE(std::is_sorted(accounts.begin(), accounts.end())) << testing::PrintToString(accounts);
    accountroad::ClickTitle(grid, 0);
    accounts = numbers();
    EXPECT_TRUE(std::is_sorted(accounts.rbegin(), accounts.rend())) << testing::PrintToString(accounts);
    EXPECT_EQ(page->GetCurrentKonto(), 1930);
}
