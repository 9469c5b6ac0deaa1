// The navigation bar on the annual-report page of the running program:
// unpinning it there is the user's "hide the navigation pane while the
// annual report is shown", pinning it there (by the menu or by the pane's
// own pin) turns that off; the choice is stored, and the next start shows
// the bar on the report as it was set, pinned, with the width it had.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h> // after the manager, which it names
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/report_settings_store.h"
#include "report/editor/view/ar_dlg.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_auto_hide.h"
#include "ui/frame/navigate_bar_pane.h"
#include "ui/frame/navigate_container.h"
#include "util/file/ini_file.h"

namespace
{
constexpr int kCmdShowNavigation = 33098;
constexpr int kPageBasicData = 11002;

class NavigationPinWindowTest : public CTestCompanySession
{
protected:
    NavigationPinWindowTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // "Visa navigeringsfönster" chosen in the menu.
    static void ChooseShowNavigation(CMainFrame& frame)
    {
        ASSERT_NE(frame.GetMenuBar()->FindItem(WxCommandId(kCmdShowNavigation)), nullptr);
        wxCommandEvent click(wxEVT_MENU, WxCommandId(kCmdShowNavigation));
        click.SetEventObject(&frame);
        frame.ProcessWindowEvent(click);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }
    // The pin in the pane's caption pressed, as the docking manager reports it.
    static void PressPanePin(CMainFrame& frame)
    {
        wxAuiManager& aui = frame.GetAuiManager();
        wxAuiManagerEvent press(wxEVT_AUI_PANE_BUTTON);
        press.SetManager(&aui);
        press.SetPane(&aui.GetPane(frame.GetNavigateContainer()));
        press.SetButton(wxAUI_BUTTON_PIN);
        frame.ProcessWindowEvent(press);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }
    static void Show(CMainFrame& frame, int pageId)
    {
        ASSERT_TRUE(frame.ShowPage(pageId)) << pageId;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
    }
    static bool HeldHidden(CNavigateBarPane& pane)
    {
        return (pane.GetAutoHide().GetState() & CNavigateAutoHide::kHeldHidden) != 0;
    }
    // The setting as the settings file holds it.
    static bool StoredHideSetting()
    {
        CReportSettings stored;
        stored.Load();
        return stored.hideNavigateBarInAR;
    }
};
} // namespace

TEST_F(NavigationPinWindowTest, PinningOnTheAnnualReportSetsTheStoredHideSettingAndTheNextStartKeepsIt)
{
    ASSERT_TRUE(m_company.Written());
    GetReportSettings().hideNavigateBarInAR = false;
    SaveReportSettings();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CNavigateBarPane* pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(pane->IsPinned());

    // The setting off: the report shows the bar.
    Show(*frame, CArDlg::kPageId);
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<CArDlg*>(view->GetDialog()), nullptr);
    EXPECT_TRUE(pane->IsPaneShown());

    // Unpinned on the report: the setting is on and stored, the bar held
    // hidden (and pinned underneath, so it is back on another page).
    ChooseShowNavigation(*frame);
    EXPECT_TRUE(GetReportSettings().hideNavigateBarInAR);
    EXPECT_TRUE(StoredHideSetting());
    EXPECT_TRUE(HeldHidden(*pane));
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_TRUE(pane->IsPinned());
    EXPECT_FALSE(windowtest::SaveScreenshot(frame, "navigation_unpinned_on_the_report").empty());
    Show(*frame, kPageBasicData);
    EXPECT_TRUE(pane->IsPaneShown());
    Show(*frame, CArDlg::kPageId);
    EXPECT_FALSE(pane->IsPaneShown()) << "the setting holds the bar hidden on the report";

    // Pinned again by the menu: off and stored, the bar shown.
    ChooseShowNavigation(*frame);
    EXPECT_FALSE(GetReportSettings().hideNavigateBarInAR);
    EXPECT_FALSE(StoredHideSetting());
    EXPECT_FALSE(HeldHidden(*pane));
    EXPECT_TRUE(pane->IsPaneShown());

    // Unpinned, then pinned by the pane's own pin while it is held hidden.
    ChooseShowNavigation(*frame);
    ASSERT_TRUE(StoredHideSetting());
    PressPanePin(*frame);
    EXPECT_FALSE(GetReportSettings().hideNavigateBarInAR);
    EXPECT_FALSE(StoredHideSetting());
    EXPECT_TRUE(pane->IsPinned());
    EXPECT_TRUE(pane->IsPaneShown());

    // Elsewhere the command unpins and leaves the setting alone.
    Show(*frame, kPageBasicData);
    ChooseShowNavigation(*frame);
    EXPECT_FALSE(pane->IsPinned());
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_FALSE(StoredHideSetting());
    ChooseShowNavigation(*frame);
    ASSERT_TRUE(pane->IsPinned());

    // The setting on again, a wider bar in a larger window, and the program
    // closed on the report.
    Show(*frame, CArDlg::kPageId);
    ChooseShowNavigation(*frame);
    ASSERT_TRUE(StoredHideSetting());
    Show(*frame, kPageBasicData);
    frame->SetSize(wxSize(1500, 1000));
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    wxAuiManager& aui = frame->GetAuiManager();
    const int wide = frame->GetNavigateContainer()->GetSize().x + 60;
    // The dock takes a new width when its pane may not be narrower.
    aui.GetPane(frame->GetNavigateContainer()).BestSize(wide, -1).MinSize(wide, -1);
    aui.Update();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    const int width = frame->GetNavigateContainer()->GetSize().x;
    ASSERT_GE(width, wide - 2);
    Show(*frame, CArDlg::kPageId);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
    EXPECT_NEAR(GetIniInt("TamrellBarState-PSCBar-123", "sizeVertCX", 0, kAppIniFile), width, 12);

    // The next start reads the settings file anew.
    GetReportSettings() = CReportSettings();
    GetReportSettings().Load();
    CProgramStartup next(false);
    frame = Start(next);
    ASSERT_NE(frame, nullptr);
    pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsPinned()) << "a bar pinned when the program closed is pinned at the next start";
    Show(*frame, kPageBasicData);
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_NEAR(frame->GetNavigateContainer()->GetSize().x, width, 12);
    Show(*frame, CArDlg::kPageId);
    EXPECT_FALSE(pane->IsPaneShown()) << "the stored setting holds the bar hidden on the report";
    ChooseShowNavigation(*frame);
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_FALSE(StoredHideSetting());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// A new user: no stored setting, so the report hides the bar. Shown again
// by the menu on the report and then unpinned there with the pane's own
// pin, the bar is hidden for the report only: the setting is on again, the
// bar stays pinned and is shown on every other page, at the next start too.
TEST_F(NavigationPinWindowTest, ANewUsersBarIsHiddenOnTheReportAndThePanesPinThereHidesItForTheReportOnly)
{
    ASSERT_TRUE(m_company.Written());
    ASSERT_EQ(GetIniInt(kAppIniSection, "ARHideNavigateBar", -1, kAppIniFile), -1) << "not a new user's settings";
    GetReportSettings() = CReportSettings();
    GetReportSettings().Load();
    EXPECT_TRUE(GetReportSettings().hideNavigateBarInAR) << "the setting's default is off";
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CNavigateBarPane* pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    Show(*frame, CArDlg::kPageId);
    EXPECT_FALSE(pane->IsPaneShown()) << "a new user's report shows the bar";

    ChooseShowNavigation(*frame);
    ASSERT_TRUE(pane->IsPaneShown());
    EXPECT_FALSE(StoredHideSetting());

    PressPanePin(*frame);
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_TRUE(pane->IsPinned()) << "the pane's pin on the report unpinned the bar everywhere";
    EXPECT_TRUE(StoredHideSetting()) << "the pane's pin on the report left the setting off";
    Show(*frame, kPageBasicData);
    EXPECT_TRUE(pane->IsPaneShown());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();

    GetReportSettings() = CReportSettings();
    GetReportSettings().Load();
    CProgramStartup next(false);
    frame = Start(next);
    ASSERT_NE(frame, nullptr);
    pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsPinned());
    Show(*frame, kPageBasicData);
    EXPECT_TRUE(pane->IsPaneShown()) << "after the restart the bar is hidden on the other pages";
    Show(*frame, CArDlg::kPageId);
    EXPECT_FALSE(pane->IsPaneShown());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// On the report the bar slides in when the pointer reaches the window's
// left edge, and stays while the pointer is on its caption, so that the
// caption's pin can be clicked.
TEST_F(NavigationPinWindowTest, TheBarSlidInOnTheReportStaysWhileThePointerIsOnItsCaption)
{
    ASSERT_TRUE(m_company.Written());
    GetReportSettings() = CReportSettings();
    GetReportSettings().Load();
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CNavigateBarPane* pane = frame->GetNavigatePane();
    ASSERT_NE(pane, nullptr);
    Show(*frame, CArDlg::kPageId);
    ASSERT_FALSE(pane->IsPaneShown());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    wxUIActionSimulator sim;
    const wxPoint edge = frame->ClientToScreen(wxPoint(1, frame->GetClientSize().y / 2));
    sim.MouseMove(edge);
    ASSERT_TRUE(windowtest::WaitFor([&] { return pane->IsPaneShown(); }, std::chrono::milliseconds(3000)))
        << "the bar did not slide in";
    // The pointer moves up into the caption, where the pin is.
    const wxRect bar = frame->GetNavigateContainer()->GetScreenRect();
    const int captionHeight = frame->GetAuiManager().GetArtProvider()->GetMetric(wxAUI_DOCKART_CAPTION_SIZE);
    sim.MouseMove(wxPoint(bar.GetRight() - 8, bar.GetTop() - captionHeight / 2));
    windowtest::ProcessEvents(std::chrono::milliseconds(1200));
    EXPECT_TRUE(pane->IsPaneShown()) << "the bar slid away under the pointer on its caption";
    sim.MouseMove(frame->ClientToScreen(wxPoint(frame->GetClientSize().x / 2, frame->GetClientSize().y / 2)));
    EXPECT_TRUE(windowtest::WaitFor([&] { return !pane->IsPaneShown(); }, std::chrono::milliseconds(3000)))
        << "the bar stayed after the pointer left it";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
