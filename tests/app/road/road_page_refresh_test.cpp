// A page chosen again while it is shown computes again what it shows: the
// closing check runs its rules again, a page of another area is asked to
// refresh, and neither page is made anew.
#include <string>

#include <wx/listctrl.h>

#include "ui/frame/base_dialog.h"
#include "check/view/check_dekl_dlg.h"
#include "tests/app/road/road_program_fixture.h"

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

using RoadPageRefreshTest = CRoadProgramTest;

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
