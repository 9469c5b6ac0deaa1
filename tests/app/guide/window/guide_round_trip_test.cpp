// The guide round trip: "Nytt tamrell..." walked by keys in the running
// program to its last step ("Kopplingstabell", 127), the user's choices
// made on each page and a balance typed into the chart the guide proposed,
// or, with "Föreslå konto" unticked, three accounts typed into the empty
// chart; then back by "<< Föregående" to the first page and forward again, each
// window showing on every return what the user left in it; then
// "Slutför", and the new closing holds what was entered, also after the
// program was saved, closed and started again on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_grid_data.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_dlg.h"
#include "app/guide/start_guide_pages.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/app/reach/grid_cells.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kCmdNewClosing = 33062;
constexpr int kChartWindow = -1; // the chart of accounts between 123 and 124
// The user's choices: 120 "Nytt tamrell", 121 "På papper", 122 "Manuell
// inmatning", 123 "BAS 2025" with "Föreslå konto" left ticked.
const std::map<int, int> kChoices = {{120, 2710}, {121, 8191}, {122, 2611}, {123, 2053}};
const char kTypedBalance[] = "5000";

// The accounts typed into an empty chart: number, name, balance.
struct STypedAccount
{
    int number;
    const char* name;
    const char* balance;
};
const STypedAccount kTyped[] = {{1930, "Bank", "5000"}, {2081, "Aktiekapital", "-5000"},
                                {3010, "Intakter", "-1200"}};

// What the guide's chart shows anew each time it is shown (its aids of the moment).
const std::vector<roundtrip::SDerived> kNotKept = [] {
    std::vector<roundtrip::SDerived> list = roundtrip::kDerived;
    for (const char* key : {"wxCheckBox:1951", "wxCheckBox:1733", "wxCheckBox:1741", "wxCheckBox:1756"})
        list.push_back({"guide chart", key, "an aid of this showing of the chart"});
    for (const char* key : {"wxRadioButton:2002", "wxRadioButton:1689"})
        list.push_back({"guide chart", key, "the accounts listed are a view of the moment"});
    return list;
}();

enum class EPhase
{
    Forward,
    Back,
    ForwardAgain,
    Done,
};

std::string Name(int id) { return id == kChartWindow ? "guide chart" : "guide page " + std::to_string(id); }

// The guide's window on top, its number (a page's template, kChartWindow)
// and the window holding its fields; null while another window is on top.
wxDialog* TopGuideWindow(int& id, wxWindow*& root)
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
    {
        auto* dialog = dynamic_cast<wxDialog*>(*it);
        if (!dialog || !dialog->IsShown() || !dialog->IsModal() || dialog->IsBeingDeleted())
            continue;
        auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
        wxWindow* page = container ? static_cast<wxWindow*>(container->GetPage()) : dialog;
        if (auto* guide = dynamic_cast<CStartGuidePage*>(page))
        {
            id = guide->GetTemplateId();
            root = guide;
            return dialog;
        }
        if (auto* chart = dynamic_cast<CKontoDlg*>(page))
        {
            id = kChartWindow;
            root = chart;
            return dialog;
        }
        return nullptr;
    }
    return nullptr;
}

// A button or radio button pressed as the user presses it by the keyboard:
// given the focus, then the space bar.
void PressByKeys(wxWindow* control)
{
    control->SetFocus();
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
    wxUIActionSimulator keys;
    keys.Char(WXK_SPACE);
    windowtest::ProcessEvents(std::chrono::milliseconds(50));
}

struct SGuideWalk
{
    SGuideWalk(std::deque<int>& answers, bool propose) : answers(answers), propose(propose) {}
    std::deque<int>& answers;
    bool propose; // "Föreslå konto" left ticked
    EPhase phase = EPhase::Forward;
    std::vector<int> order;                                  // the windows as the first pass met them
    std::map<int, std::map<std::string, std::string>> left;  // each window's values as it was left
    std::map<int, std::map<std::string, std::string>> leftCells; // the chart's cells as it was left
    std::vector<std::string> problems;
    std::vector<std::string> shown; // the windows in the order they showed
    wxWeakRef<wxWindow> handled;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    int typedAccount = 0;
    bool started = false;
    bool finished = false;
    size_t backAt = 0; // the window of `order` the way back expects next
    int reachedBack = 0; // the step the way back ended at

    static wxWindow* Enabled(wxWindow* root, int id)
    {
        wxWindow* found = root->FindWindow(id);
        return found && found->IsShownOnScreen() && found->IsEnabled() ? found : nullptr;
    }

    // What the window shows: its fields ...
    static std::map<std::string, std::string> FieldsOf(wxWindow* root)
    {
        std::map<std::string, std::string> values;
        for (const roundtrip::SField& field : roundtrip::CollectFields(root))
            values[field.key] = roundtrip::ValueOf(field);
        return values;
    }

    // ... and the chart's cells.
    static std::map<std::string, std::string> CellsOf(wxWindow* root, int id)
    {
        std::map<std::string, std::string> values;
        if (id != kChartWindow)
            return values;
        if (CPGrid* grid = static_cast<CKontoDlg*>(root)->GetGrid())
            for (const auto& [cell, text] : gridcells::CellTexts(*grid))
                values[cell] = text;
        return values;
    }

    void Compare(wxWindow* root, int id, const std::string& when)
    {
        const std::map<std::string, std::string> now = CellsOf(root, id);
        for (const std::string& line : roundtrip::CompareValues(root, left[id], Name(id), kNotKept))
            problems.push_back(Name(id) + " " + when + ": " + line);
        if (now.size() != leftCells[id].size())
            problems.push_back(Name(id) + " " + when + ": " + std::to_string(now.size()) + " cells, were " +
                               std::to_string(leftCells[id].size()));
        for (const auto& [key, was] : leftCells[id])
        {
            const auto found = now.find(key);
            const std::string shows = found == now.end() ? "(no such cell)" : found->second;
            if (shows != was)
                problems.push_back(Name(id) + " " + when + ": " + key + " shows \"" + shows + "\", was \"" + was +
                                   "\"");
        }
    }

    // The user's entries of the first pass.
    void Enter(wxWindow* root, int id)
    {
        if (const auto choice = kChoices.find(id); choice != kChoices.end())
            if (auto* radio = dynamic_cast<wxRadioButton*>(Enabled(root, choice->second)); radio && !radio->GetValue())
            {
                PressByKeys(radio);
                if (!radio->GetValue())
                    problems.push_back(Name(id) + ": the space bar did not choose " + std::to_string(choice->second));
            }
        if (id == 123)
            if (auto* box = dynamic_cast<wxCheckBox*>(Enabled(root, 8130)); box && box->GetValue() != propose)
                PressByKeys(box);
        if (id != kChartWindow)
            return;
        if (!propose)
        {
            // Nothing here asks a question.
            answers.clear();
            TypeAccounts(*static_cast<CKontoDlg*>(root));
            return;
        }
        // A balance typed by keys into the first account the guide proposed.
        auto* chart = static_cast<CKontoDlg*>(root);
        CPGrid* grid = chart->GetGrid();
        if (!grid || grid->GetNumberRows() < 2)
        {
            problems.push_back("the guide's chart proposed no accounts");
            return;
        }
        const CKonto* konto = chart->GetModel().GetKontoAtRow(0);
        typedAccount = konto ? int(konto->m_nummer) : 0;
        gridcells::ClickIntoCell(*grid, 0, CKontoGridData::kColBokfSaldo);
        wxUIActionSimulator keys;
        keys.Text(kTypedBalance);
        keys.Char(WXK_RETURN);
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
        const std::string shows = grid->GetCellValue(0, CKontoGridData::kColBokfSaldo).utf8_string();
        if (shows.find("5") == std::string::npos)
            problems.push_back("the chart's balance cell shows \"" + shows + "\" after " + kTypedBalance);
    }

    void Leave(wxWindow* root, int id)
    {
        left[id] = FieldsOf(root);
        leftCells[id] = CellsOf(root, id);
    }

    // The cell clicked and typed into by keys (a tab moves on to the next
    // cell), Return at the end.
    void TypeInto(CPGrid& grid, int row, int col, const std::string& text)
    {
        gridcells::ClickIntoCell(grid, row, col);
        windowtest::ProcessEvents(std::chrono::milliseconds(150));
        if (grid.GetGridCursorRow() != row || grid.GetGridCursorCol() != col)
            problems.push_back("the click on cell " + std::to_string(row) + "," + std::to_string(col) +
                               " put the cursor on " + std::to_string(grid.GetGridCursorRow()) + "," +
                               std::to_string(grid.GetGridCursorCol()));
        wxUIActionSimulator keys;
        size_t from = 0;
        for (size_t tab = text.find('\t'); ; tab = text.find('\t', from))
        {
            keys.Text(text.substr(from, tab == std::string::npos ? std::string::npos : tab - from).c_str());
            if (tab == std::string::npos)
                break;
            keys.Char(WXK_TAB);
            windowtest::ProcessEvents(std::chrono::milliseconds(300));
            from = tab + 1;
        }
        keys.Char(WXK_RETURN);
        // A new account's row is laid out anew before the next click.
        windowtest::ProcessEvents(std::chrono::milliseconds(col == CKontoGridData::kColNummer ? 600 : 200));
    }

    void TypeAccounts(CKontoDlg& chart)
    {
        CPGrid* grid = chart.GetGrid();
        if (!grid || grid->GetNumberRows() < 1)
        {
            problems.push_back("the empty chart has no line for a new account");
            return;
        }
        // Each account on the line for a new one: its number, Tab, its name,
        // Tab, its balance and Return, as one types a chart in.
        for (const STypedAccount& account : kTyped)
            TypeInto(*grid, grid->GetNumberRows() - 1, CKontoGridData::kColNummer,
                     std::to_string(account.number) + "\t" + account.name + "\t" + account.balance);
        for (const STypedAccount& account : kTyped)
        {
            const int row = chart.GetModel().FindRowOfKonto(account.number);
            const std::string shown =
                row < 0 ? std::string("(no row)")
                        : grid->GetCellValue(row, CKontoGridData::kColNamn).utf8_string() + "|" +
                              grid->GetCellValue(row, CKontoGridData::kColBokfSaldo).utf8_string();
            if (row < 0 || shown.rfind(std::string(account.name) + "|", 0) != 0)
                problems.push_back("the chart shows account " + std::to_string(account.number) + " as " + shown);
        }
    }

    void Press(wxWindow* root, int id, bool forward)
    {
        const int button = forward ? (id == kChartWindow ? int(kCtrlGuideNext) : int(CStartGuidePage::kNext))
                                   : (id == kChartWindow ? int(wxID_CANCEL) : int(CStartGuidePage::kPrevious));
        wxWindow* control = Enabled(root, button);
        if (!control)
        {
            problems.push_back(Name(id) + " has no " + (forward ? "\"Nästa >>\"" : "\"<< Föregående\""));
            phase = EPhase::Done;
            if (auto* dialog = dynamic_cast<wxDialog*>(wxGetTopLevelParent(root)))
                dialog->EndModal(wxID_CANCEL);
            return;
        }
        // The questions the step asks, answered as a user who keeps his work:
        // the chart's "<< Föregående" keeps the changes ("Ja"); the way from
        // the base-chart page to the chart keeps the chart ("Nej"); the
        // balance warning and "Slutför" go on.
        answers.clear();
        if (id == kChartWindow && !forward)
            answers = {1};
        else if (id == 123 && forward)
            answers = {2};
        else
            answers = {1, 1};
        PressByKeys(control);
    }

    void Step()
    {
        int id = 0;
        wxWindow* root = nullptr;
        wxDialog* top = TopGuideWindow(id, root);
        if (!top)
        {
            // The company's closings, listed for "Skapa nytt ...", which starts the guide.
            if (!started && std::chrono::steady_clock::now() - since > std::chrono::milliseconds(1500))
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                        if (wxButton* create = roundtrip::FindButton(dialog, "Skapa nytt ..."))
                        {
                            since = std::chrono::steady_clock::now();
                            roundtrip::ClickOn(create);
                            return;
                        }
            return;
        }
        started = true;
        if (handled && handled.get() == root)
        {
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(8))
            {
                problems.push_back(Name(id) + " stayed after its button");
                phase = EPhase::Done;
                top->EndModal(wxID_CANCEL);
            }
            return;
        }
        handled = root;
        since = std::chrono::steady_clock::now();
        shown.push_back(Name(id));
        if (shown.size() > 40)
        {
            problems.push_back("the guide did not end after 40 windows");
            phase = EPhase::Done;
            top->EndModal(wxID_CANCEL);
            return;
        }
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        switch (phase)
        {
        case EPhase::Forward:
            if (id == 127)
            {
                // The last step: the way back starts here.
                order.push_back(id);
                Leave(root, id);
                phase = EPhase::Back;
                backAt = order.size() - 1;
                Press(root, id, false);
                return;
            }
            if (left.count(id))
            {
                problems.push_back(Name(id) + " came twice on the way forward");
                Compare(root, id, "shown again");
            }
            Enter(root, id);
            order.push_back(id);
            Leave(root, id);
            Press(root, id, true);
            return;
        case EPhase::Back:
        {
            // Each window back in the reverse order, showing what it showed.
            if (backAt == 0 || order[backAt - 1] != id)
                problems.push_back("\"<< Föregående\" of " + Name(order[backAt]) + " showed " + Name(id) +
                                   ", the way forward came from " +
                                   (backAt ? Name(order[backAt - 1]) : std::string("nothing")));
            else
                --backAt;
            if (left.count(id))
                Compare(root, id, "after \"<< Föregående\"");
            // The way back ends at the first step that has no "<< Föregående"
            // (the basic data: the steps before it have made the closing's start).
            if (id == order.front() || !Enabled(root, id == kChartWindow ? int(wxID_CANCEL)
                                                                           : int(CStartGuidePage::kPrevious)))
            {
                reachedBack = id;
                phase = EPhase::ForwardAgain;
                Press(root, id, true);
                return;
            }
            Press(root, id, false);
            return;
        }
        case EPhase::ForwardAgain:
            if (left.count(id))
                Compare(root, id, "on the way forward again");
            else
                problems.push_back(Name(id) + " came on the way forward again only");
            if (id == 127)
            {
                finished = true;
                phase = EPhase::Done;
            }
            Press(root, id, true);
            return;
        case EPhase::Done:
            return;
        }
    }
};

class GuideRoundTripTest : public CFieldRoundTripSession, public testing::WithParamInterface<bool>
{
};

// The new closing's account that the user typed a balance on: its balance
// as the program keeps it, as the chart would show it.
std::string BalanceOf(int number)
{
    const CKonto* konto = GetKontoHanterare().FindKonto(number);
    if (!konto)
        return "(no account " + std::to_string(number) + ")";
    return konto->m_bokfSaldo.FormatText(0);
}

TEST_P(GuideRoundTripTest, EveryStepShowsWhatTheUserEnteredBackAndForthAndTheClosingHoldsIt)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));
    const std::string companyClosing = GetClosing().Environment().closingFolder;

    const bool propose = GetParam();
    SGuideWalk walk(m_presenter.answers, propose);
    wxTimer timer;
    bool stepping = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (stepping)
            return;
        stepping = true;
        walk.Step();
        stepping = false;
    });
    timer.Start(50);
    ChooseFromMenu(*frame, kCmdNewClosing);
    const auto modalShown = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                return true;
        return false;
    };
    EXPECT_TRUE(windowtest::WaitFor([&] { return walk.started && !modalShown(); }, std::chrono::seconds(180)))
        << "the guide did not end";
    timer.Stop();
    m_presenter.answers.clear();
    std::cout << "windows shown:";
    for (const std::string& name : walk.shown)
        std::cout << " " << name;
    std::cout << "\n";
    for (const CMessageBoxRequest& box : m_presenter.boxes)
        std::cout << "asked: " << box.text << "\n";
    for (int id : {121, 122, 123, kChartWindow, 127})
        EXPECT_NE(std::find(walk.order.begin(), walk.order.end(), id), walk.order.end())
            << Name(id) << " was not walked";
    EXPECT_TRUE(walk.problems.empty()) << roundtrip::Lines(walk.problems);
    ASSERT_TRUE(walk.finished) << "the guide was not finished by \"Slutför\"";
    EXPECT_EQ(walk.reachedBack, 121) << "the way back by \"<< Föregående\" ended elsewhere than at the basic data";
    ASSERT_TRUE(!propose || walk.typedAccount != 0);

    // The new closing holds what the user entered: the chart he chose with
    // the balance or the accounts he typed, filed on paper.
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string made = GetClosing().Environment().closingFolder;
    EXPECT_NE(made, companyClosing) << "the guide made no closing of its own";
    std::map<int, std::string> balances;
    if (propose)
        balances[walk.typedAccount] = BalanceOf(walk.typedAccount);
    else
        for (const STypedAccount& account : kTyped)
            balances[account.number] = BalanceOf(account.number);
    for (const auto& [number, balance] : balances)
        EXPECT_NE(balance.find(number == walk.typedAccount || number == 1930 ? "5000" : "-"), std::string::npos)
            << "account " << number << ": " << balance;
    const size_t accounts = GetKontoHanterare().GetKontoCount();
    if (propose)
    {
        EXPECT_GT(accounts, 1u) << "the proposed chart";
    }
    else
    {
        EXPECT_EQ(accounts, std::size(kTyped)) << "the typed accounts";
    }
    const auto check = [&](const std::string& when) {
        EXPECT_EQ(GetClosing().m_baseChartOfAccounts, 2) << when;
        EXPECT_EQ(GetClosing().m_kFrameworkReport, 0) << when << ": filed on paper";
        for (const auto& [number, balance] : balances)
            EXPECT_EQ(BalanceOf(number), balance) << when << ": account " << number;
        if (!propose)
            for (const STypedAccount& account : kTyped)
            {
                const CKonto* konto = GetKontoHanterare().FindKonto(account.number);
                EXPECT_EQ(konto ? konto->m_namn : std::string("(none)"), account.name) << when;
            }
        EXPECT_EQ(GetKontoHanterare().GetKontoCount(), accounts) << when;
    };
    check("after the guide");

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next, made);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(GetClosing().Environment().closingFolder, made);
    check("after a restart");
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, GuideRoundTripTest, testing::Values(true, false), [](const auto& info) {
    return std::string(info.param ? "ProposedChartWithATypedBalance" : "AccountsTypedIntoAnEmptyChart");
});
} // namespace
