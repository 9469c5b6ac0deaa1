// The field round trip over the dialogs that the pages, the settings and the
// file menu open: each is opened the user's way (a page's button, header
// button or link, a button of the settings dialog, the menu), every text
// field typed into by keys one character at a time (or edited by its
// right-click menu's "Radera ..." and "Klistra in ..."), every check box and
// radio button clicked and every list moved. A dialog whose values are kept
// is left by its OK and opened again, and again after the program is saved,
// closed and started anew: every value is there. A dialog whose values are
// a one-off by design (a choice for the run it starts) keeps what was put in
// while it is open: the focus moved through its fields leaves every value.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dialog.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/app_setup_dlg.h"
#include "app/backup/backup_dlg.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "company/view/ford_dlg.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/navigation_click.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "report/view/print_central_dlg.h"
#include "report/view/print_tab_page.h"
#include "transactions/view/pr_dekl_sel.h"
#include "transactions/view/report_setup_dlg.h"
#include "transactions/view/res_atgards_page.h"
#include "transactions/view/transactions_work.h"

namespace
{
constexpr int kCmdBackup = 33086;

// How the dialog is reached: `open` takes the road (`again`: to the values
// put in before) and returns once the dialog (and any dialog the road went
// through) has ended; `find` names the shown modal window of the dialog.
struct SMoreCase
{
    const char* name;
    std::function<void(CMainFrame&, bool again)> open;
    std::function<wxDialog*()> find;
    bool kept; // false: a one-off choice, checked while the dialog is open
    roundtrip::EEdit edit = roundtrip::EEdit::Keys;
    bool standAlone = false; // the program runs stand-alone on the data folder (a backup asks for the companies only then)
};

void PrintTo(const SMoreCase& c, std::ostream* out)
{
    *out << c.name << (c.edit == roundtrip::EEdit::Menu ? " by the menu" : " by keys");
}

std::string CaseName(const testing::TestParamInfo<SMoreCase>& info)
{
    return std::string(info.param.name) +
           (info.param.edit == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys");
}

// The shown modal window of the dialog of type T: the modal container it is
// the page of, or the dialog itself.
template <class T>
wxDialog* ContainerOf()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog && dialog->IsShown() && dialog->IsModal() && windowtest::PageIn<T>(*dialog))
            return dialog;
    return nullptr;
}

// A button pressed as its click reports it.
void Press(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    windowtest::ProcessEvents();
}

// The shown button of the label under `window`.
wxButton* FindButton(wxWindow* window, const std::string& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && button->IsShown() && wxStripMenuCodes(button->GetLabel()).utf8_string() == label)
            return button;
        if (wxButton* found = FindButton(child, label))
            return found;
    }
    return nullptr;
}

// Runs `work` on the dialog `find` names once `open` has shown it; a dialog
// `work` leaves open is ended with Cancel. False when none came. The dialog
// is looked for by a timer, which also ticks in the modal loops of the
// dialogs on the road to it.
class CDialogWatch : public wxTimer
{
public:
    CDialogWatch(std::function<wxDialog*()> find, std::function<void(wxDialog&)> work)
        : m_find(std::move(find)), m_work(std::move(work))
    {
        Start(50);
    }
    ~CDialogWatch() override { Stop(); }
    void Notify() override
    {
        wxDialog* dialog = m_find();
        if (!dialog || !dialog->IsShown() || !dialog->IsModal())
            return;
        Stop();
        ran = true;
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        m_work(*dialog);
        windowtest::ProcessEvents();
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }
    bool ran = false;

private:
    std::function<wxDialog*()> m_find;
    std::function<void(wxDialog&)> m_work;
};

bool InDialog(CMainFrame& frame, const SMoreCase& c, bool again, const std::function<void(wxDialog&)>& work)
{
    CDialogWatch watch(c.find, work);
    c.open(frame, again);
    windowtest::ProcessEvents();
    return watch.ran;
}

CWorkPageView* ActiveView(CMainFrame& frame)
{
    return dynamic_cast<CWorkPageView*>(frame.GetActiveView());
}

// The page shown from the tree, as the user clicks its line.
wxWindow* ShowPage(CMainFrame& frame, int pageId)
{
    windowtest::ClickNavigationPage(*frame.GetNavigateBar(), pageId);
    windowtest::WaitFor([&] { return ActiveView(frame) && ActiveView(frame)->GetShownPageId() == pageId; });
    CWorkPageView* view = ActiveView(frame);
    return view ? view->GetDialog() : nullptr;
}

// "Rapportinställningar ..." of "Programinställningar"; the settings are
// left by their OK, which keeps what the report settings took.
void OpenReportSetup(CMainFrame& frame, bool)
{
    WhenShown<CAppSetup>([](CAppSetup& settings) {
        Press(settings.FindWindow(CAppSetup::kIdReportSetup));
        Press(settings.FindWindow(CAppSetup::kIdOk));
    });
    ChooseFromMenu(frame, CMainFrame::kCmdSettings);
}

// "Hantera fördelningsnycklar.." on "Resultaträkning funktionsindelad".
// "Resultaträkning funktionsindelad": the closing's income statement is by
// function, as "Grunduppgifter årsredovisning" chooses it, and the tree
// shows its page (the walk of the tree's pages does not meet it on the test
// company): no control of it takes its enabled state from outside it.
wxWindow* ShowFunctionStatement(CMainFrame& frame)
{
    GetClosing().m_incomeStatementForm = 1;
    frame.RefreshNavigation();
    windowtest::ProcessEvents();
    wxWindow* page = ShowPage(frame, kRRFunkPageId);
    if (page)
    {
        const std::vector<std::string> ruled = roundtrip::ControlsRuledFromOutside(page, page);
        EXPECT_TRUE(ruled.empty()) << "on the statement by function:" << roundtrip::Lines(ruled);
    }
    return page;
}

// "Hantera fördelningsnycklar.." on the statement by function.
void OpenAllocationKeys(CMainFrame& frame, bool)
{
    wxWindow* page = ShowFunctionStatement(frame);
    ASSERT_NE(page, nullptr);
    Press(page->FindWindow(8114));
}

// "Ny" of the allocation keys, its description and base accounts: the key
// is taken by the dialog's OK and the keys' OK; `again`, the key (the last)
// is opened by "Ändra".
void OpenAllocationKey(CMainFrame& frame, bool again)
{
    wxWindow* page = ShowFunctionStatement(frame);
    ASSERT_NE(page, nullptr);
    WhenShown<CFordDlg>([again](CFordDlg& keys) {
        // The keys are changed once they are used.
        if (auto* use = dynamic_cast<wxCheckBox*>(keys.FindWindow(CFordDlg::kIdUseKeys)); use && !use->GetValue())
            roundtrip::ClickOn(use);
        if (again)
        {
            auto* grid = dynamic_cast<CPGrid*>(keys.FindWindow(CFordDlg::kIdGrid));
            ASSERT_NE(grid, nullptr);
            ASSERT_GT(keys.Table().GetRowCount(), 0) << "the new key was not kept";
            gridtest::ClickCell(grid, keys.Table().GetRowCount() - 1, 0);
            windowtest::ProcessEvents(std::chrono::milliseconds(50));
            Press(keys.FindWindow(CFordDlg::kCmdChange));
        }
        else
            Press(keys.FindWindow(CFordDlg::kCmdNew));
        if (wxWindow* window = keys.GetDialogWindow(); window && static_cast<wxDialog*>(window)->IsModal())
            roundtrip::ClickOn(FindButton(window, "OK"));
        windowtest::WaitFor([&] { return !keys.GetDialogWindow() || !static_cast<wxDialog*>(keys.GetDialogWindow())->IsModal(); });
    });
    Press(page->FindWindow(8114));
}

// The header button "Ny" on "Generella åtgärder".
void OpenStandardActions(CMainFrame& frame, bool)
{
    ASSERT_NE(ShowPage(frame, kGeneralActionsPageId), nullptr);
    Press(ActiveView(frame)->GetHeaderButton(kCmdCreate));
}

// "Välj bilagor ..." on the print centre's appendix tab, whose "Bilagor" is
// ticked as the user ticks it to print them; the centre is left by its
// closing button.
void OpenAppendixChoice(CMainFrame& frame, bool)
{
    WhenShown<CPrintCentralDlg>([](CPrintCentralDlg& centre) {
        wxCheckListBox* list = centre.GetReportList();
        int line = 0;
        while (line < static_cast<int>(list->GetCount()) &&
               list->GetString(static_cast<unsigned>(line)).utf8_string().rfind("Bilagor", 0) != 0)
            ++line;
        ASSERT_LT(line, static_cast<int>(list->GetCount())) << "no appendices in the print centre";
        centre.SetLineChecked(line, true);
        list->SetSelection(line);
        wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(line);
        list->GetEventHandler()->ProcessEvent(event);
        windowtest::ProcessEvents();
        CPrintTab* tab = roundtrip::FindShown<CPrintTab>(&centre);
        ASSERT_NE(tab, nullptr);
        if (auto* print = dynamic_cast<wxCheckBox*>(tab->FindWindow(1764)); print && !print->GetValue())
            roundtrip::ClickOn(print);
        Press(tab->FindWindow(7021));
        if (wxButton* close = FindButton(wxGetTopLevelParent(&centre), "Avbryt"))
            roundtrip::ClickOn(close);
    });
    ChooseFromMenu(frame, 33056);
}

// The fields of these dialogs that take a value of their own kind, beside
// those of the other windows.
const std::vector<roundtrip::SFieldRule> kMoreFieldRules = [] {
    std::vector<roundtrip::SFieldRule> rules = roundtrip::kFieldRules;
    rules.push_back({"AllocationKey", "wxTextCtrl:1691", "30%d0..3099",
                     "the base accounts of a key are intervals, kept in the form the keys show them"});
    return rules;
}();

const SMoreCase kCases[] = {
    {"ReportSetup", OpenReportSetup, ContainerOf<CReportSetupDlg>, true},
    {"AllocationKeys", OpenAllocationKeys, ContainerOf<CFordDlg>, true},
    {"AllocationKey", OpenAllocationKey, ContainerOf<CFordelningsNyckelDlg>, true},
    {"AllocationKey", OpenAllocationKey, ContainerOf<CFordelningsNyckelDlg>, true, roundtrip::EEdit::Menu},
    {"AppendixChoice", OpenAppendixChoice, ContainerOf<CPrDeklSel>, true},
    {"LedgerImport", [](CMainFrame& frame, bool) { ChooseFromMenu(frame, 33153); }, ContainerOf<CImportFendralDlg>,
     false},
    {"StandardActions", OpenStandardActions, ContainerOf<CResStandardAtgardsDlg>, false},
    {"StandardActions", OpenStandardActions, ContainerOf<CResStandardAtgardsDlg>, false, roundtrip::EEdit::Menu},
    {"Backup", [](CMainFrame& frame, bool) { ChooseFromMenu(frame, kCmdBackup); }, ContainerOf<CBackupDlg>, false,
     roundtrip::EEdit::Keys, true},
};

// The number fields with arrows (the walk's fields are text, boxes and
// lists): each is typed into by keys, and what it shows noted by its id.
std::map<std::string, std::string> SpinValues(wxWindow* root)
{
    std::map<std::string, std::string> values;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
        {
            if (auto* spin = dynamic_cast<wxSpinCtrl*>(child); spin && spin->IsShownOnScreen())
                values["wxSpinCtrl:" + std::to_string(spin->GetId())] = std::to_string(spin->GetValue());
            walk(child);
        }
    };
    walk(root);
    return values;
}

int TypeIntoSpins(wxWindow* root, int round, std::vector<std::string>& problems)
{
    int typed = 0;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
        {
            auto* spin = dynamic_cast<wxSpinCtrl*>(child);
            if (spin && spin->IsShownOnScreen() && spin->IsEnabled())
            {
                const int value = std::min(spin->GetMax(), std::max(spin->GetMin(), 10 + round));
                spin->SetFocus();
                windowtest::WaitFor([spin] { return spin->HasFocus() || spin->IsDescendant(wxWindow::FindFocus()); },
                                    std::chrono::milliseconds(500));
                spin->SetSelection(-1, -1);
                wxUIActionSimulator keys;
                for (char ch : std::to_string(value))
                {
                    keys.Char(static_cast<unsigned char>(ch));
                    windowtest::ProcessEvents(std::chrono::milliseconds(10));
                }
                // The next field takes the focus, as the user moves on.
                keys.Char(WXK_TAB);
                windowtest::ProcessEvents(std::chrono::milliseconds(30));
                if (spin->GetValue() != value)
                    problems.push_back("wxSpinCtrl:" + std::to_string(spin->GetId()) + ": typed " +
                                       std::to_string(value) + ", it shows " + std::to_string(spin->GetValue()));
                ++typed;
            }
            walk(child);
        }
    };
    walk(root);
    return typed;
}

// The marks of the lists with a box on each line: the first line's box is
// clicked, as the toolkit reports it (the walk moves such a list's chosen
// line, not its marks).
int ToggleCheckLists(wxWindow* root)
{
    int toggled = 0;
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
        {
            auto* list = dynamic_cast<wxCheckListBox*>(child);
            if (list && list->IsShownOnScreen() && list->IsEnabled() && list->GetCount() > 0)
            {
                list->Check(0, !list->IsChecked(0));
                wxCommandEvent event(wxEVT_CHECKLISTBOX, list->GetId());
                event.SetEventObject(list);
                event.SetInt(0);
                list->GetEventHandler()->ProcessEvent(event);
                windowtest::ProcessEvents(std::chrono::milliseconds(20));
                ++toggled;
            }
            walk(child);
        }
    };
    walk(root);
    return toggled;
}

// What the dialog shows against what it showed when it was left: the
// walk's fields and the number fields with arrows.
std::vector<std::string> CompareShown(wxWindow* root, const std::map<std::string, std::string>& kept,
                                      const std::string& name)
{
    std::map<std::string, std::string> fields;
    const std::map<std::string, std::string> spins = SpinValues(root);
    std::vector<std::string> lost;
    for (const auto& [key, value] : kept)
    {
        if (key.rfind("wxSpinCtrl:", 0) != 0)
            fields[key] = value;
        else if (const auto shown = spins.find(key); shown == spins.end())
            lost.push_back(key + ": not shown again (was \"" + value + "\")");
        else if (shown->second != value)
            lost.push_back(key + ": was \"" + value + "\", now \"" + shown->second + "\"");
    }
    for (const std::string& line : roundtrip::CompareValues(root, fields, name, roundtrip::kDerived))
        lost.push_back(line);
    return lost;
}

// The focus moved through every field by Tab, as the user moves on.
void TabThrough(wxWindow* root)
{
    const size_t count = roundtrip::CollectFields(root).size();
    wxUIActionSimulator keys;
    for (size_t i = 0; i < count + 1; ++i)
    {
        keys.Char(WXK_TAB);
        windowtest::ProcessEvents(std::chrono::milliseconds(20));
    }
}

class FieldRoundTripMoreTest : public CFieldRoundTripSession, public testing::WithParamInterface<SMoreCase>
{
};

TEST_P(FieldRoundTripMoreTest, EveryFieldKeepsItsValue)
{
    const SMoreCase& c = GetParam();
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    if (c.standAlone)
    {
        m_settings->SetStandAlone(true);
        ASSERT_TRUE(m_settings->SetDataFilesFolder(m_company.ClientDataFolder()));
    }
    const int round = c.edit == roundtrip::EEdit::Menu ? 2 : 1;
    std::map<std::string, std::string> kept;
    int changed = 0;
    const bool ran = InDialog(*frame, c, false, [&](wxDialog& dialog) {
        m_presenter.answers.assign(500, 1);
        roundtrip::SWalkResult walked = roundtrip::ChangeEveryField(&dialog, &dialog, round, c.edit, m_presenter.boxes,
                                                                    c.name, kMoreFieldRules, roundtrip::kDerived);
        walked.changed += TypeIntoSpins(&dialog, round, walked.problems);
        walked.changed += ToggleCheckLists(&dialog);
        for (const roundtrip::SField& field : roundtrip::CollectFields(&dialog))
            walked.values[field.key] = roundtrip::ValueOf(field);
        for (const auto& [key, value] : SpinValues(&dialog))
            walked.values[key] = value;
        m_presenter.answers.clear();
        changed = walked.changed;
        std::cout << c.name << ": " << walked.changed << " fields changed of " << walked.values.size()
                  << roundtrip::Lines(walked.opened) << "\n";
        EXPECT_TRUE(walked.problems.empty()) << roundtrip::Lines(walked.problems);
        kept = walked.values;
        if (!c.kept)
        {
            TabThrough(&dialog);
            const std::vector<std::string> lost = CompareShown(&dialog, kept, c.name);
            EXPECT_TRUE(lost.empty()) << "after the focus moved on:" << roundtrip::Lines(lost);
            return;
        }
        const size_t boxes = m_presenter.boxes.size();
        wxButton* ok = FindButton(&dialog, "OK");
        ASSERT_NE(ok, nullptr) << "no OK";
        roundtrip::ClickOn(ok);
        windowtest::WaitFor([&] { return !dialog.IsModal(); });
        EXPECT_FALSE(dialog.IsModal()) << "OK left the dialog open";
        EXPECT_EQ(m_presenter.boxes.size(), boxes) << "leaving asked: " << m_presenter.boxes.back().text;
    });
    ASSERT_TRUE(ran) << c.name << " did not open" << (m_presenter.boxes.empty() ? "" : ": " + m_presenter.boxes.back().text);
    EXPECT_GT(changed, 0);
    if (!c.kept)
    {
        GetClosing().SetModified(false);
        EXPECT_TRUE(frame->Close());
        windowtest::ProcessEvents();
        return;
    }
    const auto compare = [&](const char* when) {
        return [&, when](wxDialog& dialog) {
            const std::vector<std::string> lost = CompareShown(&dialog, kept, c.name);
            EXPECT_TRUE(lost.empty()) << when << ":" << roundtrip::Lines(lost);
        };
    };
    EXPECT_TRUE(InDialog(*frame, c, true, compare("opened again")));

    // Saved, closed and started again.
    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next);
    ASSERT_NE(frame, nullptr);
    frame->SetSize(wxGetClientDisplayRect());
    windowtest::ProcessEvents(std::chrono::milliseconds(100));
    EXPECT_TRUE(InDialog(*frame, c, true, compare("after a restart")));
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripMoreTest, testing::ValuesIn(kCases), CaseName);
} // namespace
