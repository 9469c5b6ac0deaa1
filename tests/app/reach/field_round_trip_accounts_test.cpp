// The field round trip over the account windows and the lock page: the
// account dialog, opened by "Ny" (create) and "Ändra" (change) on the
// chart of accounts that its menu command shows, and the account summary
// and the lock page, shown by their menu commands. Every text field is
// typed into by keys one character at a time (or edited by its right-click
// menu's "Radera ..." and "Klistra in ..."), every check box clicked and
// every list moved; the window is left by its OK (a page by the tree) and
// opened again, and again after the program is saved, closed and started
// anew. Every value is there, and no control takes its enabled state from
// a handler outside its window.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/konto_skapa.h"
#include "accounts/view/konto_dlg.h"
#include "accounts/view/konto_menu.h"
#include "accounts/view/konto_skapa_dlg.h"
#include "accounts/view/template_placement.h"
#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/blocks/view/road/appendix_road.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
enum class EWindow
{
    CreateAccount, // "Ny" on the chart of accounts
    CreateAccountByCommand, // "Skapa konto" (Ctrl+Y) on an appendix window's account cell
    ChangeAccount, // "Ändra" on the chart of accounts
    Summary,       // "Kontosammanställning" from the menu
    LockPage,      // "Lås aktuellt tamrell"
};

struct SCase
{
    EWindow window;
    roundtrip::EEdit edit;
};

void PrintTo(const SCase& c, std::ostream* out)
{
    *out << "window " << static_cast<int>(c.window) << ", edit " << static_cast<int>(c.edit);
}

std::string CaseName(const testing::TestParamInfo<SCase>& info)
{
    const char* window = info.param.window == EWindow::CreateAccount   ? "CreateAccount"
                         : info.param.window == EWindow::CreateAccountByCommand ? "CreateAccountByCommand"
                         : info.param.window == EWindow::ChangeAccount ? "ChangeAccount"
                         : info.param.window == EWindow::Summary       ? "AccountSummary"
                                                                       : "LockPage";
    return std::string(window) + (info.param.edit == roundtrip::EEdit::Keys ? "TypedByKeys" : "EditedByTheMenu");
}

constexpr int kCmdAccountSummary = 33113;
constexpr int kCmdLockPage = 33043;
constexpr int kPageLock = 14003;

// The shown button of the label under `window`.
wxButton* FindButton(wxWindow* window, const std::string& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShownOnScreen() && wxStripMenuCodes(button->GetLabel()).utf8_string() == label)
            return button;
        if (wxButton* found = FindButton(child, label))
            return found;
    }
    return nullptr;
}

// The program on the test company with the account windows at hand.
class CAccountWindowsSession : public CFieldRoundTripSession
{
protected:
    static CWorkPageView* ActiveView(CMainFrame& frame) { return dynamic_cast<CWorkPageView*>(frame.GetActiveView()); }
    static int ShownPage(CMainFrame& frame)
    {
        CWorkPageView* view = ActiveView(frame);
        return view ? view->GetShownPageId() : 0;
    }
    // The page a menu command shows, as the user chooses it.
    static CWorkPageView* ShowByCommand(CMainFrame& frame, int command, int pageId)
    {
        ChooseFromMenu(frame, command);
        const bool shown = windowtest::WaitFor(
            [&] { return ShownPage(frame) == pageId && ActiveView(frame)->GetDialog() != nullptr; });
        return shown ? ActiveView(frame) : nullptr;
    }

    // The account dialog opened by `button` on the chart of accounts, with
    // the row of `number` chosen first (0: the row as it is); `work` runs on
    // its window, which is closed with Cancel when `work` leaves it open.
    bool InAccountDialog(CMainFrame& frame, const std::string& button, int number,
                         const std::function<void(wxDialog&)>& work)
    {
        CWorkPageView* view = ShowByCommand(frame, kCmdKontoplanPage, kPageKontoplan);
        if (!view)
            return false;
        auto* chart = dynamic_cast<CKontoDlg*>(view->GetDialog());
        if (!chart)
            return false;
        if (number != 0)
        {
            // Every account listed ("Alla"): a new account has no balance to be used by.
            if (auto* all = dynamic_cast<wxRadioButton*>(chart->FindWindow(kCtrlRadioAlla)); all && !all->GetValue())
                roundtrip::ClickOn(all);
            chart->ShowHeaderSearchAccount(number);
        }
        windowtest::ProcessEvents();
        wxButton* open = FindButton(chart, button);
        if (!open)
            return false;
        return InAccountDialogOpenedBy([open] { roundtrip::ClickOn(open); }, work);
    }

    // The account dialog that `open` brings up; `work` runs on its window,
    // which is closed with Cancel when `work` leaves it open.
    static bool InAccountDialogOpenedBy(const std::function<void()>& open, const std::function<void(wxDialog&)>& work)
    {
        bool ran = false;
        // Looked for until it is shown: the click's own events come first.
        wxTimer poll;
        poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* container = dynamic_cast<CModalContainerDlg*>(window);
                    !ran && container && container->IsModal() && dynamic_cast<CKontoSkapaDlg*>(container->GetPage()))
                {
                    ran = true;
                    poll.Stop();
                    windowtest::ProcessEvents(std::chrono::milliseconds(100));
                    work(*container);
                    windowtest::ProcessEvents();
                    if (container->IsModal())
                        container->EndModal(wxID_CANCEL);
                    return;
                }
        });
        poll.Start(50);
        open();
        windowtest::WaitFor([&] { return ran; });
        poll.Stop();
        windowtest::ProcessEvents();
        return ran;
    }

    // The account dialog of "Skapa konto" (Ctrl+Y) in the window of a main
    // appendix, pressed with the account cell of its first account row active.
    static bool InAccountDialogOfAppendix(CMainFrame& frame, const std::function<void(wxDialog&)>& work)
    {
        CBlk000* main = appendixroad::ChooseMainAppendix(frame);
        if (!main)
            return false;
        GetAppendixDialog()->GetListBox()->ActivateSelected();
        windowtest::ProcessEvents();
        CBlkFrame* window = FindBlockWindow(*main);
        if (!window)
            return false;
        const std::string shown = std::to_string(main->GetAccountRows().front()->account);
        int cell = -1;
        for (int row = 0; row < kBlk000RowsPerPage && cell < 0; ++row)
            if (main->GetCellText(kBlk000AccountCol + row) == shown)
                cell = kBlk000AccountCol + row;
        window->Raise();
        MouseClickCell(*window, cell);
        if (window->GetView()->CellEdit().GetCell() != cell)
            return false;
        const bool ran = InAccountDialogOpenedBy([] { wxUIActionSimulator().Char('Y', wxMOD_CONTROL); }, work);
        if (FindBlockWindow(*main))
            window->GetDocument().CommitEdit(*window->GetView(), false);
        return ran;
    }

    // The number of the account the dialog shows (its number field).
    static int ShownNumber(wxDialog& dialog)
    {
        auto* field = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNummer));
        return field ? std::atoi(field->GetValue().utf8_string().c_str()) : 0;
    }
};

class FieldRoundTripAccountsTest : public CAccountWindowsSession, public testing::WithParamInterface<SCase>
{
protected:
    std::string WindowName() const
    {
        switch (GetParam().window)
        {
        case EWindow::CreateAccount:
        case EWindow::CreateAccountByCommand:
        case EWindow::ChangeAccount:
            return "account dialog";
        case EWindow::Summary:
            return std::to_string(kPageKontoSamman);
        case EWindow::LockPage:
            return std::to_string(kPageLock);
        }
        return std::string();
    }

};

TEST_P(FieldRoundTripAccountsTest, EveryFieldKeepsItsValue)
{
    const SCase c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const int round = static_cast<int>(c.edit) + 1;
    const std::string name = WindowName();
    std::map<std::string, std::string> kept;
    int changed = 0;
    auto walk = [&](wxWindow* root, wxWindow* window) {
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(root, window, round, c.edit, m_presenter.boxes,
                                                                    name, roundtrip::kFieldRules, roundtrip::kDerived);
        changed += walked.changed;
        std::cout << name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << name << ":" << roundtrip::Lines(walked.problems);
        kept = walked.values;
    };

    // The account the dialog stores, and how it is found again.
    int account = 0;
    const bool dialogCase = c.window != EWindow::Summary && c.window != EWindow::LockPage;
    if (dialogCase)
    {
        const auto work = [&](wxDialog& dialog) {
                walk(&dialog, &dialog);
                const size_t boxes = m_presenter.boxes.size();
                wxButton* ok = FindButton(&dialog, "OK");
                ASSERT_NE(ok, nullptr);
                {
                    // A base account no heading collects is placed, as the
                    // user places it: the first heading offered, and OK.
                    // Any other dialog OK opens is noted and cancelled.
                    const std::set<wxWindow*> before(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
                    int placed = 0;
                    std::vector<std::string> opened;
                    wxTimer answer;
                    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                        for (wxWindow* window : wxTopLevelWindows)
                        {
                            auto* shown = dynamic_cast<wxDialog*>(window);
                            if (!shown || before.count(window) || !shown->IsModal())
                                continue;
                            answer.Stop();
                            auto* container = dynamic_cast<CModalContainerDlg*>(shown);
                            auto* question =
                                container ? dynamic_cast<CPlaceraBasKontoDlg*>(container->GetPage()) : nullptr;
                            wxButton* placeOk = question ? FindButton(container, "OK") : nullptr;
                            if (placeOk && question->RowCombo()->GetCount() > 0)
                            {
                                ++placed;
                                question->RowCombo()->SetSelection(0);
                                roundtrip::ClickOn(placeOk);
                            }
                            else
                                opened.push_back(shown->GetTitle().utf8_string());
                            if (shown->IsModal())
                                shown->EndModal(wxID_CANCEL);
                            answer.Start(50);
                            return;
                        }
                    });
                    answer.Start(50);
                    roundtrip::ClickOn(ok);
                    windowtest::WaitFor([&] { return !dialog.IsModal(); });
                    answer.Stop();
                    std::cout << "OK placed " << placed << " base accounts\n";
                    for (const std::string& title : opened)
                        ADD_FAILURE() << "OK opened \"" << title << "\"";
                }
                m_presenter.answers.clear();
                for (size_t at = boxes; at < m_presenter.boxes.size(); ++at)
                    ADD_FAILURE() << "OK asked: " << m_presenter.boxes[at].text;
                EXPECT_FALSE(dialog.IsModal()) << "OK left the dialog open";
                account = ShownNumber(dialog);
            };
        const bool opened = c.window == EWindow::CreateAccountByCommand
                                ? InAccountDialogOfAppendix(*frame, work)
                                : InAccountDialog(*frame, c.window == EWindow::CreateAccount ? "Ny" : "Ändra", 0, work);
        ASSERT_TRUE(opened) << "the account dialog did not open";
        ASSERT_GT(account, 0);
        EXPECT_TRUE(GetKontoHanterare().KontoExists(account)) << account << " not stored";
    }
    else
    {
        const int command = c.window == EWindow::Summary ? kCmdAccountSummary : kCmdLockPage;
        const int pageId = c.window == EWindow::Summary ? kPageKontoSamman : kPageLock;
        CWorkPageView* view = ShowByCommand(*frame, command, pageId);
        ASSERT_NE(view, nullptr) << name << " not shown";
        walk(view->GetDialog(), view);
        m_presenter.answers.clear();
        const size_t boxes = m_presenter.boxes.size();
        windowtest::ClickNavigationPage(*frame->GetNavigateBar(), navigation::kPageStart);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
        EXPECT_NE(ShownPage(*frame), pageId) << name << " was not left";
    }
    EXPECT_GT(changed, 0);

    // Opened again as it was opened: an account in its dialog of change.
    const auto compare = [&](const std::string& when) {
        if (dialogCase)
        {
            const bool opened = InAccountDialog(*frame, "Ändra", account, [&](wxDialog& dialog) {
                EXPECT_EQ(ShownNumber(dialog), account) << when;
                const std::vector<std::string> lost = roundtrip::CompareValues(&dialog, kept, name, roundtrip::kDerived);
                EXPECT_TRUE(lost.empty()) << name << " " << when << ":" << roundtrip::Lines(lost);
            });
            EXPECT_TRUE(opened) << "the account dialog did not open " << when;
            return;
        }
        const int command = c.window == EWindow::Summary ? kCmdAccountSummary : kCmdLockPage;
        const int pageId = c.window == EWindow::Summary ? kPageKontoSamman : kPageLock;
        CWorkPageView* view = ShowByCommand(*frame, command, pageId);
        ASSERT_NE(view, nullptr) << name << " not shown " << when;
        const std::vector<std::string> lost =
            roundtrip::CompareValues(view->GetDialog(), kept, name, roundtrip::kDerived);
        EXPECT_TRUE(lost.empty()) << name << " " << when << ":" << roundtrip::Lines(lost);
    };
    compare("opened again");

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    compare("after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripAccountsTest,
                         testing::Values(SCase{EWindow::CreateAccount, roundtrip::EEdit::Keys},
                                         SCase{EWindow::CreateAccount, roundtrip::EEdit::Menu},
                                         SCase{EWindow::CreateAccountByCommand, roundtrip::EEdit::Keys},
                                         SCase{EWindow::CreateAccountByCommand, roundtrip::EEdit::Menu},
                                         SCase{EWindow::ChangeAccount, roundtrip::EEdit::Keys},
                                         SCase{EWindow::ChangeAccount, roundtrip::EEdit::Menu},
                                         SCase{EWindow::Summary, roundtrip::EEdit::Keys},
                                         SCase{EWindow::Summary, roundtrip::EEdit::Menu},
                                         SCase{EWindow::LockPage, roundtrip::EEdit::Keys},
                                         SCase{EWindow::LockPage, roundtrip::EEdit::Menu}),
                         CaseName);
} // namespace

namespace
{
using AccountNumberRoadTest = CAccountWindowsSession;

// The account number of the account dialog is digits only: typed letters
// are not taken, and a number with a letter put in by "Klistra in ..." is
// refused by OK with the reason, the dialog open and the account as it was.
TEST_F(AccountNumberRoadTest, TheAccountNumberIsDigitsOnly)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const bool opened = InAccountDialog(*frame, "Ändra", 0, [&](wxDialog& dialog) {
        auto* number = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(kCtrlKontoNummer));
        ASSERT_NE(number, nullptr);
        roundtrip::TypeKeys(number, "1x9Y4k0");
        EXPECT_EQ(number->GetValue().utf8_string(), "1940") << "typed letters are not taken";
        std::string problem;
        ASSERT_TRUE(roundtrip::EditByMenu(number, "19b5", problem, true)) << problem;
        EXPECT_EQ(number->GetValue().utf8_string(), "19b5");
        const size_t boxes = m_presenter.boxes.size();
        wxButton* ok = FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr);
        roundtrip::ClickOn(ok);
        ASSERT_EQ(m_presenter.boxes.size(), boxes + 1);
        EXPECT_EQ(m_presenter.boxes.back().text, "Felaktigt kontonummer. Ett kontonummer består bara av siffror.");
        EXPECT_TRUE(dialog.IsModal()) << "the dialog stays open for the number to be mended";
        EXPECT_EQ(wxWindow::FindFocus(), number);
    });
    EXPECT_TRUE(opened);
    // The first account of the chart, unchanged.
    EXPECT_TRUE(GetKontoHanterare().KontoExists(1220));
    EXPECT_FALSE(GetKontoHanterare().KontoExists(19));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
} // namespace
