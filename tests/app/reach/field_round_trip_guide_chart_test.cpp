// The field round trip over the chart pages of the new-closing guide
// (Arkiv → "Nytt tamrell..."), from "steg 3: Ange baskontoplan" (123) on:
// the first pages are passed by "Nästa >>" with a new empty closing, filed
// on paper, and "Manuell inmatning" of its chart chosen; from 123 on every window of the guide (its pages and the
// chart of accounts it shows between them) is stepped back into by its own
// "<< Föregående" as soon as it shows, and the window before must show what
// it showed when it was left; then every field of the window is typed
// into, ticked, chosen or picked and the window left by its "Nästa >>",
// up to "Slutför". The new closing then holds the base chart the pages
// chose (and its accounts when "Föreslå konto" was left ticked), and so it
// does after the program is saved, closed and started again on it.
// The same walk takes the chart from an SIE file of the new closing's year
// in the company's store of SIE files: the file chosen in the guide's list
// (125) by the arrow keys, "Kontrollera kontoplan" (126) with the chart its
// "Kontoplan ..." opens, and "Ange baskontoplan" (124) when the file's
// accounts tell of an older chart than the one it names. For an interim
// report the file comes by the guide's two-file page (228) and its
// "Välj SIE2-fil ...", which the page shows again after "<< Föregående"
// of "Kontrollera kontoplan".
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "accounts/account_hooks.h"
#include "accounts/konto_hanterare.h"
#include "accounts/view/konto_dlg.h"
#include "app/guide/model/basic_data_rules.h"
#include "app/guide/start_guide_pages.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "sie/view/sie_file_choice.h"
#include "sie/view/sie_small_dlgs.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kCmdNewClosing = 33062;
// The pages before the chart's own: their walk is the guide test's; here
// they are passed as they come.
const std::set<int> kPassedPages = {203, 120, 121, 122};
// The choice clicked on a passed page: 120 "Nytt tamrell", 121 "På papper"
// (the page asks for a way of filing), 122 "Manuell inmatning".
const std::map<int, int> kPassChoices = {{120, 2710}, {121, 8191}, {122, 2611}};
constexpr int kChartWindow = -1;   // the chart of accounts between 123 and 124
constexpr int kSieFileWindow = 125; // the guide's list of SIE files
constexpr int kSiePairWindow = CSelectSieFilesDlg::kTemplateGuide; // its two files of an interim report

// What the chart of accounts of the guide shows anew each time it is shown.
const std::vector<roundtrip::SDerived> kNotKept = [] {
    std::vector<roundtrip::SDerived> list = roundtrip::kDerived;
    for (const char* key : {"wxCheckBox:1951", "wxCheckBox:1733", "wxCheckBox:1741"})
        list.push_back({"guide chart", key,
                        "where Enter jumps past a column while accounts are typed in: an aid of this showing of "
                        "the chart, which starts with every column"});
    list.push_back({"guide chart", "wxCheckBox:1756",
                    "proposes names for the accounts typed in during this showing of the chart; it starts unticked"});
    for (const char* key : {"wxRadioButton:2002", "wxRadioButton:1689"})
        list.push_back({"guide chart", key,
                        "the accounts listed (all or the used ones) are a view of the moment: the guide's chart "
                        "starts with all of them"});
    return list;
}();

class FieldRoundTripGuideChartTest : public CFieldRoundTripSession,
                                     public testing::WithParamInterface<roundtrip::EEdit>
{
};

std::string CaseName(const testing::TestParamInfo<roundtrip::EEdit>& info)
{
    return info.param == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys";
}

// A button of the window clicked as the user clicks it (the pointer comes
// from elsewhere, as the toolkit takes a click on a button it saw the
// pointer enter).
void ClickButton(wxWindow& window, wxWindow* button)
{
    wxUIActionSimulator mouse;
    mouse.MouseMove(window.GetScreenRect().GetPosition() - wxPoint(5, 5));
    windowtest::ProcessEvents(std::chrono::milliseconds(30));
    roundtrip::ClickOn(button);
}

struct SChartWalk
{
    SChartWalk(roundtrip::EEdit edit, const std::vector<CMessageBoxRequest>& boxes) : edit(edit), boxes(boxes) {}
    roundtrip::EEdit edit;
    const std::vector<CMessageBoxRequest>& boxes;
    // The chart source chosen on 122, and what is done once the fiscal
    // year of the basic-data page is known (the SIE file of that year written).
    int source = 2611;
    bool interim = false; // "Delårsrapport för" chosen on 121
    std::function<void(const std::string& start, const std::string& end)> onYear;
    std::map<int, std::string> chosenFile; // the SIE file chosen in the list when it was left
    int choosingForPair = 0;  // 2 or 4: the list was opened by "Välj SIE2-fil ..." or "Välj SIE4-fil ..."
    bool pairVoucherFile = false; // a voucher file is chosen on the two-file page too
    std::string pairBalances; // the files the two-file page showed when it was left
    std::string pairVouchers;
    bool chartOpenedFromPage = false;      // "Kontoplan ..." of 126 was clicked
    bool chartFromPageWalked = false;
    // By window: 1 stepped back from, 2 walked.
    std::map<int, int> state;
    std::map<int, std::map<std::string, std::string>> left; // the values when a window was walked and left
    std::vector<int> order;                                  // the windows as they were walked
    bool backPending = false; // "<< Föregående" was pressed: the window shown next is compared
    std::vector<std::string> problems;
    wxWeakRef<wxWindow> handled; // the window acted on last
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    int steps = 0;
    bool started = false;
    bool finished = false; // "Slutför" was pressed

    static std::string Name(int id) { return id == kChartWindow ? "guide chart" : "guide page " + std::to_string(id); }

    // The guide window on top: a page in its modal container, or the chart
    // of accounts; `id` its page number or kChartWindow, `root` its fields' window.
    static wxDialog* TopGuideWindow(int& id, wxWindow*& root)
    {
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        {
            auto* dialog = dynamic_cast<wxDialog*>(*it);
            if (!dialog || !dialog->IsShown() || !dialog->IsModal() || dialog->IsBeingDeleted())
                continue;
            if (auto* container = dynamic_cast<CModalContainerDlg*>(dialog))
            {
                if (auto* page = dynamic_cast<CStartGuidePage*>(container->GetPage()))
                {
                    id = page->GetTemplateId();
                    root = page;
                    return dialog;
                }
                if (auto* chart = dynamic_cast<CKontoDlg*>(container->GetPage()))
                {
                    id = kChartWindow;
                    root = chart;
                    return dialog;
                }
            }
            if (auto* chart = dynamic_cast<CKontoDlg*>(dialog))
            {
                id = kChartWindow;
                root = chart;
                return dialog;
            }
            if (auto* container = dynamic_cast<CModalContainerDlg*>(dialog))
            {
                if (auto* list = dynamic_cast<CSieImportFileListDlg2*>(container->GetPage()))
                {
                    id = kSieFileWindow;
                    root = list;
                    return dialog;
                }
                if (auto* pair = dynamic_cast<CSelectSieFilesDlg*>(container->GetPage()))
                {
                    id = kSiePairWindow;
                    root = pair;
                    return dialog;
                }
            }
            return nullptr; // another dialog on top: a question the timer of the walk leaves alone
        }
        return nullptr;
    }

    static wxWindow* Shown(wxWindow* root, int id)
    {
        wxWindow* found = root->FindWindow(id);
        return found && found->IsShownOnScreen() && found->IsEnabled() ? found : nullptr;
    }

    void Step()
    {
        int id = 0;
        wxWindow* root = nullptr;
        wxDialog* top = TopGuideWindow(id, root);
        if (!top)
        {
            // What the SIE import read, shown once it is done: closed by its OK.
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* result = dynamic_cast<CSieImportResultDlg*>(window);
                    result && result->IsModal() && result != handled.get())
                    if (wxWindow* ok = Shown(result, wxID_OK))
                    {
                        handled = result;
                        ClickButton(*result, ok);
                        return;
                    }
            // The company's closings again once the guide is over (cancelled).
            if (started)
                for (wxWindow* window : wxTopLevelWindows)
                    if (auto* dialog = dynamic_cast<wxDialog*>(window);
                        dialog && dialog->IsModal() && roundtrip::FindButton(dialog, "Skapa nytt ..."))
                    {
                        dialog->EndModal(wxID_CANCEL);
                        return;
                    }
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
        const std::string name = Name(id);
        if (handled && handled.get() == root)
        {
            // A window that stays: its button refused what the walk put in.
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(8))
            {
                std::string told;
                for (const CMessageBoxRequest& box : boxes)
                    told += " \"" + box.text + "\"";
                problems.push_back(name + " stayed after its button; the messages so far:" + told);
                top->EndModal(wxID_CANCEL);
            }
            return;
        }
        handled = root;
        since = std::chrono::steady_clock::now();
        std::cout << "shown: " << name << "\n" << std::flush;
        if (++steps > 40)
        {
            problems.push_back("the guide did not end after 40 windows");
            top->EndModal(wxID_CANCEL);
            return;
        }
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        const int nextId = id == kChartWindow      ? kCtrlGuideNext
                           : id == kSieFileWindow ? int(CSieImportFileListDlg2::kIdOk)
                           : id == kSiePairWindow ? int(CSelectSieFilesDlg::kIdNext)
                                                  : int(CStartGuidePage::kNext);
        const int backId = id == kChartWindow      ? int(wxID_CANCEL)
                           : id == kSieFileWindow ? int(CSieImportFileListDlg2::kIdBack)
                           : id == kSiePairWindow ? int(CSelectSieFilesDlg::kIdBack)
                                                  : int(CStartGuidePage::kPrevious);
        wxWindow* back = Shown(root, backId);
        if (id == kSieFileWindow && choosingForPair)
        {
            // The list of the two-file page's "Välj SIE2-fil ..." or "Välj
            // SIE4-fil ...": a file taken by the arrow keys and the list
            // left by its OK.
            auto& list = *static_cast<CSieImportFileListDlg2*>(root);
            ChooseFileByKeys(list, choosingForPair == 2 ? "bokslut.se" : "verifikationer.se");
            (choosingForPair == 2 ? pairBalances : pairVouchers) = chosenFile[kSieFileWindow];
            choosingForPair = 0;
            if (wxWindow* ok = Shown(root, nextId))
                ClickButton(*root, ok);
            else
                problems.push_back(name + " of the two-file page has no OK");
            return;
        }
        if (id == kSiePairWindow && !backPending && state[id] == 0)
        {
            auto& pair = *static_cast<CSelectSieFilesDlg*>(root);
            const bool balances = pair.GetSie2Path().empty();
            if (balances || (pairVoucherFile && pair.GetSie4Path().empty()))
            {
                // Each file chosen through the page's own button, whose
                // list runs its modal loop out of this step.
                if (wxWindow* choose =
                        Shown(root, balances ? CSelectSieFilesDlg::kIdChoose2 : CSelectSieFilesDlg::kIdChoose4))
                {
                    choosingForPair = balances ? 2 : 4;
                    wxWeakRef<wxWindow> page = root;
                    wxWeakRef<wxWindow> button = choose;
                    wxTheApp->CallAfter([page, button] {
                        if (page && button)
                            ClickButton(*page, button);
                    });
                }
                else
                {
                    problems.push_back(name + " has no \"Välj SIE" + (balances ? "2" : "4") + "-fil ...\"");
                    top->EndModal(wxID_CANCEL);
                }
                return;
            }
            // The files chosen: the page left by "Nästa >>" as it shows now.
            state[id] = 2;
            for (auto [shown, chosen] : {std::pair(&pair.GetSie2Path(), &pairBalances),
                                          std::pair(&pair.GetSie4Path(), &pairVouchers)})
            {
                if (std::filesystem::path(*shown).filename().string() != *chosen)
                    problems.push_back(name + " shows \"" + *shown + "\" for the file chosen, \"" + *chosen + "\"");
                *chosen = *shown;
            }
            std::map<std::string, std::string> values;
            for (const roundtrip::SField& field : roundtrip::CollectFields(root))
                values[field.key] = roundtrip::ValueOf(field);
            left[id] = values;
            order.push_back(id);
            if (wxWindow* next = Shown(root, nextId))
                ClickButton(*root, next);
            return;
        }
        if (kPassedPages.count(id))
        {
            // An empty closing filed on paper, whose chart comes as the walk chose.
            auto choice = kPassChoices.find(id)->second;
            if (id == 122)
                choice = source;
            if (id == 121 && interim)
                if (auto* radio = dynamic_cast<wxRadioButton*>(root->FindWindow(basic_data::kInterimReport));
                    radio && !radio->GetValue())
                    roundtrip::ClickOn(radio);
            if (auto* radio = dynamic_cast<wxRadioButton*>(root->FindWindow(choice)); radio && !radio->GetValue())
                roundtrip::ClickOn(radio);
            if (auto* basic = dynamic_cast<CStartGuide1*>(root); basic && onYear)
                onYear(basic->GetPeriodStartText(), basic->GetFiscalYearEndText());
            wxWindow* next = Shown(root, nextId);
            if (next)
                ClickButton(*root, next);
            return;
        }
        if (backPending)
        {
            // Shown again by "<< Föregående": what it showed when it was left.
            backPending = false;
            if (!left.count(id))
                problems.push_back("\"<< Föregående\" showed " + name + ", which was not shown before");
            else
                for (const std::string& line : CompareShown(root, id))
                    problems.push_back(name + " after \"<< Föregående\": " + line);
            for (const std::string& ruled : roundtrip::ControlsRuledFromOutside(root, top))
                problems.push_back(name + " after \"<< Föregående\": " + ruled);
            wxWindow* next = Shown(root, nextId);
            if (next)
                ClickButton(*root, next);
            return;
        }
        if (chartOpenedFromPage && id == kChartWindow)
        {
            // The chart opened by "Kontoplan ..." of "Kontrollera kontoplan":
            // walked, and left by its "Nästa >>" back to the page.
            chartOpenedFromPage = false;
            roundtrip::SWalkResult result =
                roundtrip::ChangeEveryField(root, top, edit == roundtrip::EEdit::Menu ? 2 : 1, edit, boxes, name,
                                            roundtrip::kFieldRules, kNotKept);
            std::cout << name << " from guide page 126: " << result.changed << " fields changed of "
                      << result.values.size() << "\n";
            for (const std::string& problem : result.problems)
                problems.push_back(name + " from guide page 126: " + problem);
            chartFromPageWalked = true;
            handled = root;
            since = std::chrono::steady_clock::now();
            if (wxWindow* next = Shown(root, nextId))
                ClickButton(*root, next);
            else
                problems.push_back(name + " from guide page 126 has no \"Nästa >>\"");
            return;
        }
        int& at = state[id];
        if (at == 0 && !order.empty())
        {
            // Shown for the first time after a walked window: back at once.
            at = 1;
            if (!back)
                problems.push_back(name + " has no \"<< Föregående\"");
            else
            {
                backPending = true;
                ClickButton(*root, back);
                return;
            }
        }
        if (at == 2)
        {
            // Shown again on the way forward: as it was left.
            for (const std::string& line : CompareShown(root, id))
                problems.push_back(name + " shown again: " + line);
        }
        else
        {
            at = 2;
            roundtrip::SWalkResult result =
                roundtrip::ChangeEveryField(root, top, edit == roundtrip::EEdit::Menu ? 2 : 1, edit, boxes, name,
                                            roundtrip::kFieldRules, kNotKept);
            std::cout << name << ": " << result.changed << " fields changed of " << result.values.size()
                      << roundtrip::Lines(result.opened) << "\n";
            for (const std::string& problem : result.problems)
                problems.push_back(name + ": " + problem);
            left[id] = result.values;
            order.push_back(id);
            if (id == kSieFileWindow)
                ChooseFileByKeys(*static_cast<CSieImportFileListDlg2*>(root));
            if (id == 126)
                if (wxWindow* chart = Shown(root, 2659))
                {
                    // The chart read from the file, looked at through the page's own button.
                    // The click runs the chart's modal loop: done out of this step, so
                    // the walk's timer goes on stepping in it.
                    chartOpenedFromPage = true;
                    handled = root;
                    since = std::chrono::steady_clock::now();
                    wxWeakRef<wxWindow> page = root;
                    wxWeakRef<wxWindow> button = chart;
                    wxTheApp->CallAfter([page, button] {
                        if (page && button)
                            ClickButton(*page, button);
                    });
                    return;
                }
        }
        handled = root;
        since = std::chrono::steady_clock::now();
        wxWindow* next = Shown(root, nextId);
        if (!next)
        {
            problems.push_back(name + " has no \"Nästa >>\" to click");
            top->EndModal(wxID_CANCEL);
            return;
        }
        if (id == 127)
            finished = true;
        ClickButton(*root, next);
    }

    // The file chosen in the list of SIE files, as the user chooses it: the
    // list given the focus and its first row taken by the arrow key, or
    // the row of `wanted` reached by it.
    void ChooseFileByKeys(CSieImportFileListDlg2& list, const std::string& wanted = {})
    {
        list.GetList()->SetFocus();
        windowtest::ProcessEvents(std::chrono::milliseconds(50));
        wxUIActionSimulator keys;
        keys.Char(WXK_HOME);
        keys.Char(WXK_DOWN);
        keys.Char(WXK_UP);
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        for (size_t row = 0; !wanted.empty() && ChosenFile(list) != wanted && row < list.GetRows().size(); ++row)
        {
            keys.Char(WXK_DOWN);
            windowtest::ProcessEvents(std::chrono::milliseconds(50));
        }
        chosenFile[kSieFileWindow] = ChosenFile(list);
        if (chosenFile[kSieFileWindow].empty())
            problems.push_back("the list of SIE files (" + std::to_string(list.GetRows().size()) + " in " +
                               list.GetFolder() + ") took no row by the arrow keys");
    }

    static std::string ChosenFile(const CSieImportFileListDlg2& list)
    {
        const long item = list.GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        return item < 0 ? std::string() : std::string(list.GetList()->GetItemText(item, 3).utf8_str());
    }

    // What a window shows again against what it showed when it was left.
    std::vector<std::string> CompareShown(wxWindow* root, int id)
    {
        std::vector<std::string> lines = roundtrip::CompareValues(root, left[id], Name(id), kNotKept);
        if (id == kSieFileWindow)
            if (const std::string now = ChosenFile(*static_cast<CSieImportFileListDlg2*>(root));
                now != chosenFile[id])
                lines.push_back("the file chosen in the list is \"" + now + "\", was \"" + chosenFile[id] + "\"");
        if (id == kSiePairWindow)
        {
            const auto& pair = *static_cast<CSelectSieFilesDlg*>(root);
            if (pair.GetSie2Path() != pairBalances)
                lines.push_back("the balance file is \"" + pair.GetSie2Path() + "\", was \"" + pairBalances + "\"");
            if (pair.GetSie4Path() != pairVouchers)
                lines.push_back("the voucher file is \"" + pair.GetSie4Path() + "\", was \"" + pairVouchers + "\"");
        }
        return lines;
    }

    // The base chart the last walked page chose: 1 BAS 95/96, 2 BAS 2025, 3 NE 2025.
    int ChosenBaseChart() const
    {
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (*it == 123 || *it == 124)
            {
                const auto& values = left.at(*it);
                static const std::pair<int, int> kKinds[] = {{2605, 1}, {2053, 2}, {2054, 3}};
                for (const auto& [button, kind] : kKinds)
                    if (const auto found = values.find("wxRadioButton:" + std::to_string(button));
                        found != values.end() && found->second == "on")
                        return kind;
            }
        return 0;
    }
};

TEST_P(FieldRoundTripGuideChartTest, EveryChartPageKeepsItsValuesAndTheNewClosingWhatTheyChose)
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

    SChartWalk walk(GetParam(), m_presenter.boxes);
    wxTimer timer;
    bool stepping = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (stepping)
            return;
        stepping = true;
        m_presenter.answers.assign(500, 1);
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
    std::cout << "windows walked:";
    for (int id : walk.order)
        std::cout << " " << SChartWalk::Name(id);
    std::cout << "\n";
    for (int id : {123, kChartWindow, 127})
        EXPECT_EQ(walk.state[id], 2) << SChartWalk::Name(id) << " was not walked";
    EXPECT_TRUE(walk.problems.empty()) << roundtrip::Lines(walk.problems);
    ASSERT_TRUE(walk.finished) << "the guide was not finished by \"Slutför\"";

    // The new closing is the open one, with the base chart the pages chose.
    const int chosen = walk.ChosenBaseChart();
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string made = GetClosing().Environment().closingFolder;
    EXPECT_NE(made, companyClosing) << "the guide made no closing of its own";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(made) / "bin" / "BlkData.bin"));
    EXPECT_EQ(GetClosing().m_baseChartOfAccounts, chosen);
    // The chart holds the base chart's accounts only when "Föreslå konto" was left ticked.
    const bool proposed = walk.left[123]["wxCheckBox:8130"] == "1";
    EXPECT_EQ(GetKontoHanterare().GetKontoCount() > 0, proposed);

    CProgramStartup next(false);
    frame = SaveAndStartAgain(*frame, next, made);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    EXPECT_EQ(GetClosing().Environment().closingFolder, made);
    EXPECT_EQ(GetClosing().m_baseChartOfAccounts, chosen) << "after a restart";
    EXPECT_EQ(GetKontoHanterare().GetKontoCount() > 0, proposed) << "after a restart";
    GetClosing().SetModified(false);
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripGuideChartTest,
                         testing::Values(roundtrip::EEdit::Keys, roundtrip::EEdit::Menu), CaseName);

// The chart read from an SIE file of the new closing's fiscal year, as
// another program writes it: "Välj SIE-fil" (125) and "Kontrollera
// kontoplan" (126) walked, and "Ange baskontoplan" (124) when the file's
// accounts tell of another chart than the one it names.
struct SSieCase
{
    const char* name;
    roundtrip::EEdit edit;
    bool oldChart; // the cash account named as the old chart names it
    bool interim;  // an interim report, whose files come by the two-file page
};

class FieldRoundTripGuideSieTest : public CFieldRoundTripSession, public testing::WithParamInterface<SSieCase>
{
};

// "yyyy-mm-dd" as the file's "yyyymmdd".
std::string SieDate(std::string date)
{
    date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
    return date;
}

TEST_P(FieldRoundTripGuideSieTest, TheSiePagesKeepTheirValuesAndTheNewClosingWhatTheFileHeld)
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
    const std::string orgNo = GetClosing().GetOrganisationNumber();
    // The company's store of SIE files, beside its closings, where its
    // accounting program leaves them.
    std::filesystem::path companyFolder(companyClosing);
    if (companyFolder.filename().empty())
        companyFolder = companyFolder.parent_path();
    const std::filesystem::path sieFolder = companyFolder.parent_path() / "SIE-Lager";
    std::filesystem::create_directories(sieFolder);
    const std::string fileName = "bokslut.se";

    SChartWalk walk(GetParam().edit, m_presenter.boxes);
    walk.source = 2608; // "Import från SIE-fil"
    walk.interim = GetParam().interim;
    walk.pairVoucherFile = walk.interim;
    const bool oldChart = GetParam().oldChart;
    walk.onYear = [&](const std::string& start, const std::string& end) {
        std::ofstream file(sieFolder / fileName, std::ios::binary | std::ios::trunc);
        file << "#FLAGGA 0\r\n#PROGRAM \"Kassabok\" 3.1\r\n#FORMAT PC8\r\n#GEN " << SieDate(end)
             << "\r\n#SIETYP 2\r\n#ORGNR " << orgNo << "\r\n#FNAMN \"Provbolaget AB\"\r\n#RAR 0 "
             << SieDate(start) << " " << SieDate(end) << "\r\n#KPTYP BAS2025\r\n"
             << (oldChart ? "#KONTO 1010 \"Kassa\"\r\n" : "#KONTO 1910 \"Kassa\"\r\n")
             << "#KONTO 1930 \"Foretagskonto\"\r\n#KONTO 2081 \"Aktiekapital\"\r\n"
             << "#KONTO 3001 \"Forsaljning\"\r\n#KONTO 2099 \"Arets resultat\"\r\n"
             << "#UB 0 " << (oldChart ? 1010 : 1910) << " 2500.00\r\n#UB 0 1930 47500.00\r\n"
             << "#UB 0 2081 -50000.00\r\n#RES 0 3001 -12000.00\r\n";
        if (!walk.pairVoucherFile)
            return;
        // The year's vouchers, in a file of their own beside it.
        std::ofstream vouchers(sieFolder / "verifikationer.se", std::ios::binary | std::ios::trunc);
        vouchers << "#FLAGGA 0\r\n#PROGRAM \"Kassabok\" 3.1\r\n#FORMAT PC8\r\n#GEN " << SieDate(end)
                 << "\r\n#SIETYP 4\r\n#ORGNR " << orgNo << "\r\n#FNAMN \"Provbolaget AB\"\r\n#RAR 0 "
                 << SieDate(start) << " " << SieDate(end) << "\r\n#KPTYP BAS2025\r\n"
                 << "#KONTO 1930 \"Foretagskonto\"\r\n#KONTO 3001 \"Forsaljning\"\r\n"
                 << "#VER A 1 " << SieDate(start) << " \"Forsaljning\"\r\n{\r\n#TRANS 1930 {} 12000.00\r\n"
                 << "#TRANS 3001 {} -12000.00\r\n}\r\n";
    };
    wxTimer timer;
    bool stepping = false;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (stepping)
            return;
        stepping = true;
        m_presenter.answers.assign(500, 1);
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
    std::cout << "windows walked:";
    for (int id : walk.order)
        std::cout << " " << SChartWalk::Name(id);
    std::cout << "\n";
    for (int id : {walk.interim ? kSiePairWindow : kSieFileWindow, 126, 127})
        EXPECT_EQ(walk.state[id], 2) << SChartWalk::Name(id) << " was not walked";
    EXPECT_TRUE(walk.chartFromPageWalked) << "the chart of \"Kontoplan ...\" on guide page 126 was not walked";
    // The base-chart page comes only when the accounts do not tell the chart.
    EXPECT_EQ(walk.state[124] == 2, oldChart) << "guide page 124";
    EXPECT_TRUE(walk.problems.empty()) << roundtrip::Lines(walk.problems);
    ASSERT_TRUE(walk.finished) << "the guide was not finished by \"Slutför\"";

    // The new closing holds the file's accounts and the chart named by the
    // file, or by the base-chart page when it came.
    const int chosen = oldChart ? walk.ChosenBaseChart() : 2;
    ASSERT_NE(chosen, 0);
    ASSERT_TRUE(GetClosing().IsOpen());
    const std::string made = GetClosing().Environment().closingFolder;
    EXPECT_NE(made, companyClosing) << "the guide made no closing of its own";
    const auto check = [&](const std::string& when) {
        EXPECT_EQ(GetClosing().m_baseChartOfAccounts, chosen) << when;
        EXPECT_EQ(GetClosing().m_closingType == 2, GetParam().interim) << when << ": the closing's type";
        EXPECT_NE(GetClosing().m_sieFileRead.find(fileName), std::string::npos)
            << when << ": \"" << GetClosing().m_sieFileRead << "\"";
        for (int number : {oldChart ? 1010 : 1910, 1930, 2081, 3001})
            EXPECT_NE(GetKontoHanterare().FindKonto(number), nullptr) << when << ": account " << number;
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

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripGuideSieTest,
                         testing::Values(SSieCase{"ChartNamedByTheFile", roundtrip::EEdit::Keys, false, false},
                                         SSieCase{"OldChartAccountsEditedByTheMenu", roundtrip::EEdit::Menu, true,
                                                  false},
                                         SSieCase{"InterimReportFilesByTheTwoFilePage", roundtrip::EEdit::Keys,
                                                  false, true}),
                         [](const testing::TestParamInfo<SSieCase>& info) { return std::string(info.param.name); });
} // namespace
