// A page chosen again while it is shown computes again what it shows: the
// closing check runs its rules again, a page of another area is asked to
// refresh, and neither page is made anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <wx/listctrl.h>

#include "ui/frame/base_dialog.h"
#include "ui/frame/work_registry.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "app/program_wiring.h"
#include "check/view/check_dekl_dlg.h"
#include "closing/settings/app_settings.h"
#include "tests/app/startup/test_company.h"
#include "tests/support/window_test.h"
#include "tests/util/file/scripted_presenter.h"

namespace fs = std::filesystem;

namespace
{
// A page that counts how often it was asked to refresh.
class CCountingPage : public CBaseDialog2
{
public:
    CCountingPage() : CBaseDialog2(0) {}
    void RefreshPage() override { ++refreshes; }
    int refreshes = 0;
};
// A page id of the navigation tree; the first test puts the counting page
// in place of the area's page.
constexpr int kCountedPageId = CCheckDeklDlg::kPageId;

class RoadPageRefreshTest : public ::testing::Test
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
    }
    void TearDown() override
    {
        if (m_frame)
            m_frame->Destroy();
        windowtest::ProcessEvents();
        CWorkRegistry::Get().Clear();
        CProgramStartup::CloseOpenClosing();
        fs::current_path(m_savedFolder);
    }
    CMainFrame* Start(std::function<void()> afterAreas = {})
    {
        SProgramWiring wiring;
        wiring.mappingDataFolder = TAMRELL_MAPPING_DATA_DIR;
        wiring.afterWorkAreas = std::move(afterAreas);
        WireProgramStart(m_startup, *m_settings, std::move(wiring));
        m_frame = m_startup.Run({"-sim", m_company.DataFolder(), m_company.ClosingFolder(), "-k"}, *m_settings);
        windowtest::ProcessEvents();
        return m_frame;
    }
    CBaseDialog2* ShownPage() const
    {
        auto* view = dynamic_cast<CWorkPageView*>(m_frame->GetActiveView());
        return view ? view->GetDialog() : nullptr;
    }

    CTestCompanyFolder m_company;
    fs::path m_savedFolder;
    std::unique_ptr<CAppSettings> m_settings;
    CScriptedPresenter m_presenter;
    CScopedMessagePresenter m_scoped{&m_presenter};
    CProgramStartup m_startup{false};
    CMainFrame* m_frame = nullptr;
};

TEST_F(RoadPageRefreshTest, AnyPageShownAgainIsRefreshedNotMadeAnew)
{
    int made = 0;
    ASSERT_NE(Start([&made] {
                  CWorkRegistry::Get().RegisterPage(kCountedPageId, [&made](const SWorkContext&) -> CBaseDialog2* {
                      ++made;
                      return new CCountingPage();
                  });
              }),
              nullptr);
    ASSERT_TRUE(m_frame->ShowPage(kCountedPageId));
    auto* page = dynamic_cast<CCountingPage*>(ShownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->refreshes, 0);
    ASSERT_TRUE(m_frame->ShowPage(kCountedPageId));
    ASSERT_TRUE(m_frame->ShowPage(kCountedPageId));
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(page->refreshes, 2);
    EXPECT_EQ(made, 1);
}

TEST_F(RoadPageRefreshTest, ClosingCheckRunsAgainWhenShownAgain)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(m_frame->ShowPage(CCheckDeklDlg::kPageId));
    auto* page = dynamic_cast<CCheckDeklDlg*>(ShownPage());
    ASSERT_NE(page, nullptr);
    wxListCtrl* list = page->GetListCtrl();
    const int rules = list->GetItemCount();
    ASSERT_GT(rules, 0);
    // A list emptied behind the page's back is only filled again by a new run.
    list->DeleteAllItems();
    ASSERT_TRUE(m_frame->ShowPage(CCheckDeklDlg::kPageId));
    EXPECT_EQ(ShownPage(), page);
    EXPECT_EQ(list->GetItemCount(), rules);
}
} // namespace
