// The closing-check page of the running program on the test company with
// its income statement by function: a rounding difference of the statement
// that is placed on no row is a finding of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/program_wiring.h"
#include "app/startup_window.h"
#include "check/check.h"
#include "check/check_texts.h"
#include "check/view/check_dekl_dlg.h"
#include "closing/bokf_data.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"
#include "transactions/vouchers/trans.h"
#include "transactions/vouchers/trans_booking.h"
#include "transactions/vouchers/trans_hanterare.h"
#include "transactions/vouchers/trans_section.h"
#include "ui/frame/work_registry.h"
#include "util/value/res_string.h"

namespace fs = std::filesystem;

namespace
{
class FunctionRoundingCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_company.Written());
        m_savedFolder = fs::current_path();
        CAppFolderRoots roots;
        roots.commonData = (m_company.Root() / "common").string() + "/";
        roots.userSettings = (m_company.Root() / "config").string() + "/";
        roots.documents = (m_company.Root() / "dok").string() + "/";
        m_settings = std::make_unique<CAppSettings>(roots, (m_company.Root() / "s.ini").string(), "TRVX Tamrell");
        CWorkRegistry::Get().Clear();
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        ASSERT_NE(m_frame, nullptr);
        windowtest::ProcessEvents();
        ASSERT_TRUE(GetClosing().IsOpen());
    }
    void TearDown() override
    {
        CProgramStartup::CloseOpenClosing();
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        fs::current_path(m_savedFolder);
    }

    // Öre on the net sales and on the cost of goods, as a closing
    // transaction: each row rounds up, their sum does not.
    void BookOre()
    {
        auto* section = dynamic_cast<CTransactionsSection*>(GetClosing().Hooks().transactions);
        ASSERT_NE(section, nullptr);
        CTransHanterare& store = section->ClosingTransactions();
        CTrans working(&store);
        working.text = "Öresavrundning";
        CNum2 sixty, forty, twenty;
        ASSERT_TRUE(sixty.Parse("0.60", '.', 0) && forty.Parse("0.40", '.', 0) && twenty.Parse("0.20", '.', 0));
        ApplyBookingProposal(working, {{CInt(3001), sixty, BookingEntry::kCredit},
                                       {CInt(4010), forty, BookingEntry::kDebit},
                                       {CInt(1930), twenty, BookingEntry::kDebit}});
        ASSERT_NE(SaveBookingAsNew(store, working), nullptr);
        GetKontoHanterare().InvalidateResultat();
        GetClosing().NotifyAccountsChanged();
    }

    // Whether the closing-check page lists the unplaced rounding difference.
    bool PageFindsTheUnplacedDifference()
    {
        EXPECT_TRUE(m_frame->ShowPage(CCheckDeklDlg::kPageId));
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        auto* page = view ? dynamic_cast<CCheckDeklDlg*>(view->GetDialog()) : nullptr;
        EXPECT_NE(page, nullptr);
        if (!page)
            return false;
        const std::string finding = LoadResString(check_text::kIncomeRoundingNotPlaced);
        CCheckList& list = page->GetCheckList();
        for (int i = 0; i < list.GetSize(); ++i)
            for (const CCheck* item = list.GetAt(i); item; item = item->GetNext())
                if (item->GetReferens().find(finding) != std::string::npos)
                    return true;
        return false;
    }

    CTestCompanyFolder m_company{CTestCompanyFolder::ELayout::TestMode, CTestCompanyFolder::EResult::Booked};
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};
} // namespace

// By function, the difference between the rounded rows and the rounded
// result is placed nowhere: warning 28. Placed on a row of the statement,
// the warning goes.
TEST_F(FunctionRoundingCheck, AnUnplacedDifferenceOfTheStatementByFunctionIsFound)
{
    CBokfData& closing = GetClosing();
    BookOre();
    closing.m_incomeStatementForm = 1;
    closing.m_roundingRows[2] = -1;
    EXPECT_TRUE(PageFindsTheUnplacedDifference());
    // Placed on the net sales row of the statement by function.
    closing.m_roundingRows[2] = 2000000001;
    EXPECT_FALSE(PageFindsTheUnplacedDifference());
    closing.m_roundingRows[2] = -1;
    closing.m_incomeStatementForm = 0;
}
