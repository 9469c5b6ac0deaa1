// The help of the dialogs of the running program, asked as the user asks
// it: F1 pressed in the dialog and its "Hjälp" button clicked with the
// mouse. One table over the windows: the welcome dialog, the new-closing
// guide's pages, "Programinställningar", the print centre and its preview,
// and "Standardåtgärder balans- och resultatkonton". Each request reaches
// the program's help route with the dialog's own help id.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/guide/start_guide_pages.h"
#include "app/guide/welcome_dlg.h"
#include "print/view/modal_preview_dlg.h"
#include "report/view/print_central_dlg.h"
#include "sie/view/open_dlg.h"
#include "tests/app/frame_menu_command.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/app/startup/test_company_session.h"
#include "transactions/view/atgards_dlg.h"
#include "transactions/view/transactions_work.h"
#include "util/file/sys_helpers.h"

namespace
{
constexpr int kCmdWelcome = 33150;
constexpr int kCmdNewClosing = 33062;
constexpr int kCmdProgramSettings = 33057;
constexpr int kCmdPrintCentreMenu = 33056;

std::vector<int> g_helpAsked;

// Runs `work` on the dialog of type T once it is shown, looking every tenth
// of a second for up to twenty seconds (the guide works between its pages).
template <class T>
void WhenOpened(std::function<void(T&)> work)
{
    auto* poll = new wxTimer;
    auto tries = std::make_shared<int>(200);
    poll->Bind(wxEVT_TIMER, [poll, tries, work](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
        {
            T* dialog = dynamic_cast<T*>(window);
            if (auto* container = dynamic_cast<CModalContainerDlg*>(window); container && !dialog)
                dialog = dynamic_cast<T*>(container->GetPage());
            if (dialog && window->IsShown())
            {
                poll->Stop();
                windowtest::ProcessEvents();
                work(*dialog);
                // Not before: the work runs the dialogs' own event loops.
                wxTheApp->CallAfter([poll] { delete poll; });
                return;
            }
        }
        if (--*tries <= 0)
        {
            poll->Stop();
            wxTheApp->CallAfter([poll] { delete poll; });
        }
    });
    poll->Start(100);
}

wxButton* HelpButton(wxWindow* root)
{
    for (wxWindow* child : root->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShownOnScreen() && button->GetLabelText() == wxString::FromUTF8("Hjälp"))
            return button;
        if (wxButton* inner = HelpButton(child))
            return inner;
    }
    return nullptr;
}

// F1 in the dialog, then a click on its "Hjälp" button: each reaches the
// help route once with the dialog's help id.
void ExpectHelp(CPDialog& dialog, const std::string& window)
{
    const int expected = dialog.GetHelpId();
    EXPECT_GT(expected, 0) << window;
    g_helpAsked.clear();
    dialog.SetFocus();
    windowtest::ProcessEvents();
    wxUIActionSimulator user;
    user.Char(WXK_F1);
    windowtest::WaitFor([] { return !g_helpAsked.empty(); }, std::chrono::milliseconds(1500));
    EXPECT_EQ(g_helpAsked, std::vector<int>{expected}) << window << ": F1";

    g_helpAsked.clear();
    wxButton* help = HelpButton(&dialog);
    ASSERT_NE(help, nullptr) << window << " has no Hjälp button";
    const wxRect rect = help->GetScreenRect();
    user.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    windowtest::ProcessEvents();
    user.MouseClick();
    windowtest::WaitFor([] { return !g_helpAsked.empty(); }, std::chrono::milliseconds(1500));
    EXPECT_EQ(g_helpAsked, std::vector<int>{expected}) << window << ": the Hjälp button";
}

std::string MessageTexts(const CScriptedPresenter& presenter)
{
    std::string texts;
    for (const CMessageBoxRequest& box : presenter.boxes)
        texts += box.text + "\n";
    return texts;
}

void Press(wxWindow& page, int id)
{
    auto* button = dynamic_cast<wxButton*>(page.FindWindow(id));
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
}

class HelpKeysRoadTest : public CTestCompanySession
{
protected:
    HelpKeysRoadTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}
};
} // namespace

TEST_F(HelpKeysRoadTest, EveryHelpButtonAndF1ReachTheHelpRoute)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    SetHelpHandler([](int context) {
        g_helpAsked.push_back(context);
        return true;
    });

    struct SWindow
    {
        std::string name;
        int command;
        // Registers the checks of the windows the command opens.
        std::function<void(std::vector<std::string>& reached)> expect;
    };
    const std::vector<SWindow> windows = {
        {"Välkommen", kCmdWelcome,
         [](std::vector<std::string>& reached) {
             WhenOpened<CWelcomeDlg>([&reached](CWelcomeDlg& welcome) {
                 ExpectHelp(welcome, "Välkommen");
                 reached.push_back("Välkommen");
                 welcome.EndModal(wxID_CANCEL);
             });
         }},
        {"Programinställningar", kCmdProgramSettings,
         [](std::vector<std::string>& reached) {
             WhenOpened<CAppSetup>([&reached](CAppSetup& setup) {
                 ExpectHelp(setup, "Programinställningar");
                 reached.push_back("Programinställningar");
                 setup.EndModal(wxID_CANCEL);
             });
         }},
        {"Utskriftscentral", kCmdPrintCentreMenu,
         [](std::vector<std::string>& reached) {
             WhenOpened<CPrintCentralDlg>([&reached](CPrintCentralDlg& centre) {
                 ExpectHelp(centre, "Utskriftscentral");
                 reached.push_back("Utskriftscentral");
                 const auto& lines = centre.GetLines();
                 for (int line = 0; line < static_cast<int>(lines.size()); ++line)
                     centre.SetLineChecked(line, line == 0);
                 WhenOpened<CModalPreviewDlg>([&reached](CModalPreviewDlg& preview) {
                     ExpectHelp(preview, "Förhandsgranskning");
                     reached.push_back("Förhandsgranskning");
                     Press(preview, CPreviewDlgBase::kCloseId);
                 });
                 centre.RunPrint(CPrintCentralDlg::kIdPreview);
                 windowtest::ProcessEvents();
                 centre.EndModal(wxID_CANCEL);
             });
         }},
        {"Standardåtgärder", kCmdAppendixActions,
         [](std::vector<std::string>& reached) {
             // The picker opens by itself on a closing without actions, else
             // from "Fler ...".
             WhenOpened<CStandardAtgardsDlg>([&reached](CStandardAtgardsDlg& picker) {
                 ExpectHelp(picker, "Standardåtgärder balans- och resultatkonton");
                 reached.push_back("Standardåtgärder balans- och resultatkonton");
                 picker.EndModal(wxID_CANCEL);
             });
             WhenOpened<CAtgardsDlg>([&reached](CAtgardsDlg& actions) {
                 if (reached.empty() || reached.back() != "Standardåtgärder balans- och resultatkonton")
                     Press(actions, CAtgardsDlg::kIdMore);
                 windowtest::ProcessEvents();
                 actions.EndModal(wxID_CANCEL);
             });
         }},
        {"Nytt tamrell", kCmdNewClosing,
         [this](std::vector<std::string>& reached) {
             // With a closing open the guide starts on its company: the
             // source page, then the basic data.
             WhenOpened<CStartGuide0>([this, &reached](CStartGuide0& source) {
                 ExpectHelp(source, "Välj källa för tamrell");
                 reached.push_back("Välj källa för tamrell");
                 static_cast<wxRadioButton*>(source.FindWindow(2710))->SetValue(true);
                 WhenOpened<CStartGuide1>([this, &reached](CStartGuide1& basic) {
                     ExpectHelp(basic, "steg 1: Grunduppgifter");
                     reached.push_back("steg 1: Grunduppgifter");
                     // "Vill du avbryta skapandet av Tamrellet?" Ja.
                     m_presenter.answers.push_back(1);
                     // The guide has put the closing away; the program then
                     // offers to open one.
                     WhenOpened<COpenDlg>([](COpenDlg& open) { Press(open, wxID_CANCEL); });
                     Press(basic, wxID_CANCEL);
                 });
                 Press(source, CStartGuidePage::kNext);
             });
         }},
    };
    std::vector<std::string> reached;
    for (const SWindow& window : windows)
    {
        // The appendix actions are those of the main appendix chosen in the
        // appendix page's list.
        if (window.command == kCmdAppendixActions)
        {
            ASSERT_NE(appendixroad::ChooseMainAppendix(*frame), nullptr);
        }
        window.expect(reached);
        // The settings are a command of the window's own menu; the others
        // run as the menu's and the tool bar's commands do.
        if (window.command == kCmdProgramSettings)
            ChooseFromMenu(*frame, window.command);
        else
            frame->RunCommand(window.command);
        windowtest::ProcessEvents();
        windowtest::ProcessEvents();
    }
    SetHelpHandler({});
    EXPECT_EQ(reached, (std::vector<std::string>{"Välkommen", "Programinställningar", "Utskriftscentral",
                                                 "Förhandsgranskning",
                                                 "Standardåtgärder balans- och resultatkonton",
                                                 "Välj källa för tamrell", "steg 1: Grunduppgifter"}))
        << MessageTexts(m_presenter);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
    CProgramStartup::CloseOpenClosing();
}
