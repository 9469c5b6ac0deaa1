// "Skicka tamrell" from the menu of the running program, in test mode (a
// start by the client-manager program): the dialog lists the company's
// closings with the one that was open among them and chosen, so "Skicka"
// can be pressed, and "Avbryt" leaves the program as it was, with that
// closing open again.
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/timer.h>

#include "app/guide/send_closing_dlg.h"
#include "closing/bokf_data.h"
#include "tests/app/road/road_program_fixture.h"
#include "tests/support/modal_page.h"
#include "ui/dialog/modal_container_dlg.h"
#include "ui/frame/frame_commands.h"
#include "util/file/folder_ops.h"

namespace
{
constexpr int kCmdSendClosing = 33084;

// What the send dialog showed when it opened.
struct SShownSend
{
    bool shown = false;
    std::vector<std::string> listed;
    std::string chosen;
    bool sendEnabled = false;
};

class RoadSendClosingTest : public CRoadProgramTest
{
protected:
    // Runs `ask` (the user's way to the send dialog), notes what the dialog
    // shows and presses its "Avbryt" as the user does.
    SShownSend SendAndCancel(const std::function<void()>& ask)
    {
        SShownSend seen;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            CSkickaTamrellDlg* dialog = windowtest::ShownModalPage<CSkickaTamrellDlg>();
            if (!dialog)
                return;
            seen.shown = true;
            for (const std::string& name : dialog->GetClosings())
                seen.listed.push_back(name);
            if (auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(CSkickaTamrellDlg::kClosingList)))
                seen.chosen = list->GetStringSelection().utf8_string();
            if (auto* send = dynamic_cast<wxButton*>(dialog->FindWindow(CSkickaTamrellDlg::kSendButton)))
                seen.sendEnabled = send->IsEnabled();
            dialog->CallAfter([dialog] {
                wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
                cancel.SetEventObject(dialog->FindWindow(wxID_CANCEL));
                dialog->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
            });
            timer.Stop();
        });
        timer.Start(50);
        ask();
        windowtest::ProcessEvents();
        timer.Stop();
        return seen;
    }
    std::string Boxes() const
    {
        std::string boxes;
        for (const CMessageBoxRequest& box : m_presenter.boxes)
            boxes += box.text + "\n";
        return boxes;
    }
};
} // namespace

TEST_F(RoadSendClosingTest, TheDialogListsTheOpenClosingAndAvbrytLeavesItOpen)
{
    // The program finds the exchange library the build made.
    m_settings->WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    ASSERT_NE(Start(), nullptr);
    CBokfData& closing = GetClosing();
    ASSERT_TRUE(closing.IsOpen());
    const std::string openFolder = closing.Environment().closingFolder;
    const std::string openName = folderops::ClosingNameFromFolder(openFolder);

    const SShownSend seen = SendAndCancel([this] {
        wxCommandEvent menu(wxEVT_MENU, WxCommandId(kCmdSendClosing));
        menu.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(menu);
    });
    ASSERT_TRUE(seen.shown) << "the send dialog did not open: " << Boxes();
    EXPECT_NE(std::find(seen.listed.begin(), seen.listed.end(), openName), seen.listed.end())
        << "the open closing is not listed";
    EXPECT_EQ(seen.chosen, openName);
    EXPECT_TRUE(seen.sendEnabled) << "\"Skicka\" cannot be pressed";
    EXPECT_TRUE(windowtest::WaitFor([&] { return GetClosing().IsOpen(); }));
    EXPECT_EQ(GetClosing().Environment().closingFolder, openFolder);
    EXPECT_EQ(windowtest::ShownModalPage<CSkickaTamrellDlg>(), nullptr);
    EXPECT_TRUE(m_frame->IsShown());
}

// The lock page's "Skicka ..." opens the same dialog; "Avbryt" reopens the
// closing, which makes the pages anew (the page that asked among them), and
// the program lives on with the closing open and its lock page at hand.
TEST_F(RoadSendClosingTest, TheLockPagesSendButtonOpensTheDialogAndAvbrytLeavesTheClosingOpen)
{
    m_settings->WriteSettingString("ExchangeLibrary", QMZEXCHANGE2_LIBRARY);
    ASSERT_NE(Start(), nullptr);
    const std::string openFolder = GetClosing().Environment().closingFolder;
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), 14003));
    CBaseDialog2* page = ShownPage();
    ASSERT_NE(page, nullptr);
    auto* send = dynamic_cast<wxButton*>(page->FindWindow(8086));
    ASSERT_NE(send, nullptr);

    const SShownSend seen = SendAndCancel([send] {
        wxCommandEvent press(wxEVT_BUTTON, send->GetId());
        press.SetEventObject(send);
        send->ProcessWindowEvent(press);
    });
    ASSERT_TRUE(seen.shown) << "the send dialog did not open: " << Boxes();
    EXPECT_TRUE(windowtest::WaitFor([&] { return GetClosing().IsOpen(); }));
    EXPECT_EQ(GetClosing().Environment().closingFolder, openFolder);
    EXPECT_TRUE(m_frame->IsShown());
    // The page made anew answers as before.
    ASSERT_TRUE(windowtest::ClickNavigationPage(*m_frame->GetNavigateBar(), 14003));
    ASSERT_NE(ShownPage(), nullptr);
    EXPECT_NE(ShownPage()->FindWindow(8086), nullptr);
}
