// "Öppna" of the stand-alone program: the company is chosen in "Välj
// företag" by the keys, Down to mark it and Return to pick it, as a click
// picks it. The drop-down closes and the list below shows the closings of
// the company chosen.
#include <gtest/gtest.h>

#include <wx/listbox.h>
#include <wx/uiaction.h>

#include "sie/view/open_dlg.h"
#include "tests/app/keys/x_keys.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/key_typing.h"
#include "ui/ctrl/combo_dialog.h"
#include "ui/ctrl/dialog_combo.h"

namespace
{
constexpr int kCmdOpenClosing = 33061;

class OpenCompanyKeysTest : public CTestCompanySession
{
protected:
    OpenCompanyKeysTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

// The list opened by Down, or by a click on the box's button; then Down
// marks the first company and Return picks it.
TEST_F(OpenCompanyKeysTest, DownAndReturnPickTheCompanyAndListItsClosings)
{
    ASSERT_TRUE(m_company.Written());
    // The companies of a stand-alone data folder, the closing in the company's folder.
    CTestCompanyFolder standAlone(CTestCompanyFolder::ELayout::StandAlone);
    ASSERT_TRUE(standAlone.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    CAppSettings& settings = CAppSettings::Get();
    const bool wasStandAlone = settings.IsStandAlone();
    settings.SetStandAlone(true);
    for (const bool byClick : {false, true})
    {
        SCOPED_TRACE(byClick ? "opened by a click" : "opened by Down");
        settings.SetDataFilesFolder(standAlone.ClientDataFolder() + "/");
        // No company chosen before: the dialog opens on none. The user's
        // signature is filled in, so a Return the dialog took as its "Öppna"
        // would pass its check silently and leave the list open.
        settings.SetLastOpened(std::string(), std::string());
        settings.SetSignature("KL");
        bool seen = false;
        WhenShown<CFOpenDlg>([&](CFOpenDlg& open) {
            seen = true;
            ASSERT_GT(open.GetCompanyCount(), 0);
            ASSERT_TRUE(open.GetCurrentCompanyFolderName().empty());
            CPDialogCombo* combo = open.GetCompanyBox();
            ASSERT_NE(combo, nullptr);
            if (byClick)
            {
                const wxRect box = combo->GetScreenRect();
                wxUIActionSimulator mouse;
                mouse.MouseMove(box.GetRight() - 4, box.y + box.height / 2);
                windowtest::ProcessEvents();
                mouse.MouseClick();
            }
            else
            {
                windowtest::FocusOn(combo->GetEditPart());
                ASSERT_TRUE(keystest::XdoKeys("Down"));
            }
            windowtest::WaitFor([] { return CPDialogComboEdit::s_pDropDown != nullptr; });
            ASSERT_NE(CPDialogComboEdit::s_pDropDown, nullptr) << "the list did not open";
            ASSERT_TRUE(keystest::XdoKeys("Down"));
            ASSERT_TRUE(keystest::XdoKeys("Return"));
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            EXPECT_EQ(CPDialogComboEdit::s_pDropDown, nullptr) << "Return left the drop-down open";
            EXPECT_EQ(open.GetCurrentCompanyFolderName(), "556677-8899");
            EXPECT_NE(open.GetList()->FindString(wxString::FromUTF8("Bokslut 2025")), wxNOT_FOUND)
                << "the company's closings are not listed";
            EXPECT_TRUE(wxGetTopLevelParent(&open)->IsShown()) << "Return ended the dialog";
            CPDialogComboEdit::CancelOpenDropDown();
            windowtest::ProcessEvents();
            open.EndDialog(wxID_CANCEL);
        });
        frame->RunCommand(kCmdOpenClosing);
        windowtest::ProcessEvents();
        EXPECT_TRUE(seen) << "no open dialog";
    }
    settings.SetStandAlone(wasStandAlone);
    frame->Close(true);
    windowtest::ProcessEvents();
}
