// A user who opens a window that asks leave to change the closing, looks,
// cancels and saves has changed nothing: "Arkiv > Spara" says there is
// nothing to save, and closing the program writes nothing. Leave to change
// is no change; a change made says so itself.
#include <gtest/gtest.h>

#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "app/lifecycle/file_menu.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/button_press.h"
#include "tests/support/key_typing.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"

namespace
{
constexpr int kPageAccounts = 11004;
// The account dialog's OK button and name field.
constexpr int kAccountOk = 1000;
constexpr int kAccountName = 1821;

class LookWithoutChangeTest : public CTestCompanySession
{
protected:
    LookWithoutChangeTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    static CBaseDialog2* ShowPage(CMainFrame& frame, int pageId)
    {
        windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
        CBaseDialog2* page = nullptr;
        windowtest::WaitFor([&] {
            auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
            page = view && view->GetShownPageId() == pageId ? view->GetDialog() : nullptr;
            return page != nullptr;
        });
        return page;
    }
    static std::string Saved(CMainFrame& frame)
    {
        frame.RunCommand(filemenu::kCmdSave);
        windowtest::ProcessEvents();
        return frame.GetStatusBar()->GetStatusText(0).utf8_string();
    }
};
} // namespace

// "Kontoplan och saldon" > "Ändra": the account's dialog is looked at and
// left by "Avbryt", nothing to save; its name typed and taken by "OK", the
// change is saved.
TEST_F(LookWithoutChangeTest, AnAccountLookedAtAndCancelledLeavesNothingToSave)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Saved(*frame), "Tamrellet har inga ändringar att spara.") << "the start changed the closing";
    CBaseDialog2* page = ShowPage(*frame, kPageAccounts);
    ASSERT_NE(page, nullptr);
    for (const int answer : {wxID_CANCEL, wxID_OK})
    {
        SCOPED_TRACE(answer == wxID_OK ? "OK" : "Avbryt");
        bool shown = false;
        WhenShown<CKontoSkapaDlg>([&](CKontoSkapaDlg& dialog) {
            shown = true;
            if (answer == wxID_OK)
            {
                auto* name = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(kAccountName));
                ASSERT_NE(name, nullptr);
                windowtest::FocusOn(name);
                windowtest::TypeInto(name, U" x");
            }
            windowtest::PressButton(dialog, answer == wxID_OK ? kAccountOk : wxID_CANCEL);
            windowtest::ProcessEvents();
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        windowtest::PressButton(*page, kCtrlAndraKonto);
        windowtest::ProcessEvents();
        ASSERT_TRUE(shown) << "\"Ändra\" showed no account";
        EXPECT_EQ(Saved(*frame), answer == wxID_OK ? "Tamrellet är sparat." : "Tamrellet har inga ändringar att spara.");
    }
    EXPECT_FALSE(GetClosing().IsModified());
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
