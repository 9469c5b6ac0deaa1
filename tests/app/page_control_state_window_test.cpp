// The enabled state of the pages' controls in the running program on the
// test company. A program command numbered from 0x8000 up has the window id
// of its number less 0x8000, the range in which the pages number their own
// controls; the update event of such a control climbs past its page to the
// view and the frame, whose rule for the command must never answer it.
// Walked over every page of the navigation tree, and tried as the user meets
// it on the pages where it showed: links, radio buttons and edits that were
// grey, clicked and typed into.
#include <gtest/gtest.h>

#include <wx/hyperlink.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <set>
#include <string>
#include <vector>

#include "app/lifecycle/navigation_table.h"
#include "app/main_window.h"
#include "app/mainframe/work_page_view.h"
#include "closing/bokf_data.h"
#include "tests/app/startup/test_company_session.h"
#include "tests/support/window_test.h"
#include "tests/ui/sys/box_answerer.h"
#include "tests/ui/grid/window/refused_edit.h"
#include "ui/frame/base_dialog.h"

namespace
{
constexpr int kBasicData = 11002;
constexpr int kBasicDataReport = 11003;
constexpr int kChartAndBalances = 11004;

class PageControlStateTest : public CTestCompanySession
{
protected:
    PageControlStateTest() : CTestCompanySession(CTestCompanyFolder::EResult::Booked) {}

    // The page's dialog once the program shows the page; null when it does not.
    wxWindow* ShowPage(CMainFrame& frame, int pageId)
    {
        if (!frame.ShowPage(pageId))
            return nullptr;
        windowtest::ProcessEvents();
        auto* view = dynamic_cast<CWorkPageView*>(frame.GetActiveView());
        if (!view || view->GetShownPageId() != pageId || view->IsShowingNotice())
            return nullptr;
        return view->GetDialog();
    }
    // Every control below the page, as the idle update brings each up to date.
    static void UpdateControls(wxWindow& page)
    {
        page.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        windowtest::ProcessEvents();
    }
    static void CollectControls(wxWindow* window, std::vector<wxWindow*>& out)
    {
        for (wxWindow* child : window->GetChildren())
        {
            if (child->IsTopLevel())
                continue;
            out.push_back(child);
            CollectControls(child, out);
        }
    }
};

// The state a control's update gets from the handlers of the control and of
// the windows up to its page, and the one it gets when the event goes on as
// the toolkit sends it (on to the view and the frame).
struct SUpdateAnswer
{
    bool set = false;
    bool enabled = false;
    bool operator==(const SUpdateAnswer& other) const
    {
        return set == other.set && (!set || enabled == other.enabled);
    }
};

SUpdateAnswer AnswerUpTo(wxWindow* control, wxWindow* page)
{
    wxUpdateUIEvent event(control->GetId());
    event.SetEventObject(control);
    for (wxWindow* w = control; w; w = w->GetParent())
    {
        if (w->GetEventHandler()->ProcessEventLocally(event) && !event.GetSkipped())
            break;
        if (w == page)
            break;
    }
    return {event.GetSetEnabled(), event.GetEnabled()};
}

SUpdateAnswer FullAnswer(wxWindow* control)
{
    wxUpdateUIEvent event(control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
    return {event.GetSetEnabled(), event.GetEnabled()};
}
} // namespace

// On every page of the tree, every control's update gets the state its own
// page gives it, and nothing from the view's or the frame's command rules.
TEST_F(PageControlStateTest, EveryPagesControlsTakeOnlyTheirOwnPagesState)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(GetClosing().IsOpen());
    size_t pages = 0, controls = 0;
    std::vector<std::string> taken;
    for (const SNavigationNode& node : std::vector<SNavigationNode>(frame->GetNavigationNodes()))
    {
        if (node.kind == ENavigationNodeKind::Link || node.pageId == navigation::kPagePrints ||
            navigation::IsGroup(node.pageId))
            continue;
        wxWindow* page = ShowPage(*frame, node.pageId);
        if (!page)
            continue;
        ++pages;
        UpdateControls(*page);
        std::vector<wxWindow*> all;
        CollectControls(page, all);
        for (wxWindow* control : all)
        {
            if (control->GetId() < 0)
                continue; // the toolkit's own parts and controls without a number
            ++controls;
            const SUpdateAnswer own = AnswerUpTo(control, page);
            const SUpdateAnswer full = FullAnswer(control);
            if (!(own == full))
                taken.push_back("page " + std::to_string(node.pageId) + " control " + std::to_string(control->GetId()) +
                                " (" + wxString(control->GetClassInfo()->GetClassName()).utf8_string() + "): " +
                                (full.enabled ? "enabled" : "greyed") + " from outside its page");
        }
    }
    EXPECT_GT(pages, 15u);
    EXPECT_GT(controls, 200u);
    std::string list;
    for (const std::string& line : taken)
        list += line + "\n";
    EXPECT_TRUE(taken.empty()) << list;
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}

// Where the user met it: "Kontoplan och saldon"'s links open their windows,
// "Grunduppgifter"'s "Valfritt ekonomiprogram via SIE-fil" is chosen again
// by a click after another choice, and "Grunduppgifter årsredovisning"'s
// "Ort:" takes typing, each enabled by its page after the idle update.
TEST_F(PageControlStateTest, TheControlsTheFrameGreyedAreEnabledAndTakeClicksAndKeys)
{
    ASSERT_TRUE(m_company.Written());
    CProgramStartup startup(false);
    CMainFrame* frame = Start(startup);
    ASSERT_NE(frame, nullptr);
    frame->Raise();
    windowtest::ProcessEvents();

    // "Kopplingstabell" (8038) and "Uppdatera saldo" (8039).
    {
        wxWindow* page = ShowPage(*frame, kChartAndBalances);
        ASSERT_NE(page, nullptr);
        UpdateControls(*page);
        for (int id : {8038, 8039})
        {
            wxWindow* link = page->FindWindow(id);
            ASSERT_NE(dynamic_cast<wxHyperlinkCtrl*>(link), nullptr) << id;
            EXPECT_TRUE(link->IsShown()) << id;
            EXPECT_TRUE(link->IsEnabled()) << id << " is greyed";
        }
        // The mapping table opens from its link, and is left by "Avbryt".
        boxtest::CBoxAnswerer answerer;
        gridtest::ClickWindow(page->FindWindow(8038));
        EXPECT_TRUE(windowtest::WaitFor([&] { return !answerer.dialogs.empty(); }, std::chrono::milliseconds(5000)))
            << "the link opened nothing";
        windowtest::ProcessEvents(std::chrono::milliseconds(200));
    }

    // "Valfritt ekonomiprogram via SIE-fil" (8033), chosen back by a click:
    // the page offers the programs in the stand-alone run.
    GetClosing().Environment().standAlone = true;
    {
        wxWindow* page = ShowPage(*frame, kBasicData);
        ASSERT_NE(page, nullptr);
        UpdateControls(*page);
        auto* sie = dynamic_cast<wxRadioButton*>(page->FindWindow(8033));
        ASSERT_NE(sie, nullptr);
        EXPECT_TRUE(sie->IsEnabled()) << "8033 is greyed";
        // Another program of the same group chosen, then the SIE file again.
        wxRadioButton* other = nullptr;
        for (int id : {8031, 8032, 8034})
            if (auto* radio = dynamic_cast<wxRadioButton*>(page->FindWindow(id)); radio && radio->IsEnabled() &&
                                                                                 radio->IsShown() && !radio->GetValue())
            {
                other = radio;
                break;
            }
        if (other && sie->GetValue())
        {
            gridtest::ClickWindow(other);
            windowtest::WaitFor([&] { return other->GetValue(); });
            UpdateControls(*page);
        }
        if (!sie->GetValue())
        {
            gridtest::ClickWindow(sie);
            EXPECT_TRUE(windowtest::WaitFor([&] { return sie->GetValue(); })) << "a click does not choose 8033";
        }
    }

    // "Ort:" (8059) takes the user's keys.
    {
        wxWindow* page = ShowPage(*frame, kBasicDataReport);
        ASSERT_NE(page, nullptr);
        UpdateControls(*page);
        auto* town = dynamic_cast<wxTextCtrl*>(page->FindWindow(8059));
        ASSERT_NE(town, nullptr);
        EXPECT_TRUE(town->IsEnabled()) << "\"Ort:\" is greyed";
        gridtest::ClickWindow(town);
        windowtest::WaitFor([&] { return wxWindow::FindFocus() == town; });
        town->SelectAll();
        wxUIActionSimulator keyboard;
        keyboard.Text("Lund");
        windowtest::WaitFor([&] { return town->GetValue() == "Lund"; });
        EXPECT_EQ(town->GetValue().utf8_string(), "Lund");
    }
    m_presenter.answers = {2, 2}; // "Nej": what was typed is not saved
    EXPECT_TRUE(frame->Close());
    windowtest::ProcessEvents();
}
