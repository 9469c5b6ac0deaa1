// The closing-transactions page of the running program holding an account
// the chart lacks, refused with "Avbryt": after a click in the navigation
// tree or on another page's tab, the tree and the tabs mark the page that is
// shown, and the typed text is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/report_settings_store.h"
#include "app/trans_work_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "tests/ui/sys/box_answerer.h"
#include "transactions/program/trans_program.h"
#include "transactions/view/trans_page.h"
#include "transactions/view/transactions_work.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/navigate_bar.h"
#include "ui/sys/window_presenter.h"

namespace
{
constexpr const char* kQuestion = "Angivet konto finns inte. Vill du skapa ett nytt konto?";
constexpr int kClosingFirstPage = 12001; // the closing's "Förstasida"

class RefusedTextPageSwitchTest : public CTestCompanySession
{
protected:
    RefusedTextPageSwitchTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The program on the closing-transactions page with one stored
    // transaction shown, asking before its first change.
    CTransPage* StartOnTheTransaction()
    {
        if (!m_company.Written())
            return nullptr;
        m_frame = Start(m_startup);
        if (!m_frame)
            return nullptr;
        CTransactionsSection* section = FindTransactionsSection(&GetClosing());
        if (!section)
            return nullptr;
        m_store = &section->ClosingTransactions();
        while (m_store->GetCount() > 0)
            m_store->DeleteTrans(0, false);
        CTrans* trans = m_store->NewTrans("A");
        trans->text = "Periodisering";
        trans->AddRow().account = 6110;
        trans->Rows()[0].debit = 100;
        trans->AddRow().account = 1930;
        trans->Rows()[1].credit = 100;
        trans->stored = true;
        m_store->RecalcAllBalances();
        m_frame->Raise();
        if (!m_frame->ShowPage(kTransPageId))
            return nullptr;
        windowtest::ProcessEvents();
        GetReportSettings().askBeforeStartModify = true;
        auto* view = dynamic_cast<CTransWorkView*>(m_frame->GetActiveView());
        CTransPage* page = view ? view->GetPage() : nullptr;
        if (!page)
            return nullptr;
        page->SelectRecord(0);
        gridtest::ClickWindow(gridtest::FindButton(page, "Visa transaktion"));
        if (!windowtest::WaitFor([&] { return !page->Model().IsListMode(); }))
            return nullptr;
        return page;
    }
    int ShownPage() const
    {
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        return view ? view->GetShownPageId() : 0;
    }
    int MarkedPage() const { return m_frame->GetNavigateBar()->GetSelectedPageId(); }

    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
    CTransHanterare* m_store = nullptr;
    boxtest::CBoxAnswerer m_answerer;
    CWindowMessagePresenter m_boxes;
    CScopedMessagePresenter m_shown{&m_boxes};
};
} // namespace

// The account refused by "Avbryt", then the user clicks the closing's
// "Förstasida" in the tree and the transactions page's tab, twice: whichever
// page is shown after each click, the tree marks that one, and the typed
// account waits in its cell, asked about no more and not stored.
TEST_F(RefusedTextPageSwitchTest, TheTreeMarksThePageShownAndTheRefusedTextStays)
{
    CTransPage* page = StartOnTheTransaction();
    ASSERT_NE(page, nullptr);
    wxWindow* transView = m_frame->GetActiveView();
    CPGrid* grid = page->GetGrid();
    m_answerer.answers = {"&Ja", "Avbryt"};
    ASSERT_TRUE(gridtest::TypeRefusedText(grid, 0, 0, "9876", [&] { return m_answerer.texts.size() >= 2; }));
    windowtest::ProcessEvents(std::chrono::milliseconds(600));
    ASSERT_EQ(m_answerer.texts, (std::vector<std::string>{"Starta redigering?", kQuestion}));
    m_answerer.texts.clear();
    m_answerer.answers = {"Avbryt", "Avbryt", "Avbryt"};

    CNavigateBar& bar = *m_frame->GetNavigateBar();
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(windowtest::ClickNavigationNode(bar, bar.FindPageNode(kClosingFirstPage)));
        windowtest::ProcessEvents(std::chrono::milliseconds(800));
        EXPECT_EQ(MarkedPage(), ShownPage()) << "after the tree's click";
        ASSERT_TRUE(windowtest::ClickPageTab(m_frame->GetNotebook(), transView));
        windowtest::ProcessEvents(std::chrono::milliseconds(800));
        EXPECT_EQ(ShownPage(), kTransPageId);
        EXPECT_EQ(MarkedPage(), kTransPageId) << "after the tab's click";
    }
    EXPECT_TRUE(m_answerer.texts.empty()) << m_answerer.texts.front();
    EXPECT_EQ(grid->GetActiveControlText(), "9876");
    EXPECT_EQ(m_store->GetTransAt(0)->Rows()[0].account, 6110) << "nothing refused is stored";
    m_answerer.answers = {"&Nej", "&Nej"};
    EXPECT_TRUE(m_frame->Close());
    windowtest::ProcessEvents();
}
