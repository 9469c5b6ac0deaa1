// Under a window manager, every question, message and dialog that the
// program's start and its menus open comes above the window it belongs to,
// with the keyboard focus: the stacking order and the focus are read from
// the X server and the manager (not from what the toolkit believes), since
// a box that opens behind the main window leaves a program that looks dead.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include "closing/bokf_data.h"
#include "tests/app/menu_commands.h"
#include "tests/app/small_screen.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/server_stacking.h"
#include "tests/support/window_test.h"
#include "ui/sys/window_presenter.h"
#include "util/file/file_ops.h"

#include <gtk/gtk.h>

namespace
{
// What the dialog says first: a box is known by its text, not its caption.
std::string FirstText(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren())
    {
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && !text->GetLabel().empty())
            return text->GetLabel().utf8_string().substr(0, 70);
        if (!child->IsTopLevel())
            if (std::string inner = FirstText(*child); !inner.empty())
                return inner;
    }
    return {};
}

std::string NameOf(wxWindow& window)
{
    return "\"" + window.GetLabel().utf8_string() + "\" (" + FirstText(window) + ")";
}

// Each modal dialog the program shows, the innermost first, is looked at on
// the server once the manager has had its time to stack and focus it, and
// then closed as the user closes it (Esc, or Cancel when that does not end
// it). The toolkit's own dialogs (a file chooser) are cancelled unlooked.
class CDialogWatch : public wxTimer
{
public:
    struct SSeen
    {
        std::string name;
        windowtest::SServerStanding standing;
        bool holdsList = false; // a list or grid that grows with the window
    };

    void Start() { wxTimer::Start(40); }
    void Notify() override
    {
        if (CancelToolkitDialog())
            return;
        wxDialog* dialog = InnermostModal();
        if (!dialog)
            return;
        if (m_current.get() != dialog)
        {
            m_current = dialog;
            m_since = std::chrono::steady_clock::now();
            m_looked = false;
            m_tries = 0;
        }
        if (!m_looked)
        {
            const windowtest::SServerStanding standing = windowtest::StandingOnServer(*dialog);
            // The manager maps, stacks and focuses in its own time.
            if (!standing.Holds() && std::chrono::steady_clock::now() - m_since < std::chrono::milliseconds(2500))
                return;
            seen.push_back({context + NameOf(*dialog), standing, HoldsList(*dialog)});
            m_looked = true;
        }
        if (m_tries == 0)
            dialog->Close();
        else if (m_tries >= 5 && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        ++m_tries;
    }

    std::vector<SSeen> seen;
    std::string context; // what opened the dialogs

private:
    static bool HoldsList(wxDialog& dialog)
    {
        auto* container = dynamic_cast<CModalContainerDlg*>(&dialog);
        return container && container->GetPage() && CModalContainerDlg::HoldsGrowingList(*container->GetPage());
    }
    static wxDialog* InnermostModal()
    {
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
            if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsModal() && dialog->IsShown())
                return dialog;
        return nullptr;
    }
    static bool CancelToolkitDialog()
    {
        GList* windows = gtk_window_list_toplevels();
        bool cancelled = false;
        for (GList* at = windows; at && !cancelled; at = at->next)
            if (GtkWidget* widget = GTK_WIDGET(at->data); GTK_IS_DIALOG(widget) && gtk_widget_get_visible(widget))
            {
                gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_CANCEL);
                cancelled = true;
            }
        g_list_free(windows);
        return cancelled;
    }

    wxWeakRef<wxDialog> m_current;
    std::chrono::steady_clock::time_point m_since;
    bool m_looked = false;
    int m_tries = 0;
};

// The boxes as the program shows them: real windows. A question whether to
// cancel what a command started is answered yes once it has been looked at,
// so that the cancel goes through.
class CShownBoxes : public CWindowMessagePresenter
{
public:
    int ShowMessageBox(CMessageBoxRequest& request) override
    {
        const int answer = CWindowMessagePresenter::ShowMessageBox(request);
        return request.text.rfind("Vill du avbryta", 0) == 0 ? 1 : answer;
    }
};

class DialogsAboveTheirParentTest : public CTestCompanySession
{
protected:
    DialogsAboveTheirParentTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    void TearDown() override
    {
        m_watch.Stop();
        CTestCompanySession::TearDown();
    }

    // The dialogs seen so far that did not stand above their windows with the focus.
    std::vector<std::string> Failures() const
    {
        std::vector<std::string> failed;
        for (const CDialogWatch::SSeen& seen : m_watch.seen)
            if (!seen.standing.Holds())
                failed.push_back(seen.name + ": " + seen.standing.Describe());
        return failed;
    }
    // The dialogs seen so far that stood partly off the screen, or held a
    // list the user could not make larger.
    std::vector<std::string> Misfits() const
    {
        std::vector<std::string> failed;
        for (const CDialogWatch::SSeen& seen : m_watch.seen)
            if (seen.standing.mapped && (!seen.standing.OnScreen() || (seen.holdsList && !seen.standing.resizable)))
                failed.push_back(seen.name + ": " + seen.standing.DescribeFrame());
        return failed;
    }

    static void CloseProgram(CMainFrame* frame)
    {
        if (!frame)
            return;
        GetClosing().SetModified(false);
        frame->Close(true);
        windowtest::ProcessEvents();
        CProgramStartup::CloseOpenClosing();
    }

    CShownBoxes m_windows;
    CScopedMessagePresenter m_shown{&m_windows};
    CDialogWatch m_watch;
};

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}
} // namespace

// The start's questions: the small screen's question about the navigation
// bar, and the question about a closing whose files do not belong together.
TEST_F(DialogsAboveTheirParentTest, TheStartsQuestionsOpenAboveTheMainWindowWithTheFocus)
{
    ASSERT_TRUE(m_company.Written());
    {
        SCOPED_TRACE("a screen of 1000 x 740");
        CSmallScreen small(1000, 740);
        ASSERT_TRUE(small.Made());
        m_watch.context = "small screen: ";
        m_watch.Start();
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        ASSERT_NE(frame, nullptr);
        m_watch.Stop();
        ASSERT_FALSE(m_watch.seen.empty()) << "no question about the navigation bar";
        CloseProgram(frame);
    }
    {
        SCOPED_TRACE("files that do not belong together");
        // A file listed twice in the closing's file set.
        const std::string manifest = m_company.ClosingFolder() + "/bin/Filset.txt";
        std::string text;
        ASSERT_TRUE(ReadWholeFile(manifest, text));
        const auto line = text.find("Fil BlkData.bin ");
        ASSERT_NE(line, std::string::npos);
        ASSERT_TRUE(WriteFileAtomically(manifest, text + text.substr(line, text.find('\n', line) + 1 - line)));
        const size_t before = m_watch.seen.size();
        m_watch.context = "files apart: ";
        m_watch.Start();
        CProgramStartup startup(false);
        CMainFrame* frame = Start(startup);
        m_watch.Stop();
        EXPECT_GT(m_watch.seen.size(), before) << "no question about the closing's files";
        CloseProgram(frame);
    }
    EXPECT_TRUE(Failures().empty()) << Join(Failures());
    EXPECT_TRUE(Misfits().empty()) << Join(Misfits());
}

// Every enabled command of the menus and the tool bar: each dialog and box
// it opens, and the last window it leaves open.
TEST_F(DialogsAboveTheirParentTest, EveryDialogTheMenusOpenComesAboveItsWindowWithTheFocus)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(startup.GetOpenResult(), 0);
    windowtest::WaitForStandingOnServer(*frame);

    std::vector<SMenuCommand> commands;
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectMenu(bar->GetMenu(i), wxMenuItem::GetLabelText(bar->GetMenuLabel(i)).utf8_string(), commands);
    ASSERT_GT(commands.size(), 30u);

    std::vector<std::string> left;
    size_t ran = 0;
    for (const SMenuCommand& command : commands)
    {
        if (SkipReason(command.id))
            continue;
        wxMenu* menu = nullptr;
        wxMenuItem* item = bar->FindItem(WxCommandId(command.id), &menu);
        if (!item)
            continue;
        menu->UpdateUI(frame);
        if (!item->IsEnabled())
            continue;
        ++ran;
        std::cout << command.text << std::endl; // a walk that stops shows where
        const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
        m_watch.context = command.text + ": ";
        m_watch.Start();
        wxCommandEvent event(wxEVT_MENU, WxCommandId(command.id));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        windowtest::ProcessEvents();
        m_watch.Stop();
        // A window the command leaves open (not modal): the last one is the user's.
        wxWindow* opened = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.count(window) && window->IsShown())
                opened = window;
        if (opened)
        {
            const windowtest::SServerStanding standing = windowtest::WaitForStandingOnServer(*opened);
            if (!standing.Holds())
                left.push_back(command.text + ": " + NameOf(*opened) + ": " + standing.Describe());
        }
        std::vector<wxWindow*> added;
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.count(window) && window->IsShown())
                added.push_back(window);
        for (wxWindow* window : added)
            window->Close(true);
        windowtest::ProcessEvents();
        // The new-closing and open commands close the open closing first.
        if (!GetClosing().IsOpen())
        {
            ASSERT_TRUE(frame->DoFileOpen(m_company.ClosingFolder(), m_company.CompanyFolder(), *m_settings));
            frame->RefreshNavigation();
            windowtest::ProcessEvents();
        }
    }
    EXPECT_GT(ran, 30u);
    EXPECT_GT(m_watch.seen.size(), 20u) << "the menus opened hardly any dialog";
    EXPECT_TRUE(Failures().empty()) << Failures().size() << " of " << m_watch.seen.size() << Join(Failures());
    EXPECT_TRUE(left.empty()) << Join(left);
    EXPECT_TRUE(Misfits().empty()) << Join(Misfits());
    CloseProgram(frame);
}
