// "&Importera från Larnex Ormaro..." from the File menu of the running
// program on the test company: the choice of source comes up as a dialog
// of the library in the modal container, which carries its caption; the
// register's button is grey on a system without the register, and Escape
// ends the choice with nothing imported.
#include <gtest/gtest.h>

#include <string>

#include <wx/button.h>

#include "app/main_window.h"
#include "blocks/view/asset_import_dialogs.h"
#include "blocks/work/appendix_work.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/ctrl/toolkit_id.h"

namespace
{
class AssetImportRoadTest : public CTestCompanySession
{
protected:
    AssetImportRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};

TEST_F(AssetImportRoadTest, TheSourceChoiceRunsOnTheLibraryDialogInTheContainer)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(GetAppendixWork(), nullptr);
    const int lines = GetAppendixWork()->Tree().Nodes().GetCount();

    CRefusePlainDialogs plain;
    bool ran = false;
    WhenShown<CImportAnlComVilkenDlg>([&](CImportAnlComVilkenDlg& source) {
        auto* container = dynamic_cast<CModalContainerDlg*>(source.GetParent());
        ASSERT_NE(container, nullptr);
        ran = true;
        EXPECT_TRUE(container->IsModal());
        EXPECT_TRUE(source.IsInitialised());
        EXPECT_EQ(container->GetTitle().utf8_string(), "Larnex Tamrell");
        EXPECT_FALSE(source.FindWindow(CModalContainerDlg::kTitleTextId)->IsShown()) << "the caption shows once";
        EXPECT_FALSE(source.RegisterButton()->IsEnabled()) << "this system has no register";
        EXPECT_TRUE(source.FindWindow(CImportAnlComVilkenDlg::kIdFile)->IsEnabled());
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(container);
        container->GetEventHandler()->ProcessEvent(escape);
        windowtest::ProcessEvents();
        EXPECT_FALSE(container->IsModal()) << "Escape ends the choice";
        if (container->IsModal())
            container->EndModal(wxID_ABORT);
    });
    wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdImportFromAssetRegister));
    frame->ProcessWindowEvent(command);
    windowtest::ProcessEvents();
    EXPECT_TRUE(ran) << "the source choice did not come up in the modal container";
    EXPECT_TRUE(plain.refused.empty()) << testing::PrintToString(plain.refused);
    EXPECT_EQ(GetAppendixWork()->Tree().Nodes().GetCount(), lines) << "nothing was imported";
    QuitProgram(frame);
}
} // namespace
