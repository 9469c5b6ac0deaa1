// The program's small dialogs on the dialog base, on the test company: each
// is opened the user's way (its menu command, or its button in the settings
// dialog), shows as the page of the modal container with its caption, and
// Esc ends it through the page's own cancel. The account analysis is a
// dialog of the library in a modeless window of its own.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>
#include <wx/weakref.h>

#include "app/about_dlg.h"
#include "app/app_setup_dlg.h"
#include "app/delete_dlg.h"
#include "app/mainframe/work_page_view.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "transactions/view/proc_dlg.h"
#include "transactions/view/report_setup_dlg.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/track_konto_dlg.h"
#include "transactions/view/trans_booking_dlg.h"
#include "transactions/view/transactions_work.h"
#include "ui/frame/calculator_dlg.h"
#include "ui/frame/frame_commands.h"
#include "ui/frame/navigate_bar.h"

namespace
{
class DialogPagesRoadTest : public CTestCompanySession
{
protected:
    DialogPagesRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

// What the user met in the shown dialog.
struct SMet
{
    bool inContainer = false;
    bool onBase = false;
    std::string caption;
    bool endedByEscape = false;
};

// Esc as the toolkit hands it to the focused control's key hook.
void PressEscape(wxWindow& window)
{
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || !window.IsDescendant(focus))
        focus = &window;
    wxKeyEvent hook(wxEVT_CHAR_HOOK);
    hook.SetEventObject(focus);
    hook.m_keyCode = WXK_ESCAPE;
    focus->ProcessWindowEvent(hook);
}

// Waits for a modal container holding a T, notes what it shows, presses Esc
// in it; a container left open is ended so that the test goes on.
template <class T>
void MeetAndEscape(SMet& met, int triesLeft = 400)
{
    wxTheApp->CallAfter([&met, triesLeft] {
        T* page = windowtest::ShownModalPage<T>();
        if (!page)
        {
            if (triesLeft > 0)
                MeetAndEscape<T>(met, triesLeft - 1);
            return;
        }
        windowtest::ProcessEvents();
        auto* container = static_cast<CModalContainerDlg*>(wxGetTopLevelParent(page));
        met.inContainer = container->GetPage() == page;
        met.onBase = dynamic_cast<CPDialog*>(page) != nullptr;
        met.caption = container->GetTitle().utf8_string();
        PressEscape(*page);
        windowtest::ProcessEvents();
        met.endedByEscape = !container->IsModal();
        if (container->IsModal())
            container->EndModal(wxID_CANCEL);
    });
}
} // namespace

// From the menus: "Om Larnex Tamrell...", "Ta bort tamrell..." and "Räknare".
TEST_F(DialogPagesRoadTest, MenuDialogsShowAsPagesOfTheModalContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    struct SCase
    {
        const char* name;
        int command;
        void (*meet)(SMet&, int);
        const char* caption;
    };
    const SCase cases[] = {
        {"about", CMainFrame::kCmdAbout, MeetAndEscape<CAboutDlg>, "Om Larnex Tamrell"},
        {"delete", CMainFrame::kCmdDeleteClosing, MeetAndEscape<CDeleteDlg>, "Larnex Tamrell - Ta bort"},
        {"calculator", cmd::kCalculator, MeetAndEscape<CCalculatorDlg>, "Räknare"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SMet met;
        c.meet(met, 400);
        wxCommandEvent command(wxEVT_MENU, WxCommandId(c.command));
        frame->ProcessWindowEvent(command);
        windowtest::ProcessEvents();
        EXPECT_TRUE(met.inContainer);
        EXPECT_TRUE(met.onBase);
        EXPECT_EQ(met.caption, c.caption);
        EXPECT_TRUE(met.endedByEscape);
    }
    EXPECT_FALSE(CCalculatorDlg::IsOpen());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// From the settings dialog: "&Procentsatser ..." and "&Rapportinställningar ...".
TEST_F(DialogPagesRoadTest, SettingsButtonsOpenTheirDialogsAsPages)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);

    struct SCase
    {
        const char* name;
        int button;
        void (*meet)(SMet&, int);
        const char* caption;
    };
    const SCase cases[] = {
        {"rates", CAppSetup::kIdRates, MeetAndEscape<CProcDlg>, "Procentsatser/belopp"},
        {"report font", CAppSetup::kIdReportSetup, MeetAndEscape<CReportSetupDlg>, "Rapportinställningar"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SMet met;
        bool clicked = false;
        WhenShown<CAppSetup>([&](CAppSetup& settings) {
            c.meet(met, 400);
            if (wxWindow* button = settings.FindWindow(c.button))
            {
                clicked = true;
                wxCommandEvent click(wxEVT_BUTTON, c.button);
                click.SetEventObject(button);
                button->ProcessWindowEvent(click);
            }
            if (wxWindow* window = settings.GetDialogWindow(); window && settings.IsModal())
                static_cast<wxDialog*>(window)->EndModal(wxID_CANCEL);
        });
        wxCommandEvent command(wxEVT_MENU, WxCommandId(CMainFrame::kCmdSettings));
        frame->ProcessWindowEvent(command);
        windowtest::ProcessEvents();
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(met.inContainer);
        EXPECT_TRUE(met.onBase);
        EXPECT_EQ(met.caption, c.caption);
        EXPECT_TRUE(met.endedByEscape);
    }
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// "Visa kontoanalys" opens the analysis as a dialog of the library in a
// window of its own, beside the main window; "&Stäng" ends both.
TEST_F(DialogPagesRoadTest, TheAccountAnalysisIsADialogInAWindowOfItsOwn)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->RunCommand(kCmdKontoAnalys);
    windowtest::ProcessEvents();
    CTrackKontoDlg* analysis = GetKontoAnalysisDlg();
    ASSERT_NE(analysis, nullptr);
    wxWeakRef<wxWindow> window = wxGetTopLevelParent(analysis);
    ASSERT_NE(window.get(), nullptr);
    EXPECT_NE(window.get(), frame);
    auto* container = dynamic_cast<CModalContainerDlg*>(window.get());
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetPage(), analysis);
    EXPECT_TRUE(window->IsShown());
    EXPECT_FALSE(container->IsModal());
    EXPECT_EQ(container->GetTitle().utf8_string(), "Kontoanalys");
    // The user sizes it, smaller than it opens too.
    EXPECT_TRUE(container->HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(container->GetMinSize(), wxDefaultSize);
    wxWindow* close = analysis->FindWindow(wxID_CANCEL);
    ASSERT_NE(close, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(close);
    close->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_EQ(GetKontoAnalysisDlg(), nullptr);
    EXPECT_TRUE(!window) << "the window went with the analysis";
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

// "Ny" on "Generella åtgärder" opens the standard-action picker as a page
// of the modal container.
TEST_F(DialogPagesRoadTest, TheGeneralActionsPickerIsAPageOfTheModalContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kGeneralActionsPageId));
    auto* view = dynamic_cast<CWorkPageView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    wxWindow* create = view->GetHeaderButton(kCmdCreate);
    ASSERT_NE(create, nullptr);
    SMet met;
    MeetAndEscape<CResStandardAtgardsDlg>(met, 400);
    wxCommandEvent press(wxEVT_BUTTON, create->GetId());
    press.SetEventObject(create);
    create->ProcessWindowEvent(press);
    windowtest::ProcessEvents();
    EXPECT_TRUE(met.inContainer);
    EXPECT_TRUE(met.onBase);
    EXPECT_EQ(met.caption, "Generella åtgärder, Reko/Rex");
    EXPECT_TRUE(met.endedByEscape);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}

namespace
{
class DialogPagesUnbookedRoadTest : public CTestCompanySession
{
protected:
    DialogPagesUnbookedRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Unbooked) {}
};

wxButton* FindButtonLabelled(wxWindow* root, const wxString& label)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxButton* found = FindButtonLabelled(child, label))
            return found;
    }
    return nullptr;
}
} // namespace

// "Boka årets resultat" on the closing-transactions page opens the booking
// proposal as a page of the modal container.
TEST_F(DialogPagesUnbookedRoadTest, TheResultBookingIsAPageOfTheModalContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(windowtest::ClickNavigationPage(*frame->GetNavigateBar(), kTransPageId));
    wxButton* book = FindButtonLabelled(frame, wxString::FromUTF8("&Boka årets resultat"));
    ASSERT_NE(book, nullptr);
    SMet met;
    MeetAndEscape<CTransBookingDlg>(met, 400);
    wxCommandEvent click(wxEVT_BUTTON, book->GetId());
    click.SetEventObject(book);
    book->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
    EXPECT_TRUE(met.inContainer);
    EXPECT_TRUE(met.onBase);
    EXPECT_EQ(met.caption, "Tamrellstransaktion");
    EXPECT_TRUE(met.endedByEscape);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
