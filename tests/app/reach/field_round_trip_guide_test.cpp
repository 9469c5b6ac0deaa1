// The field round trip over the pages of the new-closing guide (Arkiv →
// "Nytt tamrell..."), run in the program as the user runs it: on each page
// every text field is typed into by keys one character at a time (or
// edited by its right-click menu), every check box and radio button clicked
// and every list moved, and the page is left by "Nästa >>". The
// next page is left at once by "<< Föregående": the page before shows
// again what it showed when it was left, and its controls take their
// state from the page alone. Then "Nästa >>" again, and the walk goes on
// up to the chart pages.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/uiaction.h>

#include "app/guide/start_guide_pages.h"
#include "app/main_window.h"
#include "app/startup_window.h"
#include "closing/bokf_data.h"
#include "tests/app/frame_menu_command.h"
#include "tests/app/reach/field_round_trip.h"
#include "tests/app/reach/field_round_trip_derived.h"
#include "tests/app/reach/field_round_trip_session.h"
#include "tests/support/modal_page.h"
#include "tests/support/window_test.h"
#include "ui/dialog/modal_container_dlg.h"

namespace
{
constexpr int kCmdNewClosing = 33062;
// The pages the walk drives: the company, the source, the basic data and
// the chart's source. The chart pages after them lead into the chart of
// accounts and the mapping table, whose own tests drive them; the walk
// leaves the guide there by "Avbryt".
const std::set<int> kWalkedPages = {203, 120, 121, 122};

class FieldRoundTripGuideTest : public CFieldRoundTripSession, public testing::WithParamInterface<roundtrip::EEdit>
{
};

std::string CaseName(const testing::TestParamInfo<roundtrip::EEdit>& info)
{
    return info.param == roundtrip::EEdit::Menu ? "EditedByTheMenu" : "TypedByKeys";
}

// The guide's pages as the walk meets them, and what it found.
struct SGuideWalk
{
    explicit SGuideWalk(roundtrip::EEdit edit, const std::vector<CMessageBoxRequest>& boxes)
        : edit(edit), boxes(boxes)
    {
    }
    roundtrip::EEdit edit;
    const std::vector<CMessageBoxRequest>& boxes;
    std::map<int, std::map<std::string, std::string>> left; // by page: the values when it was left
    std::vector<int> walked;                                 // the pages in the order walked
    std::set<int> seen;                                      // the pages shown once
    int backTo = 0;                                          // the page "Föregående" is to show again
    std::vector<std::string> problems;
    // The page acted on last; a weak reference, as the next page may take
    // the place in memory of one that is gone.
    wxWeakRef<CStartGuidePage> handled;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    int steps = 0;
    bool started = false;   // the guide's first page was asked for
    bool finishing = false; // the walk is over: the guide is left by "Avbryt"

    static void Press(CStartGuidePage& page, int id)
    {
        wxWindow* button = page.FindWindow(id);
        if (button && button->IsShownOnScreen() && button->IsEnabled())
        {
            // The pages' buttons lie where the page before had its own: the
            // pointer comes from elsewhere, as the toolkit takes a click on
            // a button it has seen the pointer enter.
            wxUIActionSimulator mouse;
            mouse.MouseMove(page.GetScreenRect().GetPosition() - wxPoint(5, 5));
            windowtest::ProcessEvents(std::chrono::milliseconds(30));
            roundtrip::ClickOn(button);
        }
        else if (page.IsModal())
            page.EndModal(id == CStartGuidePage::kPrevious ? CStartGuidePage::kPrevious : wxID_CANCEL);
    }

    // The guide page shown on top (a page just left may not be gone yet).
    static CStartGuidePage* TopGuidePage()
    {
        for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
            if (auto* container = dynamic_cast<CModalContainerDlg*>(*it);
                container && container->IsShown() && container->IsModal() && !container->IsBeingDeleted())
                if (auto* page = dynamic_cast<CStartGuidePage*>(container->GetPage()))
                    return page;
        return nullptr;
    }

    // Acts on the page shown now.
    void Step()
    {
        // A dialog a page's "Nästa >>" opens (the chart of accounts, the
        // mapping table) ends the walk: it is closed, and the page under it
        // is left by "Avbryt".
        if (started)
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown())
                {
                    auto* container = dynamic_cast<CModalContainerDlg*>(dialog);
                    if (container && dynamic_cast<CStartGuidePage*>(container->GetPage()))
                        continue;
                    if (roundtrip::FindButton(dialog, "Skapa nytt ..."))
                    {
                        // The company's closings again once the guide is over.
                        if (!windowtest::ShownModalPage<CStartGuidePage>() && !walked.empty())
                            dialog->EndModal(wxID_CANCEL);
                        continue;
                    }
                    finishing = true;
                    dialog->EndModal(wxID_CANCEL);
                    return;
                }
        CStartGuidePage* page = TopGuidePage();
        if (!page)
        {
            // The company's closings, listed for "Skapa nytt ...", which starts the guide
            // (clicked again a while later when a click came before the dialog was in its place).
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
        const int id = page->GetTemplateId();
        const std::string name = "guide page " + std::to_string(id);
        if (handled && handled.get() == page)
        {
            // A page that stays: its "Nästa >>" refused what the walk put in.
            if (std::chrono::steady_clock::now() - since > std::chrono::seconds(8))
            {
                problems.push_back(name + " stayed after \"Nästa >>\"");
                auto* container = dynamic_cast<wxDialog*>(wxGetTopLevelParent(page));
                if (container && container->IsModal())
                    container->EndModal(wxID_CANCEL);
            }
            return;
        }
        handled = page;
        since = std::chrono::steady_clock::now();
        if (++steps > 60)
        {
            problems.push_back("the guide did not end after 60 pages");
            Press(*page, wxID_CANCEL);
            return;
        }
        windowtest::ProcessEvents(std::chrono::milliseconds(100));
        wxWindow* container = wxGetTopLevelParent(page);
        if (finishing || !kWalkedPages.count(id))
        {
            // The walk's end: the page ends as its "Avbryt" ends it.
            if (auto* dialog = dynamic_cast<wxDialog*>(container); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
            return;
        }
        if (backTo != 0 && backTo != id)
        {
            problems.push_back("\"<< Föregående\" showed " + name + ", not the page before, " +
                               std::to_string(backTo));
            backTo = 0;
        }
        if (backTo == id)
        {
            // Shown again by "Föregående": what it showed when it was left.
            backTo = 0;
            const std::vector<std::string> lost = roundtrip::CompareValues(page, left[id], name, roundtrip::kDerived);
            for (const std::string& line : lost)
                problems.push_back(name + " after \"<< Föregående\": " + line);
            for (const std::string& ruled : roundtrip::ControlsRuledFromOutside(page, container))
                problems.push_back(name + " after \"<< Föregående\": " + ruled);
            Press(*page, CStartGuidePage::kNext);
            return;
        }
        if (!walked.empty() && !seen.count(id) && page->FindWindow(CStartGuidePage::kPrevious) &&
            page->FindWindow(CStartGuidePage::kPrevious)->IsShownOnScreen())
        {
            // A page after a walked one goes back at once.
            seen.insert(id);
            backTo = walked.back();
            Press(*page, CStartGuidePage::kPrevious);
            return;
        }
        seen.insert(id);
        roundtrip::SWalkResult result = roundtrip::ChangeEveryField(
            page, container, edit == roundtrip::EEdit::Menu ? 2 : 1, edit, boxes, name, roundtrip::kFieldRules,
            roundtrip::kDerived);
        std::cout << name << ": " << result.changed << " fields changed of " << result.values.size()
                  << roundtrip::Lines(result.opened) << "\n";
        for (const std::string& problem : result.problems)
            problems.push_back(name + ": " + problem);
        left[id] = result.values;
        walked.push_back(id);
        handled = page;
        since = std::chrono::steady_clock::now();
        Press(*page, CStartGuidePage::kNext);
    }
};
} // namespace

TEST_P(FieldRoundTripGuideTest, EveryPageKeepsItsValuesBackAndForth)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    const SKeyFilter keyFilter;
    frame->SetSize(wxGetClientDisplayRect());
    frame->Raise();
    windowtest::ProcessEvents(std::chrono::milliseconds(200));

    SGuideWalk walk(GetParam(), m_presenter.boxes);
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
    // The command shows the company's closings once the menu is done with.
    ChooseFromMenu(*frame, kCmdNewClosing);
    const auto modalShown = [] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                return true;
        return false;
    };
    EXPECT_TRUE(windowtest::WaitFor([&] { return walk.started && !modalShown(); }, std::chrono::seconds(150)))
        << "the guide did not end";
    timer.Stop();
    m_presenter.answers.clear();
    std::cout << "pages walked:";
    for (int page : walk.walked)
        std::cout << " " << page;
    std::cout << "\n";
    EXPECT_GE(walk.walked.size(), 2u) << m_presenter.boxes.size();
    EXPECT_TRUE(walk.problems.empty()) << roundtrip::Lines(walk.problems);
    GetClosing().SetModified(false);
    frame->Close();
    windowtest::ProcessEvents();
}

INSTANTIATE_TEST_SUITE_P(, FieldRoundTripGuideTest, testing::Values(roundtrip::EEdit::Keys, roundtrip::EEdit::Menu),
                         CaseName);
