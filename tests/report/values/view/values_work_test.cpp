/*
 * Runs the command, the change lock, the print preview and the key-ratio seeding of the report
 * values against the program-wide closing, account store and work registry. That state outlives a
 * single test, so the tests set or clear what they depend on before they use it. The registry is
 * emptied again after use, and the preview test puts back the print mode and template version it
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/window.h>

#include "accounts/account_hooks.h"
#include "accounts/konto.h"
#include "accounts/konto_hanterare.h"
#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"
#include "closing/bokf_data.h"
#include "print/view/modal_preview_dlg.h"
#include "print/view/preview_dialog.h"
#include "ui/dialog/modal_container_dlg.h"
#include "report/values/funk_data.h"
#include "report/values/values_state.h"
#include "report/values/view/values_work.h"
#include "tests/report/values/values_test_support.h"
#include "tests/support/window_test.h"

namespace
{
// The test company's books: sales, goods, selling and administration costs,
// financial items and tax over two calendar years.
void FillTestCompany(CKontoHanterare& store)
{
    struct CAccount
    {
        int number;
        double current;
        double previous;
    };
    // Income is negative and cost positive, as in the books. This year's balances add up to -614
    // 699.50, a profit of that size; last year's add up to -544 100.
    const CAccount accounts[] = {{3010, -1850000.00, -1620000.00}, {4010, 820000.00, 700000.00},
                                 {5710, 145000.00, 130000.00},     {6110, 96500.50, 88000.00},
                                 {8310, -4200.00, -3100.00},       {8410, 18000.00, 21000.00},
                                 {8910, 160000.00, 140000.00}};
    store.DeleteAllKonton();
    for (const CAccount& a : accounts)
    {
        CKonto* konto = store.GetOrCreateKonto(a.number);
        // Each account is its own base account, so no balance is regrouped under another number.
        konto->m_baskonto = a.number;
        konto->m_bokfSaldo = CNum2(a.current);
        konto->m_fgSaldo = CNum2(a.previous);
    }
}

TEST(ValuesWork, CommandIsRegisteredAndNeedsAnOpenClosing)
{
    CWorkRegistry::Get().Clear();
    RegisterValuesWork();
    ASSERT_NE(CWorkRegistry::Get().FindCommand(kCmdFunkIncomeStatement), nullptr);
    SWorkContext none;
    EXPECT_FALSE(CWorkRegistry::Get().IsCommandEnabled(kCmdFunkIncomeStatement, none));
    SWorkContext open{&GetClosing(), nullptr};
    EXPECT_TRUE(CWorkRegistry::Get().IsCommandEnabled(kCmdFunkIncomeStatement, open));
    CWorkRegistry::Get().Clear();
}

TEST(ValuesWork, ChangeLockAnswersThroughTheClosing)
{
    CBokfData& closing = GetClosing();
    closing.m_writeAccess = true;
    closing.m_closingLocked = 0;
    closing.m_reportLocked = 1;
    IChangeLock& lock = GetClosingChangeLock();
    // The report's lock alone is enough: the closing itself is unlocked here and write access is
    // given.
    EXPECT_TRUE(lock.IsLocked());
    // While the lock is on, the answer is the opposite of the argument.
    EXPECT_TRUE(lock.WasUnlocked(false));
    EXPECT_FALSE(lock.WasUnlocked(true));
    closing.m_reportLocked = 0;
    EXPECT_FALSE(lock.IsLocked());
}

TEST(ValuesWork, PreviewOfTheStatement)
{
    CKontoHanterare& store = GetKontoHanterare();
    FillTestCompany(store);
    CBokfData& closing = GetClosing();
    closing.m_yearStart[0].SetDate(2024, 1, 1);
    closing.m_yearEnd[0].SetDate(2024, 12, 31);
    closing.m_yearStart[1].SetDate(2023, 1, 1);
    closing.m_yearEnd[1].SetDate(2023, 12, 31);
    closing.m_functionTemplateVersion = 0;
    // The mode is a global flag reached by reference, so it stays on until it is set back below.
    ReportPrintMode() = true;
    {
        // The job is made from `statement`, so `statement` is declared first and outlives the job
        // and the dialog that takes it over.
        CRRFunkData statement;
        std::unique_ptr<CPrintHandler> job = MakeFunkPrintJob(statement);
        job->SetPreview(1);
        // Pages are prepared while the test still owns the job; after the move below, `job` is
        // null.
        ASSERT_TRUE(job->PreparePrinterPages(job->GetFirstPage(), job->GetLastPage()));
        CModalPreviewDlg* dialog = nullptr;
        std::unique_ptr<CModalContainerDlg> container =
            CModalPreviewDlg::MakeInContainer(nullptr, std::move(job), dialog);
        ASSERT_NE(dialog, nullptr);
        container->SetSize(1200, 1000);
        container->Show();
        windowtest::ProcessEvents(std::chrono::milliseconds(300));
        const auto shot = windowtest::SaveScreenshot(dialog, "report_values_funk_preview");
        EXPECT_FALSE(shot.empty());
        container->Hide();
        // The container goes before the block ends, and events still waiting are processed while
        // `statement` exists.
        container.reset();
        windowtest::ProcessEvents();
    }
    ReportPrintMode() = false;
    store.DeleteAllKonton();
    closing.m_functionTemplateVersion = -1;
}
} // namespace

namespace
{
// Every read of the program's closing seeds the key ratios: a computation
// after it reports only what moved since.
TEST(ValuesWork, AReadOfTheClosingSeedsTheKeyRatios)
{
    CScopedKeyRatioSources sources;
    sources.rows.rr = {{"Nettoomsättning", {"1000.00", "900.00"}}, {"Rörelseresultat", {"100.00", "50.00"}}};
    sources.rows.br = {{"Eget Kapital", {"400.00", "300.00"}}};
    sources.rows.assets[0] = "800.00";
    sources.rows.assets[1] = "700.00";
    CWorkRegistry::Get().Clear();
    RegisterValuesWork();
    int observers = 0;
    // Slots may be null, so they are tested before the call. Calling the observers by hand stands
    // for a read of the closing.
    for (auto* observer : GetClosing().Hooks().afterRead)
        if (observer)
        {
            ++observers;
            observer(GetClosing(), 150);
        }
    EXPECT_GE(observers, 1);
    std::vector<std::string> changed;
    SetFieldChangedHandler([&](const std::string& name, CSaldoFromRadID&) { changed.push_back(name); });
    // Constructing the object runs the computation. Nothing has moved since the seeding, so no
    // field is reported.
    CSaldoFromRadID unchanged(true);
    EXPECT_EQ(changed, std::vector<std::string>{});
    // Only this year's amount moves, from 100 to 120, which is enough for the row to be named.
    sources.rows.rr["Rörelseresultat"] = {"120.00", "50.00"};
    CSaldoFromRadID moved(true);
    EXPECT_NE(std::find(changed.begin(), changed.end(), "Rörelseresultat"), changed.end());
    // Registering again takes no second slot.
    RegisterValuesWork();
    int again = 0;
    for (auto* observer : GetClosing().Hooks().afterRead)
        again += observer ? 1 : 0;
    EXPECT_EQ(again, observers);
    CWorkRegistry::Get().Clear();
}
} // namespace
